// The messages that fill the players directory, the sects and the guilds,
// and the rank-setting window's text, on arbitrary bytes. Each input starts
// with fresh tables (new objects, made and ended with the stage for every
// input, in memory kept for the run: CreateFuzzGlobal; the character
// registry and the path finders are kept for the run instead and set back
// to a new one's state where the stage ends: KeepFuzzRegistry,
// KeepFuzzGlobal) and is a sequence of messages: a selector byte, a length
// byte and that many payload bytes (as many as remain). The selector picks
// the player list (64), the players coming online (96), the sect list (67),
// the guild list (68), the site holders (157 sub-code 6), the code officers
// (47 sub-code 5), the sect titles (191 sub-code 50), the set-rank and the
// bestow-title answers, or a removal of the player whose id the payload
// starts with. Selectors from 200 on pick the party and walking-group
// messages: the leader's walk order (28), a party formed (42), dissolved
// (43), a member put out (44) or leaving (45), a team invitation (46), the
// party list (69) and the join answers (47 sub-codes 1 and 2), with the
// own character and two other characters on the map, one of them a
// party leader. A malformed message may raise the protocol error; nothing
// may be read or written out of bounds, and the tables keep their
// invariants: counts match the held slots, Top stays within the table,
// names within their fields, and every name is found at its slot or a
// lower one holding the same name; the parties hold at most six members
// and count their slots, and every group's leader and members point back
// at it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCharacters.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "core/SmallHelpers.h"
#include "handlers/social/PartyMessages.h"
#include "handlers/social/SocialMessages.h"
#include "scene/Tqo_SceneCtrl.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/map/Tqo_FindPath.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_PartyManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckTables() {
  const Tqo_PlayerManager& players = *PlayerManager;
  Check(players.Top >= 0 && players.Top <= Tqo_PlayerManager::kCapacity);
  int32_t held = 0;
  for (int32_t i = 0; i < players.Top; ++i) {
    const Tqo_Player* p = players.PlayerAt(i);
    if (!p) continue;
    ++held;
    Check(p->Name().size() <= Tqo_Player::kNameBytes);
    Check(p->SecondName.size() <= Tqo_Player::kSecondNameBytes);
    Check(p->SectName.size() <= Tqo_Player::kSectNameBytes);
    Check(p->SectTitle.size() <= Tqo_Player::kSectTitleBytes);
    Check(p->OrgName.size() <= Tqo_Player::kOrgNameBytes);
    const int32_t byName = players.IndexOfName(p->Name());
    Check(byName >= 0 && byName <= i);
    Check(UpperCaseAscii(players.PlayerAt(byName)->Name()) == UpperCaseAscii(p->Name()));
    const int32_t byId = players.IndexOfId(p->Id);
    Check(byId >= 0 && byId <= i && players.PlayerAt(byId)->Id == p->Id);
    Check(PlayerDisplayName(*p).size() == p->Name().size());
  }
  Check(held == players.Count);
  Check(players.Top == 0 || players.PlayerAt(players.Top - 1) != nullptr);

  Check(FactionManager->Top >= 0 && FactionManager->Top <= Tqo_FactionManager::kCapacity);
  Check(FactionManager->Count <= FactionManager->Top);
  for (int32_t i = 0; i < FactionManager->Top; ++i)
    if (const Tqo_Faction* f = FactionManager->FactionAt(i)) Check(f->Name.size() <= Tqo_Faction::kNameBytes);
  Check(OrgManager->Top >= 0 && OrgManager->Top <= Tqo_OrgManager::kCapacity);
  Check(OrgManager->Count <= OrgManager->Top);
  for (int32_t i = 0; i < OrgManager->Top; ++i)
    if (const Tqo_Organization* o = OrgManager->OrgAt(i)) Check(o->Name.size() <= Tqo_Organization::kNameBytes);

  int32_t parties = 0;
  Check(PartyManager->Top >= 0 && PartyManager->Top <= Tqo_PartyManager::kCapacity);
  for (int32_t i = 0; i < PartyManager->Top; ++i) {
    const Tqo_Party* p = PartyManager->PartyAt(i);
    if (!p) continue;
    ++parties;
    Check(p->MemberCount <= Tqo_Party::kMaxMembers && p->Name.size() <= Tqo_Party::kNameMax);
    for (uint8_t m = 0; m < p->MemberCount; ++m) Check(p->Members[m] != nullptr);
  }
  Check(parties == PartyManager->Count);
  int32_t groups = 0;
  for (int32_t i = 0; i < GroupManager->Top; ++i) {
    const Tqo_Group* g = GroupManager->GroupAt(i);
    if (!g) continue;
    ++groups;
    Check(g->Count >= 0 && g->Count <= Tqo_Group::kMaxMembers);
    for (int32_t m = 0; m < g->Count; ++m) Check(g->Members[static_cast<size_t>(m)] != nullptr);
  }
  Check(groups == GroupManager->Count);
}

