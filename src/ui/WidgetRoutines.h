#pragma once
// Small routines the windows share.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Surface16.h"

class Tqo_GrBasic;
class Tqo_Mem8bit;

// Moves the pop-up to (x, y) when both are non-zero (else it stays where it
// stands) and opens it through the window manager at the end of the frame.
void ShowPopupAt(Tqo_GrBasic* popup, int32_t x, int32_t y);

// Starts dragging `source`'s icon with the right button: the window
// manager's drag source, the cursor's drag and icon flags, and the top-left
// 36 x 36 of picture `pictureId` as the icon at the mouse.
void BeginIconDrag(Tqo_GrBasic* source, int32_t pictureId);
// Ends that drag and returns the window under the mouse (nullptr when
// none): the drag source is cleared when it is still `source`, and both
// cursor flags (the icon flag left on would keep the icon at the mouse).
Tqo_GrBasic* EndIconDrag(Tqo_GrBasic* source);

// Sorts the bytes in place, ascending.
// Least version: no window sorts a byte list yet (the lottery number picker)
void SortBytes(std::vector<uint8_t>& bytes);

// A duration as days, hours, minutes and seconds, leaving out the parts
// that are 0: 3725 gives "1小时2分5秒"; 0 gives "0秒".
std::string SecondsToTimeText(int64_t seconds);

// True for a non-empty text of the bytes '0'..'9' only.
bool IsAllDigits(const std::string& text);
// True when every byte is '0'..'9'; an empty text is true too (the housing
// and stall price entries' digit test, which checks emptiness apart).
bool IsDigits(const std::string& text);
// The value of a non-empty all-digits text that fits a signed 32-bit value
// into `value`; false (value untouched) for anything else.
bool DigitsToInt32(const std::string& text, int32_t& value);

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

// --- Drawing helpers of the controls ---------------------------------------

// The UI picture cache's id of a picture name; -1 without a cache, for an
// empty name or for a name no archive has.
int32_t UiPicture(const std::string& name);

// Fills a rectangle of the surface, clipped to it.
void FillSurfaceRect(const platform::Surface16& target, int32_t x, int32_t y, int32_t width, int32_t height,
                     uint16_t colour);

// Frame `frame` of a picture strip whose frames lie side by side, each
// `width` pixels wide: the source rectangle (frame x width, 0) to
// ((frame + 1) x width, height), drawn with its corner at (x, y).
void DrawPictureFrame(int32_t pictureId, const platform::Surface16& target, int32_t x, int32_t y, int32_t frame,
                      int32_t width, int32_t height, uint8_t keyFlag);

// Widget text. Font sizes 0 and 1 draw the small font (8 pixels a byte),
// 2 the large one (12 pixels a byte); the line height defaults to the
// size's cell height (FontCellSize). A keyed draw leaves the cells'
// background out; otherwise `back` fills them when it is not 0. Returns the
// y below the last line.
int32_t FontAdvance(int32_t fontSize);
int32_t TextPixelWidth(std::string_view text, int32_t fontSize);
int32_t DrawWidgetText(const platform::Surface16& target, int32_t fontSize, int32_t x, int32_t y,
                       std::string_view text, uint16_t colour, uint16_t back, bool keyed, int32_t wrapWidth = 4096,
                       int32_t lineHeight = 0);
// A list row's text: the small font, keyed, one line, ringed by a one-pixel
// outline of `outline` (0 gives a darker shade of the text colour). The
// right-aligned form ends the text at x `right`, counting 8 pixels a byte.
void DrawOutlinedText(const platform::Surface16& target, int32_t x, int32_t y, std::string_view text,
                      uint16_t colour, uint16_t outline);
void DrawOutlinedTextRight(const platform::Surface16& target, int32_t right, int32_t y, std::string_view text,
                           uint16_t colour, uint16_t outline);
