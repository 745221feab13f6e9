#pragma once
// The uniform pieces the cross-server maps dress the characters in.
#include <cstdint>

// One of the 13 uniform pieces; with 0: whether equipment places 1-9 of the
// own character hold one.
bool IsUniformItem(uint16_t item);
