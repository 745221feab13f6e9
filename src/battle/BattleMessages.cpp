#include "battle/BattleMessages.h"

// The battle messages are read by the battle protocol; until it exists a
// battle message changes nothing.
void HandleBattleMessage(uint8_t /*opcode*/, const std::string& /*payload*/) {}
