// The fighters of a battle: the local player's own fighter and the side-B
// NPCs filled at battle start, the footprint of multi-cell NPCs, the side
// counts and list limit, and the look-ups of the combined list by id.
#include <algorithm>
#include <string>

#include "battle/model/FighterAIParams.h"
#include "battle/model/FighterFilling.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "net/Tqo_Commute.h"
#include "scene/TZil_objArray.h"
#include "session/TControlBarState.h"
#include "world/battle/EventFightRoles.h"
#include "world/NameCharRules.h"
#include "world/npcs/NpcTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace fighter_set_up {

constexpr size_t kNameBytes = 20;
constexpr int32_t kNpcIdBase = 100000000, kNpcIdSlotStep = 100000;
constexpr int32_t kSidesTotal = 250;
constexpr uint8_t kSmallListLimit = 50;

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
std::string Cut(const std::string& text) { return text.substr(0, std::min(text.size(), kNameBytes)); }

// The NPC table row of a kind; nullptr without a table or a row.
const TNpcRecord* RowOf(int32_t row) {
  if (!NpcTable || row <= 0 || row > kMaxNpcRows) return nullptr;
  return &NpcTable[row];
}
int32_t Row32(const TNpcRecord& r, size_t at) {
  return static_cast<int32_t>(static_cast<uint32_t>(r.Bytes[at]) | (static_cast<uint32_t>(r.Bytes[at + 1]) << 8) |
                              (static_cast<uint32_t>(r.Bytes[at + 2]) << 16) |
                              (static_cast<uint32_t>(r.Bytes[at + 3]) << 24));
}
constexpr size_t kRowHp = 29, kRowMaxHp = 37, kRowSize = 54;

int32_t NpcId(int32_t slot, int32_t kind) { return kNpcIdBase + slot * kNpcIdSlotStep + kind; }

bool IsGroupWarKind(uint8_t k) {
  return k == 1 || In(k, 4, 15) || In(k, 17, 27) || k == 29 || k == 31 || k == 32;
}
bool CountsZoneCells(uint8_t k) { return k == 4 || k == 8 || k == 9; }
bool CountsFirstCluster(uint8_t k) {
  switch (k) {
    case 1: case 7: case 10: case 12: case 14: case 17: case 19: case 20: case 21: case 22: case 27: case 29:
      return true;
    default:
      return false;
  }
}
bool FightsAsCampTwo(uint8_t k) {
  switch (k) {
    case 1: case 4: case 8: case 9: case 10: case 12: case 17: case 19: case 20: case 21: case 22: case 23: case 24:
    case 25: case 26: case 27: case 29: case 31:
      return true;
    default:
      return false;
  }
}
bool IsWatchingMode(uint8_t v) { return v == 5 || v == 6 || v == 8; }

void RestartGauge(Human& h) {
  if (h.gaugeTimer) h.gaugeTimer->Restart();
}

}  // namespace fighter_set_up

void TVH_Fight::SetUpLocalFighter() {
  using namespace fighter_set_up;
  Human& own = sideA[0];
  own.inUse = 1;
  RestartGauge(own);
  if (warKind == 19) {
    for (size_t i = 1; i <= 27; ++i) own.status[i] = 0;
    own.characterId = own.fighterId;
    AssignSkillsToButtons();
    return;
  }
  own.characterId = own.fighterId = OwnManId();
  own.name = Role ? Cut(Role->Name()) : std::string();
  own.orgId = Role ? Role->OrgId() : 0;
  if (Commute && Commute->UseAlternate) {
    const Tqo_Man* man = OwnMan();
    own.name = Cut(ShortenName(man ? man->ServerName : std::string()) + " " + own.name);
  }
  if (Role) {
    own.curHp = Role->Qi;
    own.maxHp = Role->MaxQi;
    own.look1 = Role->BattleLook;
    own.look2 = Role->Look;
    own.moneyMark = Role->Money;
    own.energy = Role->InnerForce;
  }
  own.npcSizeByte = 0;
  if (warKind == 15) own.energy = own.curHp = own.maxHp = 1000;
  if (warKind == 13) {
    int32_t hp = 0, power = 0;
    if (EventFightRoles().HitPointsOf(own.classIndex, hp) && EventFightRoles().InnerPowerOf(own.classIndex, power)) {
      own.energy = power;
      own.curHp = own.maxHp = hp;
    }
  }
  if (warKind == 11) {
    own.energy = 1000;
    if (const int32_t hp = ArenaClassHitPoints(own.classIndex); hp != 0) own.curHp = own.maxHp = hp;
  }
  if (viewMode == 6) own.placement = 1;
  for (int i = 1; i <= 27; ++i) own.status[static_cast<size_t>(i)] = Role ? Role->Condition(i) : 0;
  AssignSkillsToButtons();
}

