// The player, sect and guild lists, and the sub-codes of messages 47 and
// 157 that fill those tables; message 191 is handed on whole by its
// sub-code: the sects' (handlers/SectMessages.h), the pregnancy's
// (handlers/PregnancyMessages.h) and the children's
// (handlers/ChildMessages.h). The other sub-codes of 47 (parties and marked
// players; the join answers go to the party handlers) and 157 (role flags)
// take their message and change nothing.
// Least version: of messages 47 and 157 only the join answers, the code officers and the site holders are handled
#include "handlers/SocialMessages.h"

#include "handlers/ChildMessages.h"
#include "handlers/PartyMessages.h"
#include "handlers/PregnancyMessages.h"
#include "handlers/SectMessages.h"
#include "net/TPayloadReader.h"
#include "shell/MessageTable.h"
#include "windows/Tqo_NoteForm.h"
#include "world/Tqo_FactionManager.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_OrgManager.h"
#include "world/Tqo_PlayerManager.h"

namespace {

constexpr uint8_t kJoined = 1;          // 47
constexpr uint8_t kRefused = 2;         // 47
constexpr uint8_t kCodeOfficers = 5;    // 47
constexpr uint8_t kSiteHolders = 6;     // 157
constexpr int32_t kFriendOnline = 1;

// The entries of a player list: a 32-bit id and an info block each, to the
// end. Each entry is read whole before its record is made; a full directory
// leaves the entry out. A listed id gets a record of its own (a known id a
// second one), unless its character is on the map.
void ReadPlayerList(const std::string& payload, bool friendsNotice) {
  TPayloadReader reader(payload);
  while (reader.Position() < reader.Size()) {
    const int32_t id = reader.ReadInt32();
    const TPlayerInfo info = ReadPlayerInfo(reader);
    if (!PlayerManager) continue;
    // A player whose character already stands on the map: the entry fills
    // the record that character shows (a second record would never be
    // found by id and the character would keep an empty name).
    Tqo_Player* player = nullptr;
    if (const Tqo_Man* man = qo_Mans ? qo_Mans->ManAt(qo_Mans->IndexOfId(id)) : nullptr) player = man->Player;
    if (!player) player = PlayerManager->PlayerAt(PlayerManager->AddPlayer(id));
    if (player) player->ApplyInfo(info);
    if (friendsNotice && NoteForm) NoteForm->NotifyFriendOnline(id, kFriendOnline);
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
  if (subCode != kCodeOfficers) return;
  if (FactionManager) FactionManager->LoadCodeOfficers(reader);
}

void OnRoleFlags(const std::string& payload) {
  TPayloadReader reader(payload);
  if (reader.ReadByte() != kSiteHolders) return;
  if (OrgManager) OrgManager->LoadSiteHolders(reader);
}

void OnSect(const std::string& payload) {
  TPayloadReader reader(payload);
  const uint8_t sub = reader.ReadByte();
  if (IsSectSubCode(sub)) HandleSectMessage(payload);
  else if (IsPregnancySubCode(sub)) HandlePregnancyMessage(payload);
  else if (IsChildSubCode(sub)) HandleChildMessage(payload);
}
