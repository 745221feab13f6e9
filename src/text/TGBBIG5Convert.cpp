#include "text/TGBBIG5Convert.h"

#include <algorithm>
#include <span>

#include "platform/Encoding.h"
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

}  // namespace

std::string TGBBIG5Convert::GbToBig5(const std::string& gb) {
  return platform::ConvertEncoding(MapCharacters(gb, kSimplifiedToTraditional), "CP936", "CP950");
}

std::string TGBBIG5Convert::Big5ToGb(const std::string& big5) {
  return MapCharacters(platform::ConvertEncoding(big5, "CP950", "CP936"), kTraditionalToSimplified);
}
