#pragma once
// Little-endian reads through a byte string that throw TByteCursor::Overrun
// at the first read past its end, so a parser stops at the record that runs
// out and keeps what it read before.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

class TByteCursor {
 public:
  struct Overrun {};
  // Reads through bytes already checked to lie in the data (see Take): the
  // fields of a fixed-size record without a check per field.
  class TChecked {
   public:
    explicit TChecked(const uint8_t* p) : p_(p) {}
    uint8_t U8() { return *p_++; }
    uint16_t U16() {
      const uint16_t v = static_cast<uint16_t>(p_[0] | p_[1] << 8);
      p_ += 2;
      return v;
    }
    int32_t I32() {
      const int32_t v = static_cast<int32_t>(static_cast<uint32_t>(p_[0]) | static_cast<uint32_t>(p_[1]) << 8 |
                                             static_cast<uint32_t>(p_[2]) << 16 | static_cast<uint32_t>(p_[3]) << 24);
      p_ += 4;
      return v;
    }
    void Copy(void* out, size_t n) {
      std::memcpy(out, p_, n);
      p_ += n;
    }
    // A short string in `field` bytes into `out` (as ShortString).
    void ShortStringInto(size_t field, std::string& out) {
      out.assign(reinterpret_cast<const char*>(p_ + 1), std::min<size_t>(p_[0], field - 1));
      p_ += field;
    }

   private:
    const uint8_t* p_;
  };

  // The cursor reads the string's bytes in place: the string must outlive
  // it unchanged.
  explicit TByteCursor(const std::string& data)
      : begin_(reinterpret_cast<const uint8_t*>(data.data())), at_(begin_), end_(begin_ + data.size()) {}
  size_t Position() const { return static_cast<size_t>(at_ - begin_); }
  size_t Left() const { return static_cast<size_t>(end_ - at_); }
  [[gnu::always_inline]] void Need(size_t n) const {
    if (Left() < n) [[unlikely]] Overran();
  }
  // The reads are inlined even into a large record reader: a call each would
  // cost more than the read.
  [[gnu::always_inline]] uint8_t U8() {
    Need(1);
    return *at_++;
  }
  [[gnu::always_inline]] uint16_t U16() {
    Need(2);
    return TakeUnchecked(2).U16();
  }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  [[gnu::always_inline]] int32_t I32() {
    Need(4);
    return TakeUnchecked(4).I32();
  }
  void Copy(void* out, size_t n) {
    Need(n);
    TakeUnchecked(n).Copy(out, n);
  }
  void Skip(size_t n) {
    Need(n);
    at_ += n;
  }
  // The next `n` bytes, checked once, to be read through the result.
  TChecked Take(size_t n) {
    Need(n);
    return TakeUnchecked(n);
  }
  // A short string in `field` bytes: a length byte and at most field - 1 characters.
  std::string ShortString(size_t field) {
    std::string s;
    Take(field).ShortStringInto(field, s);
    return s;
  }
  // A list count whose `entryBytes`-byte entries must all lie in the data;
  // a negative count or one past the data is an overrun.
  size_t Count(size_t entryBytes) {
    const int32_t n = I32();
    if (n < 0 || static_cast<uint64_t>(n) * entryBytes > Left()) [[unlikely]] Overran();
    return static_cast<size_t>(n);
  }

 private:
  // Out of line, so that the reads stay small enough to be inlined.
  [[noreturn, gnu::noinline, gnu::cold]] static void Overran() { throw Overrun{}; }
  TChecked TakeUnchecked(size_t n) {
    const TChecked taken(at_);
    at_ += n;
    return taken;
  }

  // Pointers of the cursor's own, so that a read need not go through the
  // string (whose fields the compiler reloads after every byte stored).
  const uint8_t* begin_;
  const uint8_t* at_;
  const uint8_t* end_;
};
