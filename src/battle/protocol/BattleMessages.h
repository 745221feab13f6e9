#pragma once
// The entry of the battle protocol: every battle message (opcodes 198,
// 210..251 and 253) with its opcode; and the registration of those opcodes
// in the receive dispatcher's table. They run only in the game stage.
#include <cstdint>
#include <string>

class TMessageTable;

void RegisterBattleMessages(TMessageTable& table);

void HandleBattleMessage(uint8_t opcode, const std::string& payload);
