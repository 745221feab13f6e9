// The battle header the scene fills when the server starts a battle: the
// battle of a war effect of the event pack (PrepareWarBattle) and every
// other battle (PrepareServerBattle), with the headquarters, race and bomb
// zones; and the end of a battle (EndBattle).
#include <algorithm>
#include <string>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TZil_Effect.h"
#include "scene/TZil_EventPack.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "scene/TZil_objArray.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "world/npcs/NpcTable.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kBattleSetupEventState = 5;
constexpr uint32_t kNewcomerExperience = 500;
constexpr int32_t kLayoutEntries = 3000;
constexpr size_t kEnemyNameBytes = 20;

bool BattleSetupInRange(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }
bool NoLocalEnemyList(uint8_t type) { return type == 5 || type == 6 || type == 8; }

// A war-effect value that does not fit its field is not valid data: it is
// clamped into the field and logged.
int32_t Fit(int32_t value, int32_t high, const char* what) {
  if (value >= 0 && value <= high) return value;
  const int32_t fitted = std::clamp(value, 0, high);
  WriteErrorLog(std::string("battle set-up: ") + what + " " + std::to_string(value) + " does not fit; took " +
                std::to_string(fitted));
  return fitted;
}
uint8_t FitByte(int32_t value, const char* what) { return static_cast<uint8_t>(Fit(value, 255, what)); }
uint16_t FitWord(int32_t value, const char* what) { return static_cast<uint16_t>(Fit(value, 65535, what)); }

void ApplySettings(TBattleSideRecord& side, const std::vector<TWarTagged>& settings) {
  for (const TWarTagged& e : settings) {
    if (e.Tag == 1) side.First = static_cast<uint16_t>(e.Value16);
    else if (e.Tag == 2) side.Second = FitWord(e.A, "setting");
  }
}

void ApplyOptions(TBattleSideRecord& side, const std::vector<TWarTagged>& options) {
  for (const TWarTagged& e : options) {
    switch (e.Tag) {
      case 1: side.First = static_cast<uint16_t>(e.Value16); break;
      case 2: side.OptionByte = FitByte(e.A, "option byte"); break;
      case 3: side.OptionWord = FitWord(e.A, "option word"); break;
      case 4:
        side.PairA = FitByte(e.B, "option pair");
        side.PairB = FitByte(e.C, "option pair");
        break;
      case 5:
        side.LinkWord = static_cast<uint16_t>(e.Value16);
        side.LinkValue = e.A;
        break;
      default: break;
    }
  }
}

bool InWalkingGroupWithMembers(const Tqo_Man& own) { return own.Group && own.Group->Count > 0; }

// The war effect's enemies; a newcomer walking alone meets only the first.
void BuildWarEnemies(TVH_Fight& fight, const TZil_War& war) {
  const Tqo_Man* own = OwnMan();
  const bool newcomer =
      Role && Role->TotalCombatExp() <= kNewcomerExperience && !(own && InWalkingGroupWithMembers(*own));
  size_t count = newcomer ? std::min<size_t>(war.Enemies.size(), 1) : war.Enemies.size();
  if (count > TVH_Fight::kEnemyCapacity) {
    WriteErrorLog("battle set-up: " + std::to_string(count) + " enemies; the list holds " +
                  std::to_string(TVH_Fight::kEnemyCapacity));
    count = TVH_Fight::kEnemyCapacity;
  }
  fight.npcGroups.clear();
  int32_t total = 0;
  for (size_t i = 0; i < count; ++i) {
    const TWarEnemy& e = war.Enemies[i];
    TBattleEnemy entry;
    entry.Kind = e.Id;
    entry.Name = e.Name.substr(0, kEnemyNameBytes);
    entry.Byte = e.Bytes[0];
    entry.HeadCount = e.Bytes[1];
    total += e.Bytes[1];
    fight.npcGroups.push_back(entry);
  }
  fight.sideBExpected = newcomer ? 1 : FitByte(total, "enemy total");
}

void SendEventState(bool set) {
  if (!MsgSender) return;
  if (set) MsgSender->SendStateSet(kBattleSetupEventState);
  else MsgSender->SendStateClear(kBattleSetupEventState);
}

