#pragma once
// The level chooser of the skill-removal window: "请选择想删除级数" over the
// ten choices "10个等级" .. "100个等级" in two columns (0-4 at Left + 10,
// 5-9 at Left + 90, 20 px apart from Top + 45). A click on choice i gives
// the removal window's picked line 10 x (i + 1) levels and closes; the
// cancel button closes without a choice, which unticks the line. Either
// way the removal window goes back to mode 1 and is modal again.
//
// Layout: (300, 200), 200 x 200, border 8, "add001"; the cancel button
// "flw003s" / "flw003" (71, 154).
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_Button;

class Tmek_PickSkillPtForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 200, kWidth = 200, kHeight = 200;
  static constexpr int32_t kChoices = 10;
  static constexpr int32_t kChoiceWidth = 80, kChoicePitch = 20;

  Tmek_PickSkillPtForm();

  // Focused, then modal.
  void Show();
  // Modal released, out of the window manager, freed after the running
  // handler, the global cleared; the removal window learns whether a
  // choice was made.
  void Close();
  // Choice i (0..9): the picked line's levels 10 x (i + 1), chosen, closed.
  void Choose(int32_t choice);
  // The choice under the screen point, -1 for none.
  int32_t ChoiceAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  Tqo_Button* CancelButton = nullptr;
  bool Chosen = false;
};

extern Tmek_PickSkillPtForm* PickSkillPtForm;
