#pragma once
// The entry of the battle messages (opcodes 198, 210..251 and 253): the
// dispatcher hands each one here with its opcode. Today a battle message is
// dropped unread.
#include <cstdint>
#include <string>

// Least version: battle messages are dropped unread
void HandleBattleMessage(uint8_t opcode, const std::string& payload);
