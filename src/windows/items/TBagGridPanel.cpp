#include "windows/items/TBagGridPanel.h"

#include <algorithm>
#include <string>

#include "core/GameTickMs.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Image.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "world/role/Tqo_Role.h"

namespace bag_grid_panel {

constexpr std::array<TPictureNames, TBagGridPanel::kTabs> kTabPictures = {{
    {"tab001s", "tab001"},
    {"tab002s", "tab002"},
    {"tab003s", "tab003"},
    {"tab004s", "tab004"},
}};

}  // namespace bag_grid_panel

void TBagGridPanel::Build(Tqo_GrBasic* owner, const TBagGridLayout& layout, const TCellFactory& makeCell) {
  owner_ = owner;
  if (!owner) return;
  owner->Tag = 1;
  for (int32_t i = 0; i < kTabs; ++i) {
    auto* tab = new Tqo_TabButton(owner);
    tab->SetBounds(layout.TabLeft + kTabPitch * i, layout.TabTop, kTabWidth, kTabHeight);
    tab->PictureId = LayoutPicture(bag_grid_panel::kTabPictures[static_cast<size_t>(i)]);
    tab->Tag = i + 1;
    tab->SetVisible(true);
    Tabs[static_cast<size_t>(i)] = tab;
  }
  for (int32_t row = 0; row < kRows; ++row)
    for (int32_t column = 0; column < kColumns; ++column) {
      Tqo_Image* cell = makeCell ? makeCell(owner, column, row) : nullptr;
      if (!cell) continue;
      cell->SetBounds(layout.CellLeft + kPitch * column, layout.CellTop + kPitch * row, kCellSize, kCellSize);
      cell->SetVisible(true);
      Cells[static_cast<size_t>(row * kColumns + column)] = cell;
    }
  Bar = new Tqo_ScrollBar(owner);
  Bar->SetBounds(layout.Bar.Left, layout.Bar.Top, layout.Bar.Width, layout.Bar.Height);
  Bar->SetUpPicture("scr001");
  Bar->SetDownPicture("scr002");
  Bar->SetThumbPicture("scr003");
  Bar->ArrowSize = 20;
  Bar->ThumbSize = 20;
  Bar->ArrowStep = 1;
  Bar->PageStep = kRows;
  Bar->SetVisible(true);
  Bar->OnChange = [this](int32_t) { ScrollChanged(); };
  TabChanged();
}

int32_t TBagGridPanel::CurrentBag() const {
  const int32_t tag = owner_ ? owner_->Tag : 1;
  return tag >= 1 && tag <= kTabs ? tag : 1;
}

void TBagGridPanel::TabChanged() {
  for (Tqo_TabButton* tab : Tabs)
    if (tab) tab->SetSelected(tab->Tag == CurrentBag());
  UpdateScrollRange();
}

void TBagGridPanel::UpdateScrollRange() {
  for (int32_t bag = 1; bag <= kTabs; ++bag) {
    const auto b = static_cast<size_t>(bag);
    const int32_t inUse = Role ? std::clamp(Role->Bags[b].Length, 0, Tqo_Role::kBagSlots) : 0;
    MaxRow[b] = std::max(0, (inUse + kColumns - 1) / kColumns - 1);
    // A bag that shrank keeps its first row inside its rows.
    FirstRow[b] = std::clamp(FirstRow[b], 0, MaxRow[b]);
  }
  if (!Bar) return;
  const auto b = static_cast<size_t>(CurrentBag());
  settingBar_ = true;
  Bar->SetRange(0, MaxRow[b], FirstRow[b]);
  settingBar_ = false;
}

void TBagGridPanel::ScrollChanged() {
  if (settingBar_ || !Bar) return;
  const auto b = static_cast<size_t>(CurrentBag());
  FirstRow[b] = std::clamp(Bar->Position(), 0, MaxRow[b]);
}

int32_t TBagGridPanel::SlotAt(int32_t column, int32_t row) const {
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return -1;
  const int32_t slot = (FirstRow[static_cast<size_t>(CurrentBag())] + row) * kColumns + column;
  return slot < Tqo_Role::kBagSlots ? slot : -1;
}

const TBagSlot* TBagGridPanel::ShownSlot(int32_t column, int32_t row) const {
  const int32_t slot = SlotAt(column, row);
  if (slot < 0 || !Role) return nullptr;
  const int32_t bag = CurrentBag();
  const TBagSlot& s = Role->Bags[static_cast<size_t>(bag)].Slots[static_cast<size_t>(slot)];
  if (s.ItemId == 0) return nullptr;
  const bool shown = SlotTest ? SlotTest(bag, slot) : Role->SlotUsable(bag, slot);
  return shown ? &s : nullptr;
}

void TBagGridPanel::Paint(const TPaintContext& ctx) const {
  for (Tqo_TabButton* tab : Tabs)
    if (tab && tab->Tag != CurrentBag()) tab->Paint(ctx);
  if (Tqo_TabButton* current = Tabs[static_cast<size_t>(CurrentBag() - 1)]) current->Paint(ctx);
  for (Tqo_Image* cell : Cells)
    if (cell) cell->Paint(ctx);
  if (Bar) Bar->Paint(ctx);
}

void TItemCellTooltip::Enter() {
  if (Hovering) return;
  HoverStart = GameClockMs();
  Hovering = true;
}

void TItemCellTooltip::Leave() {
  Hovering = false;
  if (MenuHandler) MenuHandler->SetPopup(nullptr);
}

void TItemCellTooltip::ShowWhenDue(uint16_t item, uint16_t extra, int32_t price, int32_t y, int32_t x, uint8_t key) {
  if (!Hovering || GameClockMs() - HoverStart <= kDelayMs) return;
  Hovering = false;
  if (ItemInfoForm) ItemInfoForm->ShowItemInfo(item, extra, price, y, x, key);
}
