#pragma once
// Products that the crafting recipe lists leave out and that a bonus
// window refuses: fixed id ranges and every item of special class 2. On a
// special server some weapon ranges among them are offered after all.
#include <cstdint>

bool IsHiddenCraftProduct(int32_t item);
