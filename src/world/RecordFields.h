#pragma once
// Little-endian fields of the fixed-size records of the data tables (items,
// NPCs, effects), read and written in place.
#include <algorithm>
#include <cstdint>
#include <string>

inline uint16_t GetU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t GetU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
inline int32_t GetI32(const uint8_t* p) { return static_cast<int32_t>(GetU32(p)); }
inline void PutU16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void PutU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// A short string of a field `size` bytes wide: a length byte, then the text.
// A length past the field reads as the whole field.
inline std::string GetShortString(const uint8_t* p, size_t size) {
  size_t n = p[0] < size ? p[0] : size - 1;
  return std::string(reinterpret_cast<const char*>(p + 1), n);
}
// Stores the text cut to the field.
inline void PutShortString(uint8_t* p, size_t size, const std::string& text) {
  size_t n = text.size() < size - 1 ? text.size() : size - 1;
  if (n > 255) n = 255;
  p[0] = static_cast<uint8_t>(n);
  for (size_t i = 0; i < n; ++i) p[1 + i] = static_cast<uint8_t>(text[i]);
}

// Exclusive-or masks of the scrambled record fields, of the field's width.
inline void XorU16(uint8_t* p, uint16_t mask) { PutU16(p, GetU16(p) ^ mask); }
inline void XorU32(uint8_t* p, uint32_t mask) { PutU32(p, GetU32(p) ^ mask); }
// Reverses the `n` bytes at p.
inline void ReverseBytes(uint8_t* p, size_t n) { std::reverse(p, p + n); }

// Reads a counted table file: a 32-bit record count, then the records.
// `records` receives the bytes of the whole records the count asks for and
// the file holds; a file too short for its count (or for the count itself)
// and a negative count are logged. The number of records.
size_t ReadCountedRecords(const std::string& fileName, size_t recordSize, std::string& records);

// Memory for `count` records of `size` bytes, all zero, straight from the
// system: a block as large as the tables comes as fresh pages that cost
// nothing until written, so rows no file fills never take memory. Freed
// with std::free; std::bad_alloc when there is none.
void* ZeroedRecords(size_t count, size_t size);
