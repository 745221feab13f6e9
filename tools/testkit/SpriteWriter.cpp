#include "testkit/SpriteWriter.h"

#include "media/SpriteStrip.h"
#include "testkit/LittleEndian.h"

namespace testkit {
namespace {

// Runs of one row: transparent stretches become skips, the rest literals.
void SpriteWriterEncodeRow(const uint8_t* row, int width, std::string& out) {
  int x = 0;
  while (x < width) {
    int n = 0;
    if (row[x] == 0) {
      while (x + n < width && row[x + n] == 0 && n < kSpriteMaxSkip) ++n;
      out += static_cast<char>(kSpriteMaxLiteral - 1 + n);
    } else {
      while (x + n < width && row[x + n] != 0 && n < kSpriteMaxLiteral) ++n;
      out += static_cast<char>(n - 1);
      out.append(reinterpret_cast<const char*>(row + x), static_cast<size_t>(n));
    }
    x += n;
  }
}

}  // namespace

std::string EncodeSpriteSheet(const SpriteSheet& sheet) {
  if ((sheet.directions != 1 && sheet.directions != 8) || sheet.framesPerDirection < 1 ||
      sheet.framesPerDirection > 255 || sheet.palettes.empty() || sheet.palettes.size() > 255 ||
      sheet.frames.size() != static_cast<size_t>(sheet.directions * sheet.framesPerDirection))
    return {};
  const size_t colours = sheet.palettes[0].size();
  if (colours == 0 || colours > 256) return {};
  for (const auto& p : sheet.palettes)
    if (p.size() != colours) return {};

  std::string out(kSpriteMagic, 4);
  out += static_cast<char>(sheet.directions);
  out += static_cast<char>(sheet.framesPerDirection);
  out += static_cast<char>(sheet.palettes.size());
  out += static_cast<char>(colours == 256 ? 0 : colours);
  for (const auto& p : sheet.palettes)
    for (uint16_t c : p) Put16(out, c);

  std::string data;
  std::string table;
  for (const SpriteFrame& f : sheet.frames) {
    if (f.width < 0 || f.height < 0 || f.width > kSpriteMaxSide || f.height > kSpriteMaxSide ||
        f.indexes.size() != static_cast<size_t>(f.width) * static_cast<size_t>(f.height))
      return {};
    const size_t start = data.size();
    for (int y = 0; y < f.height; ++y) SpriteWriterEncodeRow(f.indexes.data() + static_cast<size_t>(y) * f.width, f.width, data);
    Put16(table, f.originX);
    Put16(table, f.originY);
    Put16(table, f.width);
    Put16(table, f.height);
    Put32(table, static_cast<uint32_t>(start));
    Put32(table, static_cast<uint32_t>(data.size() - start));
  }
  return out + table + data;
}

SpriteSheet BlockSheet(int frames, int width, int height, uint16_t colourBase) {
  SpriteSheet sheet;
  sheet.directions = 8;
  sheet.framesPerDirection = frames;
  std::vector<uint16_t> palette(static_cast<size_t>(1 + 8 * frames));
  for (size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint16_t>(colourBase + i);
  sheet.palettes.push_back(palette);
  for (int d = 0; d < 8; ++d)
    for (int f = 0; f < frames; ++f) {
      SpriteFrame frame;
      frame.width = width;
      frame.height = height;
      frame.originX = width / 2;
      frame.originY = height - 1;
      frame.indexes.assign(static_cast<size_t>(width) * height, static_cast<uint8_t>(1 + d * frames + f));
      sheet.frames.push_back(frame);
    }
  return sheet;
}

}  // namespace testkit
