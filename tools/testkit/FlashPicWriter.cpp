#include "testkit/FlashPicWriter.h"

#include <algorithm>

#include "testkit/LittleEndian.h"

namespace testkit {
namespace {

// A length-prefixed string in a field of `field` bytes.
void FlashPicWriterPutShort(std::string& r, size_t field, const std::string& s) {
  const size_t n = std::min(s.size(), field - 1);
  r.push_back(static_cast<char>(n));
  r.append(s, 0, n);
  r.append(field - 1 - n, '\0');
}

void PutByte(std::string& r, uint8_t v) { r.push_back(static_cast<char>(v)); }

}  // namespace

std::string EncodeFlashPicRecord(const FlashPicDefinition& d) {
  std::string r;
  Put32(r, static_cast<uint32_t>(d.Id));
  PutByte(r, d.Enabled);
  FlashPicWriterPutShort(r, 51, d.Archive);
  FlashPicWriterPutShort(r, 51, d.PictureName);
  PutByte(r, d.Kind);
  r.append(6, '\0');  // not read by the client
  Put16(r, d.FirstFrame);
  Put16(r, d.Interval);
  PutByte(r, d.SizeSource);
  Put32(r, static_cast<uint32_t>(d.FrameWidth));
  Put32(r, static_cast<uint32_t>(d.FrameHeight));
  PutByte(r, d.AnchorMode);
  Put32(r, static_cast<uint32_t>(d.AnchorX));
  Put32(r, static_cast<uint32_t>(d.AnchorY));
  PutByte(r, d.BattlePlacement);
  Put32(r, static_cast<uint32_t>(d.BattleX));
  Put32(r, static_cast<uint32_t>(d.BattleY));
  PutByte(r, d.TilePlacement);
  Put32(r, static_cast<uint32_t>(d.TileX));
  Put32(r, static_cast<uint32_t>(d.TileY));
  FlashPicWriterPutShort(r, 129, d.Name);
  return r;
}

std::string EncodeFlashPicDefinitions(const std::vector<FlashPicDefinition>& list, int32_t count) {
  std::string out;
  Put32(out, static_cast<uint32_t>(count >= 0 ? count : static_cast<int32_t>(list.size())));
  for (const FlashPicDefinition& d : list) out += EncodeFlashPicRecord(d);
  return out;
}

}  // namespace testkit
