#pragma once
// Cleaning and checking of double-byte text (GBK or BIG5 bytes): a byte of
// 128 or more leads a two-byte character, any other byte stands alone.
#include <cstdint>
#include <string>

// The text without blanks, NUL bytes and eight blank-looking double-byte
// characters, then trimmed of blanks and control characters at both ends. A
// lead byte in the last place has no trail and is dropped. For names shown
// in lists and for item names.
std::string FilterForbiddenChars(const std::string& text);

// The two symbols that stand for a character the fonts cannot show: the
// first chosen by the lead byte, the second by the trail byte. For a single
// byte pass lead 0 and use the second.
struct SubstitutePair {
  char first;
  char second;
};
SubstitutePair MapUnsupportedChar(uint8_t lead, uint8_t trail);

// The text with every character that cannot be shown replaced by its two
// symbols (a blank-looking or non-BIG5 pair, a NUL or blank byte); the same
// length. A lead byte in the last place makes the whole result empty. Used
// by the chat handler and the friend-list loader (the stage controller's
// MapUnsupportedChars).
std::string MapUnsupportedChars(const std::string& text);

// True when every character of the text may be used in typed text (the
// name rule of the character-creation window); an empty text is valid. The
// stage controller's IsValidText.
bool IsValidText(const std::string& text);
