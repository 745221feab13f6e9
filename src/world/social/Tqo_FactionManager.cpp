#include "world/social/Tqo_FactionManager.h"

#include <algorithm>

#include "core/FileLog.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "session/TGameSession.h"
#include "text/GameCodeTables.h"
#include "text/StringConstants.h"
#include "world/SlotTables.h"
#include "world/social/Tqo_PlayerManager.h"

Tqo_FactionManager* FactionManager = nullptr;

namespace {

// The built-in sects 10..37 take the first 28 names of the sect-name table,
// whose entry n names sect id 10 + n.
constexpr uint16_t kFirstNamedSect = 10;
constexpr uint16_t kLastNamedSect = 37;

constexpr std::array<uint16_t, 12> kGateSects = {10, 11, 12, 15, 19, 23, 25, 26, 32, 33, 36, 101};

// The officer titles of a sect code: entries 1..7 for the male looks, 8..14
// for the female ones (only the codes that have them).
struct TTitleTable {
  int32_t code;
  std::array<const char*, 14> entries;
};

const TTitleTable kTitleTables[] = {
    {10, {"掌门师兄", "达摩师兄", "罗汉师兄"}},
    {11, {"代理掌门", "代理副掌门", "少侠"}},
    {12, {"豪情侠士", "金顶侠士", "佛光侠士"}},
    {13, {"逍遥传人", "缥缈弟子", "天山弟子"}},
    {14, {"剑圣", "琴圣", "棋圣"}},
    {15, {"武圣", "武尊", "武神"}},
    {19, {"掌门师兄", "首席弟子", "次席弟子", nullptr, nullptr, nullptr, nullptr, "掌门师姐", "首席弟子", "次席弟子"}},
    {21, {"传人", "隐士", "居士"}},
    {22, {"教主", "光明使", "护法"}},
    {23, {"天枢真人", "天璇真人", "天玑真人", "天权真人", "玉衡真人", "开阳真人", "摇光真人"}},
    {25, {"传人", "白衣弟子", "黄衫弟子"}},
    {26, {"帮主", "副帮主", "护法长老"}},
    {27, {"皇族", "家臣", "护卫"}},
    {32, {"少祖", "血魔师兄", "血海师兄"}},
    {33, {"大师兄", "二师兄", "三师兄", nullptr, nullptr, nullptr, nullptr, "大师姐", "二师姐", "三师姐"}},
    {36, {"掌门师兄", "飘渺师兄", "逍遥师兄", nullptr, nullptr, nullptr, nullptr, "掌门师姐", "飘渺师姐", "逍遥师姐"}},
};

bool HasFemaleTitles(int32_t code) { return code == 19 || code == 33 || code == 36; }

// The sect codes in table order: position p (from 1) holds the code whose
// ProfessionIndex is p.
int32_t CodeAtPosition(int32_t position) {
  static const std::array<int32_t, Tqo_FactionManager::kCodeCount> codes = [] {
    std::array<int32_t, Tqo_FactionManager::kCodeCount> out{};
    for (int32_t code = 0; code <= 255; ++code)
      if (int p = ProfessionIndex(code); p >= 1 && p <= Tqo_FactionManager::kCodeCount) out[static_cast<size_t>(p - 1)] = code;
    return out;
  }();
  return codes[static_cast<size_t>(position - 1)];
}

std::string FactionManagerCut(const std::string& text, size_t bytes) { return text.size() > bytes ? text.substr(0, bytes) : text; }

}  // namespace

Tqo_FactionManager::Tqo_FactionManager() : sects_(kBuiltInSects) {
  for (int32_t id = 1; id <= kBuiltInSects; ++id) {
    auto& sect = sects_[static_cast<size_t>(id - 1)];
    sect = std::make_unique<Tqo_Faction>();
    sect->Id = static_cast<uint16_t>(id);
    if (id >= kFirstNamedSect && id <= kLastNamedSect) sect->Name = TextAt(FactionNames, id - kFirstNamedSect);
  }
  Top = Count = kBuiltInSects;
  for (size_t i = 0; i < kGateSects.size(); ++i) SectGates[i].SectId = kGateSects[i];
}

