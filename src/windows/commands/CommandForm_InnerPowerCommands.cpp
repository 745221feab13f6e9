// The command panel's group 3: inner power, martial practice, the
// inner-power share, bonds between partners, the life-and-death talismans
// and self-castration. Each command tests its conditions in order; the first
// that fails gives its notice (or nothing) and the command ends.
#include <cstdint>
#include <string>

#include "core/GameTickMs.h"
#include "media/CharacterSet.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/EventRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TN_JPGAnim.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/CommandMaps.h"
#include "windows/commands/CompanionWindows.h"
#include "windows/commands/MasterAndSearchAnswers.h"
#include "windows/commands/PanelLists.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/sects/TDru_MyFactionForm.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/sects/TDru_Simulate.h"
#include "windows/character/TDru_UseForce.h"
#include "windows/arts/TRov_ThreeTurnRoleWugon.h"
#include "windows/commands/TalismanClicks.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/character/Tqo_InpowerForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/GameRules.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint32_t kInnerPowerSpacingMs = 5000;
constexpr uint16_t kTalismanSkillA = 3607, kTalismanSkillB = 3616;
constexpr uint16_t kIceTalismanSkillA = 1331, kIceTalismanSkillB = 1337;
constexpr uint16_t kTalismanLevel = 60;
constexpr uint8_t kAtLeast = 2;
constexpr int32_t kCommandFormInnerPowerCommandsBasicInnerPower = 5;  // the basic skill "基本内功"
constexpr int32_t kCastrationCode = 3011;
constexpr int32_t kTakeDisciplesGuide = 3012, kBecomeDiscipleGuide = 3014, kOwnSectGuide = 3017;

bool KnowsEither(uint16_t a, uint16_t b) {
  return Role && (Role->SkillLevelIs(a, kTalismanLevel, kAtLeast) || Role->SkillLevelIs(b, kTalismanLevel, kAtLeast));
}

bool HasBasicInnerPower() {
  if (!Role) return false;
  const TBasicSkill& skill = Role->BasicSkills[kCommandFormInnerPowerCommandsBasicInnerPower];
  return skill.Level != 0 || skill.Exp != 0;
}

// Talisman making: the animated cursor as screen cursor and kind `kind`
// with the special-action mode, and the scene's action timer started.
void ArmTalismanMaking(int32_t kind) { ArmTimedActionCursor(kind, "cursor\\cur31_02.ani"); }

void ArmRemoval(bool ice) {
  if (!Cursor) return;
  Cursor->SetKind(6);
  Cursor->SetClickHandler([ice](TPoint) { TalismanRemovalClick(ice); }, CommandForm);
}

}  // namespace

