#include "windows/arts/TDru_WugonPop.h"

#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"
#include "windows/arts/TDru_LightForm.h"
#include "windows/arts/TDru_MainWugon.h"
#include "windows/arts/WugonScrollParts.h"

namespace wugon_pop {

using P = TDru_WugonPop;

constexpr int32_t kLineHeight = 15, kTextWidth = 200;
constexpr uint16_t kHotBack = 0xF800, kHotText = 2016, kText = 31, kLowLevelText = 0xF800;

}  // namespace wugon_pop

TDru_WugonPop::TDru_WugonPop(int32_t mode) : Mode(mode) {
  using namespace wugon_pop;
  SetBounds(kLeft, kTop, kWidth, Mode == kSoundRows ? kSoundHeight : kWizardHeight);
  PictureId = UiPicture(Mode == kSoundRows ? "cwugon29" : "cwugon6");
  Init();
}

void TDru_WugonPop::Init() {
  TDru_PopForm::Init();
  DressWugonScrollParts(*this);
}

int32_t TDru_WugonPop::RowAt(int32_t x, int32_t y) const {
  for (int32_t i = FirstRow; i < VisibleRows; ++i) {
    const int32_t top = Top + kRowTop + kRowStep * i;
    if (x >= Left + kRowLeft && x <= Left + kRowRight && y >= top && y < top + kRowHeight) return i;
  }
  return -1;
}

void TDru_WugonPop::Paint(const TPaintContext& ctx) {
  using namespace wugon_pop;
  if (!Visible) return;
  if (CachePicDB) CachePicDB->DrawPictureRect(PictureId, ctx.Target, Left, Top, TRect{0, 0, Width, Height}, 0);
  DrawWugonScrollTrack(*this, ctx);
  // The wizard's level list goes with its rows; the sound rows have none.
  const std::vector<uint16_t>* levels =
      Mode == kWizardRows && Dru_MainWugon && !Dru_MainWugon->ReferenceLevels.empty() ? &Dru_MainWugon->ReferenceLevels
                                                                                      : nullptr;
  if (ChineseText)
    for (int32_t i = FirstRow; i < VisibleRows; ++i) {
      const auto index = static_cast<size_t>(i + TopIndex);
      if (index >= Rows.size()) break;
      const int32_t x = Left + kRowLeft, y = Top + kRowTop + kRowStep * i;
      const bool hot = ctx.MouseX >= x && ctx.MouseX <= Left + kRowRight && ctx.MouseY >= y && ctx.MouseY < y + kRowHeight;
      ChineseText->DrawText(x, y, hot ? 0 : 1, ctx.Target, Rows[index], kLineHeight, kTextWidth, hot ? kHotBack : 0,
                            hot ? kHotText : kText, 0);
      if (levels && index < levels->size()) {
        const uint16_t level = (*levels)[index];
        ChineseText->DrawText(Left + kLevelLeft, y, 1, ctx.Target, std::to_string(level), kLineHeight, kTextWidth, 0,
                              level < kLowLevel ? kLowLevelText : kText, 0);
      }
    }
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void TDru_WugonPop::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  const int32_t index = row + TopIndex;
  if (index >= static_cast<int32_t>(Rows.size())) return;
  if (Mode == kSoundRows) {
    if (Dru_LightForm) Dru_LightForm->ChooseSound(index);
  } else if (Dru_MainWugon) {
    Dru_MainWugon->ChooseItem(index);
  }
}
