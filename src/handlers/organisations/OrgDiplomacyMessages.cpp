// The organisation news (opcode 173: diplomacy questions and results, the
// news window, the merger messages and the member list) and the mass mail
// to the whole organisation (opcode 152). Opcode 173 keeps its sub-code in
// the payload and reads the fields after it by position.
#include <string>

#include "core/ProtocolError.h"
#include "handlers/organisations/OrgSecondLevel.h"
#include "handlers/WorldMessages.h"
#include "net/TPayloadReader.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/organisations/OrgWindows.h"
#include "windows/organisations/TDru_OrgsNews.h"
#include "windows/services/TZil_EditMailForm.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint8_t kWholeOrgMail = 3;
constexpr uint8_t kOwnRequest = 1;
constexpr uint8_t kAnswered = 2;
constexpr int32_t kMemberListKind = 14;

void Ask(int32_t tag, const std::string& question) {
  if (!OKCancelForm || !CommandForm) return;
  OKCancelForm->AskYesNo(
      tag, question,
      [](bool ok, int32_t answerTag) {
        if (CommandForm) CommandForm->DiplomacyAnswer(ok, answerTag);
      },
      CommandForm);
}

Tqo_BirdButton* OrgDiplomacyMessagesMailBird() { return ControlForm ? ControlForm->MailBird : nullptr; }

}  // namespace

void OnOrgNews(const std::string& payload) {
  const TPayloadReader r(payload);
  const uint8_t sub = r.Byte(0);
  std::string answerWord;
  std::string counterpart;
  if ((sub >= 4 && sub <= 7) || sub >= 18) {
    answerWord = r.Byte(1) == 1 ? "接受" : "不接受";
    counterpart = r.Rest(2);
  } else if (sub <= 3 || sub == 8 || sub == 9) {
    counterpart = r.Rest(1);
  } else if (sub == 10) {
    // An open news list is filled again with the new record.
    if (!Dru_OrgsNews) CreateGlobalWindow(Dru_OrgsNews, "Dru_OrgsNews", false);
    Dru_OrgsNews->Open(r.Rest(1));
    return;
  } else if (sub == 16) {
    if (SceneCtrl && SceneCtrl->FeatureListPending) {
      FillFeatureListWindow(0, kMemberListKind, r.Rest(1));
      SceneCtrl->FeatureListPending = false;
    } else {
      OnOrgRankTitles(r.Rest(1));
    }
    return;
  } else {  // 11-15 and 17
    OnOrgMerge(payload);
    return;
  }
  if (!CommandForm) return;
  Tqo_CommandForm& panel = *CommandForm;
  panel.AskingOrgName = counterpart;
  const bool request = panel.DiplomacyFlag == kOwnRequest;
  const std::string& t = counterpart;
  const std::string& w = answerWord;
  switch (sub) {
    case 1: Ask(1, t + "向我方宣战，是否接受？"); break;
    case 2: Ask(2, t + "向我方求援，是否接受？"); break;
    case 3: Ask(3, t + "向我方谈和，是否接受？"); break;
    case 4: Notice(request ? t + w + "我方宣战" : "我方" + w + t + "宣战"); break;
    case 5: Notice(request ? t + w + "我方求援" : "我方" + w + t + "求援"); break;
    case 6: Notice(request ? t + w + "我方谈和" : "我方" + w + t + "谈和"); break;
    case 7: Notice(request ? t + w + "和我方结盟" : "我方" + w + t + "结盟"); break;
    case 8: Ask(4, t + "向我方要求结盟，是否接受？"); break;
    case 9: {
      const uint16_t own = Role ? static_cast<uint16_t>(Role->OrgId()) : 0;
      Notice(t + "与" + GuildName(own) + "解除同盟");
      break;
    }
    default: break;  // only the name is kept
  }
  if (panel.DiplomacyFlag == kOwnRequest) panel.DiplomacyFlag = kAnswered;
}

void OnOrgMassMail(const std::string& payload) {
  if (payload.empty()) return;
  const TPayloadReader r(payload);
  const uint8_t result = r.Byte(0);
  if (result < 1 || result > 3) return;
  const int32_t n = r.Int32(1);
  switch (result) {
    case 1: {
      OpenOrgMassMail();
      Notice("寄信给全组织人员，共需花费：" + std::to_string(n));
      break;
    }
    case 2:
      Notice("组织里的钱不够，需花费：" + std::to_string(n));
      if (Tqo_BirdButton* bird = OrgDiplomacyMessagesMailBird(); bird && bird->MailMode == kWholeOrgMail) bird->MailMode = 0;
      break;
    default: Notice("已经成功寄给" + std::to_string(n) + "人"); break;
  }
}
