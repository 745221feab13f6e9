#pragma once
// Prize cells a server message lists as 4-byte records (key byte, 16-bit
// little-endian item id, count byte) laid out on the role's cells in a
// random order: at most `count` records are read (a trailing partial one
// and any beyond `count` are dropped), the cells [1..count] are cleared,
// and cell m takes the record the m-th number of ShuffledNumberText(count,
// 1) names.
#include <cstdint>
#include <string>

struct TOnlineSlotCell;

void FillShuffledCells(const std::string& records, TOnlineSlotCell* cells, int32_t count);