// The race or bomb layout: up to 3,000 entries of kind, column, row and an
// unused byte; a short file gives the whole entries it holds. The entries
// replace the items of the zone's slot; the store holds 1,500 of them, the
// rest are left out (logged).
void PlaceLayout(const std::string& name) {
  if (!Zil_KBuildingNPC) return;
  std::string bytes;
  if (!platform::ReadWholeFile(DataPath(name), bytes)) return;
  Zil_KBuildingNPC->ClearAll();
  const size_t entries = std::min<size_t>(bytes.size() / 4, kLayoutEntries);
  size_t left = 0;
  for (size_t i = 0; i < entries; ++i) {
    const uint8_t kind = static_cast<uint8_t>(bytes[i * 4]);
    if (kind == 0) continue;
    const uint8_t column = static_cast<uint8_t>(bytes[i * 4 + 1]), row = static_cast<uint8_t>(bytes[i * 4 + 2]);
    if (!Zil_KBuildingNPC->PlaceItem(kind, row, column)) ++left;
  }
  if (left != 0) WriteErrorLog("battle set-up: " + std::to_string(left) + " items of " + name + " not placed");
}

// The battle's zone of a battle map: the zone loaded as the war shows it
// (its scene, span and zone slot, copied into the shown list), with a race
// or bomb layout (`layout` not empty) placed in it.
void BuildBattleZone(int32_t map, const std::string& layout) {
  if (!Zil_KDraw) return;
  Zil_KDraw->LoadZone(map);
  if (layout.empty()) return;
  PlaceLayout(layout);
  Zil_KDraw->RebuildWalkMask();
}

// The header fields every battle start writes, and both side records
// cleared but for the side number, the presence and the last byte.
void WriteHeader(TVH_Fight& fight, int32_t fightId, uint8_t flag, uint8_t option, uint8_t role, uint16_t effectIndex,
                 uint8_t type, uint8_t kind, int32_t battleMap, uint8_t sideByte) {
  fight.isThinker = flag;
  fight.BattleOption = option;
  fight.startLayout = role;
  fight.BattleEffectIndex = effectIndex;
  fight.viewMode = type;
  fight.battleValue = fightId;
  fight.warKind = kind;
  fight.battleMapId = battleMap;
  fight.limits[0] = TBattleSideRecord{};
  fight.limits[0].Present = 1;
  fight.limits[0].Last = sideByte;
  fight.limits[1] = TBattleSideRecord{};
  fight.limits[1].Side = 1;
}

// The cells the server sent ahead of the battle; a cell outside the grid is
// dropped with a log line.
void WritePendingCells(TVH_Fight& fight) {
  if (!Session) return;
  for (size_t i = 0; i < Session->PendingBattleCells.size(); ++i) {
    const TPendingBattleCell& c = Session->PendingBattleCells[i];
    if (c.Value == 0) continue;
    if (!BattleSetupInRange(c.Row, 0, TVH_Fight::kGridSide - 1) || !BattleSetupInRange(c.Column, 0, TVH_Fight::kGridSide - 1)) {
      WriteErrorLog("battle set-up: pending cell " + std::to_string(i + 1) + " at row " + std::to_string(c.Row) +
                    ", column " + std::to_string(c.Column) + " lies outside the grid");
      continue;
    }
    fight.Grid[static_cast<size_t>(c.Row)][static_cast<size_t>(c.Column)] = c.Value;
    if (i >= 1) fight.GridChanged = 1;
  }
}

int32_t RaceZoneMap(int32_t battleMap) {
  switch (battleMap) {
    case 999901: case 999911: return 9601;
    case 999902: case 999912: return 9602;
    case 999903: case 999913: return 9603;
    case 999914: return 9604;
    case 999915: return 9605;
    default: return battleMap;
  }
}

}  // namespace

