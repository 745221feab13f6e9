#include "world/TextFilters.h"

#include <string_view>

#include "core/TextUtils.h"
#include "text/GbBig5Order.h"
#include "world/NameCharRules.h"

namespace {

bool IsLead(unsigned char c) { return c >= 128; }

// The double-byte characters FilterForbiddenChars drops, lead byte first.
bool IsForbiddenPair(unsigned char lead, unsigned char trail) {
  switch (lead << 8 | trail) {
    case 0xA0FF: case 0xA140: case 0xA3BC: case 0xC73F:
    case 0xF9FF: case 0xFA40: case 0xFCBC: case 0xFFFF:
      return true;
    default:
      return false;
  }
}

// The symbols of the substitute pairs, in band order.
constexpr char kSymbols[] = {'!', '#', '$', '%', '&', '(', ')', '\\', '+',
                             '<', '=', '>', '?', '/', '[', ']', '{', '}'};

bool IsRefusedSingleByte(unsigned char c) {
  switch (c) {
    case 0x00: case 0x20:
    case 0x21: case 0x23: case 0x24: case 0x25: case 0x26: case 0x28: case 0x29: case 0x2B: case 0x2F:
    case 0x3C: case 0x3D: case 0x3F: case 0x5B: case 0x5C: case 0x5D: case 0x7B: case 0x7D:
      return true;
    default:
      return false;
  }
}

bool IsRefusedPair(unsigned char lead, unsigned char trail) {
  char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  if (IsRefusedNameChar(2, lead, trail) || !IsBig5Char(std::string_view(pair, 2))) return true;
  if (lead == 0xC7 && trail >= 0x89) return true;
  if (lead == 0xC8 && trail >= 0x2B && trail <= 0xD3) return true;
  return lead == 0xA1 || lead == 0xFA;
}

}  // namespace

std::string FilterForbiddenChars(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    if (IsLead(c)) {
      if (i + 1 < text.size() && !IsForbiddenPair(c, static_cast<unsigned char>(text[i + 1])))
        out.append(text, i, 2);
      i += 2;
    } else {
      if (c != 0 && c != ' ') out.push_back(static_cast<char>(c));
      ++i;
    }
  }
  return TrimText(out);
}

SubstitutePair MapUnsupportedChar(uint8_t lead, uint8_t trail) {
  char first = lead < 160 ? '$' : lead <= 165 ? kSymbols[0] : lead >= 246 ? '}' : kSymbols[(lead - 166) / 5 + 1];
  char second = trail <= 15 ? kSymbols[0] : kSymbols[(trail - 16) / 15 + 1];
  return {first, second};
}

std::string MapUnsupportedChars(const std::string& text) {
  std::string out = text;
  for (size_t i = 0; i < out.size();) {
    auto c = static_cast<unsigned char>(out[i]);
    if (IsLead(c)) {
      if (i + 1 >= out.size()) return {};
      auto trail = static_cast<unsigned char>(out[i + 1]);
      if (IsRefusedNameChar(2, c, trail) || !IsBig5Char(std::string_view(out).substr(i, 2))) {
        SubstitutePair p = MapUnsupportedChar(c, trail);
        out[i] = p.first;
        out[i + 1] = p.second;
      }
      i += 2;
    } else {
      if (IsRefusedNameChar(1, c, 0)) out[i] = MapUnsupportedChar(0, c).second;
      ++i;
    }
  }
  return out;
}

bool IsValidText(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    if (IsLead(c)) {
      if (i + 1 >= text.size() || IsRefusedPair(c, static_cast<unsigned char>(text[i + 1]))) return false;
      i += 2;
    } else {
      if (IsRefusedSingleByte(c)) return false;
      ++i;
    }
  }
  return true;
}
