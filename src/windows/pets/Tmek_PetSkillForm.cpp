#include "windows/pets/Tmek_PetSkillForm.h"

#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/pets/PetWindowRoutines.h"
#include "windows/pets/Trov_PetLifeSkillForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

Tmek_PetSkillForm* PetSkillForm = nullptr;

namespace pet_skill_form {

using W = Tmek_PetSkillForm;

constexpr uint16_t kTitleColour = 0xFC00, kTextColour = 0x001F, kHotBack = 0xF800, kHotText = 0xFFE0;
constexpr int32_t kLineHeight = 20;
constexpr int32_t kByteWidth = 8;
// The busy flags of "送东西" and "寻人", the errands that need a friend's name.
constexpr size_t kDeliverFlag = 4, kFindFlag = 5;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {220, 5, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
};

constexpr const char* kNames[W::kSkills] = {"贩卖物品", "购买物品", "寄放物品", "修复物品", "送东西", "寻人"};
constexpr const char* kLacking[W::kSkills] = {"没有贩卖物品的生活技能", "没有购买物品的生活技能",
                                              "没有寄放物品的生活技能", "没有修复物品的生活技能",
                                              "没有送东西的生活技能",   "没有寻人的生活技能"};

Tux_Pet* OwnPet() {
  Tqo_Man* own = OwnMan();
  return own ? own->Pet.get() : nullptr;
}

void Text(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, int32_t width, uint16_t colour,
          uint16_t back = 0) {
  if (ChineseText) ChineseText->DrawText(x, y, back != 0 ? 0 : 1, ctx.Target, text, kLineHeight, width, back, colour, 0);
}

// A text whose last byte ends at x `end` (8 pixels a byte).
void TextEndingAt(const TPaintContext& ctx, int32_t end, int32_t y, const std::string& text, int32_t width,
                  uint16_t colour, uint16_t back = 0) {
  Text(ctx, end - kByteWidth * static_cast<int32_t>(text.size()), y, text, width, colour, back);
}

}  // namespace pet_skill_form

Tmek_PetSkillForm::Tmek_PetSkillForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  UseBorderSet2();
  PictureId = UiPicture("add007");
  BuildChildren(this, pet_skill_form::kChildren);
  // The close box's press closes and frees the window; it must not hide it
  // afterwards.
  if (CloseBox) CloseBox->HidesOwner = false;
}

const char* Tmek_PetSkillForm::LackingText(int32_t index) {
  return index >= 0 && index < kSkills ? pet_skill_form::kLacking[index] : "";
}

void Tmek_PetSkillForm::ShowSkills() {
  Chosen = -1;
  if (Role) {
    JobProficiency = Role->PetSkill1();
    JobPicture = Role->PetWorkProfession();
    JobName = Tqo_Role::WorkProfessionName(JobPicture);
    JobLevel = Tqo_Role::PetJobSkillLevel(JobProficiency);
    for (int32_t i = 0; i < kSkills; ++i) {
      LifeProficiency[static_cast<size_t>(i)] = Role->PetSkill(i + 2);
      LifeLevel[static_cast<size_t>(i)] = static_cast<uint8_t>(Tqo_Role::PetSkillLevel(LifeProficiency[static_cast<size_t>(i)]));
    }
  }
  ShowPetWindowModal(this);
}

void Tmek_PetSkillForm::Close() {
  if (Cursor) Cursor->Reset();
  if (MenuHandler) {
    if (MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
    MenuHandler->RemoveWindow(this);
  }
  if (PetSkillForm == this) FreeGlobalLater(PetSkillForm);
}

int32_t Tmek_PetSkillForm::RowAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < kSkills; ++i) {
    const int32_t top = Top + kRowTop + kRowStep * i;
    if (x >= Left + kRowLeft && x <= Left + kRowRight && y >= top && y <= top + kRowHeight) return i;
  }
  return -1;
}

void Tmek_PetSkillForm::ChooseRow(int32_t row) {
  if (row < 0 || row >= kSkills) return;
  Tux_Pet* pet = pet_skill_form::OwnPet();
  Chosen = row;
  if (!pet || pet->Skills[static_cast<size_t>(row + 1)] <= 0) {
    Notice((pet ? pet->Name : std::string()) + LackingText(row), 0);
    Chosen = -1;
    return;
  }
  pet->WorkSkill[static_cast<size_t>(row)] = true;
  Close();
  // This window is gone from here on (freed at the end of the frame).
  if (PetLifeSkillForm) return;
  CreateGlobalWindow(PetLifeSkillForm, "PetLifeSkillForm", false);
  if (MenuHandler) MenuHandler->SetWindowVisible(PetLifeSkillForm, true);
  else PetLifeSkillForm->SetVisible(true);
  if (!pet->WorkSkill[pet_skill_form::kDeliverFlag] && !pet->WorkSkill[pet_skill_form::kFindFlag])
    PetLifeSkillForm->HideFriendButton();
}

void Tmek_PetSkillForm::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  ChooseRow(RowAt(x, y));
}

void Tmek_PetSkillForm::Draw(const TPaintContext& ctx) {
  using namespace pet_skill_form;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (ChineseText)
    ChineseText->DrawTextLarge(Left + 60, Top + 25, 1, ctx.Target, "宠物技能等级", kLineHeight, 160, 0, kTitleColour, 0);
  Text(ctx, Left + 157, Top + 60, "等级/熟练度", 96, kTextColour);
  Text(ctx, Left + 10, Top + 75, "职业技能:", 192, kTextColour);
  TextEndingAt(ctx, Left + 120, Top + 75, JobName, 40, kTextColour);
  TextEndingAt(ctx, Left + 180, Top + 75, std::to_string(JobLevel), 40, kTextColour);
  TextEndingAt(ctx, Left + 245, Top + 75, std::to_string(JobProficiency), 88, kTextColour);
}

void Tmek_PetSkillForm::DrawRows(const TPaintContext& ctx) {
  using namespace pet_skill_form;
  for (int32_t i = 0; i < kSkills; ++i) {
    const size_t s = static_cast<size_t>(i);
    const int32_t y = Top + kRowTop + kRowStep * i;
    const bool hot = ctx.MouseX >= Left + kRowLeft && ctx.MouseX <= Left + kRowRight && ctx.MouseY >= y &&
                     ctx.MouseY <= y + kRowHeight;
    const uint16_t colour = hot ? kHotText : kTextColour, back = hot ? kHotBack : 0;
    Text(ctx, Left + 10, y, "生活技能:", 192, colour, back);
    TextEndingAt(ctx, Left + 150, y, kNames[i], 80, colour, back);
    TextEndingAt(ctx, Left + 185, y, std::to_string(LifeLevel[s]), 40, colour, back);
    TextEndingAt(ctx, Left + 244, y, std::to_string(LifeProficiency[s]), 88, colour, back);
  }
}

void Tmek_PetSkillForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  DrawRows(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}
