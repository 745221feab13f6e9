#pragma once
// The online slot machine: 22 cells the server supplies (key byte, item,
// count), laid out in a shuffled order on the role's OnlineSlotCells, a
// light (TSlotSpinLight) that runs to the cell the server names, and one
// spin more ("再玩一次") after the first. One global instance
// (RD_Online_Laba), nil while closed; the activity message makes it.
//
// Layout: (310, 150), 313 x 264, border 8, over "trbox03"; start button
// "trbox04" (136, 102, 24 x 24), close box "cls002" (293, 0). In screen
// coordinates: cells 36 x 36, 1-7 along y 160 from x 325 by 41, 8-12 down
// x 571, 13-18 back along y 365, 19-22 up x 325; the cell frame "trbox05",
// the button strip "trbox06" and the collect strip "trbox07" (70 x 30) at
// (Left + 122, Top + 170); the collect zone (432, 320)-(502, 350).
//
// States: 0 idle, 1 spinning, 2 stopped. The start button sends [31 80]
// in state 0 without a target and [31 81] in state 2 while one spin has
// been played; otherwise nothing. BeginSpin aims the light at the first
// cell matching the result (a spin more each time). In state 2 with a
// target the collect zone closes the window. Close sends [31 82]. The cell
// under the mouse shows its hint (name " X " count) and, through the hover
// callback, the item tooltip.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/Tqo_Form.h"
#include "windows/rewards/TSlotSpinLight.h"

class Tqo_Button;
class Tqo_CloseButton;
struct TOnlineSlotCell;

class TRD_Online_Laba : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 310, kTop = 150, kWidth = 313, kHeight = 264, kBorderWidth = 8;
  static constexpr int32_t kCells = 22, kCellSize = 36;
  static constexpr uint8_t kIdle = 0, kSpinning = 1, kStopped = 2;

  TRD_Online_Laba();

  void Show();
  // The result message: the first cell 1..22 whose key, item and count
  // match becomes the target (plays + 1, state 1, sound "labarun");
  // nothing when none matches.
  void BeginSpin(uint8_t key, uint16_t item, uint8_t count);
  void StartClick();
  // Sends [31 82], clears the modal state, leaves the window manager,
  // frees the window after the running handler and clears the global.
  void Close();
  // The item tooltip of cell 1..22: nothing while the tooltip shows this
  // same last-hovered cell or for a cell outside 1..22 or an empty one.
  void ShowCellInfo(int32_t cell);

  // The screen point (left, top) of cell 1..22.
  static void CellPoint(int32_t cell, int32_t& x, int32_t& y);
  // The cell 1..22 whose square holds the screen point; 0 for none.
  static int32_t CellAt(int32_t x, int32_t y);
  // "name X count" of cell 1..22; empty outside.
  static std::string CellText(int32_t cell);

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  uint8_t State = kIdle;
  TSlotSpinLight Light;
  uint8_t Plays = 0;
  uint8_t Active = 1;
  int32_t LastHoveredCell = -1;
  std::function<void(int32_t)> HoverCallback;
  Tqo_Button* StartButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  int32_t BackgroundPicture = -1, FramePicture = -1, ButtonPicture = -1, CollectPicture = -1;
};

extern TRD_Online_Laba* RD_Online_Laba;

// The cells message: the role's 22 cells cleared and filled from at most
// 22 records of `records` (4 bytes each, a trailing partial one dropped)
// in the order of ShuffledNumberText(22, 1); then the window is made when
// there is none (registered), its hover callback set to ShowCellInfo and
// shown.
void LoadOnlineSlotCells(const std::string& records);
