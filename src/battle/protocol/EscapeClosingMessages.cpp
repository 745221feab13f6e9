#include "battle/protocol/EscapeClosingMessages.h"

#include <cstdint>
#include <iterator>

#include "battle/model/BattleClocks.h"
#include "battle/model/BattleCommands.h"
#include "battle/model/BattleMapCells.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessageTable.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"

namespace escape_closing_messages {

constexpr uint8_t kFlight = 249, kClosing = 244, kTallyHolder = 245, kItemUseRefused = 246;
constexpr uint8_t kStanding = 222;
constexpr uint8_t kRefused = 0, kGranted = 1;
// The end code of a granted flight.
constexpr uint16_t kFledEndCode = 6;
// The arena maps' escape points are asked for as war kind 28's, kind 2.
constexpr int32_t kEscapePointWarKind = 28, kEscapePoint = 2;
// Below this skill number no light-foot skill is ticked.
constexpr int32_t kFirstLightFootSkill = 20;
// Resting and meditating: standing commands the server must hear again.
constexpr uint8_t kResting = 7, kMeditating = 8;

const char* const kItemUseRefusals[] = {
    nullptr,
    "精不足,无法使用",
    "气不足,无法使用",
    "神不足,无法使用",
    "内力不足,无法使用",
    "使用药品失败",
};

void Notice(const char* text) {
  if (NoteLog) NoteLog->AddSystemMessage(text, 0);
}

// Why the server refused the flight, from where the local fighter stands.
const char* FlightRefusal(const TVH_Fight& fight) {
  const Human& local = fight.sideA[0];
  const TTerrainCell* cell = fight.TerrainAt(local.cellY, local.cellX);
  if ((cell && cell->exitMark == 1) || IsExitCell(local.cellY, local.cellX, kEscapePointWarKind, kEscapePoint))
    return "逃离失败";
  if (TVH_Fight::TickedLightFootSkill() < kFirstLightFootSkill) return "此处非逃离点";
  return "使用轻功逃离失败";
}

}  // namespace escape_closing_messages

void RegisterEscapeClosingMessages(TBattleMessageTable& table) {
  namespace m = escape_closing_messages;
  table.Add(m::kFlight, OnFlightAnswer, "FlightAnswer");
  table.Add(m::kClosing, OnClosing, "Closing");
  table.Add(m::kTallyHolder, OnTallyHolder, "TallyHolder");
  table.Add(m::kItemUseRefused, OnItemUseRefused, "ItemUseRefused");
}

void OnFlightAnswer(TVH_Fight& fight, const std::string& payload) {
  namespace m = escape_closing_messages;
  const TPayloadReader p(payload);
  if (!p.Has(0, 1)) throw TProtocolError("flight answer: the message is empty");
  const uint8_t result = p.Byte(0);
  if (result == m::kRefused) fight.escapeGranted = 0;
  if (result == m::kGranted) fight.escapeGranted = 1;
  if (fight.escapeGranted) {
    fight.endCode = m::kFledEndCode;
    fight.endJudgeForced = 1;
    fight.JudgeBattleEnd();
    return;
  }
  m::Notice(m::FlightRefusal(fight));
  const uint8_t standing = fight.sideA[0].actionSubState;
  if (standing == m::kResting || standing == m::kMeditating) SendBattleCommand(m::kStanding, 0, 0);
}

void OnClosing(TVH_Fight& fight, const std::string& payload) {
  const TPayloadReader p(payload);
  if (!p.Has(0, 1)) throw TProtocolError("closing: the message is empty");
  fight.closingEventKind = p.Byte(0);
  if (!fight.closingStarted) {
    fight.closingStarted = 1;
    if (fight.endCode == 0 && fight.endTimer) fight.endTimer->Restart();
  }
  fight.combinedStale = 0;
}

void OnTallyHolder(TVH_Fight& fight, const std::string& payload) {
  const TPayloadReader p(payload);
  if (!p.Has(0, 4)) throw TProtocolError("tally holder: the message is cut");
  const int32_t slot = fight.SideAIndexOfId(p.Int32(0));
  if (slot >= 0) fight.sideA[static_cast<size_t>(slot)].holdsTally = 1;
}

void OnItemUseRefused(TVH_Fight& fight, const std::string& payload) {
  namespace m = escape_closing_messages;
  const TPayloadReader p(payload);
  if (!p.Has(0, 1)) throw TProtocolError("item use refused: the message is empty");
  const uint8_t reason = p.Byte(0);
  if (reason < std::size(m::kItemUseRefusals) && m::kItemUseRefusals[reason]) m::Notice(m::kItemUseRefusals[reason]);
  fight.combinedStale = 0;
}
