// The command panel's group 5: the organisation business of the own
// character (founding, rules, hand-over, diplomacy, ranks and titles,
// money, recruiting and expelling, the information lists, the
// headquarters layout and depot, merger, dissolution and the purchase
// amount), and the panel's answers to the diplomacy prompts. The listing
// requests are spaced by the panel's request time.
#include <cstdint>
#include <string>

#include "core/GameTickMs.h"
#include "core/TextUtils.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/EventRules.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "windows/headquarters/HeadquartersWindows.h"
#include "windows/organisations/OrgWindows.h"
#include "windows/organisations/TRov_ExpelGang.h"
#include "windows/social/Tux_TextInputForm.h"
#include "windows/headquarters/TInputEditForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/organisations/Tqo_OrgManOnLine.h"
#include "windows/organisations/Tqo_OrgRuleForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/organisations/Tqo_ViewOrgRankForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint8_t kWholeOrgMail = 3;
constexpr int32_t kLayoutCursor = 65;
constexpr int32_t kDepotMap = 2885;
constexpr int32_t kDepositionUnits = 9600;  // 200 hours of 75 s
constexpr uint8_t kOrgDropList = 1;
constexpr int32_t kHeadquartersViewMode = 6;

bool IsStaff() {
  const Tqo_Man* own = OwnMan();
  return own && IsStaffCharacter(own->Id);
}
int32_t OwnRank() { return OrgManager ? OrgManager->OwnRankTitle() : -1; }
bool IsLeader() { return OwnRank() == 1; }
bool IsOfficer() { return OwnRank() >= 1 && OwnRank() <= 4; }
uint16_t OwnOrgId() { return Role ? static_cast<uint16_t>(Role->OrgId()) : 0; }
bool IsMember() { return OwnOrgId() != 0; }
std::string OwnOrgName() { return GuildName(OwnOrgId()); }
uint32_t Fame() { return Role ? Role->Fame : 0; }

int32_t CommandFormOrgCommandsOwnMapNumber() {
  if (const Tqo_Man* own = OwnMan()) return own->MapNo;
  return SceneCtrl ? SceneCtrl->MapNumber : 0;
}

void CommandFormOrgCommandsAskText(const std::string& prompt, void (Tqo_CommandForm::*answer)(bool, const std::string&)) {
  if (!TextInputForm || !CommandForm) return;
  TextInputForm->AskText(
      prompt,
      [answer](bool ok, const std::string& text) {
        if (CommandForm) (CommandForm->*answer)(ok, text);
      },
      CommandForm);
}

void AskNumber(const std::string& prompt, void (Tqo_OrgManager::*answer)(bool, int32_t)) {
  if (!TextInputForm) return;
  TextInputForm->AskNumber(
      prompt, 0,
      [answer](bool ok, int32_t number) {
        if (OrgManager) (OrgManager->*answer)(ok, number);
      },
      OrgManager);
}

void AskYesNo(const std::string& prompt, void (Tqo_CommandForm::*answer)(bool)) {
  if (!OKCancelForm || !CommandForm) return;
  OKCancelForm->AskYesNo(
      0, prompt,
      [answer](bool ok, int32_t) {
        if (CommandForm) (CommandForm->*answer)(ok);
      },
      CommandForm);
}

// The text input with the organisation drop list.
void AskOrgName(const std::string& prompt, void (Tqo_CommandForm::*answer)(bool, const std::string&)) {
  if (!CommandForm) return;
  CreateGlobalWindow(Dru_TextInputForm, "Dru_TextInputForm", false, kOrgDropList);
  Dru_TextInputForm->AskText(
      prompt,
      [answer](bool ok, const std::string& text) {
        if (CommandForm) (CommandForm->*answer)(ok, text);
      },
      CommandForm);
}

