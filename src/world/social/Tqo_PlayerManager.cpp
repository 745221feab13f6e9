#include "world/social/Tqo_PlayerManager.h"

#include "core/FileLog.h"
#include "core/ProtocolError.h"
#include "core/SmallHelpers.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "world/NameCharRules.h"
#include "world/SlotTables.h"
#include "world/children/TDru_ChildManager.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/role/Tqo_Role.h"

Tqo_PlayerManager* PlayerManager = nullptr;

namespace {

std::string PlayerManagerCut(const std::string& text, size_t bytes) { return text.size() > bytes ? text.substr(0, bytes) : text; }

// Entries of the sect-title list: a 32-bit id and a 9-byte short text.
constexpr size_t kTitleEntryBytes = 13;
constexpr size_t kTitleTextBytes = 8;

}  // namespace

// --- Records -------------------------------------------------------------------

TPlayerInfo ReadPlayerInfo(TPayloadReader& reader) {
  TPlayerInfo info;
  info.Name = reader.ReadShortText();
  info.SecondName = reader.ReadShortText();
  info.Look = reader.ReadByte();
  info.BattleLook = reader.ReadByte();
  info.SectId = reader.ReadWord();
  info.OrgId = reader.ReadWord();
  info.PartyId = static_cast<int16_t>(reader.ReadWord());
  return info;
}

void Tqo_Player::ApplyInfo(const TPlayerInfo& info) {
  SetPlayerName(*this, FixNameChars(PlayerManagerCut(info.Name, kNameBytes)));
  SetPlayerSecondName(*this, info.SecondName);
  Look = info.Look;
  BattleLook = info.BattleLook;
  SectId = info.SectId;
  OrgId = info.OrgId;
  PartyId = info.PartyId;
  SetPlayerSectName(*this, FactionName(SectId));
  SetPlayerOrgName(*this, GuildName(OrgId));
}

void SetPlayerName(Tqo_Player& player, const std::string& name) {
  std::string cut = PlayerManagerCut(name, Tqo_Player::kNameBytes);
  if (player.owner_) {
    player.owner_->UnindexName(player.slot_);
    player.owner_->IndexName(cut, player.slot_);
  }
  player.name_ = std::move(cut);
}

void SetPlayerSecondName(Tqo_Player& player, const std::string& name) {
  player.SecondName = PlayerManagerCut(name, Tqo_Player::kSecondNameBytes);
}

void SetPlayerSectName(Tqo_Player& player, const std::string& name) {
  player.SectName = PlayerManagerCut(name, Tqo_Player::kSectNameBytes);
}

void SetPlayerSectTitle(Tqo_Player& player, const std::string& title) {
  player.SectTitle = PlayerManagerCut(title, Tqo_Player::kSectTitleBytes);
}

void SetPlayerOrgName(Tqo_Player& player, const std::string& name) {
  player.OrgName = PlayerManagerCut(name, Tqo_Player::kOrgNameBytes);
}

std::string PlayerDisplayName(const Tqo_Player& player) {
  std::string out = player.Name();
  for (size_t i = 0; i < out.size();) {
    if (static_cast<uint8_t>(out[i]) < 128) {
      ++i;
      continue;
    }
    if (i + 1 < out.size() && static_cast<uint8_t>(out[i]) == 0xA1 && static_cast<uint8_t>(out[i + 1]) == 0x40)
      out[i + 1] = static_cast<char>(0xB7);
    i += 2;
  }
  return out;
}

// --- The directory -----------------------------------------------------------------

Tqo_PlayerManager::Tqo_PlayerManager() = default;

Tqo_PlayerManager::~Tqo_PlayerManager() = default;

void Tqo_PlayerManager::IndexName(const std::string& name, int32_t slot) {
  std::string upper = UpperCaseAscii(name);
  TKeySlots& k = names_[upper];
  if (k.count == 0 || slot < k.lowest) k.lowest = slot;
  ++k.count;
  // Slots are taken lowest first, so the names grow with the table.
  if (upper_.size() <= static_cast<size_t>(slot)) upper_.resize(static_cast<size_t>(slot) + 1);
  upper_[static_cast<size_t>(slot)] = std::move(upper);
}

