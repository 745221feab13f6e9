#pragma once
// Where characters stand while the own character rides a boat.
//
// While the own character stands aboard a boat (its map character's aboard
// flag, or the role's boat-ride flag) the deck is its ground, and every
// character on the deck stands at its deck point instead of its map point.
// Commands that need solid ground (the game tables, the porter) refuse
// then, and the couple action and the affection command measure with the
// deck points.
#include <cstdint>

class Tqo_Man;

bool OwnRoleOnDeck();

// The character's place on the deck.
void DeckPosition(const Tqo_Man& man, int32_t& x, int32_t& y);

// Where the character stands for the own role's actions: its deck point
// while the own character is aboard, else its map point.
void ActionPosition(const Tqo_Man& man, int32_t& x, int32_t& y);
