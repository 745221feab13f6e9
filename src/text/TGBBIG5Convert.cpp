#include "text/TGBBIG5Convert.h"

#include <algorithm>
#include <span>

#include "platform/Encoding.h"
#include "text/GbBig5Order.h"
#include "text/VariantTableData.h"

namespace {

bool IsGbkLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsGbkTrail(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

// Replaces every double-byte GBK character found in `pairs` by its partner.
std::string MapCharacters(std::string text, std::span<const CodePair> pairs) {
  for (size_t i = 0; i < text.size(); ++i) {
    auto lead = static_cast<unsigned char>(text[i]);
    if (!IsGbkLead(lead) || i + 1 >= text.size()) continue;
    auto trail = static_cast<unsigned char>(text[i + 1]);
    if (!IsGbkTrail(trail)) continue;
    auto code = static_cast<uint16_t>(lead << 8 | trail);
    auto it = std::lower_bound(pairs.begin(), pairs.end(), code,
                               [](const CodePair& p, uint16_t c) { return p.from < c; });
    if (it != pairs.end() && it->from == code) {
      text[i] = static_cast<char>(it->to >> 8);
      text[i + 1] = static_cast<char>(it->to & 0xFF);
    }
    ++i;
  }
  return text;
}

// A Chinese character of standard BIG5 (the frequent characters
// A440..C67E, the less frequent C940..F9D5): not a symbol (the font table
// shows some characters BIG5 lacks as like-shaped symbols, which would
// change the text's meaning), nor a code of the extension and user-defined
// rows the font table also uses.
bool IsStandardBig5Character(uint16_t code) {
  const auto trail = static_cast<uint8_t>(code);
  if (!((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE))) return false;
  return (code >= 0xA440 && code <= 0xC67E) || (code >= 0xC940 && code <= 0xF9D5);
}

// The BIG5 bytes of one GB character whose traditional form the BIG5 code
// page lacks: the standard BIG5 character the font table gives it (the font
// table maps 启 to 啟 where the simplified-to-traditional mapping gives 啓,
// which BIG5 lacks), else "?".
std::string FontTableVariant(unsigned char lead, unsigned char trail) {
  const uint16_t code = GbPairToBig5(lead, trail);
  const std::string big5{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  std::string unused;
  if (code != (lead << 8 | trail) && IsStandardBig5Character(code) && platform::TryConvertEncoding(big5, "CP950", "UTF-8", unused))
    return big5;
  return "?";
}

}  // namespace

std::string TGBBIG5Convert::GbToBig5(const std::string& gb) {
  const std::string traditional = MapCharacters(gb, kSimplifiedToTraditional);
  std::string big5;
  if (platform::TryConvertEncoding(traditional, "CP936", "CP950", big5)) return big5;
  // Character by character (the mapping keeps every character at its
  // place), so a character the code page lacks can take the font table's
  // variant instead of "?".
  big5.clear();
  for (size_t i = 0; i < traditional.size();) {
    const bool pair = IsGbkLead(static_cast<unsigned char>(traditional[i])) && i + 1 < traditional.size();
    const size_t n = pair ? 2 : 1;
    const std::string character = traditional.substr(i, n);
    std::string converted;
    if (platform::TryConvertEncoding(character, "CP936", "CP950", converted)) big5 += converted;
    else if (pair && IsGbkTrail(static_cast<unsigned char>(gb[i + 1])))
      big5 += FontTableVariant(static_cast<unsigned char>(gb[i]), static_cast<unsigned char>(gb[i + 1]));
    else big5 += platform::ConvertEncoding(character, "CP936", "CP950");
    i += n;
  }
  return big5;
}

std::string TGBBIG5Convert::Big5ToGb(const std::string& big5) {
  return MapCharacters(platform::ConvertEncoding(big5, "CP950", "CP936"), kTraditionalToSimplified);
}
