#include "net/XorChain.h"

#include <cstring>
#if defined(__SSE2__) && defined(__x86_64__)
#define QO_XOR_CHAIN_SSE2 1
#include <emmintrin.h>
#endif

#include "core/VectorPaths.h"
#include "net/WireTables.h"

namespace {

// The first two steps of every path: the lone byte, or the last two bytes
// with the keys. False when nothing is left.
inline bool Ends(uint8_t* out, const uint8_t* in, size_t n, uint8_t key1, uint8_t key2) {
  if (n == 0) return false;
  if (n == 1) {
    out[0] = in[0] ^ key1;
    return false;
  }
  out[n - 2] = in[n - 2] ^ key1;
  out[n - 1] = in[n - 1] ^ key2;
  return n > 2;
}

// Bytes end - 1 down to 0, one at a time.
inline void Bytewise(uint8_t* out, const uint8_t* in, size_t end) {
  for (size_t i = end; i-- > 0;) out[i] = in[i] ^ out[i + 2];
}

void PlainDecode(uint8_t* out, const uint8_t* in, size_t n, uint8_t key1, uint8_t key2) {
  if (Ends(out, in, n, key1, key2)) Bytewise(out, in, n - 2);
}

// Eight bytes at a time in a 64-bit word. Within the word, byte i becomes
// the exclusive or of bytes i, i + 2, i + 4 and i + 6 (two shifts); the two
// plain bytes after the word, repeated four times, finish it. Those two
// bytes follow from the words already done without waiting for their
// results: `carry` is the repeated pair for the next word down, and each
// word adds its own lowest pair to it.
inline size_t Words(uint8_t* out, const uint8_t* in, size_t end, uint64_t& carry) {
  constexpr uint64_t kRepeat = 0x0001000100010001ull;
  while (end >= 8) {
    end -= 8;
    uint64_t x;
    std::memcpy(&x, in + end, 8);
    x ^= x >> 16;
    x ^= x >> 32;
    const uint64_t plain = x ^ carry;
    std::memcpy(out + end, &plain, 8);
    carry ^= (x & 0xFFFF) * kRepeat;
  }
  return end;
}

inline uint64_t CarryOf(const uint8_t* out, size_t end) {
  return (uint64_t{out[end]} | uint64_t{out[end + 1]} << 8) * 0x0001000100010001ull;
}

#if defined(QO_XOR_CHAIN_SSE2)
// The same sixteen bytes at a time.
inline size_t Blocks16(uint8_t* out, const uint8_t* in, size_t end, __m128i& carry) {
  while (end >= 16) {
    end -= 16;
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + end));
    x = _mm_xor_si128(x, _mm_srli_si128(x, 2));
    x = _mm_xor_si128(x, _mm_srli_si128(x, 4));
    x = _mm_xor_si128(x, _mm_srli_si128(x, 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + end), _mm_xor_si128(x, carry));
    carry = _mm_xor_si128(carry, _mm_shuffle_epi32(_mm_shufflelo_epi16(x, 0), 0));
  }
  return end;
}
#endif

void PortableDecode(uint8_t* out, const uint8_t* in, size_t n, uint8_t key1, uint8_t key2) {
  if (!Ends(out, in, n, key1, key2)) return;
  size_t end = n - 2;
  uint64_t carry = CarryOf(out, end);
#if defined(QO_XOR_CHAIN_SSE2)
  if (end >= 16) {
    __m128i wide = _mm_set1_epi64x(static_cast<long long>(carry));
    end = Blocks16(out, in, end, wide);
    carry = static_cast<uint64_t>(_mm_cvtsi128_si64(wide));
  }
#endif
  end = Words(out, in, end, carry);
  Bytewise(out, in, end);
}

}  // namespace

XorChainDecoder ActiveXorChainDecoder() {
  switch (ActiveVectorPath()) {
    case VectorPath::Plain: return PlainDecode;
    case VectorPath::Portable: return PortableDecode;
    case VectorPath::Avx2: return kAvx2XorChainDecoder ? kAvx2XorChainDecoder : PortableDecode;
  }
  return PlainDecode;
}

void XorChainDecodeTo(uint8_t* out, const uint8_t* in, size_t n) {
  ActiveXorChainDecoder()(out, in, n, kFrameKey1, kFrameKey2);
}
