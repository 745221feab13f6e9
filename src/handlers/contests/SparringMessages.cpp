#include "handlers/contests/SparringMessages.h"

#include <array>

#include "handlers/SmallSecondLevelMessages.h"
#include "net/TPayloadReader.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/Tqo_Button.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "world/GameRules.h"
#include "world/StandardDialogHooks.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace sparring_messages {

constexpr uint8_t kSingleInvitation = 33;
constexpr int32_t kLifeAndDeathMap = 2807;
constexpr int32_t kAnswerSeconds = 60;
constexpr int32_t kCancelLeft = 100;
constexpr const char* kSingle = "邀请你单人切磋";

// The outcome notices by result 1..9 and whether the name comes first.
struct TOutcome {
  const char* Text;
  bool Named;
};
const std::array<TOutcome, 10> kOutcomes = {{
    {nullptr, false},
    {"不同意切磋", true},
    {"不在线上", true},
    {"切磋叫战开关关闭", true},
    {"取消切磋", true},
    {"对方状态忙碌中,稍后再试", false},
    {"开战", false},
    {"没有生死帖，不能进行生死擂台", true},
    {"取消比武", true},
    {"不同意比武", true},
}};

// The own group's member count; 0 without a group.
int32_t OwnGroupMembers() {
  const Tqo_Group* group = GroupManager ? GroupManager->OwnGroup : nullptr;
  return group ? group->Count : 0;
}

}  // namespace sparring_messages

void OnSparringInvitation(uint8_t sub, const std::string& fields) {
  using namespace sparring_messages;
  const int32_t inviter = TPayloadReader(fields).Int32(0);
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(inviter) : nullptr;
  if (!player) return;
  const Tqo_Man* own = OwnMan();
  std::string text = PlayerName(*player);
  if (sub == kSingleInvitation) {
    text += kSingle;
    if (SceneCtrl && SceneCtrl->MapNumber == kLifeAndDeathMap) text += "，需扣除一张生死帖";
    if (CommandPanelState) CommandPanelState->SparringMode = 0;
  } else {
    if (own && own->GroupId != 0) text += OwnGroupMembers() > 0 ? "邀请你团体切磋" : kSingle;
    if (CommandPanelState) CommandPanelState->SparringMode = 1;
  }
  if (IsMerchantStatusByte(own ? own->PlayerBattleLook() : 0)) return;
  if (Dru_OKCancelForm) {
    Dru_OKCancelForm->Counting = 1;
    // The ask puts the buttons back in their places: Cancel moves after it.
    Dru_OKCancelForm->AskWithCountdown(inviter, text, kAnswerSeconds, AnswerSparringInvite, StageCtrl);
    if (Dru_OKCancelForm->CancelButton) Dru_OKCancelForm->CancelButton->SetLeft(kCancelLeft);
  }
  if (Dru_Form && Dru_Form->Visible) Dru_Form->Close();
}

void OnSparringOutcome(uint8_t, const std::string& fields) {
  using namespace sparring_messages;
  const TPayloadReader r(fields);
  const int32_t id = r.Int32(0);
  const uint8_t result = r.Byte(4);
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr;
  const std::string name = player ? PlayerName(*player) : std::string();
  if (result < kOutcomes.size() && kOutcomes[result].Text)
    Notice((kOutcomes[result].Named ? name : std::string()) + kOutcomes[result].Text);
  if (Session && Session->WaitingForAnswer) {
    StandardDialogHooks.PressCountdownButton();
    Session->WaitingForAnswer = 0;
  }
}