bool Tqo_CommandForm::RunInnerPowerCommand(int32_t command) {
  const Tqo_Man* own = OwnMan();
  if (!own || !Role) return true;
  const bool staff = IsStaffCharacter(own->Id);
  switch (command) {
    case 3000: {
      if (staff || CursorOrSceneBusy()) return true;
      const uint32_t now = GameClockMs();
      if (Cursor && now - Cursor->LastSpecialUseTime < kInnerPowerSpacingMs) return true;
      if (Role->TickedInnerForce() == 0) return Notice("请在武功灯笼先指定使用内功"), true;
      const uint8_t mode = SceneCtrl ? SceneCtrl->SceneMode : 0;
      if (mode == Tqo_SceneCtrl::kBattleMode || mode == Tqo_SceneCtrl::kMiniGameMode)
        return Notice("战斗中不得执行本指令"), true;
      if (Role->Qi <= 11) return Notice("气不足"), true;
      if (Role->Essence < Role->MaxEssence / 2 || Role->Spirit < Role->MaxSpirit / 2)
        return Notice("精或神比例不足"), true;
      if (!HasBasicInnerPower()) return Notice("基本内功不足"), true;
      if (Cursor) Cursor->LastSpecialUseTime = now;
      if (MsgSender) MsgSender->SendUseInnerPower(1, 0);
      return true;
    }
    case 3001:
      if (IsCommandBannedMap(own->MapNo)) return Notice("此场景不得执行本指令！"), true;
      if (staff) return true;
      if (SceneCtrl && SceneCtrl->MapNumber == kJailMap) return Notice("此处无法修练武功"), true;
      if (CursorOrSceneBusy()) return true;
      if (Role->ThirdRebirth) {
        WindowOnce(Rov_ThreeTurnRoleWugon, "Rov_ThreeTurnRoleWugon").Show();
      } else {
        WindowOnce(Dru_DrillWugon, "Dru_DrillWugon").Open();
      }
      return true;
    case 3002:
      if (staff) return true;
      WindowOnce(InpowerForm, "InpowerForm").LoadSetting();
      if (MenuHandler) MenuHandler->ShowLater(InpowerForm);
      else InpowerForm->SetVisible(true);
      return true;
    case 3003:
      if (staff || CursorOrSceneBusy()) return true;
      if (Role->InnerForce <= 19) return Notice("内力需20点以上"), true;
      if (Role->TickedInnerForce() == 0) return Notice("请在武功灯笼先指定使用内功"), true;
      WindowOnce(Dru_UseForce, "Dru_UseForce").Open();
      return true;
    case 3004:
      if (staff) return true;
      if (Cursor) {
        Cursor->SetKind(7);
        Cursor->SetClickHandler([](TPoint) {
          if (CommandForm) CommandForm->BondClick();
        }, this);
      }
      return true;
    case 3005:
      if (OKCancelForm)
        OKCancelForm->AskYesNo(0, "您确定要取消合体对象", [](bool ok, int32_t) {
          if (CommandForm) CommandForm->CancelBondAnswer(ok);
        }, this);
      return true;
    case 3006:
      if (!staff && MsgSender) MsgSender->SendRapportCommand(3);
      return true;
    case 3007:
    case 3009: {
      if (staff) return true;
      const bool ice = command == 3009;
      if (!KnowsEither(ice ? kIceTalismanSkillA : kTalismanSkillA, ice ? kIceTalismanSkillB : kTalismanSkillB))
        return Notice(ice ? "北冥逍遥掌等级不足" : "天山六阳掌等级不足"), true;
      if (Role->InnerForce <= 29) return Notice("内力不足"), true;
      ArmTalismanMaking(ice ? 41 : 40);
      return true;
    }
    case 3008:
    case 3010: {
      const bool ice = command == 3010;
      if (!KnowsEither(ice ? kIceTalismanSkillA : kTalismanSkillA, ice ? kIceTalismanSkillB : kTalismanSkillB))
        return Notice(ice ? "北冥逍遥掌等级不足" : "天山六阳掌等级不足"), true;
      if (Role->InnerForce <= 39) return Notice("内力不足"), true;
      ArmRemoval(ice);
      return true;
    }
    case kCastrationCode:
      if (staff) return true;
      if (IsSimplifiedChinese(false) || !N_JPGAnim) {
        OpenCastrationWarning();
      } else {
        N_JPGAnim->OnEnd = [] { OpenCastrationWarning(); };
        N_JPGAnim->Play(0);
      }
      return true;
    case kTakeDisciplesGuide:
    case kBecomeDiscipleGuide:
    case kOwnSectGuide:
      // The guide is read first; its message's OK leads on to the choice.
      MentorChoice = command == kTakeDisciplesGuide ? 1 : command == kBecomeDiscipleGuide ? 2 : 3;
      OpenGuide();
      return true;
    default: return false;
  }
}

void Tqo_CommandForm::ShowMentorOptions() {
  MentorOptionShown = MentorChoice;
  if (MentorChoice != 3) return;
  if (!Dru_MyFactionForm) CreateGlobalWindow(Dru_MyFactionForm, "Dru_MyFactionForm", false);
  Dru_MyFactionForm->Show();
}

void Tqo_CommandForm::FoundingWaitEnded(bool, int32_t) {
  constexpr int32_t kFoundingWaitOver = 33;
  if (MsgSender) MsgSender->SendFamilyA1(kFoundingWaitOver, std::string());
  if (Dru_OKCancelForm && Dru_OKCancelForm->Visible) {
    if (MenuHandler) MenuHandler->SetModal(false, Dru_OKCancelForm);
    Dru_OKCancelForm->SetVisible(false);
  }
}

void Tqo_CommandForm::ConfirmCastration(bool ok) {
  if (ok) ExecuteCommand(kCastrationCode);
}
