#pragma once
// The entry of the battle protocol: every battle message (opcodes 198,
// 210..251 and 253) with its opcode.
#include <cstdint>
#include <string>

void HandleBattleMessage(uint8_t opcode, const std::string& payload);
