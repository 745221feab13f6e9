#pragma once
// Small text helpers shared by every layer above the platform.
#include <cstdint>
#include <string>
#include <vector>

// The integer written in the text (optional sign, decimal digits); 0 when
// the text is not a valid 32-bit integer.
int32_t StrToIntOrZero(const std::string& text);
// The same, telling a text that is no such integer apart: false then, and
// `value` is left alone.
bool TryStrToInt(const std::string& text, int32_t& value);
// Removes every blank, then lower-cases every byte A..Z wherever it stands,
// the trail bytes of double-byte characters included (B5 41 becomes B5 61).
// This is the form the server compares accounts and passwords in: the
// login, password-change and second-password requests send it.
std::string RemoveBlanksLower(const std::string& text);
// The text without the blanks and control characters at either end.
std::string TrimText(const std::string& text);
// True when the trimmed text holds only the digits 0..9 (or is empty).
bool IsDigitsAfterTrim(const std::string& text);
// The n-th field (from 1) of the text split at `separator`; empty when absent.
std::string ExtractField(const std::string& text, int n, char separator);
// The lines of a text file's content, as a line-by-line read gives them: CR
// LF or LF ends, no line after a final line end.
std::vector<std::string> SplitTextLines(const std::string& content);
// `result` := prefix + value with at least `width` digits (5..10, else 8),
// unless value >= 10^(width + 1), in which case `result` is left alone.
void ZeroPad(std::string& result, const std::string& prefix, int64_t value, int width);
// The account as the login sends it: all-digit accounts padded to 8 digits
// after `prefix`; short "letters then digits" accounts lower-cased without
// blanks and their number padded to 8 digits.
std::string NormalizeAccountText(const std::string& account, const std::string& prefix);
// The executable's version text (from the build; the file name is ignored
// on this platform). Empty for an empty name.
std::string ReadFileVersion(const std::string& fileName);
inline bool HasAllBits(uint32_t value, uint32_t mask) { return (value & mask) == mask; }
inline bool HasAllBits16(uint16_t value, uint16_t mask) { return (value & mask) == mask; }
inline bool HasAllBits8(uint8_t value, uint8_t mask) { return (value & mask) == mask; }

// True when the text is the lead byte of a double-byte GBK/BIG5 character.
inline bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
// At most the first `n` bytes of the text, never ending inside a
// double-byte character (its lead byte is dropped with it).
std::string CutTextAt(const std::string& text, size_t n);
// "%-<width>s" and "%<width>s" of a text: padded with blanks to `width`
// bytes, never cut. Byte-exact, so a name holding a zero byte keeps its
// width (printf would stop at it).
std::string PadRight(const std::string& text, size_t width);
std::string PadLeft(const std::string& text, size_t width);

// The date and time as "yyyy-m-d h:nn:ss" in GB text.
std::string DateTimeToLocalText(double dateTime);
// The date alone as the short date "yyyy-m-d" (the year unpadded).
std::string ShortDateText(double dateTime);
// Whether an 8-byte floating date (days since 30 Dec 1899) lies in the
// calendar, years 1..9999: false for a value that is not a number or is
// infinite. Dates from the wire outside it are never shown.
bool IsCalendarDate(double dateTime);
