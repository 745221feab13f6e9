#include "windows/organisations/Tqo_RankPop.h"

#include <string>

#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Editor.h"
#include "ui/WidgetRoutines.h"
#include "windows/organisations/Tqo_OrgRankForm.h"

namespace rank_pop {

constexpr const char* kRankRows[Tqo_RankPop::kRowCount] = {"第二位阶", "第三位阶", "第四位阶", "第五位阶"};
constexpr int32_t kCellHeight = 15;

}  // namespace rank_pop

Tqo_RankPop::Tqo_RankPop() {
  SetBounds(kLeft, kTop, kSize, kSize);
  PictureId = UiPicture("org009");
  Visible = false;
}

int32_t Tqo_RankPop::RowAt(int32_t x, int32_t y, int32_t height) const {
  if (x < Left + kRowLeft || x >= Left + kRowRight) return 0;
  for (int32_t i = 1; i <= kRowCount; ++i) {
    const int32_t top = Top + kRowTop + kRowPitch * (i - 1);
    if (y >= top && y < top + height) return i;
  }
  return 0;
}

void Tqo_RankPop::Draw(const TPaintContext& ctx) {
  using namespace rank_pop;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  const int32_t hovered = RowAt(ctx.MouseX, ctx.MouseY, kHoverBottom);
  for (int32_t i = 1; i <= kRowCount; ++i) {
    const int32_t x = Left + kRowLeft, y = Top + kRowTop + kRowPitch * (i - 1);
    const bool lit = i == hovered;
    if (lit) FillSurfaceRect(ctx.Target, x, y, kRowRight - kRowLeft, kCellHeight, kHoverBack);
    DrawWidgetText(ctx.Target, 0, x, y, kRankRows[i - 1], lit ? kHoverText : kRowText, 0, true);
  }
}

void Tqo_RankPop::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  PaintWindow(ctx);
}

void Tqo_RankPop::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft) return;
  const int32_t row = RowAt(x, y, kPressBottom);
  if (row == 0) return;
  Chosen = row + 1;
  if (OrgRankForm && OrgRankForm->SecondEditor) OrgRankForm->SecondEditor->SetText(std::to_string(Chosen));
}
