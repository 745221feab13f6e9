#include "world/NameCharRules.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "text/GbBig5Order.h"
#include "world/TextFilters.h"

namespace {

// In the table's own order, lead byte first: the first 56 are the codes that
// look blank; the last four cannot be told apart from common characters.
constexpr std::array<uint16_t, 60> kRefusedCodes = {
    0xA0FF, 0xA140, 0xA144, 0xA14E, 0xA14F, 0xA152, 0xA1A3, 0xA1AB, 0xA1C6, 0xA1C8, 0xA1C9, 0xA1DF,
    0xA207, 0xA209, 0xA20A, 0xA220, 0xA258, 0xA3BB, 0xA3BC, 0xA3DE, 0xA3F8, 0xC6BF, 0xC6D9, 0xC73E,
    0xC73F, 0xC761, 0xC77B, 0xC803, 0xC81D, 0xF9FF, 0xFA40, 0xFA44, 0xFA4E, 0xFA4F, 0xFA52, 0xFAA3,
    0xFAAB, 0xFAC6, 0xFAC8, 0xFAC9, 0xFADF, 0xFB07, 0xFB09, 0xFB0A, 0xFB20, 0xFB58, 0xFCBB, 0xFCBC,
    0xFCDE, 0xFCF8, 0xFD1F, 0xFD39, 0xFFC4, 0xFFF9, 0xFFFA, 0xFFFF, 0xC858, 0xFD74, 0xFCAB, 0xFC61,
};
constexpr size_t kBlankLookingCount = 56;

constexpr std::array<uint16_t, 60> kRefusedSorted = [] {
  std::array<uint16_t, 60> codes = kRefusedCodes;
  std::sort(codes.begin(), codes.end());
  return codes;
}();

constexpr std::array<uint16_t, kBlankLookingCount> kBlankLookingFirst = [] {
  std::array<uint16_t, kBlankLookingCount> codes{};
  for (size_t i = 0; i < kBlankLookingCount; ++i) codes[i] = kRefusedCodes[i];
  std::sort(codes.begin(), codes.end());
  return codes;
}();

}  // namespace

bool IsRefusedNameChar(uint8_t kind, uint8_t first, uint8_t second) {
  if (kind == 1) return first == 0 || first == ' ';
  if (kind == 2) {
    uint16_t code = static_cast<uint16_t>(first << 8 | second);
    return std::binary_search(kRefusedSorted.begin(), kRefusedSorted.end(), code);
  }
  return false;
}

bool IsBlankLookingNameChar(uint8_t first, uint8_t second) {
  const uint16_t code = static_cast<uint16_t>(first << 8 | second);
  return std::binary_search(kBlankLookingFirst.begin(), kBlankLookingFirst.end(), code);
}

std::string ShortenName(const std::string& name, size_t characters) {
  size_t i = 0;
  for (size_t n = 0; n < characters && i < name.size(); ++n)
    i += static_cast<uint8_t>(name[i]) >= 128 && i + 1 < name.size() ? 2 : 1;
  return name.substr(0, i);
}

std::string FixNameChars(const std::string& text) {
  std::string out = text;
  for (size_t i = 0; i < out.size();) {
    const auto c = static_cast<uint8_t>(out[i]);
    if (c < 128) {
      if (IsRefusedNameChar(1, c, 0)) out[i] = MapUnsupportedChar(0, c).second;
      ++i;
      continue;
    }
    if (i + 1 >= out.size()) return {};  // a lead byte without its trail
    const auto trail = static_cast<uint8_t>(out[i + 1]);
    if (IsRefusedNameChar(2, c, trail) || !IsBig5Char(std::string_view(out).substr(i, 2)) ||
        (c == 0xFA && trail > 29)) {
      const SubstitutePair p = MapUnsupportedChar(c, trail);
      out[i] = p.first;
      out[i + 1] = p.second;
    }
    i += 2;
  }
  return out;
}
