#pragma once
// The zodiac choice window "请选生肖": the twelve animals in rows of which
// eight show at a time; the player picks one and confirms. A scene service
// opens it (made when SelBallForm is nil, then Show). Confirm sends
// [31 C0 01] + the chosen animal 1..12 (0 when none was picked) and asks
// for the close; the close box and the cancel button only ask for it. The
// close (250 ms later) frees the window and clears SelBallForm.
//
// Layout: "ash004" 300 x 400 at (280, 50); the label at (102, 37) in cyan,
// centred; the close box "cls002" (276, 6); confirm "org007" (97, 350),
// cancel "org008" (155, 350); rows of 30 pixels from y 85, the text at
// x 70 in the large font, the hit area x 70..214. The row under the mouse
// is blue on red, the picked row red, the others blue.
#include <cstdint>
#include <string>

#include "windows/dialogs/TFal_CloseForm.h"

class TFal_Scroll2;
class Tqo_Button;
class Tqo_CloseButton;

class TFal_SelBallForm : public TFal_CloseForm {
 public:
  static constexpr int32_t kLeft = 280, kTop = 50, kWidth = 300, kHeight = 400;
  static constexpr int32_t kAnimals = 12, kVisibleRows = 8;
  static constexpr int32_t kRowTop = 85, kRowHeight = 30, kRowLeft = 70, kRowRight = 214;

  TFal_SelBallForm();

  // The animal's name, 1..12; empty outside.
  static std::string AnimalName(int32_t animal);

  // The scene service's opener: the window made when SelBallForm is nil
  // (registered with the window manager), then Show.
  static void Open();
  // Scroll range for eight of twelve rows, focused and modal.
  void Show();
  void Confirm();
  // Clears the modal window, leaves the window manager, frees the window
  // after the running handler and clears SelBallForm.
  void CloseInstance();

  // The animal index (0..11) of a window point, -1 when none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t ChosenRow = -1;   // animal index 0..11, -1 none
  int32_t HoveredRow = -1;  // animal index 0..11, -1 none
  TFal_Scroll2* ScrollBar = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* ConfirmButton = nullptr;
  Tqo_Button* CancelButton = nullptr;

 private:
  int32_t picture_ = -1;
};

extern TFal_SelBallForm* SelBallForm;
