#include "windows/character/TDru_UseForce.h"

#include <array>
#include <optional>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/role/InnerPowerRules.h"
#include "world/role/RoleRequests.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

TDru_UseForce* Dru_UseForce = nullptr;

namespace use_force {

using W = TDru_UseForce;

constexpr uint16_t kBlue = 0x001F, kGreen = 0x07E0, kRed = 0xF800, kDarkGreen = 0x03E0;
// A second colour of 0 would outline in a shade of the text colour.
constexpr uint16_t kBlack = 0x0821;
constexpr int32_t kTitleX = 100, kTitleY = 35, kTitleLineHeight = 24, kTitleWrap = 400;
constexpr int32_t kNarrowLabelX = 124;  // rows 0-3 and "易筋经"

// Basic classes are numbered 1..15; the role keeps them from index 0.
constexpr size_t kInnerClass = 6 - 1;
constexpr size_t kPiercingClass = 7 - 1;
constexpr size_t kLightFootClass = 8 - 1;

constexpr uint16_t kTendonArt = 1002;             // 易筋经
constexpr uint16_t kLightFootArt = 1305;          // light-foot that travels by the family request
constexpr uint16_t kNineYinArt = 3803;            // 九阴真经
constexpr uint16_t kNineYinSecondArt = 3843;
constexpr uint16_t kOneYangFingerArt = 2708;      // 一阳指
constexpr uint16_t kTendonLevel = 50;
constexpr uint16_t kAcupointLevel = 10;
constexpr uint16_t kLightFootLevel = 10;
constexpr int32_t kLightFootTravel = 0x2B;        // the family request's sub-code
constexpr uint8_t kAtLeast = 2;                   // SkillLevelIs: learned with at least that level

constexpr std::array<const char*, W::kFixedLastRow + 1> kFixedLabels = {
    "恢复精", "恢复气", "恢复神", "治内伤", "施展轻功", "内力冲穴", "内力逼毒", "施展医术"};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {250, 13, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
};

uint16_t EquippedArt(size_t basicClass) {
  return Role ? static_cast<uint16_t>(Role->EquippedArts[basicClass]) : 0;
}

bool InnerForceBelow(int64_t cost) { return !Role || int64_t{Role->InnerForce} < cost; }

}  // namespace use_force

TDru_UseForce::TDru_UseForce() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  PictureId = UiPicture("cwugon2");
  BuildChildren(this, use_force::kChildren);
  // The window closes itself: its close box only calls Close.
  if (CloseBox) CloseBox->HidesOwner = false;
}

void TDru_UseForce::Open() {
  using namespace use_force;
  // Opened again (after the patient's click was given up), the rows are
  // counted afresh rather than added to.
  LastRow = kFixedLastRow;
  TendonRow = kNoRow;
  AcupointRow = kNoRow;
  HitRow = kNoRow;
  if (Role && Role->SkillLevelIs(kTendonArt, kTendonLevel, kAtLeast)) TendonRow = ++LastRow;
  if (Role && (Role->SkillLevelIs(kNineYinArt, kAcupointLevel, kAtLeast) ||
               Role->SkillLevelIs(kNineYinSecondArt, kAcupointLevel, kAtLeast)))
    AcupointRow = ++LastRow;
  SetVisible(true);
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  }
}

// Runs inside the window's own handlers (a row, the close box, the patient
// click): out of the window manager at once, freed after the handler.
void TDru_UseForce::Close() {
  WithdrawWindow(this);
  if (Dru_UseForce == this) FreeGlobalLater(Dru_UseForce);
}

int32_t TDru_UseForce::RowAt(int32_t x, int32_t y) const {
  if (x < kRowLeft || x > kRowRight) return kNoRow;
  for (int32_t row = 0; row <= LastRow; ++row) {
    const int32_t top = kRowTop + kRowPitch * row;
    if (y >= top && y < top + kRowHeight) return row;
  }
  return kNoRow;
}

std::string TDru_UseForce::RowLabel(int32_t row) const {
  if (row < 0 || row > LastRow) return std::string();
  if (row <= kFixedLastRow) return use_force::kFixedLabels[static_cast<size_t>(row)];
  if (row == TendonRow) return "易筋经";
  if (row == AcupointRow) return "点穴疗伤";
  return std::string();
}

int32_t TDru_UseForce::RowLabelX(int32_t row) const {
  return (row >= 0 && row <= 3) || row == TendonRow ? use_force::kNarrowLabelX : kRowLeft;
}

