#pragma once
// A fuzz input read front to back as little-endian values; past its end
// every value reads 0. Targets derive their own readers of typed values
// (slots, kinds, commands) from it.
#include <cstddef>
#include <cstdint>

class TFuzzInput {
 public:
  TFuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool More() const { return pos_ < size_; }
  uint8_t U8() { return pos_ < size_ ? data_[pos_++] : 0; }
  uint16_t U16() { return static_cast<uint16_t>(U8() | U8() << 8); }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  int32_t I32() { return static_cast<int32_t>(U16() | static_cast<uint32_t>(U16()) << 16); }
  // A coordinate: a byte less 2 (-2..252), or with the byte 255 any value.
  int32_t Coord() {
    const uint8_t b = U8();
    return b == 255 ? I32() : b - 2;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};
