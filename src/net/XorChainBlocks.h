#pragma once
// The 16-byte blocks of the frame descrambler (net/XorChain.h), shared by
// the portable unit (SSE2) and the AVX2 unit, which build them in their own
// instruction sets. Everything here has internal linkage, so the copy built
// with -mavx2 is never taken for the other unit's.
//
// A packet is done from its end to its front in whole blocks. What is left
// at the front (fewer bytes than a block) is not done byte by byte, whose
// every step waits for the byte stored before: the packet's first block,
// loaded before anything is stored (the output may be the input), is done
// once more as a whole block, carried in from the plain pair after it. It
// rewrites the bytes the last whole block already wrote with the same
// values.
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && defined(__x86_64__)
#define QO_XOR_CHAIN_SSE2 1
#include <emmintrin.h>
#endif

namespace {

constexpr uint64_t kRepeatPair = 0x0001000100010001ull;

// A plain pair (first byte low), repeated over a word.
inline uint64_t PairOverWord(uint16_t pair) { return pair * kRepeatPair; }

// The plain pair at `at`. The two bytes are read one by one: read as one,
// they could span two stores, which the processor does not forward.
inline uint16_t PairAt(const uint8_t* at) {
  uint32_t first = at[0], second = at[1];
#if defined(__GNUC__)
  __asm__("" : "+r"(first));
#endif
  return static_cast<uint16_t>(first | second << 8);
}

// Within a word, byte i becomes the exclusive or of bytes i, i + 2, i + 4
// and i + 6.
inline uint64_t ChainWord(uint64_t x) {
  x ^= x >> 16;
  return x ^ x >> 32;
}

// Words of eight bytes from `end` down while whole ones are left; returns
// what is left. `carry` is the plain pair after the next word down,
// repeated; each word adds its own lowest pair, so the next carry does not
// wait for the word's result.
inline size_t Words(uint8_t* out, const uint8_t* in, size_t end, uint64_t& carry) {
  while (end >= 8) {
    end -= 8;
    uint64_t x;
    std::memcpy(&x, in + end, 8);
    x = ChainWord(x);
    const uint64_t plain = x ^ carry;
    std::memcpy(out + end, &plain, 8);
    carry ^= (x & 0xFFFF) * kRepeatPair;
  }
  return end;
}

// The packet's first word once more, from its bytes loaded before the
// others were stored.
inline void HeadWord(uint8_t* out, uint64_t head) {
  const uint64_t first = ChainWord(head) ^ PairOverWord(PairAt(out + 8));
  std::memcpy(out, &first, 8);
}

#if defined(QO_XOR_CHAIN_SSE2)
// Within a block, byte i becomes the exclusive or of bytes i, i + 2, ...,
// up to the block's end.
inline __m128i ChainBlock(__m128i x) {
  x = _mm_xor_si128(x, _mm_srli_si128(x, 2));
  x = _mm_xor_si128(x, _mm_srli_si128(x, 4));
  return _mm_xor_si128(x, _mm_srli_si128(x, 8));
}

// The block's lowest pair, repeated over a block.
inline __m128i LowestPair(__m128i x) { return _mm_shuffle_epi32(_mm_shufflelo_epi16(x, 0), 0); }

inline __m128i PairOverBlock(uint16_t pair) { return _mm_set1_epi16(static_cast<short>(pair)); }

// Blocks of 16 bytes from `end` down while whole ones are left; returns
// what is left (the carry as for the words).
inline size_t Blocks16(uint8_t* out, const uint8_t* in, size_t end, __m128i& carry) {
  while (end >= 16) {
    end -= 16;
    const __m128i x = ChainBlock(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + end)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + end), _mm_xor_si128(x, carry));
    carry = _mm_xor_si128(carry, LowestPair(x));
  }
  return end;
}

// The packet's first block once more, from its bytes loaded before the
// others were stored.
inline void HeadBlock(uint8_t* out, __m128i head) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_xor_si128(ChainBlock(head), PairOverBlock(PairAt(out + 16))));
}
#endif

// Bytes end - 1 down to 0, one at a time.
inline void Bytewise(uint8_t* out, const uint8_t* in, size_t end) {
  for (size_t i = end; i-- > 0;) out[i] = in[i] ^ out[i + 2];
}

// The whole descrambling in blocks, words and (below ten bytes) bytes.
inline void DecodeInBlocks(uint8_t* out, const uint8_t* in, size_t n, uint8_t key1, uint8_t key2) {
  if (n < 2) {
    if (n == 1) out[0] = in[0] ^ key1;
    return;
  }
  const size_t end = n - 2;
  const uint8_t last1 = in[end] ^ key1, last2 = in[end + 1] ^ key2;
  const uint16_t pair = static_cast<uint16_t>(last1 | last2 << 8);
#if defined(QO_XOR_CHAIN_SSE2)
  if (end >= 16) {
    const __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    out[end] = last1;
    out[end + 1] = last2;
    __m128i carry = PairOverBlock(pair);
    if (Blocks16(out, in, end, carry) > 0) HeadBlock(out, head);
    return;
  }
#endif
  if (end >= 8) {
    uint64_t head;
    std::memcpy(&head, in, 8);
    out[end] = last1;
    out[end + 1] = last2;
    uint64_t carry = PairOverWord(pair);
    if (Words(out, in, end, carry) > 0) HeadWord(out, head);
    return;
  }
  out[end] = last1;
  out[end + 1] = last2;
  Bytewise(out, in, end);
}

}  // namespace
