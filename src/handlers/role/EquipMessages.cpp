// The handlers of the equipment messages (ops 23 and 24), the item
// take-back of a failed job (op 107) and the sect-kit removal of op 190's
// sub-code 2. Each decodes its whole payload into plain records first, so a
// truncated message raises TProtocolError before anything changes.
#include <string>
#include <vector>

#include "handlers/role/RoleMessages.h"
#include "handlers/WorldMessages.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "windows/commands/CompanionWindows.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint8_t kSpecialRecordPlace = 255;

struct TPieceRecord {
  uint8_t Place;
  uint16_t ItemId;
  uint16_t Extra;
  uint8_t Key;
};

// The notice of a failed job's item, "" for an item of no job.
const char* JobFailedNotice(uint16_t id) {
  struct TRange {
    uint16_t low, high;
    const char* text;
  };
  static constexpr TRange kRanges[] = {
      {47001, 47036, "代送镖局包裹失败！"}, {47091, 47114, "代送镖局包裹失败！"}, {47163, 47163, "代送镖局包裹失败！"},
      {47037, 47072, "保镖失败！"},         {47085, 47090, "保镖失败！"},         {47115, 47138, "保镖失败！"},
      {47147, 47161, "保镖失败！"},         {47073, 47084, "代送驿站信件失败！"}, {47139, 47146, "代送驿站信件失败！"},
      {47162, 47162, "代送驿站信件失败！"}, {51019, 51054, "保护雇主失败！"},     {51204, 51209, "保护雇主失败！"},
      {51283, 51320, "保护雇主失败！"},     {51501, 51501, "保护雇主失败！"}};
  for (const TRange& r : kRanges)
    if (id >= r.low && id <= r.high) return r.text;
  return "";
}

bool IsAttributeWeaponId(uint16_t id) {
  struct {
    uint16_t low, high;
  } constexpr kRanges[] = {{11180, 11184}, {12181, 12185}, {13105, 13109},
                           {14095, 14099}, {15119, 15123}, {18120, 18124}};
  for (auto r : kRanges)
    if (id >= r.low && id <= r.high) return true;
  return false;
}

bool EquipMessagesIsOwn(int32_t id) { return Role && id == Role->RoleId; }

}  // namespace

void OnEquipPieces(const std::string& payload) {
  TPayloadReader r(payload);
  const int32_t id = r.ReadInt32();
  std::vector<TPieceRecord> records;
  while (r.Position() < payload.size()) {
    TPieceRecord rec{};
    rec.Place = r.ReadByte();
    rec.ItemId = r.ReadWord();
    rec.Extra = r.ReadWord();
    rec.Key = r.ReadByte();
    records.push_back(rec);
  }
  Tqo_Man* man = ManOfId(id);
  if (!EquipMessagesIsOwn(id)) {
    if (man)
      for (const TPieceRecord& rec : records)
        if (rec.Place != kSpecialRecordPlace)
          man->SetCharacterPiece(rec.Place, static_cast<int16_t>(rec.ItemId), static_cast<int16_t>(rec.Extra), rec.Key);
    return;
  }
  for (const TPieceRecord& rec : records) {
    const int16_t extra = static_cast<int16_t>(rec.Extra);
    if (rec.Place == kSpecialRecordPlace) {
      Role->RemoveEquipRecord(rec.ItemId, extra, rec.Key);
      continue;
    }
    if (Tqo_Role::IsSectEquipment(rec.ItemId)) Role->PutOnSectItem(rec.ItemId, extra, rec.Key, rec.Place);
    else Role->ConfirmEquip(rec.Place, rec.ItemId, rec.Key, extra);
    if (man) man->SetCharacterPiece(rec.Place, static_cast<int16_t>(rec.ItemId), extra, rec.Key);
    if (IsAttributeWeaponId(rec.ItemId)) Role->ShowAttributeWeaponInfo();
  }
}

void OnEquipPiecesCleared(const std::string& payload) {
  TPayloadReader r(payload);
  const int32_t id = r.ReadInt32();
  const std::string kinds = r.ReadRest();
  Tqo_Man* man = ManOfId(id);
  for (const char c : kinds) {
    const uint8_t kind = static_cast<uint8_t>(c);
    if (EquipMessagesIsOwn(id)) {
      if (kind < 10) {
        Role->ConfirmUnequip(kind);
        if (man) man->ClearCharacterPiece(kind);
      } else {
        Role->ServerUnequip(kind);
      }
      continue;
    }
    if (!man) continue;
    if (kind == 10) man->ClearCharacterPieces();
    else if (kind > 10 && kind <= 20) man->ClearCharacterPiece(static_cast<uint8_t>(kind - 10));
    else if (kind > 20) man->ClearCharacterPiece(static_cast<uint8_t>(kind - 20));
  }
}

void OnJobFailed(const std::string& payload) {
  struct TTakeBack {
    uint16_t ItemId;
    int16_t Extra;
    uint8_t Key;
    uint8_t Count;
  };
  TPayloadReader r(payload);
  std::vector<TTakeBack> records;
  while (r.Position() < payload.size()) {
    TTakeBack t{};
    t.ItemId = r.ReadWord();
    t.Extra = static_cast<int16_t>(r.ReadWord());
    t.Key = r.ReadByte();
    t.Count = r.ReadByte();
    records.push_back(t);
  }
  if (!Role) return;
  for (const TTakeBack& t : records)
    for (int32_t n = 0; n < t.Count; ++n) {
      if (Role->RemoveItem(t.ItemId, t.Extra, Tqo_Role::kNormal, t.Key)) continue;
      if (Role->RemoveItem(t.ItemId, t.Extra, Tqo_Role::kOnShortcut, t.Key)) continue;
      if (Role->RemoveItem(t.ItemId, t.Extra, Tqo_Role::kTakenOff, t.Key)) continue;
      Role->UnequipSpecial(t.ItemId, t.Extra, t.Key);
    }
  // The notice of each record's job, shown whether or not its item was found.
  if (NoteLog)
    for (const TTakeBack& t : records)
      if (const char* text = JobFailedNotice(t.ItemId); *text) NoteLog->AddSystemMessage(text, 2);
  // The pet status window lists the foods left in the bag.
  if (PetForm) PetForm->Refresh();
}

void OnSectKitRemoved(const std::string& /*payload*/) {
  if (!Role) return;
  struct {
    uint16_t low, high;
  } constexpr kKitItems[] = {{58184, 58194}, {57901, 57950}, {33550, 33552}, {33620, 33622}, {33727, 33728}};
  for (auto range : kKitItems)
    for (uint32_t id = range.low; id <= range.high; ++id) {
      const uint16_t item = static_cast<uint16_t>(id);
      Role->RemoveItemsInState(item, Tqo_Role::kNormal, Role->SlotCountOfItem(item));
    }
  constexpr uint8_t kPlaces = 211;  // bags 1, 2, the shortcuts and the places
  constexpr uint8_t kSectKitGroup = 3;
  Role->RemoveItemsOfGroup(kPlaces, kSectKitGroup, 1);
}
