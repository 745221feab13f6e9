#include "world/map/TMapDrawSink.h"

#include <algorithm>

#include "media/Blit16.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_DXSurItemDB.h"
#include "media/SharedPictures.h"
#include "media/Tqo_PlainPic.h"
#include "ui/Tqo_HoverObject.h"

namespace {

TMapDrawSink* installedSink = nullptr;

constexpr uint8_t kMapDrawSinkKeyed = 1;

// The source rectangle and target point cut so the draw stays inside
// `clip`; false when nothing is left.
bool ClipToRect(int32_t& x, int32_t& y, TRect& source, const TRect& clip) {
  if (clip.IsEmpty()) return true;
  if (x < clip.Left) {
    source.Left += clip.Left - x;
    x = clip.Left;
  }
  if (y < clip.Top) {
    source.Top += clip.Top - y;
    y = clip.Top;
  }
  source.Right = std::min(source.Right, source.Left + (clip.Right - x));
  source.Bottom = std::min(source.Bottom, source.Top + (clip.Bottom - y));
  return !source.IsEmpty();
}

// The compositor's hit tests hand the object on as a hover-object pointer.
void* HoverPointer(Tqo_HoverObject* object) { return object; }

}  // namespace

TMapDrawSink::~TMapDrawSink() = default;

bool TTargetDrawSink::Player(TFigureRoutine routine, int32_t x, int32_t y, const TPlayerLook& look, int32_t pose,
                             int32_t direction, int32_t frame, const TSpriteStyle& style,
                             Tqo_HoverObject* object) {
  if (!target_ || !Mainrole) return false;
  if (routine == TFigureRoutine::PlayerLayers)
    return Mainrole->DrawPlayerLayers(*target_, x, y, look, pose, direction, frame, style, HoverPointer(object));
  return Mainrole->DrawPlayer(*target_, x, y, look, pose, direction, frame, style, HoverPointer(object));
}

bool TTargetDrawSink::Figure(TFigureRoutine routine, int32_t x, int32_t y, int32_t look, int32_t action,
                             int32_t direction, int32_t frame, const TSpriteStyle& style,
                             Tqo_HoverObject* object, int32_t extra) {
  if (!target_ || !Mainrole) return false;
  if (routine == TFigureRoutine::CartFigure)
    return Mainrole->DrawCartFigure(*target_, x, y, look, action, direction, frame, HoverPointer(object));
  if (routine == TFigureRoutine::MappedFigure)
    return Mainrole->DrawMappedFigure(*target_, x, y, look, action, direction, frame, style, extra,
                                      HoverPointer(object));
  return Mainrole->DrawFigure(*target_, x, y, look, action, direction, frame, style, extra, HoverPointer(object));
}

