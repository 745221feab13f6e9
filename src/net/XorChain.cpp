#include "net/XorChain.h"

#include "core/VectorPaths.h"
#include "net/WireTables.h"
#include "net/XorChainBlocks.h"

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

void PlainDecode(uint8_t* out, const uint8_t* in, size_t n, uint8_t key1, uint8_t key2) {
  if (Ends(out, in, n, key1, key2)) Bytewise(out, in, n - 2);
}

void PortableDecode(uint8_t* out, const uint8_t* in, size_t n, uint8_t key1, uint8_t key2) {
  DecodeInBlocks(out, in, n, key1, key2);
}

}  // namespace

XorChainDecoder ActiveXorChainDecoder() {
  switch (ActiveVectorPath()) {
    case VectorPath::Plain: return PlainDecode;
    case VectorPath::Portable: return PortableDecode;
    case VectorPath::Avx512:
      if (kAvx512XorChainDecoder) return kAvx512XorChainDecoder;
      [[fallthrough]];
    case VectorPath::Avx2: return kAvx2XorChainDecoder ? kAvx2XorChainDecoder : PortableDecode;
  }
  return PlainDecode;
}

void XorChainDecodeTo(uint8_t* out, const uint8_t* in, size_t n) {
  ActiveXorChainDecoder()(out, in, n, kFrameKey1, kFrameKey2);
}