Tqo_FactionManager::~Tqo_FactionManager() = default;

int32_t Tqo_FactionManager::IndexOfId(uint16_t id) const {
  for (int32_t i = 0; i < Top; ++i)
    if (sects_[static_cast<size_t>(i)] && sects_[static_cast<size_t>(i)]->Id == id) return i;
  return -1;
}

Tqo_Faction* Tqo_FactionManager::FactionAt(int32_t index) const {
  return index >= 0 && index < Top ? sects_[static_cast<size_t>(index)].get() : nullptr;
}

int32_t Tqo_FactionManager::AddFaction(uint16_t id) {
  if (Count >= kCapacity) {
    if (!fullLogged_) WriteErrorLog("the sect table is full (" + std::to_string(kCapacity) + " sects)");
    fullLogged_ = true;
    return -1;
  }
  int32_t slot = Top;
  if (Count < Top) {
    for (int32_t i = 0; i < Top; ++i)
      if (!sects_[static_cast<size_t>(i)]) {
        slot = i;
        break;
      }
  }
  if (slot == Top) sects_.emplace_back();
  auto& sect = sects_[static_cast<size_t>(slot)];
  sect = std::make_unique<Tqo_Faction>();
  sect->Id = id;
  if (slot == Top) ++Top;
  ++Count;
  return slot;
}

void Tqo_FactionManager::SetFaction(int32_t leaderId, uint16_t sectId, const std::string& name) {
  Tqo_Faction* sect = FactionAt(AddFaction(sectId));
  if (!sect) return;
  sect->Name = FactionManagerCut(name, Tqo_Faction::kNameBytes);
  sect->LeaderId = leaderId;
}

int32_t Tqo_FactionManager::LeaderOf(uint16_t sectId) const {
  const Tqo_Faction* sect = FactionOfId(sectId);
  return sect ? sect->LeaderId : -1;
}

bool Tqo_FactionManager::HasLeader(uint16_t sectId, int32_t playerId) const {
  const Tqo_Faction* sect = FactionOfId(sectId);
  return sect && sect->LeaderId == playerId;
}

void Tqo_FactionManager::ClearLeader(uint16_t sectId) {
  if (Tqo_Faction* sect = FactionOfId(sectId)) sect->LeaderId = 0;
}

bool Tqo_FactionManager::IsOfficer(uint16_t sectId, int32_t playerId, int32_t pair) const {
  const Tqo_Faction* sect = FactionOfId(sectId);
  if (!sect || pair < 1 || pair > 4) return false;
  const auto first = static_cast<size_t>(2 * (pair - 1));
  return sect->Officers[first] == playerId || sect->Officers[first + 1] == playerId;
}

void Tqo_FactionManager::SetOfficer(int32_t slot, int32_t playerId) {
  if (slot < 1 || slot > 8 || !PlayerManager) return;
  const Tqo_Player* player = PlayerManager->PlayerOfId(playerId);
  if (!player) return;
  if (Tqo_Faction* sect = FactionOfId(player->SectId)) sect->Officers[static_cast<size_t>(slot - 1)] = playerId;
}

int32_t Tqo_FactionManager::ValueOfMember(const Tqo_Faction& sect, int32_t playerId) {
  for (const Tqo_Faction::TMemberValue& m : sect.MemberValues)
    if (m.PlayerId == playerId) return m.Value;
  return -1;
}

void Tqo_FactionManager::RemoveFaction(uint16_t sectId) {
  const int32_t slot = IndexOfId(sectId);
  if (slot >= 0) {
    sects_[static_cast<size_t>(slot)].reset();
    --Count;
    TrimFreeSlots(sects_, Top);
  }
  if (PlayerManager) PlayerManager->ClearSect(0, sectId);
}

