// The AVX2 path of the frame descrambler (net/XorChain.h): 32 bytes at a
// time, then 16 and 8, then byte by byte. Built with -mavx2 on x86-64 and
// used only on processors that report AVX2.
#include "net/XorChain.h"

#if defined(__AVX2__)
#include <immintrin.h>

#include <cstring>

namespace {

void Avx2Decode(uint8_t* out, const uint8_t* in, size_t n, uint8_t key1, uint8_t key2) {
  if (n == 0) return;
  if (n == 1) {
    out[0] = in[0] ^ key1;
    return;
  }
  out[n - 2] = in[n - 2] ^ key1;
  out[n - 1] = in[n - 1] ^ key2;
  size_t end = n - 2;
  // The two plain bytes after the block, repeated over it (see the
  // portable words in XorChain.cpp for why it runs ahead of the results).
  const uint16_t pair = static_cast<uint16_t>(out[end] | out[end + 1] << 8);
  __m256i carry = _mm256_set1_epi16(static_cast<short>(pair));
  // Each 16-byte half's lowest pair, repeated over the half.
  const __m256i lowestPair = _mm256_set1_epi16(0x0100);
  while (end >= 32) {
    end -= 32;
    __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + end));
    // Within each 16-byte half, then the upper half's lowest pair into
    // every pair of the lower half.
    x = _mm256_xor_si256(x, _mm256_srli_si256(x, 2));
    x = _mm256_xor_si256(x, _mm256_srli_si256(x, 4));
    x = _mm256_xor_si256(x, _mm256_srli_si256(x, 8));
    const __m256i upper = _mm256_shuffle_epi8(_mm256_permute4x64_epi64(x, 0xAA), lowestPair);
    x = _mm256_xor_si256(x, _mm256_blend_epi32(upper, _mm256_setzero_si256(), 0xF0));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + end), _mm256_xor_si256(x, carry));
    carry = _mm256_xor_si256(carry, _mm256_permute4x64_epi64(_mm256_shuffle_epi8(x, lowestPair), 0));
  }
  __m128i half = _mm256_castsi256_si128(carry);
  const __m128i lowestPair16 = _mm_set1_epi16(0x0100);
  while (end >= 16) {
    end -= 16;
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + end));
    x = _mm_xor_si128(x, _mm_srli_si128(x, 2));
    x = _mm_xor_si128(x, _mm_srli_si128(x, 4));
    x = _mm_xor_si128(x, _mm_srli_si128(x, 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + end), _mm_xor_si128(x, half));
    half = _mm_xor_si128(half, _mm_shuffle_epi8(x, lowestPair16));
  }
  uint64_t word = static_cast<uint64_t>(_mm_cvtsi128_si64(half));
  while (end >= 8) {
    end -= 8;
    uint64_t x;
    std::memcpy(&x, in + end, 8);
    x ^= x >> 16;
    x ^= x >> 32;
    const uint64_t plain = x ^ word;
    std::memcpy(out + end, &plain, 8);
    word ^= (x & 0xFFFF) * 0x0001000100010001ull;
  }
  for (size_t i = end; i-- > 0;) out[i] = in[i] ^ out[i + 2];
}

}  // namespace

const XorChainDecoder kAvx2XorChainDecoder = Avx2Decode;
#else
const XorChainDecoder kAvx2XorChainDecoder = nullptr;
#endif
