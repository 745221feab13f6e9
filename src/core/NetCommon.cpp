#include "core/NetCommon.h"

TNetCommon_Read NetRead;
TNetCommon_Write NetWrite;

std::string Int16ToBytes(uint32_t value) {
  char b[2] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
  return std::string(b, 2);
}

std::string Int32ToBytes(uint32_t value) {
  char b[4];
  for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return std::string(b, 4);
}

int32_t BytesToIntLE(const std::string& bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  switch (bytes.size()) {
    case 1: return p[0];
    case 2: return p[0] | (p[1] << 8);
    case 4: return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                        (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
    default: return 0;
  }
}

void TNetCommon_Read::SetData(const std::string& data, int start) {
  data_ = data;
  position_ = start;
  truncated_ = false;
}

bool TNetCommon_Read::Take(int width) {
  if (AtEnd() || !HasBytes(width)) {
    truncated_ = true;
    return false;
  }
  return true;
}

uint8_t TNetCommon_Read::ReadByte() {
  if (!Take(1)) return 0;
  return static_cast<uint8_t>(data_[static_cast<size_t>(position_++ - 1)]);
}

uint16_t TNetCommon_Read::ReadWord() {
  if (!Take(2)) return 0;
  auto v = static_cast<uint16_t>(BytesToIntLE(data_.substr(static_cast<size_t>(position_ - 1), 2)));
  position_ += 2;
  return v;
}

int32_t TNetCommon_Read::ReadInt32() {
  if (!Take(4)) return 0;
  int32_t v = BytesToIntLE(data_.substr(static_cast<size_t>(position_ - 1), 4));
  position_ += 4;
  return v;
}

std::string TNetCommon_Read::ReadString() {
  if (AtEnd()) {
    truncated_ = true;
    return {};
  }
  int n = ReadWord();
  if (n == 0) return {};
  if (!HasBytes(n)) {
    truncated_ = true;  // the count stays consumed
    return {};
  }
  std::string s = data_.substr(static_cast<size_t>(position_ - 1), static_cast<size_t>(n));
  position_ += n;
  return s;
}

bool TNetCommon_Write::WriteByte(uint32_t value) {
  data_.push_back(static_cast<char>(value & 0xFF));
  return true;
}

bool TNetCommon_Write::WriteWord(uint32_t value) {
  data_ += Int16ToBytes(value);
  return true;
}

bool TNetCommon_Write::WriteInt32(int32_t value) {
  data_ += Int32ToBytes(static_cast<uint32_t>(value));
  return true;
}

bool TNetCommon_Write::WriteString(const std::string& s) {
  data_ += Int16ToBytes(static_cast<uint32_t>(s.size()));
  data_ += s;
  return !s.empty();
}
