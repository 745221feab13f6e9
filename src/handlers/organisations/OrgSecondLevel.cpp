// The organisation news' merger messages and its rank titles pop-up.
#include "handlers/organisations/OrgSecondLevel.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/organisations/OrgWindows.h"
#include "windows/organisations/Tux_OrgMemberForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace {

constexpr int kMergeSwitch = 14;  // the character's option "组织合并": merger invitations are shown
constexpr int32_t kAcceptMerge = 5, kRefuseMerge = 6;

std::string OrgSecondLevelPlayerName(int32_t id) {
  const Tqo_Player* p = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr;
  return p ? p->Name() : std::string();
}

std::string OrgName(uint16_t id) { return OrgManager ? OrgManager->NameOf(id) : std::string(); }

int32_t AskingLeader() { return Session ? Session->OrgMergeLeader : 0; }

void SendMergeAnswer(int32_t type, const std::string& text) {
  if (MsgSender) MsgSender->SendOrgRequest(type, text, AskingLeader());
}

void AnswerOrgMergePassword(bool ok, const std::string& password) {
  if (ok) SendMergeAnswer(kAcceptMerge, password);
  else SendMergeAnswer(kRefuseMerge, std::string());
}

void AnswerOrgMerge(bool ok) {
  if (!ok) return SendMergeAnswer(kRefuseMerge, std::string());
  // The password is typed masked, as every password of the client.
  if (TextInputForm) TextInputForm->AskMaskedText("欲合并组织请输入密码", AnswerOrgMergePassword, StageCtrl);
}

void AskMerge(const TPayloadReader& r) {
  const uint16_t members = r.Word(1);
  const int32_t leader = r.Int32(3);
  const std::string name = r.Rest(7);
  if (!(GameSet && GameSet->Option(kMergeSwitch) != 0)) return;
  if (Session) Session->OrgMergeLeader = leader;
  const std::string text = name + "组织(人数:" + std::to_string(members) + "人)的帮主" + OrgSecondLevelPlayerName(leader) +
                           "询问你是否愿意合并组织?(合并后你的组织会消失!!!)";
  if (!OKCancelForm) return;
  if (OKCancelForm->Visible && MenuHandler) MenuHandler->SetModal(false, OKCancelForm);
  OKCancelForm->AskYesNoText(std::string(), text, [](bool ok, const std::string&) { AnswerOrgMerge(ok); }, StageCtrl);
}

// The absorbed organisation leaves the table; its members join the survivor.
void MergeDone(uint16_t survivor, uint16_t absorbed) {
  const std::string survivorName = OrgName(survivor), absorbedName = OrgName(absorbed);
  if (OrgManager) OrgManager->RemoveOrg(absorbed);
  if (PlayerManager) PlayerManager->ChangeGuildId(absorbed, survivor);
  Notice(survivorName + "组织合并了" + absorbedName + "组织");
}

}  // namespace

void OnOrgMerge(const std::string& payload) {
  const TPayloadReader r(payload);
  switch (r.Byte(0)) {
    case 11: return AskMerge(r);
    case 12: {
      const uint16_t members = r.Word(1);
      return Notice("你的组织与" + r.Rest(3) + "(人数:" + std::to_string(members) + "人)组织合并");
    }
    case 13: return Notice("双方组织合并后的人数超过最大上限,合并失败!");
    case 14: return Notice("对方帮主不在线上,无法合并组织");
    case 15: return Notice(r.Rest(1) + "组织拒绝与你们合并");
    case 17: {
      const uint16_t survivor = r.Word(1);
      return MergeDone(survivor, r.Word(3));
    }
    default: return;
  }
}

void OnOrgRankTitles(const std::string& body) {
  // The members before a cut record are shown; the cut message is then a
  // protocol error (logged and counted by the dispatcher).
  if (!ShowOrgMemberList(body)) throw TProtocolError("organisation member list: a name runs past the message");
}
