#pragma once
// The king-card chooser: a stored king card becomes one letter of the
// player's choice. The combo box offers letters 1..21 (every letter but
// "千"); OK with a text equal to a letter sends [A2 03 letter], lowers the
// exchange window's "枪" row (the king card's own row) and closes; a text
// that is no letter gives "请选择所要的字" and the chooser stays. Cancel
// closes.
//
// One global instance, existing only between a king card and its answer:
// (300, 170), 254 x 240, "ash002" keyed; title "《请选择所要的字》" at
// (50, 25); combo box moved by (50, 70); OK "yes001" at (50, 149) and
// cancel "yes002" at (150, 149), 48 x 20.
#include <cstdint>

#include "ui/Tqo_Form.h"

class TN_ComboBox;
class Tqo_Button;
class Tqo_Label;

class TN_ChooseWordForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 170, kWidth = 254, kHeight = 240;
  // The letters offered: 1..21.
  static constexpr int32_t kChoices = 21;
  // The exchange window's row the king card is counted in.
  static constexpr int32_t kKingCardRow = 17;

  TN_ChooseWordForm();

  void OkClick();
  void CancelClick();
  // Releases the modal state, leaves the window manager and is freed (the
  // global cleared at once, the object after the running handler).
  void Close();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  Tqo_Label* Title = nullptr;
  TN_ComboBox* Letters = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  int32_t FramePicture = -1;
};

extern TN_ChooseWordForm* ChooseWordForm;

// Creates, registers, shows and makes modal the chooser when none exists.
void OpenChooseWordForm();
