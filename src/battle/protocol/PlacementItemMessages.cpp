#include "battle/protocol/PlacementItemMessages.h"

#include "battle/model/BattleFighters.h"
#include "battle/model/FighterFilling.h"
#include "battle/model/BattleZones.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessageTable.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_ManManager.h"

namespace placement_item_messages {

constexpr int32_t kHighestCell = 250;
constexpr uint8_t kHighestFacing = 7;
constexpr uint8_t kCellPresenceAlways = 1, kSideAShape = 0;
constexpr uint8_t kViewWarKind = 20;
constexpr int32_t kFollowX = 3508, kFollowY = 92, kOwnViewX = -1400;
constexpr size_t kPlacementBytes = 7, kFacingRecord = 5, kItemRecord = 4, kTakenBytes = 6;
constexpr size_t kItemNoticeBytes = 68, kTakerNameBytes = 20;

bool OnGrid(uint8_t row, uint8_t col) { return row <= kHighestCell && col <= kHighestCell; }

// A fighter the message names: an NPC id past slot 249 is malformed.
TFighterRef Named(TVH_Fight& fight, int32_t id, TSideAScan scan, const char* message) {
  const TFighterRef ref = FindFighterById(fight, id, scan);
  if (ref.slotOutside) throw TProtocolError(std::string(message) + ": the id names a side-B slot above 249");
  return ref;
}

// Moves a fighter off its old cell onto (row, col) with its sprite on the
// cell; `shape` is its presence size.
void PutOnCell(TVH_Fight& fight, Human& h, uint8_t row, uint8_t col, uint8_t facing, uint8_t shape) {
  fight.RemoveCellPresence(kCellPresenceAlways, h.cellY, h.cellX, h.camp, shape);
  h.cellY = row;
  h.cellX = col;
  h.facing = facing;
  PlaceFighterOnCell(fight, h);
  if (!h.fallen) fight.AddCellPresence(kCellPresenceAlways, row, col, h.camp, shape);
}

// Whether the item table's index of an item lies within the table.
bool InItemTable(uint16_t item) { return ItemIndexOf(item) <= kMaxItemRecords; }

std::string ItemName(uint16_t item) { return InItemTable(item) ? ItemNameOf(item) : std::string(); }

bool IsSiegeWarKind(uint8_t warKind) { return warKind == 11 || warKind == 13; }

void Notice(const std::string& text) {
  if (NoteLog) NoteLog->AddSystemMessage(text, 0);
}

}  // namespace placement_item_messages

void RegisterPlacementItemMessages(TBattleMessageTable& table) {
  table.Add(227, OnPlacement, "Placement");
  table.Add(228, OnItemsOnCells, "ItemsOnCells");
  table.Add(231, OnFacing, "Facing");
  table.Add(232, OnItemTaken, "ItemTaken");
}

void OnPlacement(TVH_Fight& fight, const std::string& payload) {
  namespace m = placement_item_messages;
  const TPayloadReader p(payload);
  if (!p.Has(0, m::kPlacementBytes)) throw TProtocolError("placement: the message is cut");
  const int32_t id = p.Int32(0);
  const uint8_t row = p.Byte(4), col = p.Byte(5), facing = p.Byte(6);
  if (!m::OnGrid(row, col)) throw TProtocolError("placement: the cell lies off the grid");
  if (facing > m::kHighestFacing) throw TProtocolError("placement: the facing is not one of 0..7");
  const TFighterRef ref = m::Named(fight, id, TSideAScan::FighterLimit, "placement");
  if (ref.fighter && ref.side == 1) {
    Human& h = *ref.fighter;
    h.placement = 0;
    m::PutOnCell(fight, h, row, col, facing, m::kSideAShape);
    if (fight.warKind == m::kViewWarKind && h.fighterId == OwnManId()) {
      // Kept for the view scrolling that follows this pair.
      fight.viewFollowX = m::kFollowX;
      fight.viewFollowY = m::kFollowY;
      fight.viewX = m::kOwnViewX;
    }
  } else if (ref.fighter && ref.side == 2) {
    Human& h = *ref.fighter;
    m::PutOnCell(fight, h, row, col, facing, h.sizeCode);
    h.inUse = 1;
  }
  fight.sideAMoved = fight.endJudgeDue = fight.rangeFlagsStale = 1;
}

