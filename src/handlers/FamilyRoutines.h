#pragma once
// What the sect, pregnancy and wedding handlers share: the players
// directory's record and name of an id (empty for an id the directory does
// not hold), and the reading of a player id that may not be negative. The
// own id is OwnCharacterId (session/ContactFiles.h).
#include <cstdint>
#include <string>

class TPayloadReader;
class Tqo_Player;

Tqo_Player* DirectoryPlayer(int32_t id);
std::string DirectoryName(int32_t id);
// A 32-bit id; TProtocolError when it is negative or cut short.
int32_t ReadPlayerId(TPayloadReader& reader);
