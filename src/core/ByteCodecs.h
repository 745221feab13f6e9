#pragma once
// Packing and unpacking of numbers in byte strings, the program's message and
// record buffers: every multi-byte integer is little-endian and positions
// are counted from 1. PeekInt32 (core/SmallHelpers.h) reads the first four
// bytes as a signed 32-bit value. Also two small helpers of the same unit:
// stepping along a straight line and turning a list index into a column
// and row.
//
// A string too short for what is read raises TProtocolError, which the
// receive dispatcher catches: a message that short is dropped.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/SmallHelpers.h"  // PeekInt32, the signed 32-bit value of the first four bytes

// A string of the first `count` bytes at `buffer`; empty for a count of 0 or
// less.
std::string BytesToString(const void* buffer, int32_t count);

// The 8 bytes of the value in memory order, and back from the first 8 bytes
// of a string.
std::string DoubleToBytes(double value);
double BytesToDouble(const std::string& bytes);
// The 64-bit integer of the first 8 bytes.
int64_t BytesToInt64(const std::string& bytes);

// The unsigned 16-bit value of bytes p (low) and p + 1 (high), p from 1; the
// high byte is 0 when p is the last byte. p must lie within the string.
uint16_t ReadInt16At(const std::string& bytes, size_t position);
inline uint16_t BytesToInt16(const std::string& bytes) { return ReadInt16At(bytes, 1); }

// Copies the first `count` bytes into `buffer` and removes them from the
// string. A shorter string raises "command string size too small: <count>
// <length>" and is left as it is.
void TakeBytes(std::string& bytes, void* buffer, size_t count);

// 5 bytes: a flag (1 for a value of 0 or more, 0 for a negative one), then
// the low 32 bits of the value. Values from -2147483648 to 4294967295 come
// back unchanged; others lose their high bits.
std::string Int64ToSignFlagBytes(int64_t value);
// The value of such 5 bytes: the 32 bits after the flag, zero-extended
// when the flag is not 0, sign-extended when it is.
int64_t SignFlagBytesToInt64(const std::string& bytes);

struct TLinePoint {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TLinePoint&) const = default;
};

// The point `count` steps of (stepX, stepY) along the line (x1, y1)-(x2, y2):
// along y when |stepX| < |stepY| (y = y1 + count * stepY, x from the line),
// else along x. A line without extent along the stepped axis gives the
// start point. Divisions truncate toward zero.
TLinePoint StepAlongLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t stepX, int32_t stepY,
                         int32_t count);

// Column (index - 1) mod columns and row (index - 1) div columns of a
// 1-based index; (0, 0) for fewer than one column.
struct TColRow {
  int32_t Column = 0;
  int32_t Row = 0;
  bool operator==(const TColRow&) const = default;
};
TColRow IndexToColRow(int32_t columns, int32_t index);

// The signed 32-bit value of the four bytes from `position` (from 1), least
// significant first; TProtocolError when the string ends before them.
int32_t BytesToInt32(const std::string& bytes, size_t position);
