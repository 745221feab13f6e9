#pragma once
// Two small commands of the local player.
//
// 249, the flight request: the opcode alone (no stamp, no check byte),
// paced by the send token. The flee button asks for it once it has found
// that the local fighter may flee; on the kill-arena scenes and in war
// kind 15 away from its flee row (93) nothing goes out (war kind 15 tells
// the player "此处非逃离点"), but the gauge interval a token grant set to 1
// still comes back. Whatever happens, the last answer (escapeGranted) is
// forgotten: the server's next 249 decides anew. Only sub-code 0.
//
// 245, the game master's request: one byte, the sub-code it is given (the
// battle screen's key handling sends 1); no check byte, no token.
class TBattleCommandTable;
class TBattleCommandBuild;

void RegisterEscapeCommands(TBattleCommandTable& table);
void BuildFlightRequest(TBattleCommandBuild& build);   // 249
void BuildGameMasterRequest(TBattleCommandBuild& build);  // 245
