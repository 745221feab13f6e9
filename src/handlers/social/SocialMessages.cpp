// The player, sect and guild lists, and the sub-codes of messages 47 and
// 157 that fill those tables: 47 (the join answers go to the party
// handlers; the leading guild, the marked players, the id lists, the sect
// officers and gates) and 157 (the role flags and the guild site holders).
// Message 191 is handed on whole by its sub-code: the sects'
// (handlers/organisations/SectMessages.h), the pregnancy's (handlers/family/PregnancyMessages.h)
// and the children's (handlers/family/ChildMessages.h). Other sub-codes take their
// message and change nothing.
#include "handlers/social/SocialMessages.h"

#include <array>
#include <unordered_map>
#include <vector>

#include "handlers/family/ChildMessages.h"
#include "handlers/social/PartyMessages.h"
#include "handlers/family/PregnancyMessages.h"
#include "handlers/organisations/SectMessages.h"
#include "handlers/WorldMessages.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "shell/MessageTable.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint8_t kJoined = 1;          // 47
constexpr uint8_t kRefused = 2;         // 47
constexpr uint8_t kLeadingGuild = 3;    // 47
constexpr uint8_t kFirstMarked = 4;     // 47
constexpr uint8_t kCodeOfficers = 5;    // 47
constexpr uint8_t kHomesLock = 6;       // 47
constexpr uint8_t kSectGate = 7;        // 47
constexpr uint8_t kMarkedLook = 8;      // 47
constexpr uint8_t kSecondMarked = 9;    // 47
constexpr uint8_t kNumberedMarked = 10; // 47
constexpr uint8_t kFirstIdList = 11;    // 47
constexpr uint8_t kSecondIdList = 12;   // 47
constexpr uint8_t kKeepDrink = 3;       // 157
constexpr uint8_t kDrinkAgain = 4;      // 157
constexpr uint8_t kSnakeGall = 5;       // 157
constexpr uint8_t kSiteHolders = 6;     // 157
constexpr int32_t kFriendOnline = 1;

// The entries of a player list: a 32-bit id and an info block each, to the
// end. Each entry is read whole before its record is made; a full directory
// leaves the entry out. A known id has its record read anew (the record its
// map character shows, else the directory's); only an unknown id gets a new
// record.
void ReadPlayerList(const std::string& payload, bool friendsNotice) {
  TPayloadReader reader(payload);
  while (reader.Position() < reader.Size()) {
    const int32_t id = reader.ReadInt32();
    const TPlayerInfo info = ReadPlayerInfo(reader);
    if (!PlayerManager) continue;
    Tqo_Player* player = nullptr;
    if (const Tqo_Man* man = qo_Mans ? qo_Mans->ManAt(qo_Mans->IndexOfId(id)) : nullptr) player = man->Player;
    if (!player) player = PlayerManager->PlayerOfId(id);
    if (!player) player = PlayerManager->PlayerAt(PlayerManager->AddPlayer(id));
    if (player) player->ApplyInfo(info);
    if (friendsNotice && NoteLog) NoteLog->NotifyFriendOnline(id, kFriendOnline);
  }
}

// Up to N whole 32-bit ids from the reader's position become the list (the
// places past them 0); a first id 0 is kept as 1.
template <size_t N>
void ReadMarkedList(TPayloadReader& reader, std::array<int32_t, N>& list) {
  std::array<int32_t, N> ids{};
  for (size_t i = 0; i < N && reader.Has(reader.Position(), 4); ++i) ids[i] = reader.ReadInt32();
  if (ids[0] == 0) ids[0] = 1;
  list = ids;
}

// The whole 32-bit ids from the reader's position to the end.
std::vector<int32_t> ReadIdList(TPayloadReader& reader) {
  std::vector<int32_t> ids;
  while (reader.Has(reader.Position(), 4)) ids.push_back(reader.ReadInt32());
  return ids;
}

// Sub-code 8: a sect event lends the first marked player another battle
// look (1) and gives it back (0).
void SwapMarkedLook(uint8_t on) {
  Tqo_PlayerManager& pm = *PlayerManager;
  Tqo_Player* first = pm.PlayerOfId(pm.FirstMarkedIds[0]);
  if (on == 0) {
    if (first && pm.SavedBattleLook != 0) first->BattleLook = pm.SavedBattleLook;
    pm.SavedBattleLook = 0;
    pm.FollowedId = 0;
  } else if (on == 1) {
    if (first && pm.SavedBattleLook == 0) pm.SavedBattleLook = first->BattleLook;
    pm.FollowedId = pm.FirstMarkedIds[0];
  }
}

void SetSectGate(uint8_t state, uint16_t sectId) {
  if (state != 1 && state != 2) return;
  for (TSectGate& gate : FactionManager->SectGates)
    if (gate.SectId == sectId) {
      gate.Open = state == 1 ? 1 : 0;
      return;
    }
}

}  // namespace

