// The handlers of the ground items and corpses (ops 61, 66, 131, 132, 13,
// 53, 16, 168, 17), of the bag items the server uses up or hands over (ops
// 11, 36, 119, 71), of the corpse looting permission (op 41), of the
// server's passing of time for the own character (op 138 sub-codes 1 and 2:
// the daily wear and the upkeep; op 147: the wear of worn items) and of the
// players' battle values (op 138 sub-code 3). Op 20's spoilage amount is
// read with the server notices (ChatMessages.cpp).
//
// Each handler decodes its whole payload into plain records first, so a
// truncated message raises TProtocolError before anything changes.
#include <string>
#include <vector>

#include "core/TextUtils.h"
#include "handlers/lifeskills/WorkSupplies.h"
#include "handlers/WorldMessages.h"
#include "net/TPayloadReader.h"
#include "net/Tqo_Commute.h"
#include "session/TNoteLog.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/map/Tqo_BodyManager.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

// A position record the server uses as a probe (docs/formats.md): answered
// at once with [06], the received x and y and two fixed values.
constexpr uint16_t kProbeX = 0xFFFF, kProbeY = 0xFFFE;
constexpr uint16_t kProbeReplyA = 0x1234, kProbeReplyB = 0x4321;
constexpr uint8_t kProbeReplyOpcode = 6;

struct TGroundRecord {
  int32_t Owner = 0;
  uint16_t ItemId = 0;
  int16_t Extra = 0;
  uint8_t Key = 0;
  uint16_t X = 0, Y = 0;
};

TGroundRecord ReadGround(TPayloadReader& r, bool owned) {
  TGroundRecord g;
  if (owned) g.Owner = r.ReadInt32();
  g.ItemId = r.ReadWord();
  g.Extra = static_cast<int16_t>(r.ReadWord());
  g.Key = r.ReadByte();
  g.X = r.ReadWord();
  g.Y = r.ReadWord();
  return g;
}

std::vector<TGroundRecord> ReadGroundRecords(const std::string& payload, bool owned) {
  TPayloadReader r(payload);
  std::vector<TGroundRecord> records;
  while (r.Position() < payload.size()) records.push_back(ReadGround(r, owned));
  return records;
}

// Corpse record: owner id (4), item id (2), extra (2), x (2), y (2).
std::vector<TGroundRecord> ReadCorpseRecords(const std::string& payload) {
  TPayloadReader r(payload);
  std::vector<TGroundRecord> records;
  while (r.Position() < payload.size()) {
    TGroundRecord g;
    g.Owner = r.ReadInt32();
    g.ItemId = r.ReadWord();
    g.Extra = static_cast<int16_t>(r.ReadWord());
    g.X = r.ReadWord();
    g.Y = r.ReadWord();
    records.push_back(g);
  }
  return records;
}

void Word(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

void AddCorpses(const std::vector<TGroundRecord>& records) {
  if (!BodyManager) return;
  for (const TGroundRecord& g : records)
    if (g.ItemId != 0) BodyManager->AddBody(g.Owner, static_cast<int16_t>(g.ItemId), g.Extra, g.X, g.Y);
}

bool GroundMessagesIsOwn(int32_t id) { return Role && id == Role->RoleId; }

// A held bonus item that entered or left the bags changes the advanced
// equipment totals.
void RecomputeHeldBonus(uint16_t itemId) {
  if (mek_HighLevelSkill && Tmek_HighLevelSkill::IsHeldBonusItem(itemId)) mek_HighLevelSkill->RecomputeBonuses();
}

// Bag record: item id (2), extra (2), key (1).
struct TBagRecord {
  uint16_t ItemId = 0;
  int16_t Extra = 0;
  uint8_t Key = 0;
  uint8_t Count = 1;
};

TBagRecord BagRecordAt(const TPayloadReader& r, size_t at) {
  return {r.Word(at), static_cast<int16_t>(r.Word(at + 2)), r.Byte(at + 4), 1};
}

uint8_t ItemKindOf(uint16_t id) {
  const TItemRecord* record = FindItemRecord(id);
  return record ? record->Kind() : 0;
}

// Puts `count` units into the bags; false once the bags are full (the rest
// is not tried).
bool AddUnits(const TBagRecord& b, int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    if (!Role->AddItem(b.ItemId, b.Extra, Tqo_Role::kNormal, b.Key)) return false;
  return true;
}

}  // namespace

