#pragma once
// Encoders of the picture layouts the client reads (docs/formats.md): the
// paletted run-length picture, the raw 16-bit picture and JPEG (libjpeg).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Tqo_Mem8bit;

namespace testkit {

// A paletted picture of width x height RGB565 pixels (row by row) with its
// origin; the palette is built from the colours in order of first use.
// Empty when the picture has more than 256 colours or the sizes disagree.
std::string EncodeMem8bit(int width, int height, int originX, int originY, const std::vector<uint16_t>& pixels);

// A picture of width x height pixels of one colour, decoded from its
// paletted encoding; with `keyed` its colour key 0 is on.
std::unique_ptr<Tqo_Mem8bit> PlainMem8bit(int width, int height, uint16_t colour, bool keyed);

// A raw picture: int32 width, int32 height, then the RGB565 pixels.
std::string EncodePlainPic(int width, int height, const std::vector<uint16_t>& pixels);

// A baseline JPEG of width x height pixels given as blue-green-red bytes,
// rows of width x 3 bytes without padding; 4:2:0 chroma unless `fullChroma`.
std::string EncodeJpeg(int width, int height, const std::vector<uint8_t>& bgr, int quality = 90,
                       bool fullChroma = false);

}  // namespace testkit
