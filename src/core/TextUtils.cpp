#include "core/TextUtils.h"

#include <cmath>
#include <cstdio>

#include "platform/Clock.h"
#include "platform/Encoding.h"
#include "platform/SystemInfo.h"

namespace {

bool IsBlankOrControl(unsigned char c) { return c <= ' '; }

std::string WithoutBlanks(const std::string& text) {
  std::string noBlanks;
  noBlanks.reserve(text.size());
  for (char c : text)
    if (c != ' ') noBlanks.push_back(c);
  return noBlanks;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

}  // namespace

int32_t StrToIntOrZero(const std::string& text) {
  int32_t value = 0;
  return TryStrToInt(text, value) ? value : 0;
}

bool TryStrToInt(const std::string& text, int32_t& value) {
  size_t i = 0;
  bool neg = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) neg = text[i++] == '-';
  if (i >= text.size()) return false;
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    if (v > 2147483648LL) return false;
  }
  if (neg) v = -v;
  if (v > 2147483647LL) return false;
  value = static_cast<int32_t>(v);
  return true;
}

std::string RemoveBlanksLower(const std::string& text) {
  std::string t = WithoutBlanks(text);
  for (char& c : t) c = LowerAscii(c);
  return t;
}

std::string TrimText(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && IsBlankOrControl(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && IsBlankOrControl(static_cast<unsigned char>(text[e - 1]))) --e;
  return text.substr(b, e - b);
}

bool IsDigitsAfterTrim(const std::string& text) {
  for (char c : TrimText(text))
    if (c < '0' || c > '9') return false;
  return true;
}

std::string ExtractField(const std::string& text, int n, char separator) {
  if (text.empty() || n < 1) return {};
  size_t start = 0;
  for (int field = 1;; ++field) {
    size_t end = text.find(separator, start);
    if (field == n) return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (end == std::string::npos) return {};
    start = end + 1;
  }
}

std::vector<std::string> SplitTextLines(const std::string& content) {
  std::vector<std::string> lines;
  // Room for every line at once: one line past the last newline at most.
  size_t newlines = 0;
  for (size_t at = content.find('\n'); at != std::string::npos; at = content.find('\n', at + 1)) ++newlines;
  if (!content.empty()) lines.reserve(newlines + 1);
  size_t pos = 0;
  while (pos < content.size()) {
    size_t newline = content.find('\n', pos);
    size_t end = newline == std::string::npos ? content.size() : newline;
    lines.push_back(content.substr(pos, end - pos));
    if (!lines.back().empty() && lines.back().back() == '\r') lines.back().pop_back();
    pos = end + 1;
  }
  return lines;
}

void ZeroPad(std::string& result, const std::string& prefix, int64_t value, int width) {
  int64_t limit = 1;
  for (int i = 0; i < width + 1 && limit < (INT64_MAX / 10); ++i) limit *= 10;
  if (width + 1 > 0 && value >= limit) return;
  int digits = (width >= 5 && width <= 10) ? width : 8;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*lld", digits, static_cast<long long>(value));
  result = prefix + buf;
}

std::string NormalizeAccountText(const std::string& account, const std::string& prefix) {
  std::string result = account;
  if (IsDigitsAfterTrim(account)) {
    // The number of the trimmed text: blanks around the digits must not
    // turn the account into 00000000.
    ZeroPad(result, prefix, StrToIntOrZero(TrimText(account)), 8);
    return result;
  }
  std::string t = RemoveBlanksLower(account);
  if (t.size() >= 10) return result;
  size_t firstDigit = 0;
  while (firstDigit < t.size() && !(t[firstDigit] >= '0' && t[firstDigit] <= '9')) ++firstDigit;
  std::string head = t.substr(0, firstDigit);
  std::string tail = t.substr(firstDigit);
  if (tail.empty()) return result;
  for (char c : tail)
    if (c < '0' || c > '9') return result;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.8d", StrToIntOrZero(tail));
  return head + buf;
}

std::string ReadFileVersion(const std::string& fileName) {
  if (fileName.empty()) return {};
  return platform::ExecutableVersionText();
}

bool IsCalendarDate(double dateTime) {
  // Day numbers of 1 Jan 0001 and of the day after 31 Dec 9999.
  constexpr double kFirstCalendarDay = -693593.0;
  constexpr double kPastCalendarDays = 2958466.0;
  return std::isfinite(dateTime) && dateTime >= kFirstCalendarDay && dateTime < kPastCalendarDays;
}

std::string DateTimeToLocalText(double dateTime) {
  platform::LocalTime t = platform::DecodeDateTime(dateTime);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d-%d-%d %d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

std::string ShortDateText(double dateTime) {
  const platform::LocalTime t = platform::DecodeDateTime(dateTime);
  return std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day);
}

std::string CutTextAt(const std::string& text, size_t n) {
  if (text.size() <= n) return text;
  size_t at = 0;
  while (at < n) {
    const size_t width = IsLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
    if (at + width > n) break;
    at += width;
  }
  return text.substr(0, at);
}

std::string PadRight(const std::string& text, size_t width) {
  return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

std::string PadLeft(const std::string& text, size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}
