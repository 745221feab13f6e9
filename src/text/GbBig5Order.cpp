#include "text/GbBig5Order.h"

#include <algorithm>

#include "text/OrderTableData.h"

static_assert(kGbOrderLast + 1 == kGbOrderSize && kBig5OrderLast + 1 == kBig5OrderSize);

namespace {

// GB pairs whose entry is not the grid position; the first match wins.
struct GbIndexException {
  uint8_t lead;
  uint8_t trail;
  int index;
};
constexpr GbIndexException kGbIndexExceptions[] = {{0xDE, 0xB9, kGbOrderLast}};

bool InRange(unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; }

bool IsBig5Trail(unsigned char c) { return InRange(c, 0x40, 0x7E) || InRange(c, 0xA1, 0xFE); }

int GbPairIndex(unsigned char lead, unsigned char trail) {
  for (const GbIndexException& e : kGbIndexExceptions)
    if (e.lead == lead && e.trail == trail) return e.index;
  return (lead - 161) * 94 + (trail - 161);
}

int Big5PairIndex(unsigned char lead, unsigned char trail) {
  int column = trail <= 0x7E ? trail - 0x40 : 63 + (trail - 0xA1);
  return (lead - 161) * 157 + column;
}

// What the scan does at one position.
enum class Step { CopyByte, CopyPair, Convert };

// GB to BIG5: GB2312-grid pairs convert. Any other double-byte GBK character
// is copied whole, so its trail byte is never read as the lead of the next
// character.
Step GbStep(unsigned char lead, unsigned char trail, bool hasTrail, uint16_t& code) {
  const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  if (IsGbChar(std::string_view(pair, 2))) {
    int index = GbCharIndex(std::string_view(pair, 2));
    if (index >= 0 && index < kGbOrderSize) {
      code = gOrderTables.gb[index];
      return Step::Convert;
    }
    return Step::CopyByte;
  }
  if (hasTrail && InRange(lead, 0x81, 0xFE) && InRange(trail, 0x40, 0xFE) && trail != 0x7F)
    return Step::CopyPair;
  return Step::CopyByte;
}

// BIG5 to GB: BIG5 characters convert; a double-byte character below lead
// A1 (the user-defined rows) is copied whole for the same reason.
Step Big5Step(unsigned char lead, unsigned char trail, bool hasTrail, uint16_t& code) {
  if (lead >= 0xA1 && IsBig5Trail(trail)) {
    int index = Big5PairIndex(lead, trail);
    if (index < kBig5OrderSize) {
      code = gOrderTables.big5[index];
      return Step::Convert;
    }
    return Step::CopyByte;
  }
  if (hasTrail && InRange(lead, 0x81, 0xA0) && IsBig5Trail(trail)) return Step::CopyPair;
  return Step::CopyByte;
}

constexpr size_t kItemLinkLength = 6;

template <typename StepFn>
std::string ScanText(std::string_view text, StepFn step) {
  std::string out(text.size(), '\0');
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    auto lead = static_cast<unsigned char>(text[i]);
    if (lead == 0) {
      size_t k = std::min(kItemLinkLength, n - i);
      std::copy_n(text.data() + i, k, out.data() + i);
      i += k;
      continue;
    }
    bool hasTrail = i + 1 < n;
    auto trail = hasTrail ? static_cast<unsigned char>(text[i + 1]) : static_cast<unsigned char>(' ');
    uint16_t code = 0;
    switch (step(lead, trail, hasTrail, code)) {
      case Step::Convert:
        // Both tests need a trail byte above the space, so a pair always
        // has its second byte in the text.
        out[i] = static_cast<char>(code >> 8);
        out[i + 1] = static_cast<char>(code & 0xFF);
        i += 2;
        break;
      case Step::CopyPair:
        out[i] = text[i];
        out[i + 1] = text[i + 1];
        i += 2;
        break;
      case Step::CopyByte:
        out[i] = text[i];
        i += 1;
        break;
    }
  }
  return out;
}

}  // namespace

void FillOrderTables() { CopyBuiltInOrder(gOrderTables, kBuiltInGbGrid, kBuiltInBig5Order); }

uint16_t GbOrderEntry(int index) {
  return index >= 0 && index < kGbOrderSize ? gOrderTables.gb[index] : kBlankCode;
}

uint16_t Big5OrderEntry(int index) {
  return index >= 0 && index < kBig5OrderSize ? gOrderTables.big5[index] : kBlankCode;
}

bool SetGbOrderEntry(int index, int32_t value) {
  if (index < 0 || index > kGbOrderLast || value < 0 || value > 0xFFFF) return false;
  gOrderTables.gb[index] = static_cast<uint16_t>(value);
  return true;
}

bool SetBig5OrderEntry(int index, int32_t value) {
  if (index < 0 || index > kBig5OrderLast) return false;
  gOrderTables.big5[index] = value < 0 || value > 0xFFFF ? kBlankCode : static_cast<uint16_t>(value);
  return true;
}

std::string GbToBig5Text(std::string_view text, bool enable) {
  if (!enable || text.empty()) return std::string(text);
  return ScanText(text, GbStep);
}

uint16_t GbPairToBig5(uint8_t lead, uint8_t trail) {
  uint16_t code = 0;
  if (lead != 0 && GbStep(lead, trail, true, code) == Step::Convert) return code;
  return static_cast<uint16_t>(lead << 8 | trail);
}

std::string Big5ToGbText(std::string_view text) { return ScanText(text, Big5Step); }

bool IsBig5Char(std::string_view text) {
  return text.size() >= 2 && static_cast<unsigned char>(text[0]) >= 0xA1 &&
         IsBig5Trail(static_cast<unsigned char>(text[1]));
}

bool IsGbChar(std::string_view text) {
  return text.size() >= 2 && InRange(static_cast<unsigned char>(text[0]), 0xA1, 0xFE) &&
         InRange(static_cast<unsigned char>(text[1]), 0xA1, 0xFE);
}

int GbCharIndex(std::string_view text) {
  if (text.size() < 2) return -1;
  return GbPairIndex(static_cast<unsigned char>(text[0]), static_cast<unsigned char>(text[1]));
}

int Big5CharIndex(std::string_view text) {
  if (text.size() < 2 || !IsBig5Trail(static_cast<unsigned char>(text[1]))) return -1;
  return Big5PairIndex(static_cast<unsigned char>(text[0]), static_cast<unsigned char>(text[1]));
}

std::string WordToChars(uint16_t code) {
  return std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

int32_t HexToInt(std::string_view text) {
  int64_t value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return 0;
    value = std::min<int64_t>(value * 16 + digit, INT32_MAX);
  }
  return static_cast<int32_t>(value);
}