void OnFacing(TVH_Fight& fight, const std::string& payload) {
  namespace m = placement_item_messages;
  const TPayloadReader p(payload);
  const char* fault = nullptr;
  p.ForEachRecord(0, m::kFacingRecord, [&](const TPayloadReader& r) {
    if (fault) return;
    const int32_t id = r.Int32(0);
    const uint8_t facing = r.Byte(4);
    const TFighterRef ref = FindFighterById(fight, id, TSideAScan::FighterLimit);
    if (ref.slotOutside) fault = "facing: an id names a side-B slot above 249; the rest was dropped";
    else if (facing > m::kHighestFacing) fault = "facing: a facing is not one of 0..7; the rest was dropped";
    else if (ref.fighter) ref.fighter->facing = facing;
  });
  if (fault) throw TProtocolError(fault);
}

void OnItemsOnCells(TVH_Fight& fight, const std::string& payload) {
  namespace m = placement_item_messages;
  const TPayloadReader p(payload);
  const char* fault = nullptr;
  p.ForEachRecord(0, m::kItemRecord, [&](const TPayloadReader& r) {
    if (fault) return;
    const uint8_t row = r.Byte(0), col = r.Byte(1);
    const uint16_t item = r.Word(2);
    if (!m::OnGrid(row, col)) {
      fault = "items on cells: a cell lies off the grid; the rest was dropped";
      return;
    }
    if (!m::InItemTable(item)) {
      fault = "items on cells: an item's record lies past the table; the rest was dropped";
      return;
    }
    TBattleCell* cell = fight.CellAt(row, col);
    if (!cell) return;
    cell->itemId = item;
    cell->itemTag = ItemRecord(item).MaxDurability();
    NoteSpecialCellEntered(row, col);
  });
  fight.cellOverlayShown = 1;
  if (fault) throw TProtocolError(fault);
}

void OnItemTaken(TVH_Fight& fight, const std::string& payload) {
  namespace m = placement_item_messages;
  const TPayloadReader p(payload);
  if (!p.Has(0, m::kTakenBytes)) throw TProtocolError("item taken: the message is cut");
  const int32_t id = p.Int32(0);
  const uint8_t row = p.Byte(4), col = p.Byte(5);
  if (!m::OnGrid(row, col)) throw TProtocolError("item taken: the cell lies off the grid");
  // Only players take items; an NPC id is never found here.
  if (id >= kFirstNpcFighterId) return;
  const TFighterRef ref = FindFighterById(fight, id, TSideAScan::CountA);
  if (!ref.fighter) return;
  TBattleCell* cell = fight.CellAt(row, col);
  if (!cell) return;
  const uint16_t item = cell->itemId;
  if (!m::IsSiegeWarKind(fight.warKind)) {
    if (id == fight.sideA[0].fighterId) m::Notice(ItemTakenNotice(m::ItemName(item)));
  } else if (IsTallyItem(item)) {
    m::Notice(GuardianTakenNotice(ref.fighter->name));
  } else {
    m::Notice(ItemTakenNotice(m::ItemName(item)));
  }
  NoteSpecialCellLeft(row, col);
  cell->itemId = 0;
  cell->itemWord = 0;
}

std::string ItemTakenNotice(const std::string& itemName) {
  return CutTextAt("捡到" + itemName, placement_item_messages::kItemNoticeBytes);
}

std::string GuardianTakenNotice(const std::string& takerName) {
  return CutTextAt(takerName, placement_item_messages::kTakerNameBytes) + " 捡到 守护神";
}
