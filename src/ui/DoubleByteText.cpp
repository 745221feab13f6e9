#include "ui/DoubleByteText.h"

#include "core/TextUtils.h"
#include "media/CharacterSet.h"
#include "text/GbBig5Order.h"

size_t TextCharLength(std::string_view text, size_t pos) {
  if (pos >= text.size()) return 0;
  const size_t left = text.size() - pos;
  const unsigned char c = static_cast<unsigned char>(text[pos]);
  if (c == 0) return left < kItemLinkBytes ? left : kItemLinkBytes;
  if (IsLeadByte(c) && left >= 2) return 2;
  return 1;
}

size_t PrevCharStart(std::string_view text, size_t pos) {
  size_t start = 0;
  for (size_t i = 0; i < pos && i < text.size();) {
    start = i;
    i += TextCharLength(text, i);
  }
  return start;
}

size_t CharStartAt(std::string_view text, size_t pos) {
  size_t i = 0;
  while (i < text.size()) {
    const size_t next = i + TextCharLength(text, i);
    if (next > pos) return i;
    i = next;
  }
  return text.size();
}

// The character boundary at or before `maxBytes` is the start of the
// character `maxBytes` falls in.
size_t FitBytes(std::string_view text, size_t maxBytes) { return CharStartAt(text, maxBytes); }

std::string CutText(std::string_view text, size_t maxBytes) {
  return std::string(text.substr(0, FitBytes(text, maxBytes)));
}

std::string AcceptTypedCharacter(std::string_view character) {
  if (character.size() == 1) {
    const unsigned char c = static_cast<unsigned char>(character[0]);
    if (c < 0x20 || c >= 0x7F) return {};
    return std::string(character);
  }
  // A trail byte lies in 0x40..0xFE in both code pages.
  const unsigned char trail = character.size() == 2 ? static_cast<unsigned char>(character[1]) : 0;
  if (character.size() != 2 || !IsLeadByte(static_cast<unsigned char>(character[0])) || trail < 0x40 ||
      trail == 0x7F || trail == 0xFF)
    return {};
  if (!IsSimplifiedChinese(true)) return Big5ToGbText(character);
  return std::string(character);
}
