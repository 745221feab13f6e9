#pragma once
// The flower window's pop-up of stock phrases: "lvr007", 452 x 95 at
// (218, 241), the phrase rows (windows/social/Tux_ListBox.h) at its corner, the
// up button "lvr008" (433, 6) and the down button "lvr009" (433, 77),
// 12 x 12, and the thumb "scr005" (435, 17), 10 x 10, moving between 17
// and 67. The rows scroll one at a time, from 0 to count - 3.
#include <cstdint>

#include "ui/Tqo_PopForm.h"

class Tqo_Button;
class Tqo_ScrollButton;
class Tux_ListBox;

class Tux_ListBoxForm : public Tqo_PopForm {
 public:
  static constexpr int32_t kLeft = 218, kTop = 241, kWidth = 452, kHeight = 95;
  static constexpr int32_t kThumbMin = 17, kThumbMax = 67;

  Tux_ListBoxForm();

  void ScrollUp();
  void ScrollDown();
  void ThumbDragged();
  void SyncThumb();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  Tux_ListBox* ListBox = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;

 private:
  int32_t Count() const;
};