void Tqo_PlayerManager::UnindexName(int32_t slot) {
  const std::string& upper = upper_[static_cast<size_t>(slot)];
  auto it = names_.find(upper);
  if (it == names_.end()) return;
  TKeySlots& k = it->second;
  if (--k.count == 0) {
    names_.erase(it);
    return;
  }
  if (k.lowest != slot) return;
  // The lowest of several records of that name goes: the next one takes
  // its place.
  for (int32_t i = slot + 1; i < Top; ++i)
    if (players_[static_cast<size_t>(i)] && upper_[static_cast<size_t>(i)] == upper) {
      k.lowest = i;
      return;
    }
}

void Tqo_PlayerManager::UnindexId(int32_t id, int32_t slot) {
  auto it = ids_.find(id);
  if (it == ids_.end()) return;
  TKeySlots& k = it->second;
  if (--k.count == 0) {
    ids_.erase(it);
    return;
  }
  if (k.lowest != slot) return;
  for (int32_t i = slot + 1; i < Top; ++i)
    if (players_[static_cast<size_t>(i)] && players_[static_cast<size_t>(i)]->Id == id) {
      k.lowest = i;
      return;
    }
}

int32_t Tqo_PlayerManager::IndexOfId(int32_t id) const {
  auto it = ids_.find(id);
  return it == ids_.end() ? -1 : it->second.lowest;
}

int32_t Tqo_PlayerManager::IndexOfName(const std::string& name) const {
  auto it = names_.find(UpperCaseAscii(name));
  return it == names_.end() ? -1 : it->second.lowest;
}

Tqo_Player* Tqo_PlayerManager::PlayerAt(int32_t index) const {
  if (index < 0 || index >= Top) return nullptr;
  return players_[static_cast<size_t>(index)].get();
}

int32_t Tqo_PlayerManager::AddPlayer(int32_t id) {
  if (Count >= kCapacity) {
    if (!fullLogged_) WriteErrorLog("the players directory is full (" + std::to_string(kCapacity) + " records)");
    fullLogged_ = true;
    return -1;
  }
  int32_t slot = Top;
  if (Count < Top) {
    for (int32_t i = 0; i < Top; ++i)
      if (!players_[static_cast<size_t>(i)]) {
        slot = i;
        break;
      }
  }
  if (slot == Top) players_.emplace_back();
  auto& record = players_[static_cast<size_t>(slot)];
  record = std::make_unique<Tqo_Player>(id);
  record->owner_ = this;
  record->slot_ = slot;
  if (slot == Top) ++Top;
  ++Count;
  TKeySlots& k = ids_[id];
  if (k.count == 0 || slot < k.lowest) k.lowest = slot;
  ++k.count;
  IndexName(std::string(), slot);
  return slot;
}

void Tqo_PlayerManager::RemovePlayer(int32_t id) {
  const int32_t slot = IndexOfId(id);
  if (slot < 0) return;
  if (NoteLog) NoteLog->NotifyFriendOnline(id, 2);
  auto& record = players_[static_cast<size_t>(slot)];
  // The holders let go while the record is whole; it is freed after.
  Links.ReleaseRecord.Call(false, static_cast<const Tqo_Player&>(*record));
  UnindexId(id, slot);
  UnindexName(slot);
  upper_[static_cast<size_t>(slot)].clear();
  record.reset();
  --Count;
  TrimFreeSlots(players_, Top);
  if (int32_t childId = 0; Links.RemoveChild && ChildIdOfOwner(id, childId)) Links.RemoveChild(childId);
}

void Tqo_PlayerManager::ClearGuildId(uint16_t orgId) { ChangeGuildId(orgId, 0); }

