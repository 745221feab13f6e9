#include "windows/sects/TDru_SimulatePop.h"

#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

namespace simulate_pop {

constexpr int32_t kHeadingLeft = 12, kBodyLeft = 60, kLastBodyLeft = 92;
constexpr int32_t kBodyWrap = 176, kLastBodyWrap = 144, kHeadingWrap = 80;
constexpr int32_t kLineHeight = 20;
constexpr uint16_t kBlue = 0x001F, kDark = 0x0841;

}  // namespace simulate_pop

TDru_SimulatePop::TDru_SimulatePop() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("add007");
  SetVisible(false);
}

void TDru_SimulatePop::MouseDown(uint8_t, uint8_t, int32_t, int32_t) {}

void TDru_SimulatePop::Draw(const TPaintContext& ctx) {
  using namespace simulate_pop;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  for (int32_t i = 0; i < kSections; ++i) {
    const bool last = i + 1 == kSections;
    const size_t s = static_cast<size_t>(i);
    ChineseText->DrawText(Left + kHeadingLeft, Top + Tops[s], 1, ctx.Target, Headings[s], kLineHeight,
                          last ? kLastBodyLeft - kHeadingLeft : kHeadingWrap, 0, last ? kDark : kBlue, 0);
    ChineseText->DrawText(Left + (last ? kLastBodyLeft : kBodyLeft), Top + Tops[s], 1, ctx.Target, Bodies[s],
                          kLineHeight, last ? kLastBodyWrap : kBodyWrap, 0, kDark, 0);
  }
}