std::string Tqo_FactionManager::NameOf(uint16_t sectId) const {
  const Tqo_Faction* sect = FactionOfId(sectId);
  return sect ? sect->Name : std::string();
}

void Tqo_FactionManager::LoadSectList(int32_t count, TPayloadReader& reader) {
  constexpr size_t kNameField = 9, kNameBytes = 8, kOfficersAt = 15;
  const size_t present = (reader.Size() - reader.Position()) / kSectRecordBytes;
  const size_t wanted = count > 0 ? static_cast<size_t>(count) : 0;
  for (size_t n = 0; n < wanted && n < present; ++n) {
    const size_t at = reader.Position();
    const int32_t leader = reader.Int32(at);
    const uint16_t id = reader.Word(at + 4);
    const std::string nameField = reader.Bytes(at + 6, kNameField);
    Tqo_Faction* sect = FactionAt(AddFaction(id));
    if (sect) {
      const size_t length = std::min<size_t>(static_cast<uint8_t>(nameField[0]), kNameBytes);
      sect->Name = nameField.substr(1, length);
      sect->LeaderId = leader;
      for (size_t k = 0; k < sect->Officers.size(); ++k) sect->Officers[k] = reader.Int32(at + kOfficersAt + 4 * k);
    }
    reader.Seek(at + kSectRecordBytes);
  }
  if (PlayerManager) PlayerManager->RefreshSectNames();
  if (wanted > present)
    throw TProtocolError("sect list of " + std::to_string(wanted) + " records holds " + std::to_string(present));
}

void Tqo_FactionManager::LoadCodeOfficers(TPayloadReader& reader) {
  constexpr int32_t kArtsCode = 100;
  const uint8_t entries = reader.ReadByte();
  for (uint8_t e = 0; e < entries; ++e) {
    const uint8_t code = reader.ReadByte();
    const uint8_t listed = reader.ReadByte();
    if (code > kArtsCode) {
      const int32_t founder = reader.ReadInt32();
      if (PlayerManager) PlayerManager->FirstArtsPlayerId = founder;
      return;
    }
    // A code naming no list has its ids read and dropped, as have the ids
    // past position 7 of a list; the entries after them are still read.
    const int position = ProfessionIndex(code);
    for (uint8_t k = 0; k < listed; ++k) {
      const int32_t id = reader.ReadInt32();
      if (position == 0) continue;
      auto& officers = CodeOfficers[static_cast<size_t>(position - 1)];
      if (k < officers.size()) officers[k] = id;
    }
  }
}

std::string Tqo_FactionManager::OfficerTitle(int32_t playerId, uint16_t /*sectId*/, uint8_t look) const {
  if (playerId == 0) return {};
  if (Session && Session->IsTitleSuppressed(playerId)) return {};
  for (int32_t position = 1; position <= kCodeCount; ++position) {
    const auto& officers = CodeOfficers[static_cast<size_t>(position - 1)];
    for (size_t p = 0; p < officers.size(); ++p) {
      if (officers[p] != playerId) continue;
      const int32_t code = CodeAtPosition(position);
      for (const TTitleTable& table : kTitleTables) {
        if (table.code != code) continue;
        const size_t entry = p + (HasFemaleTitles(code) && (look & 0x80) ? kOfficerPositions : 0);
        const char* title = table.entries[entry];
        return title ? title : "";
      }
      return {};
    }
  }
  return {};
}

bool Tqo_FactionManager::IsHeadOfficer(int32_t code, int32_t playerId) const {
  const int position = ProfessionIndex(code);
  return position != 0 && CodeOfficers[static_cast<size_t>(position - 1)][0] == playerId;
}

std::string FactionName(uint16_t sectId) { return FactionManager ? FactionManager->NameOf(sectId) : std::string(); }
