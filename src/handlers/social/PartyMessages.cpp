// The parties and walking groups of the map (messages 42-46 and 69, the join
// answers of 47) and the leader's walk order for a group member (28).
#include "handlers/social/PartyMessages.h"

#include <vector>

#include "core/ProgramRandom.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/EventRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "shell/MessageTable.h"
#include "shell/Tqo_StageCtrl.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PartyManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace {

Tqo_Man* MapMan(int32_t id) { return qo_Mans ? qo_Mans->ManAt(qo_Mans->IndexOfId(id)) : nullptr; }

Tqo_Player* PartyMessagesRecord(int32_t id) { return PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr; }

Tqo_Party* PartyOfPlayer(const Tqo_Player* player) {
  return player && player->PartyId != 0 && PartyManager ? PartyManager->PartyOfId(player->PartyId) : nullptr;
}

// The player leaves the walking group of its map character.
void LeaveWalkingGroup(int32_t id) {
  const Tqo_Man* man = MapMan(id);
  if (man && man->Group) man->Group->RemoveMember(id);
}

// Where the team question may stand: left 150..499, top 100..299.
constexpr int32_t kInviteLeft = 150, kInviteLeftRange = 350;
constexpr int32_t kInviteTop = 100, kInviteTopRange = 200;

struct TPartyEntry {
  int16_t PartyId = 0;
  int32_t LeaderId = 0;
  std::string Name;
};

}  // namespace

void RegisterPartyMessages(TMessageTable& table) {
  constexpr TMessageScope kWorld = TMessageScope::World;
  table.Add(28, kWorld, OnLeaderWalk, "OnLeaderWalk");
  table.Add(42, kWorld, OnPartyFounded, "OnPartyFounded");
  table.Add(43, kWorld, OnPartyDissolved, "OnPartyDissolved");
  table.Add(44, kWorld, OnKickedFromTeam, "OnKickedFromTeam");
  table.Add(45, kWorld, OnLeftTeam, "OnLeftTeam");
  table.Add(46, kWorld, OnTeamInvitation, "OnTeamInvitation");
  table.Add(69, kWorld, OnPartyList, "OnPartyList");
}

void OnLeaderWalk(const std::string& payload) {
  TPayloadReader reader(payload);
  int32_t x = reader.ReadWord();
  const int32_t y = reader.ReadWord();
  if ((x + y) & 1) ++x;
  Tqo_Man* own = OwnMan();
  if (!own || !own->Group || own->GroupLeader) return;
  switch (SceneCtrl ? SceneCtrl->SceneMode : 0) {
    case 0: qo_Mans->WalkOrderTile(x, y); break;
    case 1: qo_Mans->WalkOrderScene(x, y); break;
    case 6:
    case 8: qo_Mans->WalkOrderDiamond(x, y); break;
    default: break;
  }
}

void OnPartyFounded(const std::string& payload) {
  TPayloadReader reader(payload);
  const int32_t leaderId = reader.ReadInt32();
  const int16_t partyId = static_cast<int16_t>(reader.ReadWord());
  const std::string name = reader.ReadRest();
  if (!PartyManager) return;
  Tqo_Party* party = PartyManager->PartyAt(PartyManager->AddParty(partyId));
  if (!party) return;
  Tqo_Player* leader = PartyMessagesRecord(leaderId);
  Tqo_PartyManager::SetPartyLeader(*party, leader, name);
  if (leader) leader->PartyId = partyId;
  if (MapMan(leaderId) && GroupManager) GroupManager->AddGroup(leaderId, party->Name);
}

void OnPartyDissolved(const std::string& payload) {
  TPayloadReader reader(payload);
  const int32_t id = reader.ReadInt32();
  if (const Tqo_Player* player = PartyMessagesRecord(id); player && player->PartyId != 0 && PartyManager)
    PartyManager->RemoveParty(player->PartyId);
  if (MapMan(id) && GroupManager) GroupManager->RemoveGroup(id);
}

void OnKickedFromTeam(const std::string& payload) {
  TPayloadReader reader(payload);
  const int32_t id = reader.ReadInt32();
  if (Tqo_Party* party = PartyOfPlayer(PartyMessagesRecord(id))) Tqo_PartyManager::RemovePartyMember(*party, id);
  const bool own = IsOwnManId(id);
  LeaveWalkingGroup(id);
  if (own) Notice("你已被踢出队伍");
}

