#pragma once
// Writes mouse cursor files as Windows does: ".cur" files (a directory and
// a bitmap with its AND mask) and animated ".ani" files (RIFF "ACON").
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

struct CursorImage {
  int width = 0;
  int height = 0;
  int hotX = 0;
  int hotY = 0;
  std::vector<uint32_t> argb;  // row by row from the top; alpha 0 is transparent
};

// A ".cur" file. With 32 bits the pixels keep their alpha and the mask marks
// alpha 0; with 1 bit a pixel is white when its colour is not black, and
// the mask alone gives transparency.
std::string EncodeCur(const CursorImage& image, int bits = 32);

// An ".ani" file of the frames (each a ".cur" of 32 bits), the header's
// display rate in 1/60 s, and optional per-step rates and a sequence of
// frame indexes.
std::string EncodeAni(const std::vector<CursorImage>& frames, uint32_t displayRate,
                      const std::vector<uint32_t>& rates = {}, const std::vector<uint32_t>& sequence = {});

}  // namespace testkit
