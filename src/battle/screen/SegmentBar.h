#pragma once
// The 35-segment bars over the fighters (the action gauge, the hit points)
// and the framed bar of the battle panels (TVH.DrawSegmentBar). The
// arguments come in the callers' order: the point's y before its x; the bar
// sits 18 left of and 116 above the point (kind 1: 112 above; other kinds:
// the frame 22 left, 115 above, the bar 17 left, 113 above).
#include <cstdint>
#include <string>
#include <vector>

// One run of a picture's cells: the picture's name, where the run starts,
// then the repeated-cell drawing's four values (cell spacing, repeat count,
// first cell, cell limit).
struct TSegmentBarPiece {
  std::string picture;
  int32_t x = 0, y = 0;
  int32_t spacing = 0, repeat = 0, first = 0, limit = 0;
  bool operator==(const TSegmentBarPiece&) const = default;
};

// The segment count: value (below 0 as 0) divided by the nearest whole
// number to maxValue / 35 (a half to the even neighbour; at least 1), at
// most 35.
int32_t SegmentCount(int32_t maxValue, int32_t value);
// The runs a bar is drawn with.
std::vector<TSegmentBarPiece> SegmentBarPieces(int32_t maxValue, uint8_t kind, int32_t value, int32_t y, int32_t x);
// Draws the bar on the battle screen's panel layer (every bar of the field:
// the fighters' gauges and the battle objects' health).
void DrawSegmentBar(int32_t maxValue, uint8_t kind, int32_t value, int32_t y, int32_t x);
