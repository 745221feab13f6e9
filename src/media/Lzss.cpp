#include "media/Lzss.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "core/FileLog.h"
#include "media/LittleEndian.h"

namespace {

constexpr int kWindowMask = kLzssWindowSize - 1;
// The most one flag byte and its eight items can take and give.
constexpr int kGroupInput = 1 + 8 * 2;
constexpr int kGroupOutput = 8 * kLzssMaxLength;

bool HasHeader(const void* entry, size_t entrySize) {
  return entry && entrySize >= static_cast<size_t>(kLzssHeaderSize) &&
         Le32(static_cast<const unsigned char*>(entry)) == kLzssMagic;
}

// Distance back in the output of the window position `pos` when the next
// byte goes to output index `o`: 1..4096.
inline int DistanceOf(int pos, int64_t o) {
  int write = static_cast<int>((kLzssStartPosition + o) & kWindowMask);
  int d = (write - pos) & kWindowMask;
  return d == 0 ? kLzssWindowSize : d;
}

}  // namespace

int32_t LzssDecodedSize(const void* entry, size_t entrySize) {
  if (!HasHeader(entry, entrySize)) return 0;
  const uint32_t size = Le32(static_cast<const unsigned char*>(entry) + 4);
  return size > 0x7FFFFFFFu ? 0 : static_cast<int32_t>(size);
}

int32_t LzssDecode(int32_t packedSize, const void* packed, void* dest, int32_t destSize) {
  if (!packed || !dest || packedSize <= 0 || destSize <= 0) return 0;
  const unsigned char* in = static_cast<const unsigned char*>(packed);
  const unsigned char* const inEnd = in + packedSize;
  unsigned char* const out = static_cast<unsigned char*>(dest);
  const int64_t outSize = destSize;
  int64_t o = 0;

  // Fast path: whole groups while the input holds a full group and the
  // output has room for one, so no item needs a bounds check. A reference
  // copies 18 bytes at once when it lies at least 18 bytes back; the bytes
  // past its length are rewritten by the items that follow.
  while (inEnd - in >= kGroupInput && outSize - o >= kGroupOutput) {
    unsigned flags = *in++;
    for (int k = 0; k < 8; ++k, flags >>= 1) {
      if (flags & 1) {
        out[o++] = *in++;
        continue;
      }
      int pos = in[0] | (in[1] & 0xF0) << 4;
      int len = (in[1] & 0x0F) + kLzssMinLength;
      in += 2;
      int d = DistanceOf(pos, o);
      if (d >= kLzssMaxLength && o >= d) {
        std::memcpy(out + o, out + o - d, kLzssMaxLength);
      } else {
        for (int j = 0; j < len; ++j) out[o + j] = o + j >= d ? out[o + j - d] : ' ';
      }
      o += len;
    }
  }

  // Careful path for the rest: every byte checked.
  unsigned flags = 0;
  while (o < outSize) {
    flags >>= 1;
    if (!(flags & 0x100)) {
      if (in == inEnd) break;
      flags = *in++ | 0xFF00u;
    }
    if (flags & 1) {
      if (in == inEnd) break;
      out[o++] = *in++;
      continue;
    }
    if (inEnd - in < 2) break;
    int pos = in[0] | (in[1] & 0xF0) << 4;
    int len = (in[1] & 0x0F) + kLzssMinLength;
    in += 2;
    int d = DistanceOf(pos, o);
    for (int j = 0; j < len && o < outSize; ++j, ++o) out[o] = o >= d ? out[o - d] : ' ';
  }
  return static_cast<int32_t>(o);
}

int32_t LzssDecodeEntry(const std::string& entry, std::string& out) {
  out.clear();
  if (!HasHeader(entry.data(), entry.size())) {
    if (!entry.empty()) WriteErrorLog("LZSS entry without its header");
    return 0;
  }
  const int32_t want = LzssDecodedSize(entry.data(), entry.size());
  const int64_t packed = std::min<int64_t>(static_cast<int64_t>(entry.size()) - kLzssHeaderSize, INT32_MAX);
  // A stream cannot give more than 18 bytes for every 2 it holds, so a
  // header that claims more does not get its allocation.
  const int64_t bound = packed * (kLzssMaxLength / 2);
  out.resize(static_cast<size_t>(std::min<int64_t>(want, bound)));
  int32_t produced = LzssDecode(static_cast<int32_t>(packed), entry.data() + kLzssHeaderSize, out.data(),
                                static_cast<int32_t>(out.size()));
  out.resize(static_cast<size_t>(produced));
  if (produced != want)
    WriteErrorLog("LZSS entry decoded to " + std::to_string(produced) + " bytes, its header says " +
                  std::to_string(want));
  return produced;
}
