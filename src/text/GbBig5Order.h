#pragma once
// Simplified (GB) and traditional (BIG5) code points. Text inside the client
// is GB; the bitmap fonts keep their glyphs in BIG5 order, so the renderer
// turns each GB character into the BIG5 code of its traditional form
// through GBOrder, and text typed on a BIG5 system comes back to GB through
// Big5Order. Both tables are built in; the font-order files may correct
// single entries at start-up (LoadFontOrderTables).
//
// A code is a double-byte character with the lead byte in the high half;
// 0x2020 (two ASCII spaces) is the blank entry.
#include <cstdint>
#include <string>
#include <string_view>

// GBOrder holds 13,001 entries: the 94 x 94 GB2312 grid (0..8835) and spare
// entries (8836..13000) that only the exception list reaches.
constexpr int kGbOrderLast = 13000;
// Big5Order holds 14,758 entries: lead A1..FE times 157 trail columns.
constexpr int kBig5OrderLast = 14757;

// Restores both tables to their built-in contents. The tables already hold
// them when the program starts; the start-up runs it before it reads the
// font-order files, so the corrections of an earlier start are undone.
void FillOrderTables();

// An entry of GBOrder / Big5Order; the blank for an index outside the table.
uint16_t GbOrderEntry(int index);
uint16_t Big5OrderEntry(int index);

// Font-order corrections. SetGbOrderEntry refuses (false, table unchanged)
// an index outside 0..13000 or a value outside 0..65535. SetBig5OrderEntry
// refuses an index outside 0..14757 and stores the blank for a value outside
// 0..65535.
bool SetGbOrderEntry(int index, int32_t value);
bool SetBig5OrderEntry(int index, int32_t value);

// The text with every GB character replaced by its GBOrder code; unchanged
// when `enable` is false. Single bytes pass through, a zero byte and the five
// bytes after it (an item link) are copied as they are, and the result always
// has the length of the input.
std::string GbToBig5Text(std::string_view text, bool enable);
// What GbToBig5Text(text, true) makes of the two-byte text lead, trail, as
// one code (lead in the high byte): the GBOrder entry of a GB character, the
// pair unchanged otherwise. No allocation: the font renderer calls it for
// every character it draws.
uint16_t GbPairToBig5(uint8_t lead, uint8_t trail);
// The text with every BIG5 character replaced by its Big5Order code; the
// same scan as GbToBig5Text.
std::string Big5ToGbText(std::string_view text);

// At least two bytes, the first 0xA1 or above, the second in 0x40..0x7E or
// 0xA1..0xFE.
bool IsBig5Char(std::string_view text);
// At least two bytes, both in 0xA1..0xFE: a GB2312 character or a position
// of the same grid beyond it (the fonts have a glyph at F8 A1).
bool IsGbChar(std::string_view text);
// -1 for fewer than two bytes; else (lead - 161) * 94 + (trail - 161), or the
// index of the exception list for its pairs (DE B9 -> 13000). No range check.
int GbCharIndex(std::string_view text);
// -1 for fewer than two bytes or a second byte outside both trail ranges;
// else (lead - 161) * 157 + column (trail - 0x40, or 63 + trail - 0xA1).
int Big5CharIndex(std::string_view text);
// Two bytes: the high byte, then the low byte.
std::string WordToChars(uint16_t code);
// The value of an upper-case hexadecimal digit string; 0 for an empty text
// or any other character. Values past the 32-bit range stay at 0x7FFFFFFF.
int32_t HexToInt(std::string_view text);
