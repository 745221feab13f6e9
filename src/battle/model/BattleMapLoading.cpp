#include "battle/model/BattleMapLoading.h"

#include <algorithm>
#include <limits>

#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleMapCells.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleMovement.h"
#include "battle/model/BattleObjects.h"
#include "battle/model/BattleStructures.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "media/DataFolders.h"
#include "scene/LBW_SceneHandle.h"
#include "ui/Tqo_Cursor.h"

namespace battle_map {

TCommandSink CommandSink = &SendBattleCommand;

namespace war_kind_sets {
template <size_t N>
bool InList(int32_t warKind, const int32_t (&list)[N]) {
  return std::find(std::begin(list), std::end(list), warKind) != std::end(list);
}
}  // namespace war_kind_sets

bool InSceneSet1(int32_t warKind) {
  static constexpr int32_t kSet[] = {1, 6, 7, 8, 10, 12, 14, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 29, 31, 32};
  return warKind >= 0 && warKind <= 39 && war_kind_sets::InList(warKind, kSet);
}

bool InSceneSet2(int32_t warKind) {
  static constexpr int32_t kSet[] = {1, 4, 9, 12, 13, 14, 17, 20, 21, 22, 23, 24, 25, 26, 27, 29, 31};
  return warKind >= 0 && warKind <= 31 && war_kind_sets::InList(warKind, kSet);
}

bool InSceneSet3(int32_t warKind) {
  static constexpr int32_t kSet[] = {1, 14, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 29, 31};
  return warKind >= 0 && warKind <= 31 && war_kind_sets::InList(warKind, kSet);
}

bool InSceneSet4(int32_t warKind) {
  static constexpr int32_t kSet[] = {1, 4, 12, 14, 17, 19};
  return warKind >= 0 && warKind <= 31 && war_kind_sets::InList(warKind, kSet);
}

bool IsNinetySixMap(int32_t battleMapId) { return battleMapId >= 9601 && battleMapId <= 9603; }

const TBattleArea* SceneArea(int32_t index, const char* what) {
  const int32_t count = SceneHandle ? std::min<int32_t>(SceneHandle->AreaCount, LBW_SceneHandle::kMaxAreas) : 0;
  if (index < 0 || index >= count || static_cast<size_t>(index) >= SceneHandle->Areas.size()) {
    WriteErrorLog(std::string(what) + ": the scene " + (SceneHandle ? SceneHandle->SceneName : std::string("(none)")) +
                  " has no battle area " + std::to_string(index) + " (" + std::to_string(count) +
                  " areas); no terrain is loaded");
    return nullptr;
  }
  return &SceneHandle->Areas[static_cast<size_t>(index)];
}

void CopyArea(TVH_Fight& fight, const TBattleArea& area, int32_t last) {
  last = std::clamp(last, -1, kLargestArea);
  for (int32_t r = 0; r <= last; ++r)
    for (int32_t c = 0; c <= last; ++c) {
      const std::array<uint8_t, 4> b = area.BattleCell(c, r);
      TTerrainCell& t = fight.terrain[static_cast<size_t>(r) * TVH_Fight::kTerrainSide + static_cast<size_t>(c)];
      t = {b[0], b[1], b[2], b[3]};
    }
}

int32_t SceneNumberOfName(const std::string& name) {
  size_t i = !name.empty() && (name[0] == 'g' || name[0] == 'G') ? 1 : 0;
  int64_t n = 0;
  for (; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
    n = std::min<int64_t>(n * 10 + (name[i] - '0'), std::numeric_limits<int32_t>::max());
  return static_cast<int32_t>(n);
}

}  // namespace battle_map

namespace battle_map_rules {

constexpr uint8_t kWarKind4 = 4, kWarKind5 = 5, kWarKind7 = 7, kWarKind8 = 8, kWarKind9 = 9, kWarKind13 = 13,
                  kWarKind14 = 14, kWarKind20 = 20;
constexpr int32_t kWideArenaMap = 819100;  // war kind 14: its area is 30 pixels larger each way
constexpr int32_t kBoatMap = 990300;

// 3 - value swaps the start zones 1 and 2 (3 stays 0's partner); larger
// values would wrap a byte and stay as they are.
uint8_t SwappedZone(uint8_t zone) { return zone >= 1 && zone <= 3 ? static_cast<uint8_t>(3 - zone) : zone; }

bool SwapsStartZones(const TVH_Fight& f) {
  const uint8_t wk = f.warKind;
  return wk == 5 || wk == 11 || wk == 13 || wk == 15 || (wk == 12 && battle_map::IsNinetySixMap(f.battleMapId));
}

// The war kind's rules of one freshly copied cell, in their order.
void ApplyCellRules(TVH_Fight& f, int32_t r, int32_t c, TTerrainCell& t) {
  const uint8_t wk = f.warKind;
  const bool ninetySix = battle_map::IsNinetySixMap(f.battleMapId);
  if (wk == kWarKind20) {
    if (t.exitMark == 1) t.exitMark = 0;
    if (r == 90 && c >= 74 && c <= 81) t.exitMark = 1;
  }
  if (SwapsStartZones(f)) {
    if (t.startZone != 0 && IsCellInPlay(r, c)) t.startZone = SwappedZone(t.startZone);
    if (r == 20) {
      if (c < 54 || c > 67 || (c >= 59 && c <= 62)) t.startZone = 0;
      if (c >= 54 && c <= 67) t.exitMark = 1;
    } else if (r == 93) {
      if (c < 54 || c > 74) t.startZone = 0;
      if (c >= 54 && c <= 74) t.exitMark = 1;
    }
  }
  if (wk == kWarKind7 && t.inPlay != 0 && t.startZone != 0) t.startZone = SwappedZone(t.startZone);
  if (wk == kWarKind8 && f.battleMapId == kBoatMap && t.inPlay != 0) {
    if (r == 26 || (r > 42 && c < 40)) t.inPlay = 0;
    if (r == 27 && c >= 31 && c <= 43) t.inPlay = 1;
    if (r == 27 && c == 34) t.startZone = 2;
  }
  if (battle_map::InSceneSet2(wk) && !ninetySix && t.inPlay != 0) {
    if (f.mapDigitHundreds == 2) {
      if (f.mapDigitThousands == 0 && r == 19 && c == 31) t.inPlay = 0;
      if (f.mapDigitThousands == 1 && r == 31 && c == 19) t.inPlay = 0;
    }
    // The shared random index is a byte: larger areas wrap it.
    const uint8_t index = static_cast<uint8_t>((c * 2 + r) & 0xFF);
    if (f.startLayout == 2) {
      if (battle_map::InSceneSet3(wk) && t.exitMark != 0) t.exitMark = f.SharedRandom(index, 2);
      if (wk == kWarKind4 && (t.startZone == 1 || t.startZone == 2)) {
        const uint8_t mark = f.SharedRandom(index, 3);
        t.exitMark = mark == 2 ? 0 : mark;
      }
    } else if (f.startLayout < 2 && (wk == kWarKind4 || wk == kWarKind9)) {
      if (t.startZone == 1 || t.startZone == 2) t.exitMark = 1;
    }
  }
}

// Too few exit cells after the rules: the area's own marks come back and
// every start cell becomes an exit cell.
void RestoreExitCells(TVH_Fight& f, const TBattleArea& area, int32_t last) {
  int32_t exits = 0;
  for (int32_t r = 0; r <= last; ++r)
    for (int32_t c = 0; c <= last; ++c) {
      const TTerrainCell* t = f.TerrainAt(r, c);
      if (t && t->inPlay != 0 && t->exitMark == 1) ++exits;
    }
  if (exits > 4) return;
  for (int32_t r = 0; r <= last; ++r)
    for (int32_t c = 0; c <= last; ++c) {
      TTerrainCell* t = f.TerrainAt(r, c);
      if (!t || t->inPlay == 0) continue;
      const std::array<uint8_t, 4> b = area.BattleCell(c, r);
      *t = {b[0], b[1], b[2], b[3]};
      if (t->startZone == 1 || t->startZone == 2) t->exitMark = 1;
    }
}

}  // namespace battle_map_rules

void TVH::LoadBattleScene(int32_t number) {
  namespace rules = battle_map_rules;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  const uint8_t wk = f.warKind;
  const bool ninetySix = battle_map::IsNinetySixMap(f.battleMapId);
  if (wk == 6 || wk == 9) SetUpTalkList();

  std::string scene;
  if (wk == rules::kWarKind4 || wk == rules::kWarKind9) {
    rolAreaIndex = 0;
    const int32_t id = f.battleMapId;
    f.mapDigitThousands = static_cast<uint8_t>(id / 1000 % 10);
    f.mapLastTwoDigits = id % 100;
    f.mapDigitHundreds = id / 100 % 10;
    if (f.mapDigitHundreds == 3 && number / 1000 == 10)
      number = number % 100 + 11300;
    else if (f.mapDigitHundreds == 2)
      number = number / 1000 * 1000 + number % 100;
    scene = "g" + std::to_string(number);
  } else if (battle_map::InSceneSet1(wk) && !ninetySix) {
    rolAreaIndex = static_cast<uint8_t>(number % 100);
    scene = std::to_string(number / 100);
  } else if (wk == 5 || wk == 11 || wk == 12 || wk == 15 || (wk == rules::kWarKind13 && ninetySix)) {
    f.mapSceneNumber = number / 100;
    scene = std::to_string(number);
  } else if (wk == rules::kWarKind13) {
    rolAreaIndex = 0;
    scene = std::to_string(number / 100);
  }
  // Other war kinds fight on the scene already loaded: the map the player
  // stands on.
  battleSceneName = scene;
  if (!scene.empty() && SceneHandle) SceneHandle->LoadScene(scene);
  if (wk == rules::kWarKind5) rolAreaIndex = 0;

  const TBattleArea* area = battle_map::SceneArea(rolAreaIndex, "battle scene");
  // Without its area the battle prepares on the empty grid.
  if (!area) return;
  const int32_t extra = wk == rules::kWarKind14 && f.battleMapId == rules::kWideArenaMap ? 30 : 0;
  f.mapPixelWidth = area->PointX - area->AnchorX + 100 + extra;
  f.mapPixelHeight = area->PointY - area->AnchorY + 100 + extra;
  f.sceneOffsetX = -area->AnchorX;
  f.sceneOffsetY = -area->AnchorY;

  f.viewX = f.viewY = 0;
  f.gridOriginX = f.mapPixelWidth / 2 - 96;
  f.gridOriginY = -(f.mapPixelHeight / 2);
  f.areaSizeMinus1 = TVH::HeightToAreaSize(f.mapPixelHeight);
  const int32_t last = f.areaSizeMinus1;
  for (int32_t r = 0; r <= last; ++r)
    for (int32_t c = 0; c <= last; ++c) {
      TBattleCell* cell = f.CellAt(r, c);
      cell->screenX = f.viewX + f.gridOriginX + (c - r) * 48;
      cell->screenY = f.viewY + f.gridOriginY + (r + c) * 16;
    }

  for (int32_t r = 0; r <= last; ++r)
    for (int32_t c = 0; c <= last; ++c) {
      TTerrainCell& t = *f.TerrainAt(r, c);
      const std::array<uint8_t, 4> b = area->BattleCell(c, r);
      t = {b[0], b[1], b[2], b[3]};
      rules::ApplyCellRules(f, r, c, t);
    }
  if (battle_map::InSceneSet4(wk) || (wk == rules::kWarKind13 && !ninetySix))
    rules::RestoreExitCells(f, *area, last);
}

void TVH::LoadListedBattleScene(const std::string& path) {
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  std::string entry, name;
  if (!battle_map::ReadRolEntry("rol\\Sce.mrg", path, entry)) return;
  uint8_t index = 0;
  if (!battle_map::ParseSceneEntry(entry, name, index)) {
    WriteErrorLog("listed battle scene " + battle_map::RolEntryName(path) + ": an entry of " +
                  std::to_string(entry.size()) + " bytes is short; nothing is loaded");
    return;
  }
  rolAreaIndex = index;
  f.sceneNumber = battle_map::SceneNumberOfName(name);
  battleSceneName = name;
  if (SceneHandle && !name.empty()) SceneHandle->LoadScene(name);
  const TBattleArea* area = battle_map::SceneArea(rolAreaIndex, "listed battle scene");
  if (!area) return;
  f.mapPixelWidth = area->PointX - area->AnchorX + 100;
  f.mapPixelHeight = area->PointY - area->AnchorY + 100;
  f.sceneOffsetX = -area->AnchorX;
  f.sceneOffsetY = -area->AnchorY;
  // The cells past the stored square (up to 251 a side) are reset cells.
  f.areaSizeMinus1 = static_cast<uint8_t>(std::clamp(area->CellsPerSide, 0, battle_map::kLargestArea));
  battle_map::CopyArea(f, *area, f.areaSizeMinus1);
}

void TVH::SetUpBattleMap() {
  if (!sceneReady || !rosterReady) return;
  sceneReady = rosterReady = 0;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  const uint8_t wk = f.warKind;
  const int32_t map = f.battleMapId;
  battleSceneName.clear();

  switch (wk) {
    case 0: case 2: case 3: case 16: {
      // The special-scene flag: the first byte of screen-state entry 124,
      // which a server message outside the battle sets.
      const bool specialScene = (static_cast<uint32_t>(screenState[124]) & 0xFF) == 1;
      if (wk == 3 && specialScene && (map == 19002 || map == 19003)) {
        LoadListedBattleScene(battle_map::RolPath(map));
        f.sceneBackground = 0;
      } else if (wk == 3) {
        LoadRolBattleData(battle_map::RolPath(map));
      }
      break;
    }
    default:
      LoadBattleScene(map);
  }

  if (wk == 4) {
    SetUpWarKind4Objects();
    ScatterBattlefieldFeatures();
  } else if (wk == 5 || wk == 11 || wk == 13 || wk == 15 || (wk == 12 && battle_map::IsNinetySixMap(map)))
    PlaceBattleObjects();
  else if (wk == 8)
    LoadBattleStructures();

  f.PrepareBattle();

  if (wk == 13 || wk == 14 || wk == 20) PlaceFixedObstacles();
  // Two gates of the war maps stay shut.
  if (wk == 5 && (map == 9608 || map == 9612)) {
    for (int32_t row : {88, 119})
      if (TTerrainCell* t = f.TerrainAt(row, 93)) t->obstacle = 99;
  }
  const uint8_t view = f.viewMode;
  const bool watching = view == 5 || view == 6 || view == 8;
  if (f.isThinker && !watching && view != 14 && view != 20)
    for (uint8_t opcode : {uint8_t{217}, uint8_t{210}, uint8_t{218}, uint8_t{219}}) battle_map::CommandSink(opcode, 0, 0);
  if (watching) battle_map::CommandSink(238, 0, 0);
  if (Cursor) Cursor->Reset();
  if (wk == 11 || wk == 13 || wk == 15 || wk == 29) battle_map::CommandSink(227, 0, 0);
}