bool TMapDrawSink::GroundPicture(bool, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { return false; }
void TMapDrawSink::GroundPictureAtMouse(int32_t, int32_t, int32_t, int32_t) {}

bool TTargetDrawSink::GroundPicture(bool tiles, int32_t x, int32_t y, int32_t extra, int32_t itemId, int32_t mouseX,
                                    int32_t mouseY) {
  // The item cache draws on the work picture, the map pass's target; it
  // answers false when the mouse lies on the picture.
  if (!target_ || !ItemPictureDB) return false;
  const bool off = tiles ? ItemPictureDB->DrawGroundPictureTiles(x, y, 1, extra, itemId, mouseX, mouseY)
                         : ItemPictureDB->DrawGroundPicture(x, y, 1, extra, itemId, mouseX, mouseY);
  return !off;
}

void TTargetDrawSink::GroundPictureAtMouse(int32_t mouseX, int32_t mouseY, int32_t extra, int32_t itemId) {
  if (target_ && ItemPictureDB) ItemPictureDB->DrawGroundPictureAtMouse(mouseX, mouseY, extra, itemId);
}

void TTargetDrawSink::SheetAdditive(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source,
                                    const TRect& clip) {
  if (!target_) return;
  TRect src = source;
  if (!ClipToRect(x, y, src, clip)) return;
  target_->DrawRectAdditive(x, y, kMapDrawSinkKeyed, src, sheet);
}

void TTargetDrawSink::SheetKeyed(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source) {
  if (target_) target_->DrawRect(x, y, kMapDrawSinkKeyed, source, sheet);
}

bool TMapDrawSink::SheetKeyedHitTest(const Tqo_MemSur&, int32_t, int32_t, const TRect&, int32_t, int32_t,
                                     Tqo_HoverObject*) {
  return false;
}

bool TTargetDrawSink::SheetKeyedHitTest(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source,
                                        int32_t mouseX, int32_t mouseY, Tqo_HoverObject* object) {
  if (!target_) return false;
  return target_->DrawRectAndHitTest(x, y, kMapDrawSinkKeyed, source, sheet, mouseX, mouseY, HoverPointer(object));
}

void TMapDrawSink::SheetTinted(const Tqo_MemSur&, int32_t, int32_t, const TRect&, uint16_t) {}

void TTargetDrawSink::SheetTinted(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source,
                                  uint16_t colour) {
  if (target_) target_->DrawRectTinted(x, y, colour, source, sheet);
}

bool TMapDrawSink::SheetCheckerHitTest(const Tqo_MemSur&, int32_t, int32_t, int32_t, int32_t, Tqo_HoverObject*) {
  return false;
}

bool TTargetDrawSink::SheetCheckerHitTest(const Tqo_MemSur& sheet, int32_t x, int32_t y, int32_t mouseX,
                                          int32_t mouseY, Tqo_HoverObject* object) {
  if (!target_) return false;
  return target_->DrawCheckerRect(x, y, sheet, mouseX, mouseY, HoverPointer(object));
}

void TMapDrawSink::SheetCheckerTinted(const Tqo_MemSur&, int32_t, int32_t, uint16_t) {}

void TTargetDrawSink::SheetCheckerTinted(const Tqo_MemSur& sheet, int32_t x, int32_t y, uint16_t colour) {
  if (target_) target_->DrawCheckerTinted(x, y, colour, sheet);
}

void TMapDrawSink::LightMaximum(const Tqo_MemSur&, int32_t, int32_t, const TRect&) {}

void TTargetDrawSink::LightMaximum(const Tqo_MemSur& mask, int32_t x, int32_t y, const TRect& source) {
  // The light layer is filled for the frame before the map is drawn, so
  // the map pass (the only one with a target then) adds to this frame's.
  if (!target_ || !LightMap || LightMap->Empty()) return;
  TRect src = source;
  if (!ClipToRect(x, y, src, TRect{0, 0, LightMap->Width(), LightMap->Height()})) return;
  MaxRect16(mask.View(), LightMap->View(), src, x, y);
}

void TTargetDrawSink::SheetMaximum(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source) {
  if (target_) MaxRect16(sheet.View(), target_->View(), source, x, y);
}

void TMapDrawSink::SheetMaximumDoubled(const Tqo_MemSur& /*sheet*/, int32_t /*x*/, int32_t /*y*/,
                                       const TRect& /*source*/) {}

void TTargetDrawSink::SheetMaximumDoubled(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source) {
  if (!target_) return;
  TRect src = source;
  if (!ClipToRect(x, y, src, TRect{0, 0, 800, 600})) return;
  MaxRect16Doubled(sheet.View(), target_->View(), src, x, y);
}

void TTargetDrawSink::Picture(int32_t id, int32_t x, int32_t y, bool keyed) {
  if (target_ && CachePicDB && id >= 0) CachePicDB->DrawPicture(id, target_->View(), x, y, keyed ? kMapDrawSinkKeyed : 0);
}

void TTargetDrawSink::PictureRect(int32_t id, int32_t x, int32_t y, const TRect& source, bool keyed) {
  if (target_ && CachePicDB && id >= 0)
    CachePicDB->DrawPictureRect(id, target_->View(), x, y, source, keyed ? kMapDrawSinkKeyed : 0);
}

void TTargetDrawSink::PictureStretched(int32_t id, const TRect& source, const TRect& dest, bool keyed) {
  if (target_ && CachePicDB && id >= 0)
    CachePicDB->DrawPictureOnSurface(id, target_->View(), source, dest, keyed ? kMapDrawSinkKeyed : 0);
}

int32_t TTargetDrawSink::Text(int32_t x, int32_t y, std::string_view text, int32_t lineHeight, int32_t wrapWidth,
                              uint16_t secondColour, uint16_t colour, bool bold) {
  if (!target_ || !ChineseText) return y;
  return ChineseText->DrawText(x, y, kMapDrawSinkKeyed, target_->View(), text, lineHeight, wrapWidth, secondColour, colour,
                               TextStyle(bold));
}

int32_t TMapDrawSink::TextLarge(int32_t, int32_t y, std::string_view, int32_t, int32_t, uint16_t, uint16_t) {
  return y;
}

int32_t TTargetDrawSink::TextLarge(int32_t x, int32_t y, std::string_view text, int32_t lineHeight, int32_t wrapWidth,
                                   uint16_t secondColour, uint16_t colour) {
  if (!target_ || !ChineseText) return y;
  constexpr int kShadowedLarge = 2;
  return ChineseText->DrawTextLarge(x, y, kMapDrawSinkKeyed, target_->View(), text, lineHeight, wrapWidth,
                                    secondColour, colour, kShadowedLarge);
}

void TTargetDrawSink::Fill(const TRect& rect, uint16_t colour) {
  if (target_) FillRect16(target_->View(), rect, colour);
}

TMapDrawSink& DrawSink() { return installedSink ? *installedSink : ProductionDrawSink(); }

TTargetDrawSink& ProductionDrawSink() {
  static TTargetDrawSink sink;
  return sink;
}

TScopedDrawSink::TScopedDrawSink(TMapDrawSink& sink) : previous_(installedSink) { installedSink = &sink; }
TScopedDrawSink::~TScopedDrawSink() { installedSink = previous_; }