void OnGroundItemList(const std::string& payload) {
  const std::vector<TGroundRecord> records = ReadGroundRecords(payload, false);
  if (GdItemManager) GdItemManager->ClearForNewList();
  for (const TGroundRecord& g : records) {
    if (g.X == kProbeX && g.Y == kProbeY) {
      std::string reply(1, static_cast<char>(kProbeReplyOpcode));
      Word(reply, g.X);
      Word(reply, g.Y);
      Word(reply, kProbeReplyA);
      Word(reply, kProbeReplyB);
      if (Commute) Commute->Send(reply);
      continue;
    }
    if (g.ItemId != 0 && GdItemManager) GdItemManager->AddItem(g.ItemId, g.Extra, g.X, g.Y, g.Key);
  }
}

void OnCorpseList(const std::string& payload) {
  const std::vector<TGroundRecord> records = ReadCorpseRecords(payload);
  if (BodyManager) BodyManager->Clear();
  AddCorpses(records);
}

void OnCorpsesAdded(const std::string& payload) { AddCorpses(ReadCorpseRecords(payload)); }

void OnCorpsePickupRefused(const std::string& payload) {
  TPayloadReader r(payload);
  const int16_t itemId = static_cast<int16_t>(r.ReadWord());
  const int16_t extra = static_cast<int16_t>(r.ReadWord());
  if (BodyManager) BodyManager->PickUpRefused(itemId, extra);
}

void OnItemsDropped(const std::string& payload) {
  for (const TGroundRecord& g : ReadGroundRecords(payload, true)) {
    if (g.ItemId == 0) continue;
    if (g.Extra == 1) {
      if (BodyManager) BodyManager->AddBody(g.Owner, static_cast<int16_t>(g.ItemId), g.Extra, g.X, g.Y);
      continue;
    }
    if (GdItemManager) GdItemManager->AddDropped(g.Owner, g.ItemId, g.Extra, g.X, g.Y, g.Key);
    if (!GroundMessagesIsOwn(g.Owner)) continue;
    Role->ChangeBagItemKind19(g.ItemId, g.Extra, true, g.Key);
    RecomputeHeldBonus(g.ItemId);
  }
}

void OnGroundItemsGone(const std::string& payload) {
  for (const TGroundRecord& g : ReadGroundRecords(payload, false)) {
    if (g.ItemId == 0) continue;
    if (g.Extra & 1) {
      if (BodyManager) BodyManager->RemoveFromGround(static_cast<int16_t>(g.ItemId), g.Extra, g.X, g.Y);
    } else if (GdItemManager) {
      GdItemManager->RemoveFromGround(g.ItemId, g.Extra, g.X, g.Y, g.Key);
    }
  }
}

void OnPickupConfirmed(const std::string& payload) {
  TPayloadReader r(payload);
  const TGroundRecord g = ReadGround(r, false);
  if (GdItemManager) GdItemManager->RemovePickedUp(g.ItemId, g.Extra, g.X, g.Y, g.Key);
  if (!Role) return;
  Role->ChangeBagItemKind3(g.ItemId, g.Extra, true, g.Key);
  RecomputeHeldBonus(g.ItemId);
}

void OnPickupRefused(const std::string& payload) {
  TPayloadReader r(payload);
  const TGroundRecord g = ReadGround(r, false);
  if (GdItemManager) GdItemManager->CancelPickUp(g.ItemId, g.Extra, g.X, g.Y, g.Key);
  if (Role) Role->RemovePickedItem(g.ItemId, g.Extra, g.Key);
}

void OnGroundItemTaken(const std::string& payload) {
  TPayloadReader r(payload);
  const TGroundRecord g = ReadGround(r, true);
  if (g.Extra == 1) {
    if (BodyManager) BodyManager->RemoveTaken(static_cast<int16_t>(g.ItemId), g.Extra, g.X, g.Y);
  } else if (GdItemManager) {
    GdItemManager->RemoveTaken(g.ItemId, g.Extra, g.X, g.Y, g.Key);
  }
}

void OnPlayerValues(const std::string& payload) {
  constexpr uint8_t kDailyWear = 1, kUpkeep = 2, kBattleValues = 3;
  TPayloadReader r(payload);
  const uint8_t sub = r.ReadByte();
  if (sub == kBattleValues) {
    // Whole records of a player id and its battle value; known players only.
    for (size_t at = 1; at + 8 <= payload.size(); at += 8) {
      const int32_t id = r.Int32(at);
      const uint32_t value = static_cast<uint32_t>(r.Int32(at + 4));
      if (Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr) player->BattleValue = value;
    }
    return;
  }
  if (!Role) return;
  if (sub == kDailyWear) Role->DailyWear();
  else if (sub == kUpkeep) Role->UpkeepTick();
}

