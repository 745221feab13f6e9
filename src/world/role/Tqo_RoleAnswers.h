#pragma once
// The item-use tests and answers that belong to no single object: the
// place test, the remembered-place test, an item applied to another
// character, and the answers to two yes/no questions of the server,
// registered as the answer routines of the yes/no dialog (the argument is
// the asking player's id).
#include <cstdint>

// [9B 34] + player id + 1 yes / 2 no + the ring's item id; sent only while
// the cursor holds one of the two rings (23045, 23046).
void RingOfferAnswer(bool yes, int32_t playerId);
// [9B 36] + player id + 1 yes / 2 no.
void SummonAnswer(bool yes, int32_t playerId);

class Tqo_Role;
class Tqo_Man;

// Whether an item may be used at the current place and in the current
// state; on false the reason has been shown (or left to the map's own
// refusal).
bool CanUseItemHere(const Tqo_Role& role);
// Whether the current map is one where a place can be remembered.
bool CanRememberPlace(int32_t mapNumber);
// The shortcut action applying the carried item to another map character:
// cursor kind 70 sends kind 11, 71 kind 18; the key is the item's maximum
// durability. Never on the own character.
void UseItemOnCharacter(const Tqo_Man* target, int32_t cursorKind);
