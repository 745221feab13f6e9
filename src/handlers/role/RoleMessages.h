#pragma once
// The handlers of the messages that write the own character's state: its
// role data (op 29 for the own id), its attributes by code, by index and by
// skill table, its main values, its arts (study results, updates,
// increments, scalings) and the sect-leaving results. They run only in the
// game stage; the world entry's role data is read by the session's op-30
// handler.
#include <cstdint>
#include <string>

// The sub-codes of ops 182 and 190 that belong to the role; the rest of
// those messages goes to their own features.
constexpr uint8_t kArtLearnedSubCode = 15;
constexpr uint8_t kArtsScaledSubCode = 3;
constexpr uint8_t kSectKitRemovedSubCode = 2;

// The 5-byte wide value: a flag byte, then 4 bytes little-endian; a flag
// not 0 makes them an unsigned magnitude, 0 a signed 32-bit value.
int64_t WideValue(const std::string& payload, size_t offset);

// The handlers of ops 29, 104, 114, 118, 123, 124, 128 and 159 are declared
// with the world's handlers (handlers/WorldMessages.h), which register them.

// Sub-code 15: an art learned with its level; the learning points pay.
void OnArtLearned(const std::string& payload);  // 182, sub-code 15
// Sub-code 3: every art level scaled by 4/5.
void OnArtsScaled(const std::string& payload);  // 190, sub-code 3

// Sub-code 2: the sect kit's items leave the bags, shortcuts and places
// (EquipMessages.cpp, with the handlers of ops 23, 24 and 107).
void OnSectKitRemoved(const std::string& payload);  // 190, sub-code 2
