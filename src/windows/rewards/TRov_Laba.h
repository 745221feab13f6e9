#pragma once
// The slot machine: 22 prize cells along the edge of a rectangle, read at
// creation from the role's SlotMachinePrizes (the prize groups lay them
// out), a light that runs to the cell of the prize the server names, and
// a double-or-nothing whose outcome the server also decides. One global
// instance (Rov_Laba), nil while closed; the activity message makes it.
//
// Layout: (230, 14), 522 x 480, border 8, over "LabaForm"; start button
// "LabaB4" (232, 174, 40 x 40), close box "cls002" (490, 5). Everything
// else is in screen coordinates: the cells (60 x 60) clockwise from (254,
// 32) along the top, down x 662, back along y 372 and up x 254; the left
// side zone (366, 132)-(458, 173), the right one (524, 132)-(616, 173),
// the collect zone (446, 292)-(538, 333); the side and collect strips
// "LabaB3", "LabaB2", "LabaB1" (two 92 x 41 frames), the cell frame
// "LabaB5", the double highlight "LabaB6" at (362, 128) or (520, 128), the
// overlay "LabaB8" at (Left + 98, Top + 90).
//
// States: 0 idle, 1 spinning, 2 won, 3 doubling. StartClick in state 0
// without a target sends [31 40]; the prize message (BeginSpin) spins the
// light (TSlotSpinLight) to the lowest cell holding the prize; at the stop
// the state is 2. In state 2 a click on a side zone chooses it and asks
// the double-or-nothing question (AskDouble: the mode confirmation, mode
// 2, whose OK sends [31 41] + the side); a click on the collect zone while
// the multiplier is above 0 sends [31 41 03] and closes. The double result
// (BeginDouble) blinks the sides every 200 ms; after 3,000 ms, once the
// light is on the chosen side, a won double doubles the multiplier
// ("E016", "赌倍成功"), a lost one makes it 0 ("N_N_N_NO", "赌倍失败"), and
// the state is 2 again. With no side chosen the sides keep blinking.
// The multiplier is held wide: a long run of won doubles never wraps it to
// 0. Close sends [31 42]. While the ready flag (Active) is set every paint
// draws the window and keeps it focused and modal; the mode confirmation
// clears it while its question is open.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"
#include "windows/rewards/TSlotSpinLight.h"

class Tqo_Button;
class Tqo_CloseButton;

class TRov_Laba : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 230, kTop = 14, kWidth = 522, kHeight = 480, kBorderWidth = 8;
  static constexpr int32_t kCells = 22, kCellSize = 60;
  static constexpr uint8_t kIdle = 0, kSpinning = 1, kWon = 2, kDoubling = 3;
  static constexpr uint32_t kDoubleBlinkMs = 200, kDoubleRunMs = 3000;
  static constexpr int32_t kStripWidth = 92, kStripHeight = 41;

  TRov_Laba();

  // Focuses the window and makes it the modal window.
  void Show();
  // The prize message: spins to the lowest cell holding `item`; nothing
  // when no cell holds it.
  void BeginSpin(uint16_t item);
  // The double result (1 won, else lost): the double animation starts,
  // whatever the side choice.
  void BeginDouble(uint8_t result);
  // The start button: [31 40] in state 0 without a target; else nothing.
  void StartClick();
  // The double-or-nothing question: with no side chosen the notice
  // "请压选大或小"; with side 1 or 2 the ready flag is cleared and the mode
  // confirmation opened in mode 2 with the side as the bet (when another
  // question is open there, nothing).
  void AskDouble();
  // Sends [31 42], clears the modal state, leaves the window manager,
  // frees the window after the running handler and clears the global.
  void Close();

  // The screen point (left, top) of cell 1..22.
  static void CellPoint(int32_t cell, int32_t& x, int32_t& y);
  // The cell picture name of a prize id: 1..3 "Lab1", 4 "Lab58181", a
  // shared picture (SlotCellPictureName), else "Lab" + the id.
  static std::string CellPictureName(int32_t prize);
  // The hint of a cell's prize: 1..4 the fixed texts, else the item name.
  static std::string HintText(int32_t prize);
  // The prize line under the machine: "娱乐币20 两" for prize 1, else the
  // item name (+ "5个" for 45421..45440), then " X " and the multiplier.
  std::string PrizeText() const;
  // The prize id of cell 1..22 (0 outside).
  static int32_t CellPrize(int32_t cell);

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  // The spin and double animations, then the picture (see above).
  void Draw(const TPaintContext& ctx) override;
  // While the ready flag is set: Draw, Show, the hint of the cell under the
  // mouse, the hover where the mouse is over the window, the children.
  // Nothing while it is clear.
  void Paint(const TPaintContext& ctx) override;

  uint8_t State = kIdle;
  TSlotSpinLight Light;
  uint8_t SideChoice = 0;   // 0 none, 1 left, 2 right
  uint8_t DoubleLight = 1;  // 1 left, 2 right
  uint8_t DoubleResult = 0;
  uint32_t Multiplier = 1;
  uint8_t Active = 1;  // the ready flag
  Tqo_Button* StartButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  int32_t BackgroundPicture = -1;
  int32_t FramePicture = -1, DoublePicture = -1, OverlayPicture = -1;
  std::array<int32_t, 3> StripPictures{};  // collect, right side, left side
  std::array<int32_t, kCells + 1> CellPictures{};  // [1..22]
};

extern TRov_Laba* Rov_Laba;

// The shared cell picture of a prize id ("Lab28282" for 28301, ...); empty
// for an id with its own picture.
std::string SlotCellPictureName(int32_t prize);
