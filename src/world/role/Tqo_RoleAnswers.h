#pragma once
// The item-use tests that belong to no single object: the place test, the
// remembered-place test and an item applied to another character. (The
// ring-offer and summons answers are the contest messages' own,
// AnswerRingOffer and AnswerSummons.)
#include <cstdint>

class Tqo_Role;
class Tqo_Man;

// Whether an item may be used at the current place and in the current
// state; on false the reason has been shown (or left to the map's own
// refusal).
bool CanUseItemHere(const Tqo_Role& role);
// Whether the current map is one where a place can be remembered.
bool CanRememberPlace(int32_t mapNumber);
// Least version: no map click applies the carried item to a character yet (cursor kinds 70 and 71)
// The shortcut action applying the carried item to another map character:
// cursor kind 70 sends kind 11, 71 kind 18; the key is the item's maximum
// durability. Never on the own character.
void UseItemOnCharacter(const Tqo_Man* target, int32_t cursorKind);