void TVH_Fight::SetUpSideB() {
  using namespace fighter_set_up;
  int32_t j = 0;
  bool overflowLogged = false;
  // Side B has 250 slots; a list that describes more stops at slot 249.
  auto room = [&]() {
    if (j < kSideSlots) return true;
    if (!overflowLogged) {
      WriteErrorLog("battle set-up: more NPCs described than side B's 250 slots; the rest are left out");
      overflowLogged = true;
    }
    return false;
  };
  const int32_t area = areaSizeMinus1;
  if (warKind == 3) {
    for (int32_t r = 0; r <= area; ++r)
      for (int32_t k = 0; k <= area; ++k) {
        const TBattleCell* cell = CellAt(r, k);
        if (!cell || cell->placedKind == 0 || !room()) continue;
        // NPC kinds run to 65535: the cell's 16 bits are unsigned.
        const uint16_t kind = static_cast<uint16_t>(cell->placedKind);
        Human& h = sideB[static_cast<size_t>(j)];
        h.characterId = kind;
        h.fighterId = NpcId(j, kind);
        h.npcIndex = NpcIndexOf(kind);
        h.camp = cell->placedValue;
        NoteCamp(h.camp);
        ++j;
      }
    sideBExpected = static_cast<uint8_t>(j);
  }
  if (warKind == 8 && battleMapId == 990300)
    if (TTerrainCell* t = TerrainAt(27, 34)) t->startZone = 0;
  if (IsGroupWarKind(warKind)) {
    int32_t c = 0;
    if (startLayout == 0 || startLayout == 2) {
      bool stop = false;
      for (int32_t r = 0; r <= area && !stop; ++r)
        for (int32_t k = 0; k <= area && !stop; ++k) {
          if (!In(r, 1, 149) || !In(k, 1, 149)) continue;
          const TTerrainCell* t = TerrainAt(r, k);
          if (!t || !t->inPlay) continue;
          if (CountsZoneCells(warKind)) {
            if (t->startZone == 2) ++c;
          } else if (CountsFirstCluster(warKind)) {
            if (r < area && k < area && t->startZone == 2) {
              c += 1;
              for (int32_t dr = -1; dr <= 1; ++dr)
                for (int32_t dk = -1; dk <= 1; ++dk) {
                  if (dr == 0 && dk == 0) continue;
                  const TTerrainCell* n = TerrainAt(r + dr, k + dk);
                  if (n && n->inPlay) ++c;
                }
              stop = true;
            }
          }
        }
    }
    sideBExpected = static_cast<uint8_t>(std::min<int32_t>(sideBExpected, c));
    for (const TBattleEnemy& entry : npcGroups) {
      if (entry.Kind == 0) continue;
      for (int32_t n = 0; n < entry.HeadCount && room(); ++n) {
        Human& h = sideB[static_cast<size_t>(j)];
        h.fighterId = NpcId(j, entry.Kind);
        h.characterId = entry.Kind;
        h.mapObjectSlot = entry.ObjectIndex;
        h.npcIndex = NpcIndexOf(entry.Kind);
        if (entry.ObjectIndex != 0) {
          h.name = Zil_objArray && entry.ObjectIndex < TZil_objArray::kSlots
                       ? Cut(Zil_objArray->Items[entry.ObjectIndex].ObjName)
                       : std::string();
        } else {
          const TNpcRecord* row = RowOf(h.npcIndex);
          h.name = row ? Cut(row->Name()) : std::string();
        }
        if (!entry.Name.empty()) h.name = Cut(entry.Name);
        ++j;
      }
    }
  }
  const int32_t filled = std::min<int32_t>(sideBExpected, kSideSlots);
  for (int32_t s = 0; s < filled; ++s) {
    Human& h = sideB[static_cast<size_t>(s)];
    if (warKind == 3) {
      h.npcIndex = NpcIndexOf(static_cast<uint16_t>(h.characterId));
      const TNpcRecord* row = RowOf(h.npcIndex);
      h.name = row ? Cut(row->Name()) : std::string();
    }
    if (warKind != 9 && !IsWatchingMode(viewMode)) {
      const TNpcRecord* row = RowOf(h.npcIndex);
      h.inUse = 1;
      h.curHp = row ? Row32(*row, kRowHp) : 0;
      h.maxHp = row ? Row32(*row, kRowMaxHp) : 0;
      h.npcSizeByte = row ? row->Bytes[kRowSize] : 0;
      h.npcSizeUnits = static_cast<uint8_t>(h.npcSizeByte % 10);
      h.sizeCode = static_cast<uint8_t>(h.npcSizeByte / 10);
      RestartGauge(h);
    }
    if ((h.characterId == 60236 || h.characterId == 60237) && ControlBarState)
      for (const auto& owner : ControlBarState->OwnerTable)
        if (owner.OwnerId != 0 && owner.OwnerId == h.ownerId) h.maxHp = owner.Hp;
    if (FightsAsCampTwo(warKind)) {
      h.camp = 2;
      NoteCamp(2);
      InitFighterAI(s);
    }
    h.aiParams = aiBlocks[static_cast<size_t>(s)];
    if (h.inUse && !h.fallen) SetFootprint(s);
  }
}

