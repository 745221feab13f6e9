#include "windows/arts/TN_PracticeSKillForm.h"

#include <cstddef>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"

TN_PracticeSKillForm* N_PracticeSKillForm = nullptr;

namespace practice_skill_form {

using W = TN_PracticeSKillForm;

constexpr uint16_t kTitleColour = 21, kLineColour = 31, kHighlight = 0xFFFF;
constexpr int32_t kTitleX = 47, kTitleY = 20, kTitleWidth = 160, kTitleSize = 20;
constexpr int32_t kLineX = 55, kLineY = 50, kLineStep = 30, kLineHeight = 20, kLinePad = 8;
constexpr int32_t kTopLevel = 99;

// A craft kind's lines and practice codes, grades 1..3 in order.
struct TCraft {
  int32_t Kind;
  int32_t ByteWidth;  // pixels a byte of the line text takes
  const char* Lines[3];
  int32_t Codes[3];
};
const TCraft kCrafts[] = {
    {2, 16, {"练习日系进阶工匠", "练习月系进阶工匠", "练习星系进阶工匠"}, {61442, 61472, 61502}},
    {3, 16, {"练习日系进阶织布", "练习月系进阶织布", "练习星系进阶织布"}, {61634, 61664, 61694}},
    {4, 8, {"练习日系进阶裁缝", "练习月系进阶裁缝", "练习星系进阶裁缝"}, {61352, 61382, 61412}},
    {7, 8, {"练习日系进阶打铁", "练习月系进阶打铁", "练习星系进阶打铁"}, {61544, 61574, 61604}},
    {8, 16, {"练习日系进阶铸剑", "练习月系进阶铸剑", "练习星系进阶铸剑"}, {61262, 61292, 61322}},
};

const TCraft* CraftOf(int32_t kind) {
  for (const TCraft& c : kCrafts)
    if (c.Kind == kind) return &c;
  return nullptr;
}

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {217, 5, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
};

}  // namespace practice_skill_form

TN_PracticeSKillForm::TN_PracticeSKillForm(int32_t kind) : Kind(kind) {
  using namespace practice_skill_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("add006");
  BuildChildren(this, kChildren);
  // The window closes itself; the box need not hide it afterwards.
  if (CloseBox) CloseBox->HidesOwner = false;
  const TCraft* craft = CraftOf(kind);
  if (!craft) return;
  for (int32_t g = 1; g <= kGrades; ++g) {
    if (Tmek_HighLevelSkill::PracticeLevelOf(g, kind) == 0) continue;
    TLine& line = Lines[static_cast<size_t>(g - 1)];
    line.Text = craft->Lines[g - 1];
    const int32_t left = Left + kLineX, top = Top + kLineY + kLineStep * (g - 1);
    const int32_t width = static_cast<int32_t>(line.Text.size()) * craft->ByteWidth + kLinePad;
    line.Bounds = Rect(left, top, left + width, top + kLineHeight);
  }
}

void TN_PracticeSKillForm::ChooseLine(const std::string& text) {
  using namespace practice_skill_form;
  if (closing_ || text.empty()) return;
  for (const TCraft& craft : kCrafts)
    for (int32_t g = 1; g <= kGrades; ++g) {
      if (text != craft.Lines[g - 1]) continue;
      if (Tmek_HighLevelSkill::PracticeLevelOf(g, craft.Kind) > kTopLevel)
        return Notice("技能等级已是最高级，无需再练习");
      // The crafting window's practice answers with the practice result.
      if (mek_HighLevelSkill) mek_HighLevelSkill->CraftPracticePending = 1;
      OpenRecipeWindow(craft.Codes[g - 1]);
      return Close();
    }
}

void TN_PracticeSKillForm::Close() {
  if (closing_) return;
  closing_ = true;
  WithdrawWindow(this);
  if (N_PracticeSKillForm == this) FreeGlobalLater(N_PracticeSKillForm);
}

void TN_PracticeSKillForm::Draw(const TPaintContext& ctx) {
  using namespace practice_skill_form;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  ChineseText->DrawText(Left + kTitleX, Top + kTitleY, 1, ctx.Target, "请选择欲练习之技能", kTitleSize, kTitleWidth, 0,
                        kTitleColour, 0);
  for (const TLine& line : Lines) {
    if (line.Text.empty()) continue;
    // Unkeyed, so that the highlight fills the characters' cells.
    const uint16_t highlight = line.Bounds.Contains(ctx.MouseX, ctx.MouseY) ? kHighlight : 0;
    ChineseText->DrawText(line.Bounds.Left, line.Bounds.Top, 0, ctx.Target, line.Text, kLineHeight,
                          line.Bounds.Width(), highlight, kLineColour, 0);
  }
}

void TN_PracticeSKillForm::Paint(const TPaintContext& ctx) {
  if (!Visible || closing_) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void TN_PracticeSKillForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  for (const TLine& line : Lines)
    if (!line.Text.empty() && line.Bounds.Contains(x, y)) {
      // ChooseLine may free the window: the text goes by copy.
      const std::string text = line.Text;
      return ChooseLine(text);
    }
}

void OpenPracticeSkillForm(int32_t kind) {
  if (!N_PracticeSKillForm) CreateGlobalWindow(N_PracticeSKillForm, "N_PracticeSKillForm", false, kind);
}

void ShowPracticeSkillForm() {
  if (!N_PracticeSKillForm) return;
  N_PracticeSKillForm->SetVisible(true);
  if (!MenuHandler) return;
  MenuHandler->SetFocus(N_PracticeSKillForm);
  MenuHandler->SetModal(true, N_PracticeSKillForm);
}