void OnEquipWear(const std::string& payload) {
  // Entries of item id (2), extra (2), old key (1), new key (1).
  struct TWear {
    uint16_t ItemId;
    int16_t Extra;
    uint8_t OldKey, NewKey;
  };
  TPayloadReader r(payload);
  std::vector<TWear> entries;
  while (r.Position() < payload.size()) {
    TWear w{};
    w.ItemId = r.ReadWord();
    w.Extra = static_cast<int16_t>(r.ReadWord());
    w.OldKey = r.ReadByte();
    w.NewKey = r.ReadByte();
    entries.push_back(w);
  }
  if (!Role) return;
  for (const TWear& w : entries) Role->ApplyWear(w.ItemId, w.Extra, w.NewKey, w.OldKey);
}

// Item id (2), extra (2), key (1), count n (1).
void OnItemUsed(const std::string& payload) {
  constexpr uint8_t kAddedWhenNone = 18, kTimedMarkKind = 27;
  constexpr uint16_t kWorkConsumable = 28007;
  constexpr uint16_t kWorkTools[] = {45001, 45007, 45010, 45401, 45403, 45421, 45423};
  const TPayloadReader r(payload);
  const TBagRecord b = BagRecordAt(r, 0);
  const uint8_t n = r.Byte(5);
  if (!Role) return;
  const uint8_t kind = ItemKindOf(b.ItemId);
  if (kind == kAddedWhenNone && n == 0) Role->AddItem(b.ItemId, b.Extra, Tqo_Role::kNormal, b.Key);
  for (uint8_t i = 0; i < n; ++i)
    if (!Role->RemoveItem(b.ItemId, b.Extra, Tqo_Role::kInUse, b.Key))
      Role->RemoveItem(b.ItemId, b.Extra, Tqo_Role::kNormal, b.Key);
  Tqo_Man* own = OwnMan();
  if (kind == kTimedMarkKind && own) own->StartTrainingByItem(b.ItemId);
  // The advanced automatic work keeps its supplies while it runs.
  const uint8_t state = own ? own->StatusByte : 0;
  if (state < 3 || state > 5 || !mek_HighLevelSkill || !mek_HighLevelSkill->AutoOn) return;
  if (b.ItemId == kWorkConsumable && !WorkConsumableOnShortcut()) CheckWorkConsumable();
  for (uint16_t tool : kWorkTools)
    if (b.ItemId == tool) CheckWorkTool(state);
}

// 9 bytes the client does not read, then bag records.
void OnItemsGranted(const std::string& payload) {
  constexpr size_t kSkipped = 9, kRecord = 5;
  const TPayloadReader r(payload);
  std::vector<TBagRecord> records;
  r.ForEachRecord(kSkipped, kRecord, [&](const TPayloadReader& rec) { records.push_back(BagRecordAt(rec, 0)); });
  if (!Role) return;
  for (const TBagRecord& b : records)
    if (!AddUnits(b, 1)) return;
}

// Records of a bag record and a count (1).
void OnItemsReceived(const std::string& payload) {
  constexpr uint16_t kWarningLetter = 58119;
  const TPayloadReader r(payload);
  std::vector<TBagRecord> records;
  r.ForEachRecord(0, 6, [&](const TPayloadReader& rec) {
    TBagRecord b = BagRecordAt(rec, 0);
    b.Count = rec.Byte(5);
    records.push_back(b);
  });
  if (!Role) return;
  for (const TBagRecord& b : records) {
    if (!AddUnits(b, b.Count)) return;
    if (b.ItemId == kWarningLetter) Notice("你的师父寄警告函给你  ");
  }
}

// One bag record.
void OnWorkItem(const std::string& payload) {
  const TPayloadReader r(payload);
  const TBagRecord b = BagRecordAt(r, 0);
  if (!Role || !AddUnits(b, 1)) return;
  Notice("获得打工物品" + ItemNameOf(b.ItemId));
}

// Player id (4), kind (1): 1 granted, 2 withdrawn.
void OnLootPermission(const std::string& payload) {
  const TPayloadReader r(payload);
  const int32_t id = r.Int32(0);
  const uint8_t kind = r.Byte(4);
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr;
  if (!player) return;
  if (kind == 1) Notice(PlayerName(*player) + "授权你捡取他尸体上的物品");
  else if (kind == 2) Notice(PlayerName(*player) + "取消授权你捡取他尸体上的物品");
}
