#pragma once
// Four small messages of the battle's end and of refusals.
//
// 249: result (1). 1 grants the flight, 0 refuses it; any other value
//      leaves the earlier answer (escapeGranted) standing. While the
//      flight is granted the battle ends for this client at once: end
//      code 6 and the end judgement in this message, which reports it.
//      Refused, the player is told why from where the local fighter
//      stands: "逃离失败" on an exit cell (the terrain's exit mark, or an
//      escape point of the arena maps), "此处非逃离点" without a ticked
//      light-foot skill (a skill number below 20), else "使用轻功逃离失败";
//      a local fighter resting or meditating (standing command 7 or 8)
//      then reports its standing command again (222).
// 244: closing event kind (1). The first one starts the closing countdown
//      (closingStarted) and, with no end code pending, restarts the end
//      timer it counts on; later ones only rename the event.
// 245: fighter id (4): the first side-A fighter in use below countA with
//      that id holds the tally; an id naming nobody changes nothing.
// 246: refusal reason (1) of an item use: reasons 1..5 each show their
//      notice; others show nothing.
//
// 244 and 246 leave the combined list as it is (the receiver's request to
// rebuild it is withdrawn). Bytes after the fields are ignored; a message
// too short for its field changes nothing and raises TProtocolError (244
// and 246 then leave the rebuild request standing).
#include <string>

class TBattleMessageTable;
class TVH_Fight;

void RegisterEscapeClosingMessages(TBattleMessageTable& table);
void OnFlightAnswer(TVH_Fight& fight, const std::string& payload);    // 249
void OnClosing(TVH_Fight& fight, const std::string& payload);         // 244
void OnTallyHolder(TVH_Fight& fight, const std::string& payload);     // 245
void OnItemUseRefused(TVH_Fight& fight, const std::string& payload);  // 246
