#pragma once
// A rectangle as the game passes them: left and top inside, right and bottom
// outside, so (0, 0, 64, 64) is 64 x 64 pixels. A rectangle whose right is not
// past its left (or bottom not below its top) is empty.
#include <climits>
#include <cstdint>

struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  // Held to the 32-bit range, so rectangles from anywhere never overflow.
  constexpr int32_t Width() const { return Span(Left, Right); }
  constexpr int32_t Height() const { return Span(Top, Bottom); }
  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  constexpr bool Contains(int32_t x, int32_t y) const {
    return x >= Left && x < Right && y >= Top && y < Bottom;
  }
  constexpr bool operator==(const TRect&) const = default;

 private:
  static constexpr int32_t Span(int32_t from, int32_t to) {
    const int64_t d = static_cast<int64_t>(to) - from;
    return d > INT32_MAX ? INT32_MAX : d < INT32_MIN ? INT32_MIN : static_cast<int32_t>(d);
  }
};

constexpr TRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return TRect{left, top, right, bottom};
}
