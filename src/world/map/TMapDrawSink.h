#pragma once
// The one way the map's draw routines reach the compositor, the picture
// caches and the text renderer. Production (the current sink unless one is
// installed) forwards to the sprite compositor (Mainrole), the UI picture
// cache (CachePicDB) and the text renderer (ChineseText) on the sink's
// target picture: the work picture while the map is drawn, the back buffer
// while the overlays are. Tests install a recording sink
// (TScopedDrawSink) and read what was drawn, where, with which look, frame
// and colour.
//
// Positions are screen positions of the target. Every draw clips to the
// target; a sheet frame outside its sheet draws nothing.
#include <cstdint>
#include <string_view>

class Tqo_HoverObject;
class Tqo_MemSur;
class Tqo_PlainPic;
struct TPlayerLook;
struct TRect;
struct TSpriteStyle;

// Which compositor routine a figure draw stands for.
enum class TFigureRoutine : uint8_t {
  Player,         // Tmainrole.DrawPlayer
  PlayerLayers,   // Tmainrole.DrawPlayerLayers (tile maps, layered scenes)
  Figure,         // Tmainrole.DrawFigure
  MappedFigure,   // Tmainrole.DrawMappedFigure
  CartFigure,     // Tmainrole.DrawCartFigure (no style)
};

class TMapDrawSink {
 public:
  virtual ~TMapDrawSink();

  // A player figure (look below 10000: a body kind with its pieces) or an
  // NPC-like figure by look id; true when the mouse point lies on it (the
  // object then became the hovered one).
  virtual bool Player(TFigureRoutine routine, int32_t x, int32_t y, const TPlayerLook& look, int32_t pose,
                      int32_t direction, int32_t frame, const TSpriteStyle& style, Tqo_HoverObject* object) = 0;
  // `extra` is the compositor's extra value (the sheet's palette pick).
  virtual bool Figure(TFigureRoutine routine, int32_t x, int32_t y, int32_t look, int32_t action,
                      int32_t direction, int32_t frame, const TSpriteStyle& style, Tqo_HoverObject* object,
                      int32_t extra = 0) = 0;
  // A rectangle (frame) of a loaded sheet: added with saturation, or copied
  // with its colour key; `clip` (not empty) further limits the target area.
  virtual void SheetAdditive(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source,
                             const TRect& clip) = 0;
  virtual void SheetKeyed(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source) = 0;
  // The same keyed copy, hit-tested: true when the mouse point lies on a
  // drawn pixel that is not a key pixel (the object then became the hovered
  // one). Sinks that do not draw it draw nothing and answer false.
  virtual bool SheetKeyedHitTest(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source,
                                 int32_t mouseX, int32_t mouseY, Tqo_HoverObject* object);
  // The keyed copy with `colour` added to every drawn pixel, saturating
  // (the layout editor's refusal tint). Sinks that do not draw it draw
  // nothing.
  virtual void SheetTinted(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source, uint16_t colour);
  // Every other keyed pixel of the whole sheet, where the target's x + y is
  // even (a see-through look), hit-tested on the sheet's pixels drawn or
  // skipped by the pattern alike: true when the mouse point lies on one (the
  // object then became the hovered one). Sinks that do not draw it draw
  // nothing and answer false.
  virtual bool SheetCheckerHitTest(const Tqo_MemSur& sheet, int32_t x, int32_t y, int32_t mouseX, int32_t mouseY,
                                   Tqo_HoverObject* object);
  // The same pattern with `colour` added to every drawn pixel, saturating,
  // without hit testing (the editor's and the battle's highlights). Sinks
  // that do not draw it draw nothing.
  virtual void SheetCheckerTinted(const Tqo_MemSur& sheet, int32_t x, int32_t y, uint16_t colour);
  // A per-pixel maximum of a rectangle of a mask into the scene's light
  // layer (the 800 x 600 light map the frame is lit through), clipped to
  // it. Sinks that do not draw it draw nothing.
  virtual void LightMaximum(const Tqo_MemSur& mask, int32_t x, int32_t y, const TRect& source);
  // A per-pixel maximum of a rectangle of a picture (training lights).
  virtual void SheetMaximum(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source) = 0;
  // A per-pixel maximum with twice the picture (the pet glow), clipped to
  // the 800 x 600 screen. Sinks that do not draw it draw nothing.
  virtual void SheetMaximumDoubled(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source);
  // UI pictures by id (a negative id draws nothing): whole, a rectangle,
  // or a rectangle stretched into `dest`.
  virtual void Picture(int32_t id, int32_t x, int32_t y, bool keyed) = 0;
  virtual void PictureRect(int32_t id, int32_t x, int32_t y, const TRect& source, bool keyed) = 0;
  virtual void PictureStretched(int32_t id, const TRect& source, const TRect& dest, bool keyed) = 0;
  // Small-font text; the y below it.
  virtual int32_t Text(int32_t x, int32_t y, std::string_view text, int32_t lineHeight, int32_t wrapWidth,
                       uint16_t secondColour, uint16_t colour, bool bold) = 0;
  // Large-font text; the y below it. Sinks that do not draw it answer y.
  virtual int32_t TextLarge(int32_t x, int32_t y, std::string_view text, int32_t lineHeight, int32_t wrapWidth,
                            uint16_t secondColour, uint16_t colour);
  virtual void Fill(const TRect& rect, uint16_t colour) = 0;
  // An item's ground picture through the item picture cache (`tiles`: the
  // tile-map twin); true when the mouse point lies on a drawn pixel of it.
  // Sinks that do not draw item pictures draw nothing and answer false.
  virtual bool GroundPicture(bool tiles, int32_t x, int32_t y, int32_t extra, int32_t itemId, int32_t mouseX,
                             int32_t mouseY);
  // A carried item's ground picture 18 pixels up and left of the mouse.
  virtual void GroundPictureAtMouse(int32_t mouseX, int32_t mouseY, int32_t extra, int32_t itemId);
};

