#include "ui/TN_TreeView.h"

#include <algorithm>

#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

namespace {
constexpr uint16_t kFace = 0xFFFF, kSelectedFace = 0x001F, kTreeViewText = 0x0000, kSelectedText = 0xFFFF,
                   kDisabledText = 0x8410;
}

TN_TreeView::TN_TreeView(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {}

int32_t TN_TreeView::AddTopLevel(const std::string& text) {
  Nodes.push_back({text, -1});
  return Count() - 1;
}

int32_t TN_TreeView::AddChild(int32_t parent, const std::string& text) {
  Nodes.push_back({text, parent >= 0 && parent < Count() ? parent : -1});
  return Count() - 1;
}

void TN_TreeView::Clear() {
  Nodes.clear();
  Selected = -1;
}

int32_t TN_TreeView::LevelOf(int32_t node) const {
  if (node < 0 || node >= Count()) return -1;
  int32_t level = 0;
  // Parents always precede their children, so the walk ends.
  for (int32_t p = Nodes[static_cast<size_t>(node)].Parent; p >= 0; p = Nodes[static_cast<size_t>(p)].Parent) ++level;
  return level;
}

std::vector<int32_t> TN_TreeView::DisplayOrder() const {
  std::vector<std::vector<int32_t>> children(Nodes.size());
  std::vector<int32_t> roots;
  for (int32_t i = 0; i < Count(); ++i) {
    const int32_t p = Nodes[static_cast<size_t>(i)].Parent;
    (p >= 0 ? children[static_cast<size_t>(p)] : roots).push_back(i);
  }
  std::vector<int32_t> order;
  std::vector<int32_t> stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    const int32_t n = stack.back();
    stack.pop_back();
    order.push_back(n);
    const auto& kids = children[static_cast<size_t>(n)];
    stack.insert(stack.end(), kids.rbegin(), kids.rend());
  }
  return order;
}

int32_t TN_TreeView::RowOf(int32_t node) const {
  const std::vector<int32_t> order = DisplayOrder();
  const auto it = std::find(order.begin(), order.end(), node);
  return it == order.end() ? -1 : static_cast<int32_t>(it - order.begin());
}

int32_t TN_TreeView::NodeAt(int32_t x, int32_t y) const {
  const TPoint at = ScreenPos();
  if (x < at.X || x >= at.X + Width || y < at.Y || y >= at.Y + Height) return -1;
  const std::vector<int32_t> order = DisplayOrder();
  const int32_t row = (y - at.Y) / kRowHeight;
  return row < static_cast<int32_t>(order.size()) ? order[static_cast<size_t>(row)] : -1;
}

void TN_TreeView::Draw(const TPaintContext& ctx) {
  const TPoint at = ScreenPos();
  FillSurfaceRect(ctx.Target, at.X, at.Y, Width, Height, kFace);
  const std::vector<int32_t> order = DisplayOrder();
  for (size_t row = 0; row < order.size(); ++row) {
    const int32_t y = at.Y + static_cast<int32_t>(row) * kRowHeight;
    if (y + kRowHeight > at.Y + Height) break;
    const int32_t n = order[row];
    const int32_t x = at.X + 2 + LevelOf(n) * Indent;
    const bool selected = n == Selected;
    if (selected) FillSurfaceRect(ctx.Target, x, y, Width - (x - at.X), kRowHeight, kSelectedFace);
    const uint16_t colour = !Enabled ? kDisabledText : selected ? kSelectedText : kTreeViewText;
    DrawWidgetText(ctx.Target, FontSize, x, y + 2, Nodes[static_cast<size_t>(n)].Text, colour, 0, true);
  }
}

void TN_TreeView::MouseDown(uint8_t button, uint8_t /*shift*/, int32_t x, int32_t y) {
  if (button != platform::mbLeft || !Enabled) return;
  const int32_t node = NodeAt(x, y);
  if (node >= 0) Selected = node;
}

void TN_TreeView::DblClick() {
  if (Enabled && OnDblClick) OnDblClick();
}
