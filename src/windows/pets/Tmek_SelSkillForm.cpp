#include "windows/pets/Tmek_SelSkillForm.h"

#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "text/StringConstants.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/pets/PetWindowRoutines.h"
#include "world/role/Tqo_Role.h"

Tmek_SelSkillForm* SelSkillForm = nullptr;

namespace sel_skill_form {

using W = Tmek_SelSkillForm;

constexpr uint16_t kTextColour = 0x001F, kHotColour = 0xF800;
constexpr int32_t kTitleLineHeight = 12, kTitleWidth = 252;
// The first life skill's number among the pet's skill values (the job
// skill is 1).
constexpr int32_t kFirstLifeSkill = 2;

const auto& kRowTexts = PetLifeSkillNames;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"flw003s", "flw003"}, .Bounds = {90, 198, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Close>},
};

}  // namespace sel_skill_form

Tmek_SelSkillForm::Tmek_SelSkillForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  PictureId = UiPicture("add002");
  BuildChildren(this, sel_skill_form::kChildren);
}

const char* Tmek_SelSkillForm::RowText(int32_t row) {
  return row >= 0 && row < kRows ? sel_skill_form::kRowTexts[row] : "";
}

TRect Tmek_SelSkillForm::RowRect(int32_t row) const {
  const int32_t left = Left + kRowLeft, top = Top + kRowTop + kRowStep * row;
  const auto bytes = static_cast<int32_t>(std::char_traits<char>::length(RowText(row)));
  return TRect{left, top, left + kByteWidth * bytes, top + kRowHeight};
}

int32_t Tmek_SelSkillForm::RowAt(int32_t x, int32_t y) const {
  int32_t hit = -1;
  for (int32_t row = 0; row < kRows; ++row) {
    const TRect r = RowRect(row);
    if (x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom) hit = row;
  }
  return hit;
}

bool Tmek_SelSkillForm::PetHasSkill(int32_t row) {
  return Role && row >= 0 && row < kRows && Role->PetSkill(sel_skill_form::kFirstLifeSkill + row) > 0;
}

void Tmek_SelSkillForm::Show() { ShowPetWindowModal(this); }

// Runs inside its own press handlers: the window leaves the manager at once
// and is freed after the handler (FreeGlobalLater).
void Tmek_SelSkillForm::Close() {
  if (MenuHandler) {
    if (MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
    MenuHandler->RemoveWindow(this);
  } else {
    SetVisible(false);
  }
  if (SelSkillForm == this) FreeGlobalLater(SelSkillForm);
}

void Tmek_SelSkillForm::ChooseRow(int32_t row) {
  if (row < 0 || row >= kRows) return;
  if (PetHasSkill(row)) {
    if (NoteLog) NoteLog->AddSystemMessage("你的Q宝已开发过此生活技能", 0);
    return;
  }
  if (MsgSender) MsgSender->SendPetSkillRequest(std::string(1, static_cast<char>(row + 1)));
  Close();
}

void Tmek_SelSkillForm::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) { ChooseRow(RowAt(x, y)); }

void Tmek_SelSkillForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void Tmek_SelSkillForm::Paint(const TPaintContext& ctx) {
  using namespace sel_skill_form;
  if (!Visible) return;
  Draw(ctx);
  if (ChineseText) {
    ChineseText->DrawText(Left + 38, Top + 20, 1, ctx.Target, "请选择Q宝要开发的技能", kTitleLineHeight, kTitleWidth, 0,
                          kTextColour, 0);
    for (int32_t row = 0; row < kRows; ++row) {
      const TRect r = RowRect(row);
      const bool hot = ctx.MouseX >= r.Left && ctx.MouseX <= r.Right && ctx.MouseY >= r.Top && ctx.MouseY <= r.Bottom;
      ChineseText->DrawText(r.Left, r.Top, 1, ctx.Target, RowText(row), kRowHeight, r.Right - r.Left, 0,
                            hot ? kHotColour : kTextColour, 0);
    }
  }
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}