void Tqo_SceneCtrl::PrepareWarBattle(int32_t fightId, int32_t index, int32_t value, uint8_t option, uint8_t flag,
                                     int32_t battleMap, uint8_t kind, uint8_t sideByte, uint8_t type, uint8_t role) {
  TVH_Fight* fight = VH_Fight;
  if (!fight) return;
  TZil_War war;
  if (Zil_Event && TZil_EffectTable::ValidId(index)) {
    war = Zil_Event->EffectTable.Items[static_cast<size_t>(index)].War;
  } else {
    WriteErrorLog("battle set-up: war effect " + std::to_string(index) + " lies outside the effect table");
    war.Clear();
  }
  WriteHeader(*fight, fightId, flag != 0 ? 1 : 0, option, role,
              static_cast<uint16_t>(TZil_EffectTable::ValidId(index) ? index : 0), type, kind, battleMap, sideByte);
  ApplySettings(fight->limits[0], war.WarSettings);
  ApplyOptions(fight->limits[1], war.WarOptions);

  if (kind == 1 || kind == 4 || kind == 8 || kind == 12) {
    fight->BattleWarByte = war.WarByte12;
    fight->BattleWarValue = war.HasWarValue == 1 ? FitByte(war.WarValue, "war value") : 0;
  }
  if (role == 0 || role == 2) BuildWarEnemies(*fight, war);
  fight->battleSeed = value;

  TZil_EventPack* pack = Zil_Event;
  if (!pack) return;
  if (!NoLocalEnemyList(type)) {
    pack->PendingSuccessEvent = war.SuccessEvent;
    pack->PendingFailureEvent = war.FailureEvent;
  } else if (!BattleSetupInRange(battleMap, 5601, 5708)) {
    pack->PendingSuccessEvent = pack->PendingFailureEvent = -1;
    pack->FWaitResult = 0;
  } else if ((pack->PendingSuccessEvent == -1 && pack->PendingFailureEvent == -1) || type == 6) {
    pack->FWaitResult = 0;
    SendEventState(false);
    return;
  } else {
    pack->PendingSuccessEvent = war.SuccessEvent;
    pack->PendingFailureEvent = war.FailureEvent;
    pack->FWaitResult = 1;
    SendEventState(true);
  }
  const Tqo_Man* own = OwnMan();
  if (own && own->Group && !own->GroupLeader) {
    pack->FWaitResult = 0;
    return;
  }
  const bool result = pack->PendingSuccessEvent != -1 || pack->PendingFailureEvent != -1;
  pack->FWaitResult = result ? 1 : 0;
  SendEventState(result);
}

void Tqo_SceneCtrl::PrepareServerBattle(int32_t fightId, bool flag, uint8_t option, uint8_t role, uint8_t kind,
                                        uint8_t sideByte, uint8_t type, int32_t battleMap, int32_t value,
                                        int32_t index) {
  TVH_Fight* fight = VH_Fight;
  if (!fight) return;
  WriteHeader(*fight, fightId, flag ? 1 : 0, option, role, static_cast<uint16_t>(index), type, kind, battleMap,
              sideByte);

  constexpr uint8_t kHeadquartersWar = 13;
  if (kind == kHeadquartersWar && BattleSetupInRange(battleMap, 999901, 999903)) {
    fight->battleMapId = battleMap - 999901 + 9601;
    fight->battleValue = OwnManId();
    BuildBattleZone(fight->battleMapId, std::string());
  } else if (kind == kHeadquartersWar && battleMap == 13600) {
    fight->battleMapId = 136;
  }
  if (kind == 11 || kind == 15 || (kind == 12 && BattleSetupInRange(battleMap, 999901, 999903))) {
    fight->battleMapId = RaceZoneMap(battleMap);
    fight->battleValue = OwnManId();
    const std::string number = std::to_string(fight->battleMapId % 9600);
    BuildBattleZone(fight->battleMapId, (kind == 15 ? "dat\\Bomb" : "dat\\NpcRace") + number + ".dat");
    WritePendingCells(*fight);
  }

  fight->npcGroups.clear();
  fight->sideBExpected = 0;
  if (!NoLocalEnemyList(type) && (role == 0 || role == 2)) {
    TBattleEnemy enemy;
    // The server's fight id may be any value: the sum wraps as the 32-bit
    // field does.
    enemy.Id = static_cast<int32_t>(100000000u + static_cast<uint32_t>(fight->battleValue));
    enemy.Kind = static_cast<uint16_t>(fight->battleValue % 100000);
    enemy.ObjectIndex = static_cast<uint16_t>(index);
    if (index != 0) {
      if (Zil_objArray && BattleSetupInRange(index, 0, TZil_objArray::kSlots - 1))
        enemy.Name = Zil_objArray->Items[static_cast<size_t>(index)].ObjName;
    } else if (NpcTable) {
      if (const uint16_t row = NpcIndexOf(enemy.Kind); row != 0) enemy.Name = NpcTable[row].Name();
    }
    enemy.Name = enemy.Name.substr(0, kEnemyNameBytes);
    enemy.HeadCount = 1;
    fight->npcGroups.push_back(enemy);
    fight->sideBExpected = 1;
  }
  fight->battleSeed = value;
}

void Tqo_SceneCtrl::EndBattle() {
  if (VH) VH->LeaveBattle();
}
