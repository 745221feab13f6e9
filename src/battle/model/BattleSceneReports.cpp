#include "battle/model/BattleSceneReports.h"

#include <algorithm>

#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/BattleMovement.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "net/RequestChecks.h"
#include "session/TGameSession.h"

namespace battle_scene_reports {

constexpr uint8_t kExitCells = 217, kSideB = 218, kBackground = 219;
constexpr uint8_t kWarKindNoExitReport = 14;
constexpr int32_t kMapNoExitReport = 1739700;
constexpr uint8_t kWarKindNoReports = 28, kWarKindNoBackground = 19;

int32_t OwnId() { return Session ? Session->OwnId : 0; }

}  // namespace battle_scene_reports

void RegisterBattleSceneReports(TBattleCommandTable& table) {
  namespace r = battle_scene_reports;
  table.Add(r::kExitCells, BuildExitCellReport, "ExitCellReport");
  table.Add(r::kSideB, BuildSideBReport, "SideBReport");
  table.Add(r::kBackground, BuildSceneBackgroundReport, "SceneBackgroundReport");
}

void BuildExitCellReport(TBattleCommandBuild& build) {
  namespace r = battle_scene_reports;
  const TVH_Fight& fight = build.Fight;
  if (fight.warKind == r::kWarKindNoExitReport && fight.battleMapId == r::kMapNoExitReport) return;
  build.StartCommand();
  build.Int16(VH ? VH->battleNumber : 0, "battle number");
  build.Check();
  int32_t listed = 0;
  bool cut = false;
  for (int32_t col = 0; col <= fight.areaSizeMinus1; ++col)
    for (int32_t row = 0; row <= fight.areaSizeMinus1; ++row) {
      const TTerrainCell* t = fight.TerrainAt(row, col);
      if (!t || t->inPlay == 0 || t->exitMark != 1 || !IsCellInPlay(row, col)) continue;
      if (listed == kMostExitCells) {
        cut = true;
        continue;
      }
      build.Cell(row, col);
      ++listed;
    }
  if (cut) WriteErrorLog("battle command 217: more exit cells than one request carries; the first " +
                         std::to_string(kMostExitCells) + " are reported");
}

void BuildSideBReport(TBattleCommandBuild& build) {
  namespace r = battle_scene_reports;
  const TVH_Fight& fight = build.Fight;
  if (fight.warKind == r::kWarKindNoReports) return;
  const int32_t ownId = r::OwnId();
  std::string entries;
  int32_t count = 0;
  const int32_t slots = std::min<int32_t>(fight.countB, TVH_Fight::kSideSlots);
  for (int32_t slot = 0; slot < slots; ++slot) {
    const Human& h = fight.sideB[static_cast<size_t>(slot)];
    if (!h.inUse) continue;
    std::string entry = Int32ToBytes(h.fighterId);
    entry += static_cast<char>(h.camp);
    entry += static_cast<char>(h.stepTargetY);
    entry += static_cast<char>(h.stepTargetX);
    entry += static_cast<char>(SideBEntryCheck(entry, ownId, fight.battleSeed));
    entry += Int16ToBytes(h.mapObjectSlot);
    entries += entry;
    ++count;
  }
  const uint8_t m = static_cast<uint8_t>(count);  // at most 250 slots
  std::string body(1, static_cast<char>(m));
  body += static_cast<char>(SideBReportCheck(m, ownId, fight.battleSeed));
  body += entries;
  build.StartCommand();
  build.Int32(static_cast<int32_t>(ReportByteSum(body)), "byte sum");
  for (const char c : body) build.Byte(static_cast<uint8_t>(c), "report byte");
}

void BuildSceneBackgroundReport(TBattleCommandBuild& build) {
  namespace r = battle_scene_reports;
  const TVH_Fight& fight = build.Fight;
  if (fight.warKind == r::kWarKindNoReports || fight.warKind == r::kWarKindNoBackground) return;
  build.StartCommand();
  build.Byte(fight.sceneBackground, "scene background");
}

uint8_t SideBReportCheck(uint8_t entryCount, int32_t ownId, int32_t battleSeed) {
  const char head[2] = {static_cast<char>(battle_scene_reports::kSideB), static_cast<char>(entryCount)};
  return BattleCommandCheck(std::string_view(head, 2), ownId, battleSeed);
}

uint8_t SideBEntryCheck(std::string_view entryHead, int32_t ownId, int32_t battleSeed) {
  return BattleCommandCheck(entryHead, ownId, battleSeed);
}

uint32_t ReportByteSum(std::string_view bytes) {
  uint32_t sum = 0;
  for (const char c : bytes) sum += static_cast<uint8_t>(c);
  return sum;
}