void TDru_UseForce::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  HitRow = RowAt(x - Left, y - Top);
  if (HitRow == kNoRow) return;
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  bool closes = true;
  switch (HitRow) {
    case 0:
    case 1:
    case 2: {
      static constexpr uint8_t kRestoring[] = {kRestoreEssence, kRestoreBreath, kRestoreSpirit};
      if (MsgSender) MsgSender->SendUseInnerPower(kRestoring[HitRow], 0);
      break;
    }
    case 3: RunHealInjury(); break;
    case 4: closes = RunLightFoot(); break;
    case 5: RunCostedUse(kForceAcupoints); break;
    case 6: RunCostedUse(kExpelPoison); break;
    case 7:
      if (Role) Role->UseHealingArt();
      break;
    default:
      if (HitRow == TendonRow) RunTendonChanging();
      else if (HitRow == AcupointRow) closes = RunAcupointHealing();
      break;
  }
  if (closes) Close();
}

void TDru_UseForce::RunHealInjury() {
  using namespace use_force;
  if (EquippedArt(kInnerClass) == 0) return Notice("请在武功灯笼先指定使用内功");
  RunCostedUse(kHealInjury);
}

bool TDru_UseForce::RunLightFoot() {
  using namespace use_force;
  const Tqo_Man* own = OwnMan();
  if (own && own->Horse) return Notice("带马时无法使用"), true;
  // A negative inner power is as empty as 0.
  if (!Role || Role->InnerForce <= 0) return Notice("内力不足"), true;
  if (Role->BasicSkills[kLightFootClass].Level < kLightFootLevel) return Notice("轻功等级不足"), true;
  if (EquippedArt(kLightFootClass) != kLightFootArt) {
    if (MsgSender) MsgSender->SendUseInnerPower(kLightFoot, 0);
    return true;
  }
  Close();
  RequestFamily99Value(kLightFootTravel, 0);
  return false;
}

void TDru_UseForce::RunCostedUse(uint8_t useCode) {
  if (!Role) return;
  if (use_force::InnerForceBelow(InnerPowerUseCost(*Role))) return Notice("内力不足");
  if (MsgSender) MsgSender->SendUseInnerPower(useCode, 0);
}

void TDru_UseForce::RunTendonChanging() {
  using namespace use_force;
  if (!Role) return;
  const int32_t cost = TendonArtCost(LearnedArtLevel(*Role, kTendonArt).value_or(0));
  if (InnerForceBelow(cost)) return Notice("内力需要 " + std::to_string(cost) + " " + "以上");
  if (EquippedArt(kInnerClass) != kTendonArt) return Notice("尚未装备易筋经");
  if (MsgSender) MsgSender->SendUseInnerPower(kTendonChanging, 0);
  Notice("使用易筋经治疗气血失调");
  Role->InnerForce -= cost;
}

bool TDru_UseForce::RunAcupointHealing() {
  using namespace use_force;
  if (!Role) return true;
  const std::optional<uint16_t> nineYin = LearnedArtLevel(*Role, kNineYinArt);
  if (nineYin && *nineYin < kAcupointLevel) return Notice("10级以上才能使用"), true;
  if (!Role->SkillLevelIs(kOneYangFingerArt, kAcupointLevel, kAtLeast)) return Notice("必须搭配「一阳指」10级以上"), true;
  const uint16_t inner = EquippedArt(kInnerClass);
  if (inner != kNineYinArt && inner != kNineYinSecondArt) return Notice("尚未装备九阴真经"), true;
  if (EquippedArt(kPiercingClass) != kOneYangFingerArt) return Notice("尚未装备一阳指"), true;
  if (Cursor) {
    Cursor->SetKind(kPatientCursor);
    Cursor->SetClickHandler([this](TPoint) { PickPatient(); }, this);
  }
  Notice("选择需要医治内伤的人");
  if (MenuHandler) MenuHandler->SetWindowVisible(this, false);
  else SetVisible(false);
  return false;
}

void TDru_UseForce::PickPatient() {
  const auto* man = MenuHandler ? dynamic_cast<const Tqo_Man*>(MenuHandler->HoverObject) : nullptr;
  if (man && PlayerManager && PlayerManager->IndexOfId(man->Id) != -1 && MsgSender)
    MsgSender->SendUseInnerPower(kAcupointHealing, man->Id);
  if (Cursor) Cursor->Reset();
  Close();
}

void TDru_UseForce::Draw(const TPaintContext& ctx) {
  using namespace use_force;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (ChineseText)
    ChineseText->DrawTextLarge(Left + kTitleX, Top + kTitleY, 1, ctx.Target, "施展内功", kTitleLineHeight, kTitleWrap, 0,
                               kDarkGreen, 0);
}

void TDru_UseForce::Paint(const TPaintContext& ctx) {
  using namespace use_force;
  if (!Visible) return;
  Draw(ctx);
  const int32_t hovered = RowAt(ctx.MouseX - Left, ctx.MouseY - Top);
  for (int32_t row = 0; row <= LastRow; ++row) {
    const bool hot = row == hovered;
    DrawOutlinedText(ctx.Target, Left + RowLabelX(row), Top + kRowTop + kRowPitch * row, RowLabel(row),
                     hot ? kGreen : kBlue, hot ? kRed : kBlack);
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
