// The AVX2 path of the frame descrambler (net/XorChain.h): the 16-byte
// blocks of XorChainBlocks.h in AVX encoding. (Blocks of 32 bytes, whose
// halves must pass their pair across the register, were slower on
// processors that run AVX2 as two 16-byte halves.) Built with -mavx2 on
// x86-64 and used only on processors that report AVX2.
#include "net/XorChain.h"

#if defined(__AVX2__)
#include "net/XorChainBlocks.h"

namespace {

void Avx2Decode(uint8_t* out, const uint8_t* in, size_t n, uint8_t key1, uint8_t key2) {
  DecodeInBlocks(out, in, n, key1, key2);
}

}  // namespace

const XorChainDecoder kAvx2XorChainDecoder = Avx2Decode;
#else
const XorChainDecoder kAvx2XorChainDecoder = nullptr;
#endif
