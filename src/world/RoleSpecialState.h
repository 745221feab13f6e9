#pragma once
// The own role's special state and the places the characters stand in it.
//
// The own character is in its special state while it stands aboard a boat
// (its map character's aboard flag, or the role's boat-ride flag): the deck
// is then its ground, and every character on the deck stands at its deck
// point instead of its map point. Commands that need solid ground (the game
// tables, the porter) refuse in this state, and the couple action and the
// affection command measure with the deck points.
#include <cstdint>

class Tqo_Man;

bool RoleInSpecialState();

// The character's alternate position: its deck point.
void AlternatePosition(const Tqo_Man& man, int32_t& x, int32_t& y);

// Where the character stands for the own role's actions: its alternate
// position while the own role is in its special state, else its map point.
void ActionPosition(const Tqo_Man& man, int32_t& x, int32_t& y);
