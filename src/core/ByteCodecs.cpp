#include "core/ByteCodecs.h"

#include <cstring>

#include "core/ProtocolError.h"

namespace {

void NeedBytes(const std::string& bytes, size_t width, const char* what) {
  if (bytes.size() < width)
    throw TProtocolError(std::string(what) + " of a " + std::to_string(bytes.size()) + "-byte string");
}

uint64_t ByteCodecsLittleEndian(const std::string& bytes, size_t first, size_t width) {
  uint64_t v = 0;
  for (size_t i = width; i-- > 0;) v = v << 8 | static_cast<uint8_t>(bytes[first + i]);
  return v;
}

}  // namespace

std::string BytesToString(const void* buffer, int32_t count) {
  if (count <= 0 || !buffer) return {};
  return std::string(static_cast<const char*>(buffer), static_cast<size_t>(count));
}

std::string DoubleToBytes(double value) {
  std::string out(sizeof value, '\0');
  std::memcpy(out.data(), &value, sizeof value);
  return out;
}

double BytesToDouble(const std::string& bytes) {
  double value = 0;
  NeedBytes(bytes, sizeof value, "BytesToDouble");
  std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

int64_t BytesToInt64(const std::string& bytes) {
  NeedBytes(bytes, 8, "BytesToInt64");
  return static_cast<int64_t>(ByteCodecsLittleEndian(bytes, 0, 8));
}

uint16_t ReadInt16At(const std::string& bytes, size_t position) {
  if (position < 1 || position > bytes.size())
    throw TProtocolError("ReadInt16At " + std::to_string(position) + " of a " + std::to_string(bytes.size()) +
                         "-byte string");
  const uint8_t low = static_cast<uint8_t>(bytes[position - 1]);
  const uint8_t high = position < bytes.size() ? static_cast<uint8_t>(bytes[position]) : 0;
  return static_cast<uint16_t>(low | high << 8);
}

void TakeBytes(std::string& bytes, void* buffer, size_t count) {
  if (bytes.size() < count)
    throw TProtocolError("command string size too small: " + std::to_string(count) + " " +
                         std::to_string(bytes.size()));
  if (count == 0) return;
  std::memcpy(buffer, bytes.data(), count);
  bytes.erase(0, count);
}

std::string Int64ToSignFlagBytes(int64_t value) {
  const auto low = static_cast<uint32_t>(static_cast<uint64_t>(value));
  std::string out(1, value >= 0 ? '\x01' : '\x00');
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(low >> (8 * i)));
  return out;
}

int64_t SignFlagBytesToInt64(const std::string& bytes) {
  NeedBytes(bytes, 5, "SignFlagBytesToInt64");
  const auto low = static_cast<uint32_t>(ByteCodecsLittleEndian(bytes, 1, 4));
  if (bytes[0] != 0) return static_cast<int64_t>(low);
  return static_cast<int32_t>(low);
}

TLinePoint StepAlongLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t stepX, int32_t stepY,
                         int32_t count) {
  const int64_t ax = stepX < 0 ? -int64_t{stepX} : stepX;
  const int64_t ay = stepY < 0 ? -int64_t{stepY} : stepY;
  if (ax < ay) {
    if (y2 == y1) return {x1, y1};  // no extent along y: nothing to step along
    const int64_t dy = int64_t{count} * stepY;
    return {static_cast<int32_t>(x1 + (int64_t{x2} - x1) * dy / (int64_t{y2} - y1)), static_cast<int32_t>(y1 + dy)};
  }
  if (x2 == x1) return {x1, y1};
  const int64_t dx = int64_t{count} * stepX;
  return {static_cast<int32_t>(x1 + dx), static_cast<int32_t>(y1 + (int64_t{y2} - y1) * dx / (int64_t{x2} - x1))};
}

TColRow IndexToColRow(int32_t columns, int32_t index) {
  if (columns < 1) return {};
  const int64_t i = int64_t{index} - 1;
  return {static_cast<int32_t>(i % columns), static_cast<int32_t>(i / columns)};
}

int32_t BytesToInt32(const std::string& bytes, size_t position) {
  if (position < 1 || position > bytes.size() || bytes.size() - (position - 1) < 4)
    throw TProtocolError("BytesToInt32 " + std::to_string(position) + " of a " + std::to_string(bytes.size()) +
                         "-byte string");
  return static_cast<int32_t>(static_cast<uint32_t>(ByteCodecsLittleEndian(bytes, position - 1, 4)));
}
