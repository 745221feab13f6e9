#pragma once
// A draw sink that records every call of the map's draw routines: which
// routine, where, with which look, pose, frame, rectangles, colours and
// text. Tests install it with TScopedDrawSink.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "media/Tqo_PlainPic.h"
#include "world/map/TMapDrawSink.h"

namespace character_test {

struct TDrawCall {
  std::string Routine;  // "player", "layers", "figure", "mapped", "additive", "keyed", "keyedHit", "light",
                        // "maximum", "maximumDoubled", "tinted", "checkerHit", "checkerTinted", "picture", "pictureRect", "stretched", "text",
                        // "textLarge", "fill"
  int32_t X = 0, Y = 0;
  int32_t Look = 0;  // figure look, or the player's body kind
  std::array<int32_t, 3> Pieces{};
  int32_t Pose = 0;
  int32_t Direction = 0;
  int32_t Frame = 0;
  TSpriteStyle Style;
  const void* Sheet = nullptr;
  int32_t Picture = -1;
  TRect Source, Dest, Clip;
  std::string Text;
  uint16_t Colour = 0, Second = 0;
  bool Bold = false;
  int32_t LineHeight = 0, Wrap = 0;
  const void* Object = nullptr;
  int32_t Extra = 0;  // the compositor's extra value of a figure
  int32_t MouseX = 0, MouseY = 0;  // the mouse point of a hit-tested draw
};

class RecordingSink : public TMapDrawSink {
 public:
  bool Player(TFigureRoutine routine, int32_t x, int32_t y, const TPlayerLook& look, int32_t pose, int32_t direction,
              int32_t frame, const TSpriteStyle& style, Tqo_HoverObject* object) override {
    TDrawCall c;
    c.Routine = routine == TFigureRoutine::PlayerLayers ? "layers" : "player";
    c.X = x;
    c.Y = y;
    c.Look = look.BodyKind;
    c.Pieces = {look.Pieces[0], look.Pieces[1], look.Pieces[2]};
    c.Pose = pose;
    c.Direction = direction;
    c.Frame = frame;
    c.Style = style;
    c.Object = object;
    calls.push_back(c);
    return false;
  }
  bool Figure(TFigureRoutine routine, int32_t x, int32_t y, int32_t look, int32_t action, int32_t direction,
              int32_t frame, const TSpriteStyle& style, Tqo_HoverObject* object, int32_t extra = 0) override {
    TDrawCall c;
    c.Routine = routine == TFigureRoutine::MappedFigure ? "mapped"
                : routine == TFigureRoutine::CartFigure ? "cart"
                                                        : "figure";
    c.X = x;
    c.Y = y;
    c.Look = look;
    c.Pose = action;
    c.Direction = direction;
    c.Frame = frame;
    c.Style = style;
    c.Object = object;
    c.Extra = extra;
    calls.push_back(c);
    return false;
  }
  void SheetAdditive(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source, const TRect& clip) override {
    Sheet("additive", sheet, x, y, source).Clip = clip;
  }
  void SheetKeyed(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source) override {
    Sheet("keyed", sheet, x, y, source);
  }
  // Records the object; answers whether the mouse point lies in the drawn
  // rectangle (every pixel counted as drawn), making the object the
  // hovered one as the picture hit test would.
  bool SheetKeyedHitTest(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source, int32_t mouseX,
                         int32_t mouseY, Tqo_HoverObject* object) override {
    TDrawCall& c = Sheet("keyedHit", sheet, x, y, source);
    c.Object = object;
    c.MouseX = mouseX;
    c.MouseY = mouseY;
    const bool hit = !source.IsEmpty() && mouseX >= x && mouseX < x + source.Width() && mouseY >= y &&
                     mouseY < y + source.Height();
    if (hit) NotifyPictureHover(object);
    return hit;
  }
  void SheetTinted(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source, uint16_t colour) override {
    Sheet("tinted", sheet, x, y, source).Colour = colour;
  }
  // Like the keyed hit test: the whole sheet's rectangle counts as drawn.
  bool SheetCheckerHitTest(const Tqo_MemSur& sheet, int32_t x, int32_t y, int32_t mouseX, int32_t mouseY,
                           Tqo_HoverObject* object) override {
    const TRect whole{0, 0, sheet.Width(), sheet.Height()};
    TDrawCall& c = Sheet("checkerHit", sheet, x, y, whole);
    c.Object = object;
    c.MouseX = mouseX;
    c.MouseY = mouseY;
    const bool hit = !whole.IsEmpty() && mouseX >= x && mouseX < x + whole.Width() && mouseY >= y &&
                     mouseY < y + whole.Height();
    if (hit) NotifyPictureHover(object);
    return hit;
  }
  void SheetCheckerTinted(const Tqo_MemSur& sheet, int32_t x, int32_t y, uint16_t colour) override {
    Sheet("checkerTinted", sheet, x, y, TRect{0, 0, sheet.Width(), sheet.Height()}).Colour = colour;
  }
  void LightMaximum(const Tqo_MemSur& mask, int32_t x, int32_t y, const TRect& source) override {
    Sheet("light", mask, x, y, source);
  }
  void SheetMaximum(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source) override {
    Sheet("maximum", sheet, x, y, source);
  }
  void SheetMaximumDoubled(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source) override {
    Sheet("maximumDoubled", sheet, x, y, source);
  }
  void Picture(int32_t id, int32_t x, int32_t y, bool) override {
    TDrawCall c;
    c.Routine = "picture";
    c.Picture = id;
    c.X = x;
    c.Y = y;
    calls.push_back(c);
  }
  void PictureRect(int32_t id, int32_t x, int32_t y, const TRect& source, bool) override {
    TDrawCall c;
    c.Routine = "pictureRect";
    c.Picture = id;
    c.X = x;
    c.Y = y;
    c.Source = source;
    calls.push_back(c);
  }
  void PictureStretched(int32_t id, const TRect& source, const TRect& dest, bool) override {
    TDrawCall c;
    c.Routine = "stretched";
    c.Picture = id;
    c.Source = source;
    c.Dest = dest;
    c.X = dest.Left;
    c.Y = dest.Top;
    calls.push_back(c);
  }
  int32_t Text(int32_t x, int32_t y, std::string_view text, int32_t lineHeight, int32_t wrapWidth,
               uint16_t secondColour, uint16_t colour, bool bold) override {
    TDrawCall c;
    c.Routine = "text";
    c.X = x;
    c.Y = y;
    c.Text = std::string(text);
    c.LineHeight = lineHeight;
    c.Wrap = wrapWidth;
    c.Second = secondColour;
    c.Colour = colour;
    c.Bold = bold;
    calls.push_back(c);
    return y + lineHeight;
  }
  int32_t TextLarge(int32_t x, int32_t y, std::string_view text, int32_t lineHeight, int32_t wrapWidth,
                    uint16_t secondColour, uint16_t colour) override {
    const int32_t below = Text(x, y, text, lineHeight, wrapWidth, secondColour, colour, false);
    calls.back().Routine = "textLarge";
    return below;
  }
  void Fill(const TRect& rect, uint16_t colour) override {
    TDrawCall c;
    c.Routine = "fill";
    c.Dest = rect;
    c.Colour = colour;
    calls.push_back(c);
  }

  // The calls of one routine, in order.
  std::vector<TDrawCall> Of(const std::string& routine) const {
    std::vector<TDrawCall> out;
    for (const TDrawCall& c : calls)
      if (c.Routine == routine) out.push_back(c);
    return out;
  }
  // The texts drawn, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const TDrawCall& c : calls)
      if (c.Routine == "text") out.push_back(c.Text);
    return out;
  }
  // Calls other than the ground's fills.
  size_t Drawn() const {
    size_t n = 0;
    for (const TDrawCall& c : calls) n += c.Routine != "fill";
    return n;
  }
  void Clear() { calls.clear(); }

  std::vector<TDrawCall> calls;

 private:
  TDrawCall& Sheet(const char* routine, const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source) {
    TDrawCall c;
    c.Routine = routine;
    c.Sheet = &sheet;
    c.X = x;
    c.Y = y;
    c.Source = source;
    calls.push_back(c);
    return calls.back();
  }
};

}  // namespace character_test
