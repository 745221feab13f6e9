// The paletted picture decoder on arbitrary bytes: two pictures one after the
// other, as an entry may hold them, then drawn clipped onto a small target.
#include <cstddef>
#include <cstdint>

#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_PlainPic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tqo_PlainPic target(37, 29);
  size_t at = 0;
  for (int i = 0; i < 2 && at < size; ++i) {
    Tqo_Mem8bit picture;
    size_t used = 0;
    picture.Decode(data + at, size - at, used);
    if (used > size - at) __builtin_trap();
    picture.SetColorKeyEnabled(1);
    const int x = picture.OriginX() % 64, y = picture.OriginY() % 64;
    target.Draw(x, y, 1, picture);
    target.DrawRectAdditive(-x, -y, 1, TRect{x, y, x + 20, y + 20}, picture);
    at += used == 0 ? 1 : used;
  }
  return 0;
}
