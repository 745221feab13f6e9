#include "core/ByteCodecs.h"

#include <cstring>

#include "core/ProtocolError.h"

namespace {

void NeedBytes(const std::string& bytes, size_t width, const char* what) {
  if (bytes.size() < width)
    throw TProtocolError(std::string(what) + " of a " + std::to_string(bytes.size()) + "-byte string");
}

}  // namespace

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
