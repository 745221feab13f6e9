#pragma once
// The treasure-box game opened with keys: a screen-filling window with 18
// prize cells along its edge and a light that runs to the prize the server
// drew. The server sends the cells (activity 115; the role keeps them in a
// random order, Role->BoxCells) and each result (116); the window animates
// towards the first matching cell, keeps count of the keys in the bags and
// chains the requests of the automatic mode: open [31 A3], open raised
// [31 9A], again [31 9B], raise [31 9D], collect or leave [31 9C], the next
// box [31 99].
//
// The layout follows the role's box word (Role->ChestKeyItem): 37333 the
// golden key (open, open raised, again, collect), 37509 the box item (open
// raised, which uses the pending box item again, and collect), anything
// else the normal layout (all six buttons). Window at (0, 0), 720 x 600,
// border 8; cells 120 x 120 (1-6 along the top, 7-10 down the right, 11-15
// back along the bottom, 16-18 up the left); buttons 108 x 34, each a strip
// of two frames, the second shown while its flag is set.
//
// One global instance, made by the cells message (CreateGlobalWindow).
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_CloseButton;

class TZUB_Laba : public Tqo_Form {
 public:
  static constexpr int32_t kCells = 18;
  static constexpr int32_t kCellSize = 120;
  static constexpr int32_t kButtonWidth = 108, kButtonHeight = 34;
  static constexpr uint16_t kGoldenKeyMode = 37333, kBoxItemMode = 37509;
  static constexpr uint16_t kSilverKey = 37199, kGoldKey = 37198, kGoldenKey = 37333, kBox = 37197;
  static constexpr uint16_t kBoxPrizeNameItem = 37505;
  // The flags, in button order; index 0 unused.
  enum TFlag : int32_t { kOpenFlag = 1, kOpenRaisedFlag, kAgainFlag, kRaiseFlag, kCollectFlag, kAutoFlag, kFlagCount = 6 };
  enum TState : uint8_t { kIdle = 0, kSpinning = 1, kStopped = 2 };
  struct TButtonPlace {
    int32_t Button;  // 1..6, the flag it shows
    int32_t X, Y;    // screen point of its top-left
  };

  TZUB_Laba();

  // Focus, then modal on.
  void Show();
  // In mode 37509 a pending box item is used again (the mode stays), else
  // the prize text becomes a notice and the mode 0; in the other modes
  // [31 9C] goes out and the mode becomes 0. Then the window leaves the
  // window manager and is freed after the running handler.
  void Close();

  // After new cells: state and target 0, the hover callback set, the key
  // counts taken from the bags, the window shown.
  void CellsLoaded();
  // A result (key, item, count; the item already replaced in mode 37509):
  // in mode 37509 the prize text is kept and the count 1 is matched; the
  // first cell matching key, item and count becomes the target and the
  // light starts. No match changes nothing.
  void BeginSpin(uint8_t key, uint16_t itemId, uint8_t count, const std::string& prizeText);
  // The raised keys: the silver and gold counts recounted from the bags.
  void KeysRaised();
  // The three key counts from the bags.
  void CountKeys();

  void OpenClick();
  void OpenRaisedClick();
  void AgainClick();
  void RaiseClick();
  void CollectClick();
  void AutoClick();
  // The tooltip of a cell's item (1..18), once per cell while it stays.
  void ShowCellInfo(int32_t cell);

  // The buttons of the current layout, in the order a click tries them.
  const TButtonPlace* Layout(int32_t& count) const;
  // The box word of the role (0 without one).
  static uint16_t Mode();
  // The screen point of cell 1..18 (cell 1's for any other number).
  static void CellPoint(int32_t cell, int32_t& x, int32_t& y);
  // The cell (1..18) whose square holds a screen point; 0 when none.
  static int32_t CellAtPoint(int32_t x, int32_t y);

  // Runs the light while spinning: steps by elapsed time and stops on the
  // target the first time after 3.4 s.
  void StepLight(uint32_t now);

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::array<uint8_t, kFlagCount + 1> Flags{};  // [1..6]
  uint8_t State = kIdle;
  uint8_t CurrentCell = 1;
  uint8_t TargetCell = 0;
  uint8_t Plays = 0;
  uint32_t LastStepTime = 0;
  uint32_t StartTime = 0;
  int32_t SilverKeys = 0, GoldKeys = 0, GoldenKeys = 0;
  void (TZUB_Laba::*HoverCallback)(int32_t cell) = nullptr;
  int32_t LastHoveredCell = -1;
  int32_t PendingSlot = -1;  // bag slot of the box item in mode 37509
  std::string PrizeText;
  std::array<std::string, kFlagCount + 1> ButtonPictures;  // [1..6]
  uint8_t Active = 1;

 private:
  Tqo_CloseButton* closeButton_ = nullptr;
};

extern TZUB_Laba* ZUB_Laba;
