#include "testkit/LzssEncoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "media/Lzss.h"

namespace testkit {
namespace {

constexpr int kHashBits = 15;
constexpr int kMaxChain = 256;

uint32_t LzssEncoderHash(const unsigned char* p) { return (p[0] << 10 ^ p[1] << 5 ^ p[2]) & ((1u << kHashBits) - 1); }

}  // namespace

std::string LzssEncode(const std::string& data) {
  // The window's initial blanks sit in front of the data, so references can
  // reach them like any earlier bytes.
  const int pre = kLzssWindowSize;
  // Kept from call to call, as the tables below: the fuzz targets encode an
  // input each, and a new buffer each time is new memory under the
  // sanitizer (which holds freed memory back for long).
  static thread_local std::string buf;
  buf.assign(static_cast<size_t>(pre), ' ');
  buf += data;
  const auto* b = reinterpret_cast<const unsigned char*>(buf.data());
  const int end = static_cast<int>(buf.size());

  // Every entry -1 (all bits set), written at memory speed: the encoder runs
  // once per input in the fuzz targets. The hash heads, the same size every
  // time, and the chain links keep their buffers from call to call (memory
  // new to the process costs more than setting it).
  static thread_local const auto head = std::make_unique_for_overwrite<int[]>(size_t{1} << kHashBits);
  static thread_local std::vector<int> links;
  links.resize(buf.size());
  int* const prev = links.data();
  std::memset(prev, 0xFF, links.size() * sizeof(int));
  std::memset(head.get(), 0xFF, (size_t{1} << kHashBits) * sizeof(int));
  auto insert = [&](int p) {
    if (p + 2 >= end) return;
    uint32_t h = LzssEncoderHash(b + p);
    prev[p] = head[h];
    head[h] = p;
  };
  for (int p = pre - kLzssMaxLength; p < pre; ++p) insert(p);

  std::string out;
  out.reserve(data.size() + data.size() / 8 + 1);  // at worst a flag byte per eight literals
  std::string group;
  int items = 0;
  unsigned flags = 0;
  auto flush = [&] {
    out.push_back(static_cast<char>(flags));
    out += group;
    group.clear();
    items = 0;
    flags = 0;
  };
  for (int o = pre; o < end;) {
    int bestLen = 0, bestSrc = 0;
    if (o + kLzssMinLength <= end) {
      int chain = 0;
      for (int s = head[LzssEncoderHash(b + o)]; s >= 0 && o - s <= kLzssWindowSize && chain < kMaxChain;
           s = prev[s], ++chain) {
        int len = 0;
        const int limit = std::min(kLzssMaxLength, end - o);
        while (len < limit && b[s + len] == b[o + len]) ++len;
        if (len > bestLen) {
          bestLen = len;
          bestSrc = s;
          if (len == kLzssMaxLength) break;
        }
      }
    }
    if (bestLen >= kLzssMinLength) {
      const int pos = (kLzssStartPosition + (bestSrc - pre)) & (kLzssWindowSize - 1);
      group.push_back(static_cast<char>(pos & 0xFF));
      group.push_back(static_cast<char>((pos >> 4 & 0xF0) | (bestLen - kLzssMinLength)));
      for (int k = 0; k < bestLen; ++k) insert(o + k);
      o += bestLen;
    } else {
      flags |= 1u << items;
      group.push_back(static_cast<char>(b[o]));
      insert(o);
      ++o;
    }
    if (++items == 8) flush();
  }
  if (items > 0) flush();
  return out;
}

std::string LzssPack(const std::string& data) {
  std::string out;
  const uint32_t words[2] = {kLzssMagic, static_cast<uint32_t>(data.size())};
  for (uint32_t w : words)
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(w >> (8 * i) & 0xFF));
  return out + LzssEncode(data);
}

}  // namespace testkit
