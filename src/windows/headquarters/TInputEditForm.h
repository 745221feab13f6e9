#pragma once
// The money of one feeding unit of the headquarters' holy beast, which the
// organisation's leader sets ("请输入一单位喂养金额"): an editor of at most 5
// characters and OK and Cancel. One global instance (InputEditForm), nil
// while it is closed, made by the command panel's command 5028 for the
// leader of an organisation holding an upgraded headquarters; it shows
// focused on its editor and modal.
//
// OK (and Enter in the editor) checks what was typed:
// - nothing: "请输入正确数字" (colour 2), the editor focused again;
// - any character but 0-9 (or more than 5 characters): the editor is
//   emptied and focused, without a notice;
// - 0: nothing happens;
// - 1-10000: [9B 20] + the amount (32 bits) goes out and the window closes;
// - above 10000: "喂养单位值不可大于 1 万" (colour 2), the editor emptied and
//   focused.
// Cancel closes the window.
//
// Layout (window coordinates): "add004" 194 x 133 at (300, 200); the prompt
// at (20, 20); the editor "yes003" at (18, 45), 140 x 32, yellow text; OK at
// (30, 102) and Cancel at (112, 102), 48 x 20, "flw002s"/"flw003s" with the
// simplified character set, else "flw002"/"flw003".
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_Editor;

class TInputEditForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 200, kWidth = 194, kHeight = 133;
  static constexpr int32_t kMaxCharacters = 5;
  static constexpr int32_t kMaxAmount = 10000;

  TInputEditForm();

  // The editor focused, the window modal.
  void Show();
  void Confirm();
  // Releases the modal state, leaves the window manager and is freed after
  // the running handler; the global is cleared.
  void Close();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  Tqo_Editor* AmountEditor = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;

 private:
  bool closing_ = false;
};

extern TInputEditForm* InputEditForm;
