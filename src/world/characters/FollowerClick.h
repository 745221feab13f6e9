#pragma once
// Clicks on carts, pets and horses (world/characters/FollowerClick.cpp).
#include <cstdint>

class TMapClick;
class Tqo_HoverObject;

// The click on a hovered cart, pet or horse; true when one took it.
bool FollowerClick(Tqo_HoverObject* hovered, uint8_t button, uint8_t shift);
// Chains the follower clicks in front of the map input's object click.
void InstallFollowerClick(TMapClick& click);