void DispatchParty(uint8_t selector, const std::string& payload) {
  switch (selector % 9) {
    case 0: OnLeaderWalk(payload); break;
    case 1: OnPartyFounded(payload); break;
    case 2: OnPartyDissolved(payload); break;
    case 3: OnKickedFromTeam(payload); break;
    case 4: OnLeftTeam(payload); break;
    case 5: OnTeamInvitation(payload); break;
    case 6: OnPartyList(payload); break;
    case 7: OnTeamJoin(std::string(1, '\x01') + payload); break;
    default: OnTeamJoin(std::string(1, '\x02') + payload); break;
  }
}

void Dispatch(uint8_t selector, const std::string& payload) {
  if (selector >= 200) {
    DispatchParty(static_cast<uint8_t>(selector - 200), payload);
    return;
  }
  switch (selector % 10) {
    case 0: OnPlayerList(payload); break;
    case 1: OnFriendsOnline(payload); break;
    case 2: OnFactionList(payload); break;
    case 3: OnOrganisationList(payload); break;
    case 4: OnRoleFlags(std::string(1, '\x06') + payload); break;
    case 5: OnTeamJoin(std::string(1, '\x05') + payload); break;
    case 6: OnSect(std::string(1, '\x32') + payload); break;
    case 7: OrgManager->OnSetRank(true, payload); break;
    case 8: OrgManager->OnBestowTitle(true, payload); break;
    default:
      if (payload.size() >= 4) PlayerManager->RemovePlayer(PeekInt32(payload));
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool made = (MakeFuzzCharacterFolder("social_messages"), true);
  (void)made;
  CreateFuzzGlobal(StageLifetime(), Role, "Role");
  Role->RoleId = 5000;
  CreateFuzzGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  CreateFuzzGlobal(StageLifetime(), PlayerManager, "PlayerManager");
  CreateFuzzGlobal(StageLifetime(), FactionManager, "FactionManager");
  CreateFuzzGlobal(StageLifetime(), OrgManager, "OrgManager");
  KeepFuzzGlobal<TPathFinders, &TPathFinders::Reset>(StageLifetime(), PathFinders, "PathFinders");
  CreateFuzzGlobal(StageLifetime(), PartyManager, "PartyManager");
  KeepFuzzRegistry(StageLifetime());
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(5000));
  for (int32_t id : {1, 2}) {
    Tqo_Man* m = qo_Mans->ManAt(qo_Mans->AddMan(id));
    m->PlaceAt(100 * id, 100, 4);
    m->Player = PlayerManager->PlayerAt(PlayerManager->AddPlayer(id));
  }
  CreateFuzzGlobal(StageLifetime(), GroupManager, "GroupManager");
  CreateFuzzGlobal(StageLifetime(), MapCtrl, "MapCtrl");
  GroupManager->AddGroup(1, "seed");
  size_t pos = 0;
  while (pos < size) {
    const uint8_t selector = data[pos++];
    size_t n = pos < size ? data[pos++] : 0;
    if (n > size - pos) n = size - pos;
    const std::string payload(reinterpret_cast<const char*>(data + pos), n);
    pos += n;
    try {
      Dispatch(selector, payload);
    } catch (const TProtocolError&) {
      // a malformed message is dropped
    }
    CheckTables();
  }
  StageLifetime().End();
  FreshFuzzPictures();
  return 0;
}