// The production sink on `target` (nothing is drawn while it is nil).
class TTargetDrawSink : public TMapDrawSink {
 public:
  void SetTarget(Tqo_PlainPic* target) { target_ = target; }
  Tqo_PlainPic* Target() const { return target_; }
  // The renderer's style of a map text: bold widens each character (the
  // outlined style); a plain line keeps a shadow, in its edge colour when it
  // has one, so it reads on any ground.
  static int TextStyle(bool bold) {
    constexpr int kOutlined = 1, kShadowed = 2;
    return bold ? kOutlined : kShadowed;
  }

  bool Player(TFigureRoutine routine, int32_t x, int32_t y, const TPlayerLook& look, int32_t pose,
              int32_t direction, int32_t frame, const TSpriteStyle& style, Tqo_HoverObject* object) override;
  bool Figure(TFigureRoutine routine, int32_t x, int32_t y, int32_t look, int32_t action, int32_t direction,
              int32_t frame, const TSpriteStyle& style, Tqo_HoverObject* object, int32_t extra = 0) override;
  void SheetAdditive(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source,
                     const TRect& clip) override;
  void SheetKeyed(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source) override;
  bool SheetKeyedHitTest(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source, int32_t mouseX,
                         int32_t mouseY, Tqo_HoverObject* object) override;
  void SheetTinted(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source, uint16_t colour) override;
  bool SheetCheckerHitTest(const Tqo_MemSur& sheet, int32_t x, int32_t y, int32_t mouseX, int32_t mouseY,
                           Tqo_HoverObject* object) override;
  void SheetCheckerTinted(const Tqo_MemSur& sheet, int32_t x, int32_t y, uint16_t colour) override;
  void LightMaximum(const Tqo_MemSur& mask, int32_t x, int32_t y, const TRect& source) override;
  void SheetMaximum(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source) override;
  void SheetMaximumDoubled(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source) override;
  void Picture(int32_t id, int32_t x, int32_t y, bool keyed) override;
  void PictureRect(int32_t id, int32_t x, int32_t y, const TRect& source, bool keyed) override;
  void PictureStretched(int32_t id, const TRect& source, const TRect& dest, bool keyed) override;
  int32_t Text(int32_t x, int32_t y, std::string_view text, int32_t lineHeight, int32_t wrapWidth,
               uint16_t secondColour, uint16_t colour, bool bold) override;
  int32_t TextLarge(int32_t x, int32_t y, std::string_view text, int32_t lineHeight, int32_t wrapWidth,
                    uint16_t secondColour, uint16_t colour) override;
  void Fill(const TRect& rect, uint16_t colour) override;
  bool GroundPicture(bool tiles, int32_t x, int32_t y, int32_t extra, int32_t itemId, int32_t mouseX,
                     int32_t mouseY) override;
  void GroundPictureAtMouse(int32_t mouseX, int32_t mouseY, int32_t extra, int32_t itemId) override;

 private:
  Tqo_PlainPic* target_ = nullptr;
};

// The sink the map draws go to: the installed one, else the production
// sink (whose target the scene sets for each pass).
TMapDrawSink& DrawSink();
TTargetDrawSink& ProductionDrawSink();

// Installs a sink for its lifetime (tests, benchmarks).
class TScopedDrawSink {
 public:
  explicit TScopedDrawSink(TMapDrawSink& sink);
  ~TScopedDrawSink();
  TScopedDrawSink(const TScopedDrawSink&) = delete;
  TScopedDrawSink& operator=(const TScopedDrawSink&) = delete;

 private:
  TMapDrawSink* previous_;
};
