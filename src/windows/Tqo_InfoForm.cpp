#include "windows/Tqo_InfoForm.h"

#include "media/Tqo_Chinese.h"
#include "session/StageFeatureRecords.h"
#include "session/TGameSession.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "windows/PanelListChoices.h"
#include "world/Tqo_Role.h"

Tqo_InfoForm* InfoForm = nullptr;

namespace {

constexpr uint16_t kInfoFormYellow = 0xFFE0, kInfoFormWhite = 0xFFFF;
constexpr int32_t kInfoFormLineHeight = 30, kPageWidth = 250, kWeaponWidth = 200;
constexpr uint16_t kFirstWeapon = 15901, kLastWeapon = 15906;

constexpr TChildDecl kInfoFormChildren[] = {
    {.Kind = TChildKind::Button,
     .Bounds = {400, 167, 11, 11},
     .Tag = 1,
     .Slot = ChildSlotAt<&Tqo_InfoForm::ResistanceButtons, 0>,
     .Event = Call<ResistancePointClick>},
    {.Kind = TChildKind::Button,
     .Bounds = {400, 187, 11, 11},
     .Tag = 2,
     .Slot = ChildSlotAt<&Tqo_InfoForm::ResistanceButtons, 1>,
     .Event = Call<ResistancePointClick>},
    {.Kind = TChildKind::Button,
     .Bounds = {400, 207, 11, 11},
     .Tag = 3,
     .Slot = ChildSlotAt<&Tqo_InfoForm::ResistanceButtons, 2>,
     .Event = Call<ResistancePointClick>},
    {.Kind = TChildKind::Button,
     .Bounds = {400, 227, 11, 11},
     .Tag = 4,
     .Slot = ChildSlotAt<&Tqo_InfoForm::ResistanceButtons, 3>,
     .Event = Call<ResistancePointClick>},
    {.Kind = TChildKind::Button,
     .Bounds = {400, 247, 11, 11},
     .Tag = 5,
     .Slot = ChildSlotAt<&Tqo_InfoForm::ResistanceButtons, 4>,
     .Event = Call<ResistancePointClick>},
    {.Kind = TChildKind::Button,
     .Bounds = {348, 307, 15, 15},
     .Slot = ChildSlot<&Tqo_InfoForm::WeaponButton>,
     .Event = Call<WeaponAttributeClick>},
};

}  // namespace

Tqo_InfoForm::Tqo_InfoForm() {
  BuildChildren(this, kInfoFormChildren);
  WeaponButton->SetVisible(false);
}

void Tqo_InfoForm::Draw(const TPaintContext& ctx) {
  Tqo_Form::Draw(ctx);
  DrawResistancePage(ctx);
  DrawWeaponProficiency(ctx);
}

void Tqo_InfoForm::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }

void Tqo_InfoForm::DrawResistancePage(const TPaintContext& ctx) {
  for (Tqo_Button* button : ResistanceButtons)
    if (button) button->SetVisible(Page == 0);
  if (!ChineseText) return;
  const auto text = [&](int32_t x, int32_t y, const std::string& s, uint16_t colour, int style = 0) {
    ChineseText->DrawText(Left + x, Top + y, 1, ctx.Target, s, kInfoFormLineHeight, kPageWidth, 0, colour, style);
  };
  text(370, 170, "绝技", kInfoFormYellow, 1);
  for (int32_t i = 1; i <= 5; ++i) {
    text(380, 175 + 20 * i, ResistanceName(i), kInfoFormYellow);
    text(510, 175 + 20 * i, std::to_string(StageFeatureRecords.Resistances[static_cast<size_t>(i) - 1]), kInfoFormWhite);
  }
  text(380, 335, "-------------------", kInfoFormYellow);
  text(380, 350, "剩余点数", kInfoFormYellow);
  text(506, 350, std::to_string(StageFeatureRecords.RemainingAttributePoints), kInfoFormWhite);
  text(530, 350, Role && Role->ThirdRebirth ? "/250" : "/210", kInfoFormYellow);
}

void Tqo_InfoForm::DrawWeaponProficiency(const TPaintContext& ctx) {
  constexpr int32_t kRowOffset = 0;
  if (WeaponButton) WeaponButton->SetVisible(false);
  if (!Role) return;
  const TRoleEquipment& weapon = Role->Equipment[6];
  if (weapon.ItemId < kFirstWeapon || weapon.ItemId > kLastWeapon) return;
  if (!Session) return;
  for (size_t n = 1; n <= TGameSession::kRaisedWeapons; ++n) {
    const TGameSession::TRaisedWeapon& record = Session->RaisedWeapons[n];
    if (record.Serial != weapon.Extra) continue;
    const uint16_t proficiency = static_cast<uint16_t>(record.Proficiency);
    const uint8_t points = record.AttributePoints;
    if (ChineseText) {
      const auto text = [&](int32_t x, int32_t y, const std::string& s, uint16_t colour) {
        ChineseText->DrawText(Left + x, Top + y, 1, ctx.Target, s, kInfoFormLineHeight, kWeaponWidth, 0, colour, 0);
      };
      text(368, 302 + kRowOffset, "熟练值", kInfoFormYellow);
      text(368, 319 + kRowOffset, "属性点", kInfoFormYellow);
      text(458, 302 + kRowOffset, std::to_string(proficiency), kInfoFormWhite);
      text(458, 319 + kRowOffset, std::to_string(points), kInfoFormWhite);
    }
    if (points != 0 && WeaponButton) {
      WeaponButton->Tag = weapon.Extra;
      WeaponButton->SetVisible(true);
    }
    return;
  }
}
