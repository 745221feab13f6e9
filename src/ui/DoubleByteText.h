#pragma once
// Walking and cutting GBK/BIG5 text by characters. A character is one byte,
// a lead byte (0x81..0xFE) with the byte after it, or an item link: a zero
// byte and the five data bytes after it (fewer when the text ends sooner).
// Double-byte text cannot be walked backwards, so every walk starts at the
// beginning.
#include <cstddef>
#include <string>
#include <string_view>

constexpr size_t kItemLinkBytes = 6;      // the zero byte and the link's data
constexpr size_t kItemLinkDataBytes = 5;  // item number, value (16-bit each), a byte

// Bytes of the character starting at `pos` (0 at or past the end).
size_t TextCharLength(std::string_view text, size_t pos);
// The start of the character that ends at or spans `pos`, walking from the
// beginning: the character before the caret at byte `pos`. 0 at the start.
size_t PrevCharStart(std::string_view text, size_t pos);
// `pos` moved back to the start of the character it falls in.
size_t CharStartAt(std::string_view text, size_t pos);
// The longest prefix of at most `maxBytes` bytes that ends on a character
// boundary.
size_t FitBytes(std::string_view text, size_t maxBytes);
std::string CutText(std::string_view text, size_t maxBytes);

// A typed character as the editors store it: one printable ASCII byte, or
// a double-byte character (typed on a traditional-Chinese system it is turned
// into GB with Big5ToGbText). Empty when it is refused: control bytes, the
// zero byte (it would open a fake item link), a lone lead byte, or more
// than one character.
std::string AcceptTypedCharacter(std::string_view character);
