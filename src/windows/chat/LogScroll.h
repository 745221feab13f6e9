#pragma once
// The scroll arithmetic both message logs share: rows of (line height + 1)
// pixels from a first-row top, and a thumb travelling from min to max over
// the lines that do not fit.
#include <cstdint>

// The top line for the thumb at `thumbTop`: 0 when every line fits or the
// thumb cannot travel. Not clamped: a thumb outside its travel gives a line
// outside the range.
int32_t LogTopLineForThumb(int32_t thumbTop, int32_t min, int32_t max, int32_t lineCount, int32_t rows);
// The row under a point given from the first row's left and top; -1 left
// of or above it, past `width` or below the last of `rows` rows.
int32_t LogRowAt(int64_t x, int64_t y, int64_t width, int32_t lineHeight, int32_t rows);
