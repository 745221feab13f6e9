#include "core/SmallHelpers.h"

#include <algorithm>
#include <vector>

#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"

const std::array<const char*, 4> MaterialNames = {"木材", "石头", "钢铁", "炭火"};

namespace {

constexpr size_t kMaxHostAddresses = 11;

uint32_t SmallHelpersLittleEndian(const std::string& bytes, size_t width, const char* what) {
  if (bytes.size() < width) throw TProtocolError(std::string(what) + " of a " + std::to_string(bytes.size()) + "-byte string");
  uint32_t v = 0;
  for (size_t i = width; i-- > 0;) v = v << 8 | static_cast<uint8_t>(bytes[i]);
  return v;
}

}  // namespace

int32_t PeekInt32(const std::string& bytes) { return static_cast<int32_t>(SmallHelpersLittleEndian(bytes, 4, "PeekInt32")); }

void SetBits16(uint8_t* bytes, uint16_t mask, uint32_t bitIndex, uint8_t value) {
  uint8_t* p = bytes + bitIndex / 8;
  unsigned s = bitIndex % 8;
  uint16_t word = static_cast<uint16_t>(p[0] | p[1] << 8);
  uint16_t m = static_cast<uint16_t>(mask << s);
  word = static_cast<uint16_t>((word & ~m) | (static_cast<uint16_t>(value << s) & m));
  p[0] = static_cast<uint8_t>(word);
  p[1] = static_cast<uint8_t>(word >> 8);
}

std::string GetLocalIPAddress() {
  std::vector<std::string> addresses = platform::HostIPv4Addresses(platform::HostName());
  if (addresses.empty()) return {};
  return addresses[std::min(addresses.size(), kMaxHostAddresses) - 1];
}

std::string ReverseString(const std::string& bytes) { return std::string(bytes.rbegin(), bytes.rend()); }

std::string UpperCaseAscii(const std::string& text) {
  std::string out = text;
  // Through a pointer and a size read once: a byte written through the
  // string's own accessors could alias its size, read again every byte.
  char* p = out.data();
  const size_t n = out.size();
  for (size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(p[i]);
    if (c < 0x80) {  // no lead byte is below 0x80
      if (c >= 'a' && c <= 'z') p[i] = static_cast<char>(c - 'a' + 'A');
    } else if (IsLeadByte(c) && i + 1 < n) {
      ++i;  // a double-byte character stays whole
    }
  }
  return out;
}

std::string SecondsToDayHourMinute(int32_t seconds) {
  int32_t d = seconds / 86400, h = seconds % 86400 / 3600, m = seconds % 3600 / 60;
  std::string out;
  if (d > 0) out += std::to_string(d) + "天";
  if (h > 0) out += std::to_string(h) + "小时";
  if (m > 0) out += std::to_string(m) + "分";
  return out;
}

int32_t IdFromWordAndByte(uint16_t low, uint8_t high) { return (high / 2) * 65536 + low; }

bool HasNoBlanks(const std::string& text) {
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 128) {
      i += 2;
    } else if (c < 33) {
      return false;
    } else {
      ++i;
    }
  }
  return true;
}
