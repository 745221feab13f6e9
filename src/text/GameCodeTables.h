#pragma once
// Small code tables of the game: sect professions, server groups and the
// secret books of the book exchange.
#include <cstdint>
#include <span>
#include <string>

// The 1-based position of the profession whose code this is (17 of them);
// 0 for code 0 or a code no profession has.
int ProfessionIndex(int32_t code);
// The name of that profession; empty when ProfessionIndex gives 0.
std::string ProfessionName(int32_t code);

// 1 for servers 1..100, 2 for 101..200, 3 for 201..300, 4 for 301..400,
// else 0. Groups 3 and 4 skip the forbidden-word test.
int ServerGroup(int32_t serverNumber);

// True for the equipment slots 1..9.
inline bool IsEquipSlotNumber(int32_t number) { return number >= 1 && number <= 9; }
// An item id as a table key.
inline uint32_t ZeroExtendWord(uint16_t value) { return value; }

// Secret books the book exchange will not take for fragments (27 ids).
bool IsUnexchangeableSecretBook(int32_t itemId);
// The secret book a canon is made of; 0 when the item is no listed canon.
uint16_t SecretBookOfCanon(int32_t itemId);
