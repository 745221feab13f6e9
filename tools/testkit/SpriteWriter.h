#pragma once
// Writes character sprite sheets in the client's layout (docs/formats.md):
// a header, palettes, a frame table by direction and the frames as runs of
// palette indexes, index 0 being transparent.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

struct SpriteFrame {
  int originX = 0;  // the foot point inside the frame
  int originY = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> indexes;  // width x height palette indexes, row by row; 0 transparent
};

struct SpriteSheet {
  int directions = 8;  // 1 or 8
  int framesPerDirection = 1;
  // One or more palettes of the same length (1..256 RGB565 colours); entry
  // 0 of each stands for transparency.
  std::vector<std::vector<uint16_t>> palettes;
  // directions x framesPerDirection frames, all frames of direction 0 first.
  std::vector<SpriteFrame> frames;
};

// The sheet's bytes; empty when the sheet is inconsistent (counts, sizes,
// palettes of different lengths).
std::string EncodeSpriteSheet(const SpriteSheet& sheet);

// A sheet of `frames` frames per direction (8 directions), each a w x h
// block of one palette index with its foot point at the bottom centre, where
// the index tells direction and frame apart: 1 + direction * frames + frame.
// The palette maps index i to colour `colourBase + i`.
SpriteSheet BlockSheet(int frames, int width, int height, uint16_t colourBase);

}  // namespace testkit
