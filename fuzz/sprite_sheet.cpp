// The sprite sheet reader on arbitrary bytes: every direction read, then its
// frames drawn clipped onto a small target and probed as the hover test does.
#include <cstddef>
#include <cstdint>

#include "media/SpriteStrip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint16_t pixels[41 * 23] = {};
  const platform::Surface16 target{pixels, 41, 23, 41};
  const TRect clip{0, 0, 41, 23};
  for (int direction = -1; direction <= 8; ++direction) {
    SpriteStrip strip;
    if (!strip.Decode(data, size, direction)) continue;
    const uint16_t* palette = strip.Palette(direction);
    for (int f = 0; f < strip.FrameCount(); ++f) {
      const SpriteFrameInfo& frame = strip.Frame(f);
      const int x = frame.originX % 50, y = frame.originY % 30;
      strip.Draw(target, x, y, clip, frame, palette, static_cast<SpriteOp>(f % 4), 100);
      for (int p = 0; p < 41; p += 3) strip.Hit(x, y, clip, frame, p, p % 23);
    }
  }
  return 0;
}
