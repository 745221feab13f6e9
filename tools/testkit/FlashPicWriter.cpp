#include "testkit/FlashPicWriter.h"

#include <algorithm>
#include <cstring>

namespace testkit {
namespace {

void Put32(std::string& r, size_t at, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) r[at + static_cast<size_t>(i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

void Put16(std::string& r, size_t at, uint16_t v) {
  r[at] = static_cast<char>(v & 0xFF);
  r[at + 1] = static_cast<char>(v >> 8);
}

void PutShort(std::string& r, size_t at, size_t field, const std::string& s) {
  const size_t n = std::min(s.size(), field - 1);
  r[at] = static_cast<char>(n);
  std::memcpy(&r[at + 1], s.data(), n);
}

}  // namespace

std::string EncodeFlashPicRecord(const FlashPicDefinition& d) {
  std::string r(283, '\0');
  Put32(r, 0, d.Id);
  r[4] = static_cast<char>(d.Enabled);
  PutShort(r, 5, 51, d.Archive);
  PutShort(r, 56, 51, d.PictureName);
  r[107] = static_cast<char>(d.Kind);
  Put16(r, 114, d.FirstFrame);
  Put16(r, 116, d.Interval);
  r[118] = static_cast<char>(d.SizeSource);
  Put32(r, 119, d.FrameWidth);
  Put32(r, 123, d.FrameHeight);
  r[127] = static_cast<char>(d.AnchorMode);
  Put32(r, 128, d.AnchorX);
  Put32(r, 132, d.AnchorY);
  r[136] = static_cast<char>(d.BattlePlacement);
  Put32(r, 137, d.BattleX);
  Put32(r, 141, d.BattleY);
  r[145] = static_cast<char>(d.TilePlacement);
  Put32(r, 146, d.TileX);
  Put32(r, 150, d.TileY);
  PutShort(r, 154, 129, d.Name);
  return r;
}

std::string EncodeFlashPicDefinitions(const std::vector<FlashPicDefinition>& list, int32_t count) {
  std::string out(4, '\0');
  Put32(out, 0, count >= 0 ? count : static_cast<int32_t>(list.size()));
  for (const FlashPicDefinition& d : list) out += EncodeFlashPicRecord(d);
  return out;
}

}  // namespace testkit
