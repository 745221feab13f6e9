#pragma once
// Little-endian reads through a byte string that throw TByteCursor::Overrun
// at the first read past its end, so a parser stops at the record that runs
// out and keeps what it read before.
#include <cstdint>
#include <cstring>
#include <string>

class TByteCursor {
 public:
  struct Overrun {};
  explicit TByteCursor(const std::string& data) : data_(data) {}
  size_t Position() const { return pos_; }
  size_t Left() const { return data_.size() - pos_; }
  void Need(size_t n) const {
    if (Left() < n) throw Overrun{};
  }
  uint8_t U8() {
    Need(1);
    return static_cast<uint8_t>(data_[pos_++]);
  }
  uint16_t U16() {
    Need(2);
    const auto* p = reinterpret_cast<const uint8_t*>(data_.data() + pos_);
    pos_ += 2;
    return static_cast<uint16_t>(p[0] | p[1] << 8);
  }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  int32_t I32() {
    Need(4);
    const auto* p = reinterpret_cast<const uint8_t*>(data_.data() + pos_);
    pos_ += 4;
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
  }
  void Copy(void* out, size_t n) {
    Need(n);
    std::memcpy(out, data_.data() + pos_, n);
    pos_ += n;
  }
  void Skip(size_t n) {
    Need(n);
    pos_ += n;
  }
  // A short string in `field` bytes: a length byte and at most field - 1 characters.
  std::string ShortString(size_t field) {
    Need(field);
    const size_t length = std::min<size_t>(static_cast<uint8_t>(data_[pos_]), field - 1);
    std::string s = data_.substr(pos_ + 1, length);
    pos_ += field;
    return s;
  }
  // A list count whose `entryBytes`-byte entries must all lie in the data;
  // a negative count or one past the data is an overrun.
  size_t Count(size_t entryBytes) {
    const int32_t n = I32();
    if (n < 0 || static_cast<uint64_t>(n) * entryBytes > Left()) throw Overrun{};
    return static_cast<size_t>(n);
  }

 private:
  const std::string& data_;
  size_t pos_ = 0;
};
