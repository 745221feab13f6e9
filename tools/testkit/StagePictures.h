#pragma once
// The UI pictures of the login stage and of character creation, drawn
// plainly so each window is recognisable: the login, password-setting and
// character-creation windows with their buttons, the four error pictures,
// the birthplace map with its highlights, the portraits, the month and day
// pop-ups and the message box. Tests build their fixtures from them; the
// sample-data tool labels them with the bitmap font first.
//
// Shapes tests rely on:
// - Windows: opaque, except a transparent triangle at each corner (the
//   pixels whose distances from the corner along the two edges add up to
//   less than 6); their frame, two pixels inside the edge, runs round the
//   cut corners without a gap. The message box ("add004") is parchment
//   with dark frames, for dark text.
// - Error pictures (400 x 110): transparent 10-pixel margin all round.
// - Button strips: three frames side by side (normal, pressed, disabled),
//   opaque; the plus and minus strips ("new005", "new006", 15 x 15 frames)
//   are transparent on a 2-pixel margin of each frame.
// - The birthplace map (800 x 600) and its highlights are opaque.
// Both names of every picture pair (simplified and traditional) are given.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testkit {

class MrgWriter;

struct UiPicture {
  std::string Name;
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint16_t> Pixels;  // RGB565, row by row

  UiPicture() = default;
  UiPicture(std::string name, int32_t width, int32_t height, uint16_t colour = 0);
  // Fills a rectangle, clipped to the picture.
  void Fill(int32_t x, int32_t y, int32_t width, int32_t height, uint16_t colour);
  // A one-pixel frame just inside the rectangle.
  void Frame(int32_t x, int32_t y, int32_t width, int32_t height, uint16_t colour);
  uint16_t At(int32_t x, int32_t y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
  // A window of one colour with a double edge and an inner line four
  // pixels in.
  static UiPicture EdgedPanel(std::string name, int32_t width, int32_t height, uint16_t fill, uint16_t edge,
                              uint16_t inner);
};

constexpr uint16_t Rgb565(int r, int g, int b) {
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// Writes a GBK caption into a picture at (x, y); the sample-data tool draws
// with the bitmap font. Without one the pictures carry no text.
using TLabelPainter =
    std::function<void(UiPicture& picture, int32_t x, int32_t y, const std::string& text, uint16_t colour)>;

std::vector<UiPicture> StageWindowPictures(const TLabelPainter& label = nullptr);
// The pictures of the game stage's chat log (background "add015", scroll
// track "scr004", thumb "scr005", the small buttons "scr007"-"scr009"),
// its sender pop-up "org009" and the standard dialogs ("add001", "add009",
// "yes002", "yes003").
std::vector<UiPicture> GameWindowPictures(const TLabelPainter& label = nullptr);

// The bottom bar's pictures ("yu001"-"yu058": the status panel, its icons,
// gauges and frames, the button rows, the clock, the small buttons, the
// mail bird's strips and letter), the command icons of the default command
// pages, the channel pop-up "add016" and the window "add005" of the help
// and channel settings windows.
std::vector<UiPicture> ControlBarPictures(const TLabelPainter& label = nullptr);

// The command panel ("frm001", its tabs, every command icon the bottom
// bar's pictures do not hold, "scr001"-"scr003"), the six system buttons
// ("yu031"-"yu040", "yu012", "yu013"), the system menu ("sys001" and its ten
// buttons), the options window "ash004" and the password change window
// "add007".
std::vector<UiPicture> CommandPanelPictures(const TLabelPainter& label = nullptr);

// The choice windows' pictures: the appearance and stall-style window
// "cfc001" with its OK and Cancel strips "Saf001" and "Saf002", the carpets
// "Venda1".."Venda10", and the confession pop-up's scroll parts
// "cwugon21"-"cwugon24".
std::vector<UiPicture> ChoiceWindowPictures(const TLabelPainter& label = nullptr);

// Adds the pictures as the entries of a UI archive (raw 16-bit pictures);
// false when a name cannot be added (the archive then lacks the rest).
bool AddUiPictures(MrgWriter& archive, const std::vector<UiPicture>& pictures);
// Writes the pictures as the entries of a UI archive.
bool WriteUiArchive(const std::string& path, const std::vector<UiPicture>& pictures);

}  // namespace testkit