void RegisterSocialMessages(TMessageTable& table) {
  constexpr TMessageScope kWorld = TMessageScope::World;
  table.Add(47, kWorld, OnTeamJoin, "OnTeamJoin");
  table.Add(64, kWorld, OnPlayerList, "OnPlayerList");
  table.Add(67, kWorld, OnFactionList, "OnFactionList");
  table.Add(68, kWorld, OnOrganisationList, "OnOrganisationList");
  table.Add(96, kWorld, OnFriendsOnline, "OnFriendsOnline");
  table.Add(157, kWorld, OnRoleFlags, "OnRoleFlags");
  table.Add(191, kWorld, OnSect, "OnSect");
}

void OnPlayerList(const std::string& payload) { ReadPlayerList(payload, false); }

void OnFriendsOnline(const std::string& payload) { ReadPlayerList(payload, true); }

void OnFactionList(const std::string& payload) {
  TPayloadReader reader(payload);
  const uint16_t count = reader.ReadWord();
  if (FactionManager) FactionManager->LoadSectList(count, reader);
}

void OnOrganisationList(const std::string& payload) {
  TPayloadReader reader(payload);
  if (OrgManager) OrgManager->LoadOrgList(reader);
}

void OnTeamJoin(const std::string& payload) {
  TPayloadReader reader(payload);
  const uint8_t subCode = reader.ReadByte();
  if (subCode == kJoined || subCode == kRefused) {
    OnPartyJoinAnswer(subCode, reader);
    return;
  }
  switch (subCode) {
    case kLeadingGuild: {
      const uint16_t id = reader.ReadWord();
      if (OrgManager) OrgManager->TopOrgId = id;
      return;
    }
    case kFirstMarked:
      if (PlayerManager) ReadMarkedList(reader, PlayerManager->FirstMarkedIds);
      return;
    case kCodeOfficers:
      if (FactionManager) FactionManager->LoadCodeOfficers(reader);
      return;
    case kHomesLock: {
      const uint8_t state = reader.ReadByte();
      if (FactionManager && state == 1) FactionManager->HomesLocked = true;
      if (FactionManager && state == 2) FactionManager->HomesLocked = false;
      return;
    }
    case kSectGate: {
      const uint8_t state = reader.ReadByte();
      const uint16_t sectId = reader.ReadWord();
      if (FactionManager) SetSectGate(state, sectId);
      return;
    }
    case kMarkedLook: {
      const uint8_t on = reader.ReadByte();
      if (PlayerManager) SwapMarkedLook(on);
      return;
    }
    case kSecondMarked:
      if (PlayerManager) ReadMarkedList(reader, PlayerManager->SecondMarkedIds);
      return;
    case kNumberedMarked:
      if (PlayerManager) ReadMarkedList(reader, PlayerManager->NumberedMarkedIds);
      return;
    case kFirstIdList:
      if (PlayerManager) PlayerManager->FirstIdList = ReadIdList(reader);
      return;
    case kSecondIdList: {
      if (!PlayerManager) return;
      Tqo_PlayerManager& pm = *PlayerManager;
      pm.SecondIdList = ReadIdList(reader);
      // In the order of the first list, once for every match in the second.
      std::unordered_map<int32_t, int32_t> matches;
      for (int32_t id : pm.SecondIdList) ++matches[id];
      pm.CommonIdList.clear();
      for (int32_t id : pm.FirstIdList)
        if (const auto it = matches.find(id); it != matches.end()) pm.CommonIdList.insert(pm.CommonIdList.end(), static_cast<size_t>(it->second), id);
      return;
    }
    default:
      return;
  }
}

void OnRoleFlags(const std::string& payload) {
  TPayloadReader reader(payload);
  switch (reader.ReadByte()) {
    case kKeepDrink:
      if (Role) Role->NoThirst = 1;
      return;
    case kDrinkAgain:
      if (Role) Role->NoThirst = 0;
      return;
    case kSnakeGall:
      if (NoteLog) NoteLog->AddSystemMessage("你已服用过千年灵蛇胆", 0);
      return;
    case kSiteHolders:
      if (OrgManager) OrgManager->LoadSiteHolders(reader);
      return;
    default:
      return;
  }
}

void OnNicknameChanged(const std::string& payload) {
  TPayloadReader reader(payload);
  const int32_t id = reader.ReadInt32();
  const std::string nickname = reader.ReadRest();
  if (Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr)
    SetPlayerSecondName(*player, nickname);
  if (OwnMan() && OwnMan()->Id == id && NoteLog) NoteLog->AddSystemMessage("外号更改为 " + nickname, 0);
}

void OnFactionChanged(const std::string& payload) {
  TPayloadReader reader(payload);
  const int32_t id = reader.ReadInt32();
  const uint16_t sectId = reader.ReadWord();
  if (Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr) player->SectId = sectId;
}

void OnSect(const std::string& payload) {
  TPayloadReader reader(payload);
  const uint8_t sub = reader.ReadByte();
  if (IsSectSubCode(sub)) HandleSectMessage(payload);
  else if (IsPregnancySubCode(sub)) HandlePregnancyMessage(payload);
  else if (IsChildSubCode(sub)) HandleChildMessage(payload);
}
