// The AVX-512 path of the frame descrambler (net/XorChain.h): 64-byte
// blocks in one register each, and the packet's front, shorter than a
// block, loaded and stored with a mask of its bytes. Built with AVX-512 F,
// BW and VL on x86-64 and used only on processors that report them.
#include "net/XorChain.h"

#if defined(__AVX2__) && defined(__AVX512VL__)
#include <immintrin.h>

namespace {

// Within the 64 bytes, byte i becomes the exclusive or of bytes i, i + 2,
// ..., 62 or 63: within each 16-byte lane by shifts, then each lane's
// lowest pair from the lanes above it.
inline __m512i Chain64(__m512i x) {
  x = _mm512_xor_si512(x, _mm512_bsrli_epi128(x, 2));
  x = _mm512_xor_si512(x, _mm512_bsrli_epi128(x, 4));
  x = _mm512_xor_si512(x, _mm512_bsrli_epi128(x, 8));
  // Each lane's lowest pair over the lane.
  const __m512i lowest = _mm512_shuffle_epi8(x, _mm512_set1_epi16(0x0100));
  // Lane j: the lowest pairs of lanes j + 1, j + 2 and j + 3 (none above
  // the top lane). The zero-masked forms, as the plain ones leave lanes
  // "undefined" that the compiler then warns about.
  const __m512i zero = _mm512_setzero_si512();
  const __m512i above = _mm512_ternarylogic_epi64(_mm512_maskz_alignr_epi64(0xFF, zero, lowest, 2),
                                                  _mm512_maskz_alignr_epi64(0xFF, zero, lowest, 4),
                                                  _mm512_maskz_alignr_epi64(0xFF, zero, lowest, 6), 0x96);
  return _mm512_xor_si512(x, above);
}

// The block's lowest pair over the block (the zero-masked forms again).
inline __m512i LowestPairOverBlock(__m512i x) {
  return _mm512_maskz_broadcastw_epi16(~__mmask32{0}, _mm512_maskz_extracti32x4_epi32(0xF, x, 0));
}

// Byte i of the plain packet is the scrambled byte i with the plain byte
// i + 2, the two places after the end holding the keys. The packet is done
// from its end in blocks of 64 bytes, each with the plain pair after it
// (`carry`, over the block, its first byte on the block's even places);
// the front, shorter than a block, is loaded and stored with a mask, so
// nothing past the packet is touched and a short packet (most received
// messages are) takes no branch on its length.
void Avx512Decode(uint8_t* out, const uint8_t* in, size_t n, uint8_t key1, uint8_t key2) {
  if (n < 2) {
    if (n == 1) out[0] = in[0] ^ key1;
    return;
  }
  __m512i carry = _mm512_set1_epi16(static_cast<short>(key1 | key2 << 8));
  size_t left = n;
  while (left >= 64) {
    left -= 64;
    const __m512i block = Chain64(_mm512_loadu_si512(in + left));
    _mm512_storeu_si512(out + left, _mm512_xor_si512(block, carry));
    // The block's lowest pair (before the carry) over the block.
    carry = _mm512_xor_si512(carry, LowestPairOverBlock(block));
  }
  if (left == 0) return;
  // The front: its byte i takes the carry's first byte when i has the
  // parity of `left`.
  const __mmask64 bytes = (uint64_t{1} << left) - 1;
  const __m512i front = Chain64(_mm512_maskz_loadu_epi8(bytes, in));
  if (left & 1) carry = _mm512_shuffle_epi8(carry, _mm512_set1_epi16(0x0001));
  _mm512_mask_storeu_epi8(out, bytes, _mm512_xor_si512(front, carry));
}

}  // namespace

const XorChainDecoder kAvx512XorChainDecoder = Avx512Decode;
#else
const XorChainDecoder kAvx512XorChainDecoder = nullptr;
#endif
