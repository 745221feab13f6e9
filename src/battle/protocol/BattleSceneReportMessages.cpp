#include "battle/protocol/BattleSceneReportMessages.h"

#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessageTable.h"

namespace battle_scene_report_messages {
constexpr size_t kLeadingBytes = 1, kRecordBytes = 8;
}  // namespace battle_scene_report_messages

void RegisterBattleSceneReportMessages(TBattleMessageTable& table) { table.Add(217, OnExitCellEcho, "OnExitCellEcho"); }

int32_t MatchExitCellEcho(const TVH_Fight& fight, const std::string& payload) {
  namespace m = battle_scene_report_messages;
  int32_t matched = 0;
  for (size_t at = m::kLeadingBytes; at + m::kRecordBytes <= payload.size(); at += m::kRecordBytes) {
    const int32_t id = Int32FieldAt(payload, at);
    if (fight.FindInCombinedList(id) >= 0) ++matched;
  }
  return matched;
}

void OnExitCellEcho(TVH_Fight& fight, const std::string& payload) { MatchExitCellEcho(fight, payload); }
