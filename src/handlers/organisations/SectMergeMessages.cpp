#include "handlers/organisations/SectMergeMessages.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "windows/commands/PanelListChoices.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace sect_merge_messages {

constexpr int kSectMergeSwitch = 28;  // "门派并派"
constexpr size_t kAgreedTextBytes = 28;

bool FactionHeld(uint16_t id) { return FactionManager && FactionManager->FactionOfId(id); }

void MessageBox(const std::string& text) {
  if (MessageForm) MessageForm->ShowMessage(text);
}

}  // namespace sect_merge_messages

void OnSectMergeInvite(const std::string& fields) {
  const int32_t inviter = TPayloadReader(fields).Int32(0);
  if (!GameSet || GameSet->Option(sect_merge_messages::kSectMergeSwitch) == 0) return;
  const Tqo_Player* player = DirectoryPlayer(inviter);
  if (!player || !OKCancelForm) return;
  OKCancelForm->AskYesNo(0, PlayerName(*player) + "邀你合并门派", AnswerSectMergeInvite, CommandForm);
}

void OnSectMergeAgreed(const std::string& fields) {
  using namespace sect_merge_messages;
  const uint16_t faction = TPayloadReader(fields).Word(0);
  if (!FactionHeld(faction)) return;
  MessageBox(CutTextAt(FactionName(faction) + "同意并派", kAgreedTextBytes));
}

void OnSectsMerged(const std::string& fields) {
  TPayloadReader r(fields);
  const uint16_t merged = r.Word(0), old = r.Word(2);
  if (Role) Role->MergeState = 0;
  if (Tqo_Player* own = OwnPlayer()) {
    if (own->SectId == old) own->SectId = merged;
    SetPlayerSectName(*own, CutTextAt(Tqo_ManManager::FactionName(own->SectId), Tqo_Player::kSectNameBytes));
  }
  if (FactionManager) FactionManager->RemoveFaction(old);
}

void OnSectMergeTooFull(const std::string&) { Notice("门派仓库的东西太多,无法被并"); }

void OnSectMergeVote(const std::string& fields) {
  using namespace sect_merge_messages;
  const uint16_t faction = TPayloadReader(fields).Word(0);
  if (Role) Role->MergeState = 1;
  if (!FactionHeld(faction)) return;
  const Tqo_Player* own = OwnPlayer();
  const std::string ownName = own ? FactionName(own->SectId) : std::string();
  MessageBox(ownName + "将并入" + FactionName(faction) + " 请去投票吧");
}

void OnSectMergeLeaderAgreed(const std::string& fields) {
  const uint16_t faction = TPayloadReader(fields).Word(0);
  Notice("门主同意将" + Tqo_ManManager::FactionName(faction) + "并入");
}
