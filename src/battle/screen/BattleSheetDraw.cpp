#include "battle/screen/BattleSheetDraw.h"

#include <cstdint>

#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "world/map/TMapDrawSink.h"

namespace battle_sheet_draw {

bool Inside(const Tqo_MemSur& sheet, const TRect& r) {
  return r.Left >= 0 && r.Top >= 0 && r.Right > r.Left && r.Bottom > r.Top && r.Right <= sheet.Width() &&
         r.Bottom <= sheet.Height();
}

const Tqo_MemSur* SlotSheet(int32_t slot) {
  const TMyImage* layer = BattlePicture(slot);
  return layer ? layer->picture.get() : nullptr;
}

}  // namespace battle_sheet_draw

void DrawSheetKeyed(const Tqo_MemSur* sheet, const TRect& source, int32_t x, int32_t y) {
  if (sheet && battle_sheet_draw::Inside(*sheet, source)) DrawSink().SheetKeyed(*sheet, x, y, source);
}

void DrawSheetAdditive(const Tqo_MemSur* sheet, const TRect& source, int32_t x, int32_t y) {
  if (sheet && battle_sheet_draw::Inside(*sheet, source)) DrawSink().SheetAdditive(*sheet, x, y, source, TRect{});
}

void DrawSlotKeyed(int32_t slot, const TRect& source, int32_t x, int32_t y) {
  DrawSheetKeyed(battle_sheet_draw::SlotSheet(slot), source, x, y);
}

void DrawSlotAdditive(int32_t slot, const TRect& source, int32_t x, int32_t y) {
  DrawSheetAdditive(battle_sheet_draw::SlotSheet(slot), source, x, y);
}

TRect StackedFrame(int32_t n, int32_t w, int32_t h, int32_t left) {
  // A frame number from outside (a counter, a message) can be anything: one
  // whose rows do not fit the picture's coordinates is an empty frame.
  const int64_t top = static_cast<int64_t>(n) * h;
  if (n < 0 || w <= 0 || h <= 0 || top + h > INT32_MAX || static_cast<int64_t>(left) + w > INT32_MAX) return TRect{};
  return TRect{left, static_cast<int32_t>(top), left + w, static_cast<int32_t>(top + h)};
}
