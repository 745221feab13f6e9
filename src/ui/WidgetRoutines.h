#pragma once
// Small routines the windows share.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Tqo_GrBasic;
class Tqo_Mem8bit;

// Moves the pop-up to (x, y) when both are non-zero (else it stays where it
// stands) and opens it through the window manager at the end of the frame.
void ShowPopupAt(Tqo_GrBasic* popup, int32_t x, int32_t y);

// Sorts the bytes in place, ascending.
void SortBytes(std::vector<uint8_t>& bytes);

// A duration as days, hours, minutes and seconds, leaving out the parts
// that are 0: 3725 gives "1小时2分5秒"; 0 gives "0秒".
std::string SecondsToTimeText(int64_t seconds);

// True for a non-empty text of the bytes '0'..'9' only.
bool IsAllDigits(const std::string& text);

// The character cell of a font size code: 0 gives 8 x 15, 1 gives 10 x 19,
// 2 gives 12 x 24; any other code the cell of 0.
struct TFontCell {
  int32_t Width;
  int32_t Height;
};
TFontCell FontCellSize(int32_t fontSize);

// Opens the archive (data folder), reads the named paletted picture with
// its colour key 0 enabled for key flag 1, and closes the archive; nullptr
// when the archive has no such entry.
std::unique_ptr<Tqo_Mem8bit> LoadMrgPicture(const std::string& archivePath, const std::string& entryName);
