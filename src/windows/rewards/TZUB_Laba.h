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
// of two frames, the second shown while its flag is set. While active,
// every paint keeps the window focused and modal.
//
// One global instance, made by the cells message (CreateGlobalWindow).
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"
#include "windows/rewards/TSlotSpinLight.h"

class Tqo_CloseButton;

class TZUB_Laba : public Tqo_Form {
 public:
  static constexpr int32_t kCells = 18;
  static constexpr int32_t kCellSize = 120;
  static constexpr int32_t kWidth = 720, kHeight = 600, kBorderWidth = 8;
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

  // The cells message (the records after the sub-code): the role's 18 box
  // cells refilled in a random order from at most 18 records; the window
  // made when absent, then CellsLoaded.
  static void LoadCells(const std::string& records);
  // The result message: in mode 37509 the item is drawn from the count
  // (PrizeItem) and the prize text made; with the window, BeginSpin (the
  // count 1 matched in mode 37509); without it, the prize text of mode
  // 37509 becomes a notice.
  static void PrizeMessage(uint8_t key, uint16_t itemId, uint8_t count);
  // The raise answer: with the window its silver and gold keys recounted;
  // always the notice "加码成功..".
  static void KeysRaisedMessage();
  // The prize item of mode 37509 for a count (some counts draw one of
  // several items); other counts keep `itemId`.
  static uint16_t PrizeItem(uint8_t count, uint16_t itemId);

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
  // The first cell matching key, item and count becomes the target and the
  // light starts (plays + 1, sound "labarun"). No match changes nothing.
  void BeginSpin(uint8_t key, uint16_t itemId, uint8_t count);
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
  // "name X count" of cell 1..18; empty outside.
  static std::string CellText(int32_t cell);

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::array<uint8_t, kFlagCount + 1> Flags{};  // [1..6]
  uint8_t State = kIdle;
  TSlotSpinLight Light;  // current cell, target cell, step and start times
  uint8_t Plays = 0;
  int32_t SilverKeys = 0, GoldKeys = 0, GoldenKeys = 0;
  void (TZUB_Laba::*HoverCallback)(int32_t cell) = nullptr;
  int32_t LastHoveredCell = -1;
  int32_t PendingSlot = -1;  // bag slot of the box item in mode 37509
  std::string PrizeText;
  std::array<int32_t, kFlagCount + 1> ButtonPictures{};  // [1..6]
  int32_t BackgroundPicture = -1, BoxItemBackgroundPicture = -1, OverlayPicture = -1, FramePicture = -1;
  uint8_t Active = 1;
  Tqo_CloseButton* CloseBox = nullptr;
};

extern TZUB_Laba* ZUB_Laba;
