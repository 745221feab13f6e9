#pragma once
// A selectable label of the martial-arts lists: WidthChars characters
// wide, in NormalColour or (selected) SelectedColour with a marker picture
// 12 pixels to its left; under the mouse it is drawn opaque in the hover
// colours and, while a battle runs, shows its hint beside the caption. Its
// rectangle is WidthChars x 8 wide and 15 high (30 when the caption is
// longer than WidthChars bytes). A press calls OnValueClick with its tag
// and the press's x.
#include <cstdint>
#include <functional>

#include "ui/Tqo_Label.h"

class Tqo_WugonLabel : public Tqo_Label {
 public:
  explicit Tqo_WugonLabel(Tqo_GrBasic* parent = nullptr);

  void SetSelected(bool on);
  // The rectangle's height for the caption now.
  int32_t AreaHeight() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t WidthChars = 0;
  uint8_t Selected = 0;
  uint16_t NormalColour = 0;
  uint16_t SelectedColour = 0;
  uint16_t HoverTextColour = 0;
  uint16_t HoverBackColour = 0;
  std::function<void(int32_t tag, int32_t x)> OnValueClick;
  int32_t MarkerPicture = -1;
  bool Hovered = false;  // between MouseEnter and MouseLeave
};
