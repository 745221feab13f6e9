#include "net/TPayloadReader.h"

#include "core/ProtocolError.h"

void TPayloadReader::Need(size_t offset, size_t width) const {
  if (!Has(offset, width))
    throw TProtocolError("payload of " + std::to_string(data_.size()) + " bytes has no " + std::to_string(width) +
                         "-byte field at " + std::to_string(offset));
}

uint8_t TPayloadReader::Byte(size_t offset) const {
  Need(offset, 1);
  return static_cast<uint8_t>(data_[offset]);
}

uint16_t TPayloadReader::Word(size_t offset) const {
  Need(offset, 2);
  return static_cast<uint16_t>(static_cast<uint8_t>(data_[offset]) | static_cast<uint8_t>(data_[offset + 1]) << 8);
}

int32_t TPayloadReader::Int32(size_t offset) const {
  Need(offset, 4);
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(data_[offset + static_cast<size_t>(i)]);
  return static_cast<int32_t>(v);
}

int64_t TPayloadReader::Int64(size_t offset) const {
  Need(offset, 8);
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(data_[offset + static_cast<size_t>(i)]);
  return static_cast<int64_t>(v);
}

int64_t TPayloadReader::WideInt(size_t offset) const {
  Need(offset, 5);
  const int32_t value = Int32(offset + 1);
  return Byte(offset) != 0 ? static_cast<int64_t>(static_cast<uint32_t>(value)) : value;
}

uint32_t TPayloadReader::UIntLE(size_t offset, size_t width) const {
  if (width < 1 || width > 4) throw TProtocolError("no " + std::to_string(width) + "-byte value");
  Need(offset, width);
  uint32_t v = 0;
  for (size_t i = width; i-- > 0;) v = v << 8 | static_cast<uint8_t>(data_[offset + i]);
  return v;
}

std::string TPayloadReader::Bytes(size_t offset, size_t count) const {
  Need(offset, count);
  return std::string(data_.substr(offset, count));
}

std::string TPayloadReader::Rest(size_t offset) const {
  Need(offset, 0);
  return std::string(data_.substr(offset));
}

void TPayloadReader::Seek(size_t offset) {
  Need(offset, 0);
  position_ = offset;
}

uint8_t TPayloadReader::ReadByte() {
  uint8_t v = Byte(position_);
  position_ += 1;
  return v;
}

uint16_t TPayloadReader::ReadWord() {
  uint16_t v = Word(position_);
  position_ += 2;
  return v;
}

int32_t TPayloadReader::ReadInt32() {
  int32_t v = Int32(position_);
  position_ += 4;
  return v;
}

int64_t TPayloadReader::ReadInt64() {
  int64_t v = Int64(position_);
  position_ += 8;
  return v;
}

std::string TPayloadReader::ReadBytes(size_t count) {
  std::string v = Bytes(position_, count);
  position_ += count;
  return v;
}

std::string TPayloadReader::ReadShortText() { return ReadBytes(ReadByte()); }

std::string TPayloadReader::ReadLongText() { return ReadBytes(ReadWord()); }

std::string TPayloadReader::ReadRest() {
  std::string v = Rest(position_);
  position_ = data_.size();
  return v;
}
