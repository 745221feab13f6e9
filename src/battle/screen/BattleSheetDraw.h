#pragma once
// Frames of the battle's pictures drawn through the map's draw sink, so the
// battle field's layers draw onto the work picture and tests record them.
// A frame that does not lie wholly inside its picture, or a missing
// picture, draws nothing.
#include <cstdint>

class Tqo_MemSur;
struct TRect;

// Frame `source` of the sheet at (x, y): keyed (colour key) or added
// (saturating).
void DrawSheetKeyed(const Tqo_MemSur* sheet, const TRect& source, int32_t x, int32_t y);
void DrawSheetAdditive(const Tqo_MemSur* sheet, const TRect& source, int32_t x, int32_t y);
// The same for the picture of battle slot `slot` (BattlePictures.h).
void DrawSlotKeyed(int32_t slot, const TRect& source, int32_t x, int32_t y);
void DrawSlotAdditive(int32_t slot, const TRect& source, int32_t x, int32_t y);
// Frame n of a strip of w x h frames stacked downwards from its top-left
// corner (left edge `left`).
TRect StackedFrame(int32_t n, int32_t w, int32_t h, int32_t left = 0);
