#pragma once
// The entry of the battle protocol: every battle message (opcodes 198,
// 210..251 and 253) with its opcode; and the registration of those opcodes
// in the receive dispatcher's table. They run only in the game stage.
#include <cstdint>
#include <string>

class TMessageTable;

void RegisterBattleMessages(TMessageTable& table);

// The one receiver of the battle messages: nothing without a battle model;
// otherwise the three change flags first (combinedStale 1, rangeFlagsStale
// 0, endJudgeDue 0), then the opcode's handler (BattleMessageTable.h), if
// one is registered. A cut or malformed message raises TProtocolError from
// its handler, which the dispatcher logs as dropped.
void HandleBattleMessage(uint8_t opcode, const std::string& payload);
