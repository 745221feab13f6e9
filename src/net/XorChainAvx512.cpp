// The AVX-512 path of the frame descrambler (net/XorChain.h): 32-byte
// blocks, each the two 16-byte halves of XorChainBlocks.h done side by side
// with the upper half's lowest pair carried into the lower one, which
// processors with AVX-512 run at full width; what is left below 32 bytes
// goes through the 16-byte blocks. Built with AVX-512 F, BW and VL on x86-64
// and used only on processors that report them.
#include "net/XorChain.h"

#if defined(__AVX2__) && defined(__AVX512VL__)
#include <immintrin.h>

#include "net/XorChainBlocks.h"

namespace {

// Within each 16-byte half, byte i becomes the exclusive or of bytes i, i +
// 2, ..., up to the half's end.
inline __m256i ChainHalves(__m256i x) {
  x = _mm256_xor_si256(x, _mm256_srli_si256(x, 2));
  x = _mm256_xor_si256(x, _mm256_srli_si256(x, 4));
  return _mm256_xor_si256(x, _mm256_srli_si256(x, 8));
}

// Blocks of 32 bytes from `end` down while whole ones are left; returns
// what is left. `carry` is the plain pair after the next block down,
// repeated over both halves.
inline size_t Blocks32(uint8_t* out, const uint8_t* in, size_t end, __m256i& carry) {
  while (end >= 32) {
    end -= 32;
    const __m256i y = ChainHalves(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + end)));
    // Each half's lowest pair over its half; the upper one into the lower half.
    const __m256i lowest = _mm256_shuffle_epi32(_mm256_shufflelo_epi16(y, 0), 0);
    const __m256i upper = _mm256_permute2x128_si256(lowest, lowest, 0x81);
    const __m256i block = _mm256_xor_si256(y, upper);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + end), _mm256_xor_si256(block, carry));
    // The block's own lowest pair (both halves' together) over both halves.
    const __m256i both = _mm256_xor_si256(lowest, upper);
    carry = _mm256_xor_si256(carry, _mm256_permute2x128_si256(both, both, 0x00));
  }
  return end;
}

void Avx512Decode(uint8_t* out, const uint8_t* in, size_t n, uint8_t key1, uint8_t key2) {
  // Below two blocks the 16-byte path does as well.
  if (n < 66) return DecodeInBlocks(out, in, n, key1, key2);
  const size_t end = n - 2;
  const uint8_t last1 = in[end] ^ key1, last2 = in[end + 1] ^ key2;
  const uint16_t pair = static_cast<uint16_t>(last1 | last2 << 8);
  const __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
  out[end] = last1;
  out[end + 1] = last2;
  __m256i carry = _mm256_set1_epi16(static_cast<short>(pair));
  size_t left = Blocks32(out, in, end, carry);
  __m128i carry16 = _mm256_castsi256_si128(carry);
  left = Blocks16(out, in, left, carry16);
  if (left > 0) HeadBlock(out, head);
}

}  // namespace

const XorChainDecoder kAvx512XorChainDecoder = Avx512Decode;
#else
const XorChainDecoder kAvx512XorChainDecoder = nullptr;
#endif
