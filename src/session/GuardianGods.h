#pragma once
// The own character's two guardian gods as the session keeps them
// (TGameSession's Guardians and CurrentGuardian): a god's record read from
// the server's 24 bytes, and the selected god.
#include <cstddef>
#include <cstdint>

#include "session/TGameSession.h"

constexpr size_t kGuardianGodRecordBytes = 24;
// The last index a god has (gods 1 and 2).
constexpr uint8_t kGuardianGods = 2;
// A god takes at most this many offerings of flowers.
constexpr uint8_t kGuardianFlowerTimes = 9;

// Least version: the server's guardian-god messages that would fill the records with ReadGuardianGodRecord are not built
// A god's record from its 24 bytes (the layout beside TGuardianEntry):
// multi-byte fields little-endian, the deposit value an IEEE double.
TGameSession::TGuardianEntry ReadGuardianGodRecord(const uint8_t* bytes);

// The record of the selected god; nullptr without a session or while the
// selected index is not 1 or 2.
TGameSession::TGuardianEntry* SelectedGuardian();
