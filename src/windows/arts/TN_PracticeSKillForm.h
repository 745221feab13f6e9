#pragma once
// The practice choice of a crafting advanced skill ("请选择欲练习之技能"):
// one line a grade (日, 月, 星) the own character holds a record of for the
// craft kind the command panel opened it with (commands 2028..2032). A
// chosen line below level 100 opens the crafting window in the practice
// mode of that kind and grade and closes the choice; at level 100 the
// notice "技能等级已是最高级，无需再练习" and the choice stays. One global
// instance (N_PracticeSKillForm), nil while it is closed; focused and modal
// while shown; the close box is the other way out.
//
// Layout: "add006" 238 x 150 at (250, 100); the close box "cls002" at
// (217, 5); the title at (47, 20), 160 wide, colour 21, 20-pixel lines;
// the lines at (55, 50 + 30 (grade - 1)), 20 high, as wide as their bytes
// times 16 (craftsman, weaving, sword casting) or 8 (tailoring, smelting)
// plus 8, in colour 31, highlighted while the mouse is on them.
#include <array>
#include <cstdint>
#include <string>

#include "media/TRect.h"
#include "ui/Tqo_Form.h"

class Tqo_CloseButton;

class TN_PracticeSKillForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 250, kTop = 100, kWidth = 238, kHeight = 150;
  static constexpr int32_t kGrades = 3;

  explicit TN_PracticeSKillForm(int32_t kind);

  // The line of a grade: its text (empty for a grade without a record)
  // and its screen rectangle.
  struct TLine {
    std::string Text;
    TRect Bounds{};
  };
  // A clicked line's text: one of the fifteen practice lines, else nothing.
  void ChooseLine(const std::string& text);
  // Releases the modal state, leaves the window manager, is freed after the
  // running handler and clears the global.
  void Close();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t Kind = 0;
  std::array<TLine, kGrades> Lines{};
  Tqo_CloseButton* CloseBox = nullptr;

 private:
  bool closing_ = false;
};

extern TN_PracticeSKillForm* N_PracticeSKillForm;

// Creates and registers the choice for the craft kind when none exists (an
// existing one keeps the kind it was made with).
void OpenPracticeSkillForm(int32_t kind);
// Shows, focuses and makes modal the existing choice.
void ShowPracticeSkillForm();
