#pragma once
// The sect vocabulary of the battle screen: each built-in sect's name, the
// NPC kind that speaks for it in a duel's talk and the two event texts of
// that talk (the sects differ / are the same). A fighter's sect code comes
// from its NPC-table row (NPCs) or its player record (players).
#include <cstdint>
#include <string>

// Empty, 0 and 0 for a code the table does not hold.
std::string SectName(int32_t code);
int32_t SectTalkKind(int32_t code);
// sameSect 0: the text of differing sects, 1: of the same sect; 0 for any
// other value.
int32_t SectTalkText(int32_t code, uint8_t sameSect);

// The sect code of a fighter: an NPC (fighter id 100,000,000 or more) from
// its NPC-table row `npcIndex`; the own character from its player record;
// another player from the map character of that id. False (code 0) when
// the player is not among the map characters.
bool FighterSectCode(int32_t fighterId, int32_t npcIndex, int32_t& code);
