#pragma once
// Writes the bytes of client requests from a compact notation, with code of
// its own (not the client's request writer), so tests can state what a
// request must be independently of the code that builds it:
//
//   "[9D 07] + uint8 3 + uint16 40001 + uint16 2 + uint8 0"
//
// Fields, joined by "+":
//   [hex bytes]                          fixed bytes
//   uint8|uint16|uint32|int16|int32|int64 N   little-endian (N decimal, may be
//                                        negative, or 0x hexadecimal)
//   str|str8|text "chars"                uint16 count / uint8 count / no count;
//                                        the value may also be [hex bytes];
//                                        "\"", "\\" and "\xNN" escape
//   links                                the context's item-link block
//   seq                                  the context's next sequence number
//   chk                                  the check byte over the message's
//                                        bytes so far (after `sum`, if any)
//   mark                                 the marker byte of the message's
//                                        kind (walk path [06], scene [08])
//   sum                                  uint32 sum of every byte after it
//   masked N                             uint16 N masked with the last chk
// Several messages are separated by ";". Malformed notation fails the test.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testkit {

struct NotationContext {
  int64_t nextSeq = 1;  // the value of the next `seq`
  int64_t seqStep = 1;  // added after each `seq`
  uint8_t sessionCheck = 0;
  std::string links = std::string(1, '\0');
};

std::vector<std::string> EncodeRequests(std::string_view notation, NotationContext& context);
// The one request of `notation` (an empty notation is no request).
std::string EncodeRequest(std::string_view notation, NotationContext& context);

// The check byte the client puts in its requests, computed independently
// (defined with the decoder, testkit/RequestDecoder.cpp, which the fuzz
// targets link without GoogleTest).
uint8_t NotationCheck(std::string_view head, uint8_t sessionCheck);

}  // namespace testkit
