#pragma once
// What the sect, pregnancy and wedding handlers share: the reading of a
// player id that may not be negative. The directory's record and name of an
// id are DirectoryPlayer and DirectoryName (world/social/Tqo_PlayerManager.h), the
// own id is OwnCharacterId (session/ContactFiles.h).
#include <cstdint>

class TPayloadReader;

// A 32-bit id; TProtocolError when it is negative or cut short.
int32_t ReadPlayerId(TPayloadReader& reader);
