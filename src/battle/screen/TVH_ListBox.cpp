#include "battle/screen/TVH_ListBox.h"

#include <algorithm>

#include "battle/screen/TVH_Handle.h"
#include "media/Tqo_Chinese.h"

namespace battle_list_box {

// The position the input router stored; nothing is under a mouse that no
// router has seen.
bool StoredMouse(int32_t& mx, int32_t& my) {
  if (!VH_Handle) return false;
  mx = VH_Handle->mouseX;
  my = VH_Handle->mouseY;
  return true;
}

}  // namespace battle_list_box

int32_t TVH_ListBox::Rows() const { return std::clamp(rowCount, 0, kMaxRows); }

void TVH_ListBox::Reset() {
  visible = 1;
  hoveredRow = -1;
  chosenRow = -1;
}

void TVH_ListBox::SetBounds(int32_t left, int32_t top, int32_t w, int32_t h) {
  x = left;
  y = top;
  width = w;
  height = h;
}

bool TVH_ListBox::HitTest() const {
  int32_t mx = 0, my = 0;
  if (!battle_list_box::StoredMouse(mx, my)) return false;
  const int64_t right = static_cast<int64_t>(x) + width, bottom = static_cast<int64_t>(y) + height;
  return mx > x && mx < right && my > y && my < bottom;
}

int32_t TVH_ListBox::RowUnderMouse() const {
  int32_t mx = 0, my = 0;
  if (!battle_list_box::StoredMouse(mx, my)) return -1;
  const int64_t right = static_cast<int64_t>(x) + width;
  if (!(mx > x && mx < right)) return -1;
  for (int32_t r = 0; r < Rows(); ++r) {
    const int64_t top = static_cast<int64_t>(y) + static_cast<int64_t>(r) * rowHeight - 5;
    const int64_t bottom = static_cast<int64_t>(y) + static_cast<int64_t>(r + 1) * rowHeight - 5;
    if (my > top && my < bottom) return r;
  }
  return -1;
}

void TVH_ListBox::UpdateHover() {
  if (!visible) return;
  hoveredRow = HitTest() ? RowUnderMouse() : -1;
}

bool TVH_ListBox::Click() {
  if (!HitTest()) return false;
  chosenRow = RowUnderMouse();
  return chosenRow != -1;
}

void TVH_ListBox::FitRows() {
  const int32_t n = width / 8 - 1;
  const size_t fit = n > 0 ? static_cast<size_t>(n) : 0;
  for (int32_t r = 0; r < Rows(); ++r) {
    std::string& row = rows[static_cast<size_t>(r)];
    if (row.size() > fit) row.resize(fit);
    else row.append(fit - row.size(), ' ');
  }
}

void TVH_ListBox::Draw(const platform::Surface16& target) const {
  if (!visible || !ChineseText) return;
  for (int32_t r = 0; r < Rows(); ++r) {
    const int32_t top = y + r * rowHeight;
    const std::string& row = rows[static_cast<size_t>(r)];
    if (r == hoveredRow)
      ChineseText->DrawText(x, top, 0, target, row, rowHeight, width, static_cast<uint16_t>(hoverBackColour),
                            static_cast<uint16_t>(hoverTextColour), 0);
    else
      ChineseText->DrawText(x, top, 1, target, row, rowHeight, width, 0, static_cast<uint16_t>(textColour), 0);
  }
}
