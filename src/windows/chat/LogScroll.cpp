#include "windows/chat/LogScroll.h"

int32_t LogTopLineForThumb(int32_t thumbTop, int32_t min, int32_t max, int32_t lineCount, int32_t rows) {
  if (rows >= lineCount || max <= min) return 0;
  return static_cast<int32_t>(static_cast<int64_t>(thumbTop - min) * (lineCount - rows) / (max - min));
}

int32_t LogRowAt(int64_t x, int64_t y, int64_t width, int32_t lineHeight, int32_t rows) {
  const int64_t rowHeight = static_cast<int64_t>(lineHeight) + 1;
  if (x < 0 || y < 0 || x >= width || y >= rowHeight * rows) return -1;
  return static_cast<int32_t>(y / rowHeight);
}
