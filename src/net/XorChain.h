#pragma once
// The frame descrambler of the receive path (Tqo_Commute::XorChainDecode):
// the last two bytes are unmasked with the fixed keys, then from the end
// to the front each byte is unmasked with the plain byte two places on, so
// byte i ends as the exclusive or of every scrambled byte i, i + 2, i + 4,
// ... and a key. That is a running exclusive or over each of the two byte
// lanes, which the vector paths (core/VectorPaths.h) take 16 bytes (8
// without SSE2) at a time: within a block by shifts, the block's own end
// carried in from the block after it, and the packet's front, shorter than
// a block, as its first whole block once more (XorChainBlocks.h). The
// AVX-512 path takes 64 bytes at a time and the front with a mask. The
// plain loop is the reference; every path gives its bytes exactly.
#include <cstddef>
#include <cstdint>

// Descrambles n bytes of `in` into `out` (which may be `in`).
void XorChainDecodeTo(uint8_t* out, const uint8_t* in, size_t n);

// The loops of one path; the keys are the frame keys of the wire tables.
using XorChainDecoder = void (*)(uint8_t* out, const uint8_t* in, size_t n, uint8_t key1, uint8_t key2);
// Null when the build has no AVX2 path.
extern const XorChainDecoder kAvx2XorChainDecoder;
// Null when the build has no AVX-512 path.
extern const XorChainDecoder kAvx512XorChainDecoder;
// The loops of the path in use (ActiveVectorPath).
XorChainDecoder ActiveXorChainDecoder();