// The headquarters (1..8) the own organisation holds, 0 for none.
int32_t OwnHeadquarters() {
  const uint16_t own = OwnOrgId();
  if (!OrgManager || own == 0) return 0;
  for (int32_t i = 1; i <= 8; ++i)
    if (OrgManager->SiteHolders[static_cast<size_t>(i)] == own) return i;
  return 0;
}

}  // namespace

bool Tqo_CommandForm::RunOrgCommand(int32_t command) {
  if (command < 5000 || command > 5028) return false;
  const uint32_t now = GameClockMs();
  // Whether `ms` have passed since the last spaced request.
  auto spaced = [&](uint32_t ms) { return now - RequestTime >= ms; };
  switch (command) {
    case 5000:
      if (IsStaff()) break;
      if (Fame() <= 19) return Notice("名声要20以上才能推举"), true;
      if (OrgManager) OrgManager->AskRecommend();
      break;
    case 5001: {
      constexpr int32_t kNeeded = 30;
      if (IsStaff()) break;
      if (IsLeader()) return Notice("你已经创立过"), true;
      if (Fame() <= 149) return Notice("名声要150以上"), true;
      const int32_t value = Role ? Role->RecommendValue : 0;
      if (value < kNeeded) return Notice("举荐值尚少" + std::to_string(kNeeded - value)), true;
      if (OrgManager) OrgManager->AskFoundGuild();
      break;
    }
    case 5002:
      if (!spaced(5000) || OrgRuleForm) break;
      if (!IsLeader()) return Notice("第一位阶才能订立"), true;
      RequestTime = now;
      if (MsgSender) {
        MsgSender->SendStateValue(5, 2);
        MsgSender->SendOrgRankRequest(3);
      }
      break;
    case 5003:
      if (!IsLeader()) return Notice("组织位阶是帮主才能让位"), true;
      if (OrgManager) OrgManager->AskHandOver();
      break;
    case 5004:
      if (IsStaff()) break;
      if (!IsLeader()) return Notice("非帮主"), true;
      CommandFormOrgCommandsAskText("请输入欲宣战的组织名字(对方若接战，会扣掉组织金钱20万元，不接战则扣一万元)",
              &Tqo_CommandForm::DeclareWarAnswer);
      break;
    case 5005:
      if (!IsLeader()) return Notice("非帮主"), true;
      CommandFormOrgCommandsAskText("请输入欲求援的组织名字(对方)", &Tqo_CommandForm::AskHelpAnswer);
      break;
    case 5006:
      if (!IsLeader()) return Notice("非帮主"), true;
      CommandFormOrgCommandsAskText("请输入欲谈和的组织名字", &Tqo_CommandForm::PeaceAnswer);
      break;
    case 5007:
    case 5008:
      if (command == 5007 && IsStaff()) break;
      if (!IsLeader()) return Notice("非帮主"), true;
      if (Dru_TextInputForm) break;
      if (command == 5007) AskOrgName("请输入欲结盟的组织名字", &Tqo_CommandForm::AllianceAnswer);
      else AskOrgName("请输入欲解除结盟的组织名字", &Tqo_CommandForm::EndAllianceAnswer);
      break;
    case 5009:
    case 5012:
      if (IsStaff()) break;
      if (!IsLeader()) return Notice(command == 5009 ? "第一位阶才能指定" : "第一位阶才能赠与封号"), true;
      if (OrgManager) OrgManager->OpenRankWindow(command == 5009 ? 2 : 1);
      break;
    case 5010:
      if (IsStaff()) break;
      if (!IsLeader()) return Notice("第一位阶才能领钱"), true;
      AskNumber(Tqo_OrgManager::kWithdrawQuestion, &Tqo_OrgManager::WithdrawMoney);
      break;
    case 5011:
      if (!IsLeader()) return Notice("非帮主"), true;
      AskYesNo("寄信给全组织人员，每人每封信需花费组织的钱一百两，确定要寄给全组织人员吗？",
               &Tqo_CommandForm::OrgMailAllAnswer);
      break;
    case 5013:
      if (IsStaff()) break;
      if (!IsOfficer()) return Notice("无权招收帮众"), true;
      if (OrgManager) OrgManager->AskRecruit();
      break;
    case 5014:
      if (!IsOfficer()) return Notice("无权开除帮众"), true;
      if (!Rov_ExpelGang) CreateGlobalWindow(Rov_ExpelGang, "Rov_ExpelGang", false);
      Rov_ExpelGang->Show();
      break;
    case 5015:
      if (IsStaff()) break;
      if (!IsMember()) return Notice("你不是组织成员"), true;
      AskNumber(Tqo_OrgManager::kDonateQuestion, &Tqo_OrgManager::DonateMoney);
      break;
    case 5016:
      if (IsStaff()) break;
      if (IsLeader()) return Notice("帮主不能脱离组织"), true;
      if (!IsMember()) return Notice("你未加入组织"), true;
      if (MsgSender) MsgSender->SendOrgRankRequest(1);
      break;
    case 5017:
      if (!Session || Session->OnlineCounter < kDepositionUnits) return Notice("上线时间未满200小时..."), true;
      if (IsStaff()) break;
      if (!IsMember()) return Notice("你未加入组织"), true;
      if (IsLeader()) return Notice("帮主无罢免权"), true;
      AskYesNo("你确定要罢免帮主？", &Tqo_CommandForm::DeposeAnswer);
      break;
    case 5018:
      if (!IsMember()) return Notice("你未加入组织"), true;
      if (IsLeader()) return Notice("帮主无罢免权"), true;
      if (MsgSender) MsgSender->SendOrgImpeach(2);
      break;
    case 5019:
      if (!spaced(1000) || OrgManOnLine) break;
      if (!IsMember()) return Notice("你未加入组织"), true;
      RequestTime = now;
      if (MsgSender) MsgSender->SendOrgRankRequest(4);
      break;
    case 5020:
      if (!IsMember()) return Notice("你不属于任何组织,无法使用此功能"), true;
      if (!IsOfficer()) return Notice("你在组织里的位阶不够,无法使用此指令"), true;
      if (MsgSender) MsgSender->SendOrgCommand7();
      break;
    case 5021:
      if (!spaced(1000) || ViewOrgRankForm) break;
      if (!IsMember()) return Notice("你未加入组织"), true;
      RequestTime = now;
      if (MsgSender) {
        MsgSender->SendStateValue(5, 1);
        MsgSender->SendOrgRankRequest(2);
      }
      break;
    case 5022:
      if (!spaced(1000)) break;
      if (!IsMember()) return Notice("你未加入组织"), true;
      RequestTime = now;
      if (MsgSender) MsgSender->SendOrgInfoRequest();
      break;
    case 5023:
      if (!IsMember()) return Notice("你未加入组织"), true;
      if (MsgSender) MsgSender->SendItemOperation(1, 0, {});
      break;
    case 5024:
      if (IsStaff() || !spaced(2000)) break;
      if (!IsMember()) return Notice("你未加入组织"), true;
      if (OwnRank() >= 3) return Notice("二阶以上才能布置"), true;
      if (!SceneCtrl || SceneCtrl->SceneMode != kHeadquartersViewMode) return Notice("必须在总坛内才可布置"), true;
      RequestTime = now;
      if (Cursor) {
        Cursor->LoadCursorFile(0, kLayoutCursor, "cursor\\cur40_02.ani");
        Cursor->SetKind(kLayoutCursor);
        Cursor->SetActionMode(true);
      }
      RequestZoneLayoutEdit();
      break;
    case 5025: {
      const int32_t map = CommandFormOrgCommandsOwnMapNumber();
      if (map == kDepotMap) {
        if (!GYT_InquireDepotForm) CreateGlobalWindow(GYT_InquireDepotForm, "GYT_InquireDepotForm", false);
        if (MsgSender) MsgSender->SendFamilyA6(6, {});
      } else if (map / 100 == 96 || map / 100 == 97) {
        if (MsgSender) MsgSender->SendItemOperation(6, map, {});
      } else {
        Notice("在总坛内才能查询");
      }
      break;
    }
    case 5026:
      if (IsStaff()) break;
      if (!IsMember()) return Notice("你不属于任何组织,无法使用此功能"), true;
      if (!IsLeader()) return Notice("非帮主无法使用此指令"), true;
      if (Ux_TextInputForm)
        Ux_TextInputForm->AskName("请输入欲合并组织的名称(可点选下拉按钮看组织清单)", Tux_TextInputForm::kOrganisationList,
                                  OrgMergeAnswer, this);
      break;
    case 5027:
      if (!IsMember()) return Notice("你不属于任何组织,无法使用此功能"), true;
      if (!IsLeader()) return Notice("非帮主无法使用此指令"), true;
      if (TextInputForm) TextInputForm->AskMaskedText("欲解散组织请输入密码", OrgDissolveAnswer, this);
      break;
    case 5028: {
      const int32_t hq = OwnHeadquarters();
      if (hq == 0) return Notice("未拥有总坛,或未升级,不能使用此指令"), true;
      if (!IsLeader()) return Notice("您不是帮主,无法使用此指令"), true;
      if (InputEditForm || !Session) break;
      if (Session->HeadquartersRecords[static_cast<size_t>(hq)].BeastLine == 0) break;
      CreateGlobalWindow(InputEditForm, "InputEditForm", false);
      InputEditForm->Show();
      break;
    }
    default: break;
  }
  return true;
}

