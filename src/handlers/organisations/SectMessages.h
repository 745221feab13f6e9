#pragma once
// The sect sub-codes 1..51 of message 191: players found their own sects,
// join them on probation and formally, vote on leaders, expulsions and
// merges, get warning letters and punishments, and keep the sect's money
// and items. Each sub-code reads its fixed fields before it changes
// anything, so a body cut short (TProtocolError) changes nothing of that
// field's effect; lists of records (45, 46) apply the whole records before
// a partial one, which is a protocol error.
#include <cstdint>
#include <string>

inline bool IsSectSubCode(uint8_t subCode) { return subCode >= 1 && subCode <= 60; }

// The whole payload of message 191, its sub-code first (1..60).
void HandleSectMessage(const std::string& payload);

// The merge test of the 104-byte merge block: at least half the members
// agree (2 x votes >= members); no members is never half.
bool MergeVotesReached(uint16_t votes, uint16_t members);
