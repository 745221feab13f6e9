#include "windows/lifeskills/Tmek_PickSkillPtForm.h"

#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/lifeskills/LBW_DelSKillForm.h"
#include "windows/lifeskills/LBW_DelSkillListBox.h"

Tmek_PickSkillPtForm* PickSkillPtForm = nullptr;

namespace pick_skill_pt_form {

using W = Tmek_PickSkillPtForm;

constexpr int32_t kColumnLeft[2] = {10, 90};
constexpr int32_t kChoicesTop = 45;
constexpr int32_t kChoicesPerColumn = 5;
constexpr int32_t kLineHeight = 15, kWrapWidth = 200;
constexpr uint16_t kChoiceColour = 31, kHoverColour = 0xF800;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"flw003s", "flw003"}, .Bounds = {71, 154, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Close>},
};

std::string ChoiceText(int32_t choice) { return std::to_string(10 * (choice + 1)) + "个等级"; }

}  // namespace pick_skill_pt_form

Tmek_PickSkillPtForm::Tmek_PickSkillPtForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  PictureId = UiPicture("add001");
  BuildChildren(this, pick_skill_pt_form::kChildren);
}

void Tmek_PickSkillPtForm::Show() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void Tmek_PickSkillPtForm::Close() {
  if (PickSkillPtForm != this) return;
  WithdrawWindow(this);
  FreeGlobalLater(PickSkillPtForm);
  if (DelSKillForm) DelSKillForm->LevelChooserClosed(Chosen);
}

void Tmek_PickSkillPtForm::Choose(int32_t choice) {
  if (choice < 0 || choice >= kChoices) return;
  if (DelSKillForm && DelSKillForm->List)
    if (LBW_DelSkillListBox::TLineFlag* flag = DelSKillForm->List->FlagOf(DelSKillForm->PickedLine))
      flag->Levels = static_cast<uint8_t>(10 * (choice + 1));
  Chosen = true;
  Close();
}

int32_t Tmek_PickSkillPtForm::ChoiceAt(int32_t x, int32_t y) const {
  using namespace pick_skill_pt_form;
  for (int32_t column = 0; column < 2; ++column) {
    const int32_t left = Left + kColumnLeft[column];
    if (x < left || x >= left + kChoiceWidth) continue;
    const int32_t offset = y - (Top + kChoicesTop);
    if (offset < 0) return -1;
    const int32_t row = offset / kChoicePitch;
    if (row >= kChoicesPerColumn || offset % kChoicePitch >= kLineHeight) return -1;
    return column * kChoicesPerColumn + row;
  }
  return -1;
}

void Tmek_PickSkillPtForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void Tmek_PickSkillPtForm::Paint(const TPaintContext& ctx) {
  using namespace pick_skill_pt_form;
  if (!Visible) return;
  Draw(ctx);
  if (ChineseText) {
    ChineseText->DrawText(Left + 21, Top + 20, 1, ctx.Target, "请选择想删除级数", kLineHeight, kWrapWidth, 0,
                          kChoiceColour, 0);
    const int32_t hovered = ChoiceAt(ctx.MouseX, ctx.MouseY);
    for (int32_t i = 0; i < kChoices; ++i) {
      const int32_t x = Left + kColumnLeft[i / kChoicesPerColumn];
      const int32_t y = Top + kChoicesTop + kChoicePitch * (i % kChoicesPerColumn);
      ChineseText->DrawText(x, y, 1, ctx.Target, ChoiceText(i), kLineHeight, kWrapWidth, 0,
                            i == hovered ? kHoverColour : kChoiceColour, 0);
    }
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void Tmek_PickSkillPtForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t choice = ChoiceAt(x, y);
  if (choice >= 0) Choose(choice);
}
