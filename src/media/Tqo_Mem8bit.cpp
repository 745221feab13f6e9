#include "media/Tqo_Mem8bit.h"

#include <cstring>

#include "core/FileLog.h"
#include "media/LittleEndian.h"
#include "media/Tqo_MrgFile.h"

void Tqo_Mem8bit::Clear() {
  Release();
  originX_ = originY_ = 0;
}

bool Tqo_Mem8bit::Decode(const uint8_t* data, size_t size, size_t& consumed) {
  Clear();
  consumed = 0;
  if (!data || size < static_cast<size_t>(kMem8bitHeaderSize)) {
    WriteErrorLog("paletted picture without its header");
    return false;
  }
  const int width = Le16(data), claimedHeight = Le16(data + 2);
  originX_ = static_cast<int16_t>(Le16(data + 4));
  originY_ = static_cast<int16_t>(Le16(data + 6));
  const int colours = data[8] == 0 ? 256 : data[8];
  size_t at = kMem8bitHeaderSize;
  if (static_cast<int64_t>(width) * claimedHeight > kMaxPicturePixels) {
    consumed = at;
    WriteErrorLog("paletted picture of " + std::to_string(width) + " x " + std::to_string(claimedHeight) +
                  " is too large");
    return false;
  }
  if (size - at < static_cast<size_t>(colours) * 2) {
    consumed = size;
    WriteErrorLog("paletted picture with a cut palette");
    return false;
  }
  // Indexes past the palette give colour 0.
  uint16_t palette[256] = {};
  for (int i = 0; i < colours; ++i, at += 2) palette[i] = Le16(data + at);

  // Every row takes at least one two-byte run per 128 pixels: a header that
  // claims more rows than the data could hold lies about its size, and the
  // picture ends at the rows the data could hold.
  int rows = claimedHeight;
  bool lied = false;
  if (const size_t leastRow = 2 * ((static_cast<size_t>(width) + kMem8bitMaxRepeat - 1) / kMem8bitMaxRepeat);
      leastRow > 0 && (size - at) / leastRow < static_cast<size_t>(claimedHeight)) {
    rows = static_cast<int>((size - at) / leastRow);
    lied = true;
  }
  Allocate(width, rows);
  if (Empty()) {
    consumed = at;
    if (lied) WriteErrorLog("paletted picture claims more rows than it holds");
    return !lied;
  }
  const int height = rows;
  uint16_t* row = Pixels();
  for (int y = 0; y < height; ++y, row += Pitch()) {
    int x = 0;
    while (x < width) {
      if (at >= size) {
        consumed = size;
        WriteErrorLog("paletted picture cut short at row " + std::to_string(y));
        return false;
      }
      const uint8_t control = data[at++];
      const bool literal = control < kMem8bitMaxLiteral;
      const int run = literal ? control + 1 : control - (kMem8bitMaxLiteral - 1);
      const size_t need = literal ? static_cast<size_t>(run) : 1;
      if (run > width - x || size - at < need) {
        // A run past the row's end, or past the data: the picture lies about
        // its size.
        consumed = at;
        WriteErrorLog("paletted picture with a bad run at row " + std::to_string(y));
        return false;
      }
      if (literal) {
        for (int k = 0; k < run; ++k) row[x + k] = palette[data[at + k]];
      } else {
        const uint16_t colour = palette[data[at]];
        for (int k = 0; k < run; ++k) row[x + k] = colour;
      }
      at += need;
      x += run;
    }
  }
  consumed = at;
  if (lied) WriteErrorLog("paletted picture claims more rows than it holds");
  return !lied;
}

bool Tqo_Mem8bit::LoadFromMrg(Tqo_MrgFile& archive, int32_t index) {
  const int32_t size = archive.EntrySize(index);
  if (size < 0) {
    Clear();
    WriteErrorLog("paletted picture: no entry " + std::to_string(index) + " in " + archive.Path());
    return false;
  }
  const int32_t start = archive.Position(index);
  std::string bytes(static_cast<size_t>(size - start), '\0');
  const int32_t got = archive.ReadAt(index, bytes.data(), static_cast<int32_t>(bytes.size()), start);
  size_t consumed = 0;
  const bool ok = Decode(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<size_t>(got), consumed);
  archive.Seek(index, start + static_cast<int32_t>(consumed));
  if (!ok) WriteErrorLog("paletted picture " + archive.EntryName(index) + " of " + archive.Path() + " is damaged");
  return ok;
}

std::unique_ptr<Tqo_Mem8bit> Tqo_Mem8bit::FromMrg(Tqo_MrgFile& archive, const std::string& name) {
  const int32_t index = archive.IndexOf(name);
  if (index < 0) return nullptr;
  archive.Seek(index, 0);
  auto picture = std::make_unique<Tqo_Mem8bit>();
  picture->LoadFromMrg(archive, index);
  return picture;
}
