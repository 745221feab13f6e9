#include "battle/model/FighterFilling.h"

#include <algorithm>

#include "battle/model/TVH_Fight.h"
#include "net/Tqo_Commute.h"
#include "session/TControlBarState.h"
#include "world/NameCharRules.h"
#include "world/npcs/NpcTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace fighter_filling {

constexpr size_t kNameBytes = 20;
// NPC table row fields read for a fighter.
constexpr size_t kRowLook1 = 25, kRowLook2 = 27, kRowHp = 29, kRowMaxHp = 37, kRowSize = 54;
constexpr int32_t kHighestKind = 65535;
// The sprite of a fighter stands this far up and left of its cell's point.
constexpr int32_t kSpriteLeft = 81, kSpriteUp = 91;
constexpr uint8_t kArenaWarKind = 14;
constexpr int32_t kArenaMaps[] = {645500, 645600, 819100};
// The program's caption of the arena maps (its string entry 379).
constexpr const char* kArenaCaption = "烟雨楼";

std::string Cut(const std::string& text) { return text.substr(0, std::min(text.size(), kNameBytes)); }
bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

int16_t Row16(const TNpcRecord& r, size_t at) {
  return static_cast<int16_t>(static_cast<uint16_t>(r.Bytes[at] | (r.Bytes[at + 1] << 8)));
}
int32_t Row32(const TNpcRecord& r, size_t at) {
  return static_cast<int32_t>(static_cast<uint32_t>(r.Bytes[at]) | (static_cast<uint32_t>(r.Bytes[at + 1]) << 8) |
                              (static_cast<uint32_t>(r.Bytes[at + 2]) << 16) |
                              (static_cast<uint32_t>(r.Bytes[at + 3]) << 24));
}

}  // namespace fighter_filling

const TNpcRecord* NpcRowRecord(int32_t row) {
  if (!NpcTable || row <= 0 || row > kMaxNpcRows) return nullptr;
  return &NpcTable[row];
}

const uint8_t* NpcRowBytes(int32_t row) {
  static const uint8_t kEmpty[kNpcRecordSize] = {};
  const TNpcRecord* record = row <= NpcCount ? NpcRowRecord(row) : nullptr;
  return record ? record->Bytes : kEmpty;
}

int32_t ManMaxHitPoints(const Tqo_Man* man) {
  if (!man) return 0;
  if (man->IsOwn()) return Role ? Role->MaxQi : 0;
  return man->Player ? static_cast<int32_t>(man->Player->MercenaryMirror.MaxHitPoints) : 0;
}

void FillPlayerFighter(TVH_Fight& fight, int32_t slot, int32_t mapIndex) {
  using namespace fighter_filling;
  Human* h = fight.SideA(slot);
  if (!h) return;
  const Tqo_Man* man = qo_Mans && mapIndex >= 0 ? qo_Mans->ManAt(mapIndex) : nullptr;
  if (!man) {
    h->look1 = h->look2 = 0;
    h->name.clear();
    return;
  }
  h->look1 = man->PlayerBattleLook();
  h->look2 = man->PlayerLook();
  h->name = Cut(man->PlayerName());
  if (Commute && Commute->UseAlternate) h->name = Cut(ShortenName(man->ServerName) + " " + man->PlayerName());
}

int32_t NpcRowOfKind(int32_t kind) {
  if (!fighter_filling::In(kind, 0, fighter_filling::kHighestKind) || !NpcTable) return 0;
  const int32_t row = NpcIndexOf(static_cast<uint16_t>(kind));
  return NpcRowRecord(row) ? row : 0;
}

std::string NpcRowName(int32_t row) {
  const TNpcRecord* r = NpcRowRecord(row);
  return r ? fighter_filling::Cut(r->Name()) : std::string();
}

int32_t NpcRowMaxHitPoints(int32_t row) {
  const TNpcRecord* r = NpcRowRecord(row);
  return r ? fighter_filling::Row32(*r, fighter_filling::kRowMaxHp) : 0;
}

int32_t NpcRowHitPoints(int32_t row) {
  const TNpcRecord* r = NpcRowRecord(row);
  return r ? fighter_filling::Row32(*r, fighter_filling::kRowHp) : 0;
}

bool FillNpcFighter(TVH_Fight& fight, int32_t slot, int32_t kind) {
  using namespace fighter_filling;
  Human* h = fight.SideB(slot);
  const int32_t row = NpcRowOfKind(kind);
  const TNpcRecord* r = NpcRowRecord(row);
  if (!h || !r) return false;
  h->characterId = kind;
  h->npcIndex = row;
  h->look1 = Row16(*r, kRowLook1);
  h->look2 = Row16(*r, kRowLook2);
  h->maxHp = Row32(*r, kRowMaxHp);
  h->npcSizeByte = r->Bytes[kRowSize];
  h->npcSizeUnits = static_cast<uint8_t>(h->npcSizeByte % 10);
  h->sizeCode = static_cast<uint8_t>(h->npcSizeByte / 10);
  fight.SetFootprint(slot);
  return true;
}

void PlaceFighterOnCell(TVH_Fight& fight, Human& h) {
  using namespace fighter_filling;
  const TBattleCell* cell = fight.CellAt(h.cellY, h.cellX);
  if (!cell) return;
  h.drawX = h.screenX = cell->screenX - kSpriteLeft - fight.viewX;
  h.drawY = h.screenY = cell->screenY - kSpriteUp - fight.viewY;
}

int32_t ArenaClassHitPoints(uint8_t c) {
  using fighter_filling::In;
  if (In(c, 1, 12)) return 40000;
  if (In(c, 13, 24)) return 30000;
  if (In(c, 25, 27)) return 20000;
  switch (c) {
    case 28: return 12000;
    case 29: return 15000;
    case 30: return 20000;
    case 31: return 18000;
    case 32: return 21000;
    case 33: return 20000;
    default: break;
  }
  if (In(c, 34, 36)) return 50000;
  return 0;
}

void SetArenaCaption(TVH_Fight& fight) {
  using namespace fighter_filling;
  if (fight.warKind != kArenaWarKind) return;
  if (std::find(std::begin(kArenaMaps), std::end(kArenaMaps), fight.battleMapId) == std::end(kArenaMaps)) return;
  if (!ControlBarState) return;
  // A second fighter list keeps the map's caption saved by the first.
  if (ControlBarState->PlaceName != kArenaCaption) fight.returnText = ControlBarState->PlaceName;
  ControlBarState->PlaceName = kArenaCaption;
}
