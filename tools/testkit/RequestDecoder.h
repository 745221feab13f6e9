#pragma once
// Reads the bytes of a client request back against a shape written in the
// request notation (testkit/RequestNotation.h), with code of its own and
// without GoogleTest, so the fuzz targets and tools can tell a well-formed
// request from a malformed one:
//
//   "[0B] + uint16 + uint16 + uint8 + uint8 + seq + chk + uint32"
//
// Fields, joined by "+", read in order from the request's first byte:
//   [hex bytes]                 must be the next bytes
//   uint8 ... int64 [N]         little-endian; with N, must hold N
//   str|str8 ["chars"|[hex]]    a uint16 / uint8 count and that many bytes;
//                               with a value, must hold it
//   text ["chars"|[hex]]        without a value: every byte left
//   seq                         four bytes, any value
//   chk                         the check byte over the request's bytes so
//                               far (NotationCheck with the session's byte)
// and nothing may be left after the last field. Shapes separated by ";" are
// alternatives: the first that reads the whole request wins. The other
// fields of the notation (links, mark, sum, masked) are refused as shapes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testkit {

struct DecodedRequest {
  int shape = -1;               // the alternative that read it (0-based)
  std::vector<int64_t> numbers;  // the number fields' values, in order
  std::vector<std::string> texts;  // the str, str8 and text fields' bytes
};

// Whether `request` reads whole as one of the shapes of `notation`; `out`
// receives what it read, `why` (when not nil) otherwise each alternative's
// reason, joined by "; ".
bool DecodeRequest(std::string_view notation, std::string_view request, uint8_t sessionCheck, DecodedRequest* out = nullptr,
                   std::string* why = nullptr);

}  // namespace testkit
