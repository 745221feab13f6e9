#include "windows/contests/WcgListScroll.h"

#include <algorithm>

#include "media/Tqo_Chinese.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_ScrollButton.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

void TWcgListScroll::Refill(int32_t count) {
  Count = std::max(count, 0);
  VisibleRows = std::max(0, std::min(RowLimit, Count - Position));
}

void TWcgListScroll::ScrollUp() {
  if (Position < 1) return;
  --Position;
  PlaceThumb();
}

void TWcgListScroll::ScrollDown() {
  if (Position >= Count - RowLimit) return;
  ++Position;
  PlaceThumb();
}

void TWcgListScroll::ThumbMoved() {
  if (!Thumb || Count <= RowLimit || ThumbMax <= ThumbMin) return;
  const int64_t travel = std::clamp(Thumb->Top, ThumbMin, ThumbMax) - ThumbMin;
  Position = static_cast<int32_t>(static_cast<int64_t>(Count - RowLimit) * travel / (ThumbMax - ThumbMin));
}

void TWcgListScroll::PlaceThumb() {
  if (!Thumb) return;
  if (Count <= RowLimit) return Thumb->SetPosition(ThumbMin);
  const int64_t at = static_cast<int64_t>(ThumbMax - ThumbMin) * std::max(Position, 0) / (Count - RowLimit);
  Thumb->SetPosition(ThumbMin + static_cast<int32_t>(at));
}

int32_t TWcgListScroll::RowAt(int32_t left, int32_t top, int32_t x0, int32_t x1, int32_t x, int32_t y) const {
  if (x < left + x0 || x >= left + x1) return -1;
  for (int32_t r = 0; r < VisibleRows; ++r) {
    const int32_t y0 = RowY(top, r);
    if (y >= y0 && y < y0 + kRowHeight) return r;
  }
  return -1;
}

void WcgText(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t back, uint16_t fore,
             bool shadowed, bool large) {
  if (!ChineseText || text.empty()) return;
  constexpr int kOneLine = 4096;
  const uint8_t keyed = back == 0 ? 1 : 0;
  const int style = shadowed ? 1 : 0;
  if (large)
    ChineseText->DrawTextLarge(x, y, keyed, ctx.Target, text, 24, kOneLine, back, fore, style);
  else
    ChineseText->DrawText(x, y, keyed, ctx.Target, text, 16, kOneLine, back, fore, style);
}

std::string WcgTrimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

const Tqo_Man* WcgManOnMap(int32_t id) {
  if (id == 0) return nullptr;
  const Tqo_Man* own = OwnMan();
  if (own && own->Id == id) return own;
  return ManOfId(id);
}
