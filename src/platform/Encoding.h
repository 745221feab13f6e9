#pragma once
// Code-page conversion over iconv. Text inside the client is GBK (code page
// 936) or BIG5 (code page 950) bytes; UTF-8 exists only at the edges (the
// window system, message boxes, typed text).
#include <string>
#include <vector>

namespace platform {

// Converts `text` from one iconv encoding to another ("UTF-8", "CP936",
// "CP950", ...). A character that cannot be converted becomes "?"; an
// invalid input byte is skipped as one "?".
std::string ConvertEncoding(const std::string& text, const char* from, const char* to);
// The same without replacements: false (and `out` unspecified) when any
// character cannot be converted.
bool TryConvertEncoding(const std::string& text, const char* from, const char* to, std::string& out);

// The system code page, as Windows had it: 936 (simplified Chinese) or 950
// (traditional Chinese). Typed characters arrive in it, and message boxes
// and window captions are given in it.
void SetTextCodePage(int codePage);
const char* TextEncodingName();  // "CP936" or "CP950"

std::string Utf8ToGame(const std::string& utf8);
std::string GameToUtf8(const std::string& game);

// Text typed on the keyboard, as the window system reports it in UTF-8, in
// the system code page and cut into characters: one byte for ASCII, two for
// a double-byte character (a character the code page lacks becomes "?").
// Each is one typed-character event.
std::vector<std::string> TypedCharacters(const std::string& utf8);

}  // namespace platform
