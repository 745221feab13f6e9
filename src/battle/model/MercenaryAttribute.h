#pragma once
// The own mercenary's attribute (its follow mode) in a battle: the first
// side-B fighter the own character owns takes the value and its behaviour
// block is made again from it. Nothing without a battle or such a fighter.
#include <cstdint>

void ApplyMercenaryAttribute(uint8_t value);
