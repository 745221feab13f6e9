#pragma once
// The mask of bit m (0..7) of a byte: on, 1 shl m; off, the inverted byte
// 255 - (1 shl m), for clearing; 0 for m outside 0..7 (either way).
#include <cstdint>

uint8_t BitMask(bool on, int32_t m);
