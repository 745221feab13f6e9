#pragma once
// The world of the unique-skill points window and the mode confirmation:
// the command-panel world with a second picture archive of plain pictures
// for those windows (each a colour of its own, see the constants), the
// service hooks set, the program's random choices all 0 (the walker starts
// on node 0), the bottom bar and the chat log hidden so that a frame holds
// only the windows under test.
#include <cstdint>
#include <string>

#include "commands/CommandTestSupport.h"

namespace point_windows {

// The colours of the pictures.
constexpr uint16_t kSheetColour = 0x1111;          // "inf007"
constexpr uint16_t kPanelColours[8] = {0x2001, 0x2002, 0x2003, 0x2004,
                                       0x2005, 0x2006, 0x2008, 0x2009};  // "inf001".."inf006", "inf008", "inf009": left halves
constexpr uint16_t kRightFrameOffset = 0x0100;     // the right 12 x 12 frame of a figure strip: colour + this
constexpr uint16_t kAddButtonColour = 0x3333;      // "lottery2"
constexpr uint16_t kConfirmTopColour = 0x4441;     // "ash002" rows 0..159
constexpr uint16_t kConfirmBottomColour = 0x4442;  // "ash002" rows 160..239
constexpr uint16_t kOkColour = 0x5551, kCancelColour = 0x5552;  // "flw002", "flw003"
constexpr uint16_t kSlotColour = 0x6666;           // "LabaForm"
// Portraits: "hbd101", "hbd402", "hbd404", "hbd411", "hbd416", "hgd101".
struct Portrait {
  const char* name;
  uint16_t colour;
};
constexpr Portrait kPortraits[] = {{"hbd101", 0x7001}, {"hbd402", 0x7402}, {"hbd404", 0x7404},
                                   {"hbd411", 0x7411}, {"hbd416", 0x7416}, {"hgd101", 0x7101}};
constexpr int32_t kPortraitSize = 40;
constexpr int32_t kPanelSize = 100;

class PointWindowsWorld : public command_test::CommandWorld {
 protected:
  PointWindowsWorld();
  ~PointWindowsWorld() override;

  // A press and release of the left button at the screen point, after the
  // mouse moved there (one frame).
  void ClickAt(int32_t x, int32_t y);
  // Whether the frame shows `text` as the small font (the large one with
  // `large`) draws it at (x, y) in `colour` (every pixel the text lights),
  // with the line height and the wrap width and the style; a second colour
  // fills the text's character cells (or, outlined, colours the outline).
  bool TextShown(int32_t x, int32_t y, const std::string& text, uint16_t colour, int32_t lineHeight, int32_t wrapWidth,
                 uint16_t cellColour = 0, int style = 0, bool large = false) const;
  uint16_t PixelAt(int32_t x, int32_t y) const { return frame_.Pixel(x, y); }
  std::string LastNotice();
};

}  // namespace point_windows