void TVH_Fight::SetFootprint(int32_t slot) {
  Human* h = SideB(slot);
  if (!h) return;
  if (h->characterId >= 50001 && h->characterId <= 50005) {
    h->footRows = h->footCols = 21;
    h->sizeCode = 4;
    h->npcSizeUnits = 2;
    return;
  }
  switch (h->sizeCode) {
    case 3: h->footRows = 2, h->footCols = 2; break;
    case 4: h->footRows = 1, h->footCols = 1; break;
    case 5: h->footRows = 2, h->footCols = 1; break;
    case 8: h->footRows = 0, h->footCols = 7; break;
    case 9: h->footRows = 0, h->footCols = 2; break;
    default: h->footRows = h->footCols = 0, h->sizeCode = 0; break;
  }
}

int32_t TVH_Fight::RecountFighters() {
  using namespace fighter_set_up;
  auto highest = [](const std::array<Human, kSideSlots>& side) {
    for (int32_t slot = kSideSlots - 1; slot >= 0; --slot)
      if (side[static_cast<size_t>(slot)].inUse) return slot + 1;
    return 0;
  };
  int32_t a = highest(sideA), b = highest(sideB);
  const int32_t s = a + b;
  if (s > kSidesTotal) {
    fighterLimit = kSidesTotal;
  } else if (s > 0) {
    fighterLimit = static_cast<uint8_t>(s);
  } else {
    const bool large = warKind == 5 || warKind == 11 || warKind == 13 || warKind == 15 || warKind == 28 ||
                       (warKind == 12 && In(battleMapId, 9601, 9603));
    fighterLimit = large ? kSidesTotal : kSmallListLimit;
    a = b = fighterLimit;
  }
  countA = static_cast<uint8_t>(std::min(a, kSidesTotal));
  countB = static_cast<uint8_t>(std::min(b, kSidesTotal));
  if (warKind == 29 && VH) {
    int32_t torches = 0;
    for (const Human& h : sideB)
      if (h.inUse && h.curHp > 0) ++torches;
    VH->torchCount = torches;
  }
  return s;
}

int32_t TVH_Fight::FindCharacterInCombinedList(int32_t characterId) const {
  for (int32_t i = 0; i < fighterLimit && i < kCombinedSlots; ++i) {
    const Human& h = combined[static_cast<size_t>(i)];
    if (h.inUse && !h.fallen && h.placement == 0 && h.characterId == characterId) return i;
  }
  return -1;
}

int32_t TVH_Fight::FindInCombinedList(int32_t fighterId) const {
  if (fighterId == 0) return -1;
  for (int32_t i = 0; i < fighterLimit && i < kCombinedSlots; ++i) {
    const Human& h = combined[static_cast<size_t>(i)];
    if (h.inUse && h.fighterId == fighterId) return i;
  }
  return -1;
}