// --- Diplomacy answers ---------------------------------------------------------------------

void Tqo_CommandForm::SendOrgDiplomacyName(int32_t kind, const std::string& text, const char* selfRefusal) {
  const std::string trimmed = TrimText(text);
  if (trimmed.empty()) return Notice("组织名字不能空白");
  if (trimmed == OwnOrgName()) {
    if (selfRefusal) Notice(selfRefusal);
    return;
  }
  if (MsgSender) MsgSender->SendOrgDiplomacy(kind, text);
  if (kind <= 3) DiplomacyFlag = 1;
}

void Tqo_CommandForm::DeclareWarAnswer(bool ok, const std::string& text) {
  if (ok) SendOrgDiplomacyName(1, text, "不能跟自己宣战");
}

void Tqo_CommandForm::AskHelpAnswer(bool ok, const std::string& text) {
  if (ok) SendOrgDiplomacyName(2, text, "不能跟自己求援");
}

void Tqo_CommandForm::PeaceAnswer(bool ok, const std::string& text) {
  if (ok) SendOrgDiplomacyName(3, text, "不能跟自己谈和");
}

void Tqo_CommandForm::AllianceAnswer(bool ok, const std::string& text) {
  if (!ok) return;
  if (text.empty()) return Notice("组织名字不能空白");
  if (text == OwnOrgName()) return Notice("不能跟自己挡幅");
  if (MsgSender) MsgSender->SendOrgDiplomacy(4, text);
}

void Tqo_CommandForm::EndAllianceAnswer(bool ok, const std::string& text) {
  if (ok) SendOrgDiplomacyName(5, text, nullptr);
}

void Tqo_CommandForm::DiplomacyAnswer(bool ok, int32_t tag) {
  if (tag < 1 || tag > 4) return;
  if (MsgSender) MsgSender->SendOrgDiplomacyAnswer(tag, ok ? 1 : 2, AskingOrgName);
}

void Tqo_CommandForm::DeposeAnswer(bool ok) {
  if (ok && MsgSender) MsgSender->SendOrgImpeach(1);
}

void Tqo_CommandForm::OrgMailAllAnswer(bool ok) {
  if (!ok) return;
  if (ControlForm && ControlForm->MailBird) ControlForm->MailBird->MailMode = kWholeOrgMail;
  if (MsgSender) MsgSender->SendOrgMailAll();
}
