#pragma once
// The plain 16-bit picture and every draw the game makes onto one. The draws
// are methods of the target picture; the source is any memory picture (plain
// or paletted). Each is clipped against both pictures: a position or
// rectangle partly outside either draws only the part inside both, an empty
// rectangle or an empty picture draws nothing. A key flag leaves out the
// source's key colour when it shares a bit with the source's key enable
// bits; draws without a key flag leave it out whenever the source's key is
// enabled. Nothing here allocates except SetSize and the loaders.
// Least version: no view draws with DrawAdditive, DrawAndHitTest, DrawBrightness, DrawChecker, DrawCheckerKeyed or DrawRectScaled yet (the mini-games and the table games); tests drive them
#include <cstddef>
#include <cstdint>

#include "media/TRect.h"
#include "media/Tqo_MemSur.h"

class TIJL_JpgToBmp;
class Tqo_MrgFile;
struct BlitMode;

class Tqo_PlainPic : public Tqo_MemSur {
 public:
  Tqo_PlainPic() = default;
  Tqo_PlainPic(int width, int height) { SetSize(width, height); }

  // Owns width x height pixels, all 0 (none for a size that is not positive).
  void SetSize(int width, int height);
  // Draws onto memory owned elsewhere (the locked back buffer) until the
  // next SetSize or Attach.
  void Attach(const platform::Surface16& view);

  // Fills the pixels from 24-bit blue-green-red rows of Width() pixels, each
  // row padded to a multiple of 4 bytes (as TIJL_JpgToBmp::DecodeRect gives
  // them), reading at most `size` bytes; rows the buffer does not hold stay.
  void LoadFromBGR24(const uint8_t* bgr, size_t size);
  // Reads from the entry's read position: int32 width, int32 height, then
  // width x height RGB565 pixels, all little-endian. A damaged entry leaves
  // the picture as far as it got, logs the fault and gives false.
  bool LoadFromMrg(Tqo_MrgFile& archive, int32_t index);
  // Becomes `rect` of the opened JPEG picture (parts outside the picture
  // are 0); unchanged and false when it does not decode.
  bool LoadFromJpeg(TIJL_JpgToBmp& jpeg, const TRect& rect);

  void Fill(uint16_t colour);
  void FillRect(const TRect& rect, uint16_t colour);

  // Copies the source (or a rectangle of it) with its top-left at (x, y).
  void Draw(int x, int y, uint8_t keyFlag, const Tqo_MemSur& source);
  void DrawRect(int x, int y, uint8_t keyFlag, const TRect& srcRect, const Tqo_MemSur& source);
  // Saturating RGB565 addition onto this picture.
  void DrawAdditive(int x, int y, uint8_t keyFlag, const Tqo_MemSur& source);
  void DrawRectAdditive(int x, int y, uint8_t keyFlag, const TRect& srcRect, const Tqo_MemSur& source);
  // The source with `colour` added to every pixel, saturating per channel.
  void DrawTinted(int x, int y, uint16_t colour, const Tqo_MemSur& source);
  void DrawRectTinted(int x, int y, uint16_t colour, const TRect& srcRect, const Tqo_MemSur& source);
  // This picture + (source - this picture) x opacity / 256 per channel;
  // opacity is held to 0..256.
  void DrawRectBlend(int x, int y, uint8_t keyFlag, const TRect& srcRect, int opacity, const Tqo_MemSur& source);
  // Every channel x level / 64, saturating; level is held to 0..256.
  void DrawRectScaled(int x, int y, uint8_t keyFlag, const TRect& srcRect, int level, const Tqo_MemSur& source);
  void DrawBrightness(int x, int y, uint8_t keyFlag, int level, const Tqo_MemSur& source);
  // Every other pixel, where this picture's x + y is even (a see-through
  // look); the keyed one leaves out the key colour as well.
  void DrawChecker(int x, int y, const Tqo_MemSur& source);
  void DrawCheckerKeyed(int x, int y, const Tqo_MemSur& source);
  // The keyed checker with `colour` added to every drawn pixel, saturating
  // per channel (a see-through look with a highlight).
  void DrawCheckerTinted(int x, int y, uint16_t colour, const Tqo_MemSur& source);
  // Scales the source rectangle into `dest` (nearest pixel).
  void DrawStretched(const TRect& dest, uint8_t keyFlag, const TRect& srcRect, const Tqo_MemSur& source);

  // Draw, then hit-test: true when the point (mouseX, mouseY) of this
  // picture lies on a pixel the draw covered that is not a left-out key
  // pixel; then the hover handler (if installed) gets `object`, which may be
  // null. The checker draw hit-tests the picture's pixels, drawn or skipped
  // by the pattern alike, so the hover does not flicker.
  bool DrawAndHitTest(int x, int y, uint8_t keyFlag, const Tqo_MemSur& source, int mouseX, int mouseY,
                      void* object);
  bool DrawRectAndHitTest(int x, int y, uint8_t keyFlag, const TRect& srcRect, const Tqo_MemSur& source,
                          int mouseX, int mouseY, void* object);
  bool DrawCheckerRect(int x, int y, const Tqo_MemSur& source, int mouseX, int mouseY, void* object);

 private:
  bool DrawHitTested(int x, int y, const TRect& srcRect, const Tqo_MemSur& source, const BlitMode& mode,
                     int mouseX, int mouseY, void* object);
};

// The window manager installs the routine that makes an object the hovered
// one; nullptr removes it.
using PictureHoverHandler = void (*)(void* object);
void SetPictureHoverHandler(PictureHoverHandler handler);
// Makes `object` the hovered one through the installed handler (the draws
// of other units that hit-test, such as the sprite compositor).
void NotifyPictureHover(void* object);

// The whole of a picture as a source rectangle.
inline TRect WholeRect(const Tqo_MemSur& picture) { return TRect{0, 0, picture.Width(), picture.Height()}; }