void OnLeftTeam(const std::string& payload) {
  TPayloadReader reader(payload);
  const int32_t id = reader.ReadInt32();
  if (Tqo_Party* party = PartyOfPlayer(PartyMessagesRecord(id))) {
    if (party->Leader && party->Leader->Id == id) PartyManager->RemoveParty(party->Id);
    else Tqo_PartyManager::RemovePartyMember(*party, id);
  }
  const bool own = IsOwnManId(id);
  LeaveWalkingGroup(id);
  if (own) Notice("你已经离开队伍");
}

void OnTeamInvitation(const std::string& payload) {
  TPayloadReader reader(payload);
  const int32_t inviter = reader.ReadInt32();
  if (!qo_Mans) return;
  // Out of reach is refused before anything else, merchants included.
  if (!qo_Mans->CanReach(inviter)) {
    if (MsgSender) MsgSender->SendTeamRequest(0, inviter);
    return;
  }
  if (OwnIsMerchant()) return;
  const Tqo_Man* man = MapMan(inviter);
  if (!man) return;
  const bool effectRunning = SceneCtrl && SceneCtrl->EffectRunning != 0;
  if (effectRunning || (StageCtrl && StageCtrl->IsBusyWithWindow())) {
    Notice(man->PlayerName() + "邀你加入队伍失败");
    return;
  }
  const Tqo_Group* group = GroupManager ? GroupManager->GroupOfLeader(inviter) : nullptr;
  if (!group || !OKCancelForm) return;
  OKCancelForm->AskYesNo(inviter, group->Name + "小队队长" + man->PlayerName() + " 想邀你加入队伍，接受吗？",
                         [](bool ok, int32_t tag) {
                           if (CommandForm) CommandForm->TeamInviteAnswer(ok, tag);
                         },
                         CommandForm);
  // The question stands at a random place so a stream of invitations cannot
  // keep one spot under the player's pointer.
  OKCancelForm->SetLeft(kInviteLeft + ProgramRandom(kInviteLeftRange));
  OKCancelForm->SetTop(kInviteTop + ProgramRandom(kInviteTopRange));
}

void OnPartyList(const std::string& payload) {
  TPayloadReader reader(payload);
  std::vector<TPartyEntry> entries;
  // A record that ends before its name length ends the list; a negative
  // leader id ends it too.
  while (reader.Has(reader.Position(), 7)) {
    TPartyEntry e;
    e.PartyId = static_cast<int16_t>(reader.ReadWord());
    e.LeaderId = reader.ReadInt32();
    if (e.LeaderId < 0) break;
    e.Name = reader.ReadShortText();
    entries.push_back(std::move(e));
  }
  if (!PartyManager) return;
  for (const TPartyEntry& e : entries)
    if (Tqo_Party* party = PartyManager->PartyAt(PartyManager->AddParty(e.PartyId)))
      Tqo_PartyManager::SetPartyLeader(*party, PartyMessagesRecord(e.LeaderId), e.Name);
  if (GroupManager) GroupManager->Rebuild();
}

void OnPartyJoinAnswer(uint8_t subCode, TPayloadReader& reader) {
  const int32_t memberId = reader.ReadInt32();
  const int32_t leaderId = reader.ReadInt32();
  Tqo_Player* member = PartyMessagesRecord(memberId);
  if (subCode == 2) {
    if (member && IsOwnManId(leaderId)) Notice(member->Name() + " 拒绝加入你的队伍");
    return;
  }
  if (subCode != 1) return;
  const Tqo_Player* leader = PartyMessagesRecord(leaderId);
  const int16_t partyId = leader ? leader->PartyId : 0;
  if (member) {
    member->PartyId = partyId;
    if (Tqo_Party* party = PartyManager && partyId != 0 ? PartyManager->PartyOfId(partyId) : nullptr)
      Tqo_PartyManager::AddPartyMember(*party, member);
  }
  Tqo_Man* man = MapMan(memberId);
  Tqo_Group* group = GroupManager ? GroupManager->GroupOfLeader(leaderId) : nullptr;
  if (!man || !group) return;
  GroupManager->AddToGroup(leaderId, man);
  if (IsOwnManId(memberId)) Notice("你已经加入队伍");
  else if (group == GroupManager->OwnGroup) Notice(man->PlayerName() + " 加入你方队伍");
}
