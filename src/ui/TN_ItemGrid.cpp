#include "ui/TN_ItemGrid.h"

#include "core/GameTickMs.h"
#include "media/Tqo_DXSurItemDB.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"

namespace {
TItemTooltipHook& TooltipHook() {
  static TItemTooltipHook hook;
  return hook;
}
}  // namespace

void SetItemTooltipHook(TItemTooltipHook hook) { TooltipHook() = std::move(hook); }

void TN_ItemGrid::SetLayout(int32_t columns, int32_t rows) {
  Columns = columns < 0 ? 0 : columns;
  Rows = rows < 0 ? 0 : rows;
  CellRects.assign(static_cast<size_t>(Columns) * static_cast<size_t>(Rows), TBounds{});
  FirstRow = 0;
}

void TN_ItemGrid::Delete(int32_t index) {
  if (index >= 0 && index < Count()) Records.erase(Records.begin() + index);
}

TN_ItemRecord TN_ItemGrid::ItemAt(int32_t index) const {
  return index >= 0 && index < Count() ? Records[static_cast<size_t>(index)] : TN_ItemRecord{};
}

int32_t TN_ItemGrid::IndexAt(int32_t x, int32_t y) const {
  const TPoint origin = Parent ? Parent->GetClientOrigin() : TPoint{};
  const int64_t first = static_cast<int64_t>(FirstRow) * Columns;
  for (size_t i = 0; i < CellRects.size(); ++i) {
    const TBounds& r = CellRects[i];
    const int64_t dx = static_cast<int64_t>(x) - origin.X - r.Left, dy = static_cast<int64_t>(y) - origin.Y - r.Top;
    if (dx < 0 || dy < 0 || dx >= r.Width || dy >= r.Height) continue;
    const int64_t index = first + static_cast<int64_t>(i);
    return index >= 0 && index < Count() ? static_cast<int32_t>(index) : -1;
  }
  return -1;
}

void TN_ItemGrid::EndHover() {
  if (TooltipShown && MenuHandler) MenuHandler->SetPopup(nullptr);
  HoverIndex = -1;
  TooltipShown = false;
}

void TN_ItemGrid::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  const int32_t index = IndexAt(ctx.MouseX, ctx.MouseY);
  if (index != HoverIndex) {
    EndHover();
    HoverIndex = index;
    HoverStart = static_cast<uint32_t>(GameTickMs());
  }
  if (index < 0) return;
  ctx.Claim(this);
  // Only while the grid was what the mouse was over in the last frame (a
  // window in front of it takes the mouse).
  const bool onTop = MenuHandler && MenuHandler->PrevHoverObject == this;
  if (onTop && !TooltipShown && static_cast<uint32_t>(GameTickMs()) - HoverStart >= kTooltipMs) {
    TooltipShown = true;
    const TN_ItemRecord r = ItemAt(index);
    if (const TItemTooltipHook& hook = TooltipHook()) hook(r.ItemId, r.Extra, r.Key, ctx.MouseX, ctx.MouseY);
  }
}

void TN_ItemGrid::Draw(const TPaintContext&) {
  if (!ItemPictureDB) return;
  const TPoint origin = Parent ? Parent->GetClientOrigin() : TPoint{};
  const int64_t first = static_cast<int64_t>(FirstRow) * Columns;
  for (size_t i = 0; i < CellRects.size(); ++i) {
    const int64_t index = first + static_cast<int64_t>(i);
    if (index < 0 || index >= Count()) break;
    const TN_ItemRecord& r = Records[static_cast<size_t>(index)];
    ItemPictureDB->DrawIcon(origin.X + CellRects[i].Left, origin.Y + CellRects[i].Top, 1, r.Extra, r.ItemId);
  }
}

void TN_ItemGrid::RightMouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  const int32_t index = IndexAt(x, y);
  if (index >= 0)
    if (const auto onRightClick = OnRightClick) onRightClick(index);
}

void TN_ItemGrid::MouseLeave() {
  EndHover();
  Tqo_GrBasic::MouseLeave();
}