void Tqo_PlayerManager::ChangeGuildId(uint16_t oldId, uint16_t newId) {
  for (int32_t i = 0; i < Top; ++i)
    if (Tqo_Player* p = players_[static_cast<size_t>(i)].get(); p && p->OrgId == oldId) p->OrgId = newId;
}

namespace {

void LeaveSect(Tqo_Player& player) {
  player.SectId = 0;
  player.SectName.clear();
  player.SectTitle.clear();
}

}  // namespace

void Tqo_PlayerManager::ClearSect(int32_t playerId, uint16_t sectId) {
  if (playerId != 0) {
    if (Tqo_Player* p = PlayerOfId(playerId)) LeaveSect(*p);
  }
  if (sectId != 0) {
    for (int32_t i = 0; i < Top; ++i)
      if (Tqo_Player* p = players_[static_cast<size_t>(i)].get(); p && p->SectId == sectId) LeaveSect(*p);
  }
}

void Tqo_PlayerManager::SetSectTitles(const std::string& data) {
  TPayloadReader reader(data);
  reader.Seek(2);
  while (reader.Position() < reader.Size()) {
    if (!reader.Has(reader.Position(), kTitleEntryBytes))
      throw TProtocolError("sect title entry cut short at " + std::to_string(reader.Position()));
    const int32_t id = reader.ReadInt32();
    const uint8_t length = reader.ReadByte();
    const std::string text = reader.ReadBytes(kTitleTextBytes);
    if (Tqo_Player* p = PlayerOfId(id)) SetPlayerSectTitle(*p, text.substr(0, std::min<size_t>(length, kTitleTextBytes)));
  }
}

void Tqo_PlayerManager::RefreshSectNames() {
  for (int32_t i = 0; i < Top; ++i)
    if (Tqo_Player* p = players_[static_cast<size_t>(i)].get()) SetPlayerSectName(*p, FactionName(p->SectId));
}

void Tqo_PlayerManager::RefreshOrgNames() {
  for (int32_t i = 0; i < Top; ++i)
    if (Tqo_Player* p = players_[static_cast<size_t>(i)].get()) SetPlayerOrgName(*p, GuildName(p->OrgId));
}

void Tqo_PlayerManager::MarkPlayers(const int32_t* ids, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    if (Tqo_Player* p = PlayerOfId(ids[i])) p->EffectMark = true;
    if (Links.SetEffectMark) Links.SetEffectMark(ids[i]);
  }
}

void Tqo_PlayerManager::UnmarkPlayers(const int32_t* ids, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    if (Tqo_Player* p = PlayerOfId(ids[i])) p->EffectMark = false;
    if (Links.ClearEffectMark) Links.ClearEffectMark(ids[i]);
  }
}

void Tqo_PlayerManager::ApplyMark(int32_t id) {
  const Tqo_Player* p = PlayerOfId(id);
  if (p && p->EffectMark && Links.SetEffectMark) Links.SetEffectMark(id);
}

Tqo_Player* DirectoryPlayer(int32_t id) { return PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr; }

std::string DirectoryName(int32_t id) {
  const Tqo_Player* p = DirectoryPlayer(id);
  return p ? p->Name() : std::string();
}

Tqo_Player* OwnPlayer() {
  if (!PlayerManager) return nullptr;
  const int32_t own = Role ? Role->RoleId : Session ? Session->OwnId : 0;
  return PlayerManager->PlayerOfId(own);
}

std::vector<int32_t> ChatPartnerIds() {
  constexpr size_t kMaxPartners = 255;
  const char kChatPartnerTag[] = "“";
  std::vector<int32_t> ids;
  if (!GameSet || !PlayerManager) return ids;
  for (size_t i = 0; i < GameSet->FriendNames.size() && i < GameSet->FriendTags.size() && ids.size() < kMaxPartners;
       ++i) {
    if (GameSet->FriendTags[i] != kChatPartnerTag) continue;
    const Tqo_Player* player = PlayerManager->PlayerAt(PlayerManager->IndexOfName(GameSet->FriendNames[i]));
    if (player) ids.push_back(player->Id);
  }
  return ids;
}
