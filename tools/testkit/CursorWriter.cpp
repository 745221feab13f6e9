#include "testkit/CursorWriter.h"

#include "testkit/LittleEndian.h"

namespace testkit {
namespace {

std::string Chunk(const char* id, const std::string& body) {
  std::string out(id, 4);
  Put32(out, static_cast<uint32_t>(body.size()));
  out += body;
  if (body.size() & 1) out += '\0';
  return out;
}

}  // namespace

std::string EncodeCur(const CursorImage& image, int bits) {
  const int w = image.width, h = image.height;
  const size_t xorStride = ((static_cast<size_t>(w) * bits + 31) / 32) * 4;
  const size_t andStride = ((static_cast<size_t>(w) + 31) / 32) * 4;
  std::string bitmap;
  Put32(bitmap, 40);
  Put32(bitmap, static_cast<uint32_t>(w));
  Put32(bitmap, static_cast<uint32_t>(2 * h));
  Put16(bitmap, 1);
  Put16(bitmap, static_cast<uint32_t>(bits));
  Put32(bitmap, 0);
  Put32(bitmap, static_cast<uint32_t>((xorStride + andStride) * h));
  Put32(bitmap, 0);
  Put32(bitmap, 0);
  Put32(bitmap, bits == 1 ? 2 : 0);
  Put32(bitmap, 0);
  if (bits == 1) {
    Put32(bitmap, 0x000000);
    Put32(bitmap, 0xFFFFFF);
  }
  for (int y = h - 1; y >= 0; --y) {
    std::string row(xorStride, '\0');
    for (int x = 0; x < w; ++x) {
      const uint32_t p = image.argb[static_cast<size_t>(y) * w + x];
      if (bits == 32) {
        for (int i = 0; i < 4; ++i) row[4 * x + i] = static_cast<char>(p >> (8 * i));
      } else if ((p & 0xFFFFFF) != 0) {
        row[x / 8] = static_cast<char>(row[x / 8] | 0x80 >> (x % 8));
      }
    }
    bitmap += row;
  }
  for (int y = h - 1; y >= 0; --y) {
    std::string row(andStride, '\0');
    for (int x = 0; x < w; ++x)
      if ((image.argb[static_cast<size_t>(y) * w + x] >> 24) == 0)
        row[x / 8] = static_cast<char>(row[x / 8] | 0x80 >> (x % 8));
    bitmap += row;
  }
  std::string out;
  Put16(out, 0);
  Put16(out, 2);
  Put16(out, 1);
  out += static_cast<char>(w >= 256 ? 0 : w);
  out += static_cast<char>(h >= 256 ? 0 : h);
  out += '\0';
  out += '\0';
  Put16(out, static_cast<uint32_t>(image.hotX));
  Put16(out, static_cast<uint32_t>(image.hotY));
  Put32(out, static_cast<uint32_t>(bitmap.size()));
  Put32(out, 22);
  return out + bitmap;
}

std::string EncodeAni(const std::vector<CursorImage>& frames, uint32_t displayRate, const std::vector<uint32_t>& rates,
                      const std::vector<uint32_t>& sequence) {
  std::string header;
  Put32(header, 36);
  Put32(header, static_cast<uint32_t>(frames.size()));
  Put32(header, static_cast<uint32_t>(sequence.empty() ? frames.size() : sequence.size()));
  Put32(header, 0);
  Put32(header, 0);
  Put32(header, 0);
  Put32(header, 0);
  Put32(header, displayRate);
  Put32(header, sequence.empty() ? 1 : 3);  // icon frames, and a sequence when there is one
  std::string body = "ACON";
  body += Chunk("LIST", std::string("INFO") + Chunk("INAM", "test cursor"));
  body += Chunk("anih", header);
  if (!rates.empty()) {
    std::string r;
    for (uint32_t v : rates) Put32(r, v);
    body += Chunk("rate", r);
  }
  if (!sequence.empty()) {
    std::string s;
    for (uint32_t v : sequence) Put32(s, v);
    body += Chunk("seq ", s);
  }
  std::string list = "fram";
  for (const CursorImage& f : frames) list += Chunk("icon", EncodeCur(f));
  body += Chunk("LIST", list);
  std::string out = "RIFF";
  Put32(out, static_cast<uint32_t>(body.size()));
  return out + body;
}

}  // namespace testkit
