#include "windows/sects/TDru_PunishPop.h"

#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"
#include "windows/sects/TDru_FactionRule.h"

namespace punish_pop {

constexpr uint16_t kRowColour = 0xFFFF, kLitColour = 0xFFE0, kLitBack = 0xF800;

}  // namespace punish_pop

const std::array<const char*, TDru_PunishPop::kRowCount> TDru_PunishPop::PunishmentKindNames = {"2.无法学习武功",
                                                                                                 "3.无法使用门频"};

TDru_PunishPop::TDru_PunishPop() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("cwugon6");
  Visible = false;
}

int32_t TDru_PunishPop::RowAt(int32_t x, int32_t y) const {
  if (x < Left + kHitLeft || x > Left + kHitRight) return 0;
  for (int32_t p = 1; p <= kRowCount; ++p) {
    const int32_t top = Top + kTextY + kRowPitch * (p - 1);
    if (y >= top && y < top + kHitHeight) return p;
  }
  return 0;
}

void TDru_PunishPop::Draw(const TPaintContext& ctx) {
  using namespace punish_pop;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  const int32_t lit = RowAt(ctx.MouseX, ctx.MouseY);
  for (int32_t p = 1; p <= kRowCount; ++p) {
    const int32_t x = Left + kTextX, y = Top + kTextY + kRowPitch * (p - 1);
    if (p == lit) FillSurfaceRect(ctx.Target, Left + kHitLeft, y, kHitRight - kHitLeft, kHitHeight, kLitBack);
    DrawWidgetText(ctx.Target, 0, x, y, PunishmentKindNames[static_cast<size_t>(p - 1)],
                   p == lit ? kLitColour : kRowColour, 0, true);
  }
}

void TDru_PunishPop::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  PaintWindow(ctx);
}

void TDru_PunishPop::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft) return;
  const int32_t row = RowAt(x, y);
  if (row != 0 && Dru_FactionRule) Dru_FactionRule->PickKind(row + 1);
}
