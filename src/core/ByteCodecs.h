#pragma once
// The floating-point dates of the message buffers in their 8 bytes, and
// stepping along a straight line. Messages' integer fields are read with
// TPayloadReader (net/TPayloadReader.h) and PeekInt32 (core/SmallHelpers.h).
//
// A string too short for what is read raises TProtocolError, which the
// receive dispatcher catches: a message that short is dropped.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/SmallHelpers.h"  // PeekInt32, the signed 32-bit value of the first four bytes

// The 8 bytes of the value in memory order, and back from the first 8 bytes
// of a string.
std::string DoubleToBytes(double value);
double BytesToDouble(const std::string& bytes);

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
