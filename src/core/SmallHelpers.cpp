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
constexpr size_t kResidentIdLength = 18;
constexpr int kAdultAge = 18;

uint32_t SmallHelpersLittleEndian(const std::string& bytes, size_t width, const char* what) {
  if (bytes.size() < width) throw TProtocolError(std::string(what) + " of a " + std::to_string(bytes.size()) + "-byte string");
  uint32_t v = 0;
  for (size_t i = width; i-- > 0;) v = v << 8 | static_cast<uint8_t>(bytes[i]);
  return v;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal number of text[first..first+count) (0-based); -1 when a
// character is not a digit.
int Digits(const std::string& text, size_t first, size_t count) {
  int v = 0;
  for (size_t i = first; i < first + count; ++i) {
    if (!IsDigit(text[i])) return -1;
    v = v * 10 + (text[i] - '0');
  }
  return v;
}

bool SmallHelpersIsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

int16_t PeekInt16(const std::string& bytes) { return static_cast<int16_t>(SmallHelpersLittleEndian(bytes, 2, "PeekInt16")); }

int32_t PeekInt32(const std::string& bytes) { return static_cast<int32_t>(SmallHelpersLittleEndian(bytes, 4, "PeekInt32")); }

bool FirstByteIsOne(const std::string& bytes) {
  if (bytes.empty()) throw TProtocolError("FirstByteIsOne of an empty string");
  return ByteIsOne(static_cast<uint8_t>(bytes[0]));
}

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

char ResidentIdCheckChar(const std::string& text) {
  static constexpr int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  static constexpr char kChecks[12] = "10X98765432";
  if (text.size() < 17) return '\0';
  int sum = 0;
  for (size_t i = 0; i < 17; ++i) {
    if (!IsDigit(text[i])) return '\0';
    sum += (text[i] - '0') * kWeights[i];
  }
  return kChecks[sum % 11];
}

int32_t ValidateResidentId(const std::string& text) {
  // Each field is read as a number only when its test comes, as the checks
  // run in order; a field that is not digits ends the check there.
  if (text.size() != kResidentIdLength) return 1;
  int century = Digits(text, 6, 2);
  if (century < 0) return -1;
  if (century != 18 && century != 19 && century != 20) return 2;
  int month = Digits(text, 10, 2);
  if (month < 0) return -1;
  if (month < 1 || month > 12) return 3;
  int day = Digits(text, 12, 2);
  if (day < 0) return -1;
  switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
      if (day < 1 || day > 30) return 5;
      break;
    case 2: {
      int year = Digits(text, 6, 4);
      if (year < 0) return -1;
      if (day < 1 || day > (SmallHelpersIsLeapYear(year) ? 29 : 28)) return 6;
      break;
    }
    default:
      if (day < 1 || day > 31) return 4;
  }
  char check = ResidentIdCheckChar(text);
  if (check == '\0') return -1;
  char given = text[17] == 'x' ? 'X' : text[17];
  if (given != check) return 7;
  int year = Digits(text, 6, 4);
  platform::LocalTime now = platform::clock().Now();
  int adultYear = year + kAdultAge;
  if (adultYear > now.year) return 8;
  if (adultYear == now.year && (month > now.month || (month == now.month && day >= now.day))) return 8;
  return 0;
}
