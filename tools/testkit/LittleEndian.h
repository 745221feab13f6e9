#pragma once
// Little-endian integers appended to a byte string, for the writers of the
// client's formats.
#include <cstdint>
#include <string>

namespace testkit {

inline void Put16(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8 & 0xFF));
}

inline void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// The same as byte strings, for building messages in one expression.
inline std::string Le16(uint32_t v) {
  std::string out;
  Put16(out, v);
  return out;
}
inline std::string Le32(uint32_t v) {
  std::string out;
  Put32(out, v);
  return out;
}
inline std::string Le64(uint64_t v) {
  std::string out;
  Put32(out, static_cast<uint32_t>(v));
  Put32(out, static_cast<uint32_t>(v >> 32));
  return out;
}
inline std::string Byte(int v) { return std::string(1, static_cast<char>(v)); }

}  // namespace testkit
