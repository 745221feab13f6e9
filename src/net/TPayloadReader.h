#pragma once
// The one way a message handler reads its payload. Fields are taken at
// fixed offsets (from 0 at the first payload byte) or in order from a read
// position; a field the payload does not hold raises TProtocolError, so a
// short or malformed message stops its handler before it changes anything
// further. Integers are little-endian.
//
// The reader only looks at the payload, which must outlive it: it is made
// from a named string, never from a temporary (that constructor is deleted).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TPayloadReader {
 public:
  explicit TPayloadReader(const std::string& payload) : data_(payload) {}
  TPayloadReader(const std::string&& payload) = delete;

  size_t Size() const { return data_.size(); }
  bool Has(size_t offset, size_t width) const { return offset <= data_.size() && width <= data_.size() - offset; }

  // --- At a fixed offset ------------------------------------------------------
  uint8_t Byte(size_t offset) const;
  uint16_t Word(size_t offset) const;  // unsigned 16-bit
  int32_t Int32(size_t offset) const;  // signed 32-bit
  int64_t Int64(size_t offset) const;
  // A flag byte, then 4 bytes: a non-zero flag makes them an unsigned
  // magnitude 0..4294967295, a zero flag a signed 32-bit value.
  int64_t WideInt(size_t offset) const;
  // `width` (1..4) bytes, unsigned.
  uint32_t UIntLE(size_t offset, size_t width) const;
  // The sub-code of a sub-coded message: its first byte.
  uint8_t SubCode() const { return Byte(0); }
  // Exactly `count` bytes.
  std::string Bytes(size_t offset, size_t count) const;
  // Everything from the offset to the end (the offset may be the end).
  std::string Rest(size_t offset) const;

  // --- In order from the read position --------------------------------------
  size_t Position() const { return position_; }
  void Seek(size_t offset);
  uint8_t ReadByte();
  uint16_t ReadWord();
  int32_t ReadInt32();
  int64_t ReadInt64();
  std::string ReadBytes(size_t count);
  // A length byte, then that many bytes.
  std::string ReadShortText();
  // A 16-bit length, then that many bytes.
  std::string ReadLongText();
  std::string ReadRest();

  // --- Record lists -----------------------------------------------------------
  // Calls `each` with a reader over every whole `recordBytes`-byte record
  // from `offset` on, in order; a trailing part shorter than a record is
  // not a record and is left unread. Returns the number of records.
  template <typename F>
  size_t ForEachRecord(size_t offset, size_t recordBytes, F&& each) const {
    size_t n = 0;
    for (size_t at = offset; recordBytes != 0 && Has(at, recordBytes); at += recordBytes, ++n) {
      const TPayloadReader r(data_.substr(at, recordBytes), 0);
      each(r);
    }
    return n;
  }
  // Whole records from `offset` on.
  size_t RecordCount(size_t offset, size_t recordBytes) const {
    return recordBytes == 0 || offset > data_.size() ? 0 : (data_.size() - offset) / recordBytes;
  }

 private:
  // A reader over part of this reader's payload.
  TPayloadReader(std::string_view part, int) : data_(part) {}
  void Need(size_t offset, size_t width) const;

  std::string_view data_;
  size_t position_ = 0;
};
