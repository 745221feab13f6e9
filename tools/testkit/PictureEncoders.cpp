#include "testkit/PictureEncoders.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <map>

#include "media/Tqo_Mem8bit.h"
#include "testkit/LittleEndian.h"

namespace testkit {
namespace {

// One row of palette indexes as runs: repeats of 3 or more, literals between.
void PictureEncodersEncodeRow(std::string& out, const std::vector<uint8_t>& row) {
  const int n = static_cast<int>(row.size());
  int x = 0;
  while (x < n) {
    int same = 1;
    while (x + same < n && same < kMem8bitMaxRepeat && row[x + same] == row[x]) ++same;
    if (same >= 3) {
      out.push_back(static_cast<char>(kMem8bitMaxLiteral - 1 + same));
      out.push_back(static_cast<char>(row[x]));
      x += same;
      continue;
    }
    // Literal until the next run of 3 or the limit.
    int len = 0;
    while (x + len < n && len < kMem8bitMaxLiteral) {
      if (x + len + 2 < n && row[x + len] == row[x + len + 1] && row[x + len] == row[x + len + 2]) break;
      ++len;
    }
    out.push_back(static_cast<char>(len - 1));
    out.append(reinterpret_cast<const char*>(row.data() + x), static_cast<size_t>(len));
    x += len;
  }
}

}  // namespace

std::string EncodeMem8bit(int width, int height, int originX, int originY, const std::vector<uint16_t>& pixels) {
  if (width < 0 || height < 0 || width > 0xFFFF || height > 0xFFFF ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    return {};
  std::map<uint16_t, uint8_t> index;
  std::vector<uint16_t> palette;
  for (uint16_t p : pixels) {
    if (index.count(p)) continue;
    if (palette.size() == 256) return {};
    index[p] = static_cast<uint8_t>(palette.size());
    palette.push_back(p);
  }
  std::string out;
  Put16(out, static_cast<uint32_t>(width));
  Put16(out, static_cast<uint32_t>(height));
  Put16(out, static_cast<uint16_t>(originX));
  Put16(out, static_cast<uint16_t>(originY));
  out.push_back(static_cast<char>(palette.size() == 256 ? 0 : palette.size()));
  for (uint16_t c : palette) Put16(out, c);
  std::vector<uint8_t> row(static_cast<size_t>(width));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) row[x] = index[pixels[static_cast<size_t>(y) * width + x]];
    PictureEncodersEncodeRow(out, row);
  }
  return out;
}

std::string EncodePlainPic(int width, int height, const std::vector<uint16_t>& pixels) {
  std::string out;
  Put16(out, static_cast<uint32_t>(width) & 0xFFFF);
  Put16(out, static_cast<uint32_t>(width) >> 16);
  Put16(out, static_cast<uint32_t>(height) & 0xFFFF);
  Put16(out, static_cast<uint32_t>(height) >> 16);
  for (uint16_t p : pixels) Put16(out, p);
  return out;
}

std::string EncodeJpeg(int width, int height, const std::vector<uint8_t>& bgr, int quality, bool fullChroma) {
  if (width <= 0 || height <= 0 || bgr.size() < static_cast<size_t>(width) * height * 3) return {};
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* mem = nullptr;
  unsigned long memSize = 0;
  jpeg_mem_dest(&cinfo, &mem, &memSize);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_EXT_BGR;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  if (fullChroma) {
    cinfo.comp_info[0].h_samp_factor = 1;
    cinfo.comp_info[0].v_samp_factor = 1;
  }
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(bgr.data() + static_cast<size_t>(cinfo.next_scanline) * width * 3);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  std::string out(reinterpret_cast<const char*>(mem), memSize);
  jpeg_destroy_compress(&cinfo);
  std::free(mem);
  return out;
}

std::unique_ptr<Tqo_Mem8bit> PlainMem8bit(int width, int height, uint16_t colour, bool keyed) {
  const std::string bytes =
      EncodeMem8bit(width, height, 0, 0, std::vector<uint16_t>(static_cast<size_t>(width) * static_cast<size_t>(height), colour));
  auto picture = std::make_unique<Tqo_Mem8bit>();
  size_t used = 0;
  if (!picture->Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), used)) return nullptr;
  if (keyed) {
    picture->SetColorKey(0);
    picture->SetColorKeyEnabled(1);
  }
  return picture;
}

}  // namespace testkit
