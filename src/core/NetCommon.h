#pragma once
// Packing and unpacking of message fields: bytes, little-endian integers and
// strings with a 16-bit byte count, laid end to end with no gaps.
#include <cstdint>
#include <string>

std::string Int16ToBytes(uint32_t value);
std::string Int32ToBytes(uint32_t value);
// 4 bytes: signed 32-bit; 2 bytes: unsigned 16-bit; 1 byte: 0..255; any
// other length: 0.
int32_t BytesToIntLE(const std::string& bytes);

// Walks a received payload field by field. A read that the remaining bytes
// cannot satisfy gives 0 (or an empty string) and leaves the position where
// it was; it also sets Truncated(), so a handler's caller can tell a short
// payload from a real zero.
class TNetCommon_Read {
 public:
  void SetData(const std::string& data, int start = 1);
  bool AtEnd() const { return position_ > static_cast<int>(data_.size()); }
  bool HasBytes(int n) const { return static_cast<int>(data_.size()) - position_ + 1 >= n; }
  uint8_t ReadByte();
  uint16_t ReadWord();
  int32_t ReadInt32();
  std::string ReadString();
  // 1-based index of the next byte.
  int Position() const { return position_; }
  int Remaining() const { return AtEnd() ? 0 : static_cast<int>(data_.size()) - position_ + 1; }
  const std::string& Data() const { return data_; }
  // A read ran past the end since the last SetData.
  bool Truncated() const { return truncated_; }

 private:
  bool Take(int width);
  std::string data_;
  int position_ = 1;
  bool truncated_ = false;
};

// Appends fields to a growing byte string.
class TNetCommon_Write {
 public:
  void Clear() { data_.clear(); }
  const std::string& GetData() const { return data_; }
  bool WriteByte(uint32_t value);
  bool WriteOpcode(uint32_t value) { return WriteByte(value); }
  bool WriteWord(uint32_t value);
  bool WriteInt32(int32_t value);
  // Appends the 16-bit byte count and the bytes; false for an empty string.
  bool WriteString(const std::string& s);

 private:
  std::string data_;
};

// The program's one shared reader and writer. Single-threaded: a user
// finishes with one before anything else touches it.
extern TNetCommon_Read NetRead;
extern TNetCommon_Write NetWrite;
