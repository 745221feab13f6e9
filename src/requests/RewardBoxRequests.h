#pragma once
// The requests of the poke board and the treasure boxes ([31] family).
// Plain routines: each builds its bytes and queues them on the connection.
#include <cstdint>

// [31 46] + uint16 board word + uint32 board id + uint8 column + uint8 row.
void SendPokeCell(uint16_t boardWord, uint32_t boardId, uint8_t column, uint8_t row);
// [31 47]: leave the poke board.
void SendPokeLeave();
// [31 code]: a treasure-box step (A3 open, 9A open raised, 9B again, 9D
// raise, 9C collect or leave, 99 the next box; the opening picture's 7F,
// 83 and B1).
void SendBoxStep(uint8_t code);
