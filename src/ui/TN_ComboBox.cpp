#include "ui/TN_ComboBox.h"

#include <algorithm>

#include "platform/Host.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

namespace {
constexpr uint16_t kListBack = 0x0000;
constexpr uint16_t kListText = 0xFFFF;
constexpr uint16_t kListHover = 0x001F;
}  // namespace

// --- The list ---------------------------------------------------------------------------

int32_t TN_ComboList::ItemAt(int32_t x, int32_t y) const {
  if (!box_ || x < Left || x >= Left + Width || y < Top || y >= Top + Height) return -1;
  const int64_t index = (static_cast<int64_t>(y) - Top) / kRowHeight;
  return index < static_cast<int64_t>(box_->Items.size()) ? static_cast<int32_t>(index) : -1;
}

void TN_ComboList::Draw(const TPaintContext& ctx) {
  FillSurfaceRect(ctx.Target, Left, Top, Width, Height, kListBack);
  if (!box_) return;
  for (int32_t row = 0; row < Height / kRowHeight; ++row) {
    const int64_t i = row;
    if (i >= static_cast<int64_t>(box_->Items.size())) break;
    const int32_t y = Top + row * kRowHeight;
    if (i == HoverItem) FillSurfaceRect(ctx.Target, Left, y, Width, kRowHeight, kListHover);
    DrawWidgetText(ctx.Target, 0, Left + 2, y + 2, box_->Items[static_cast<size_t>(i)], kListText, 0, true, Width);
  }
}

void TN_ComboList::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  HoverItem = ItemAt(ctx.MouseX, ctx.MouseY);
  PaintWindow(ctx);
}

void TN_ComboList::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft || !box_) return;
  const int32_t index = ItemAt(x, y);
  if (index >= 0) box_->Choose(index);
}

// --- The combo box ------------------------------------------------------------------------

TN_ComboBox::TN_ComboBox(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {
  Transparent = true;
  Editor = new Tqo_Editor(this);
  DropButton = new Tqo_Button(this);
  DropButton->OnClick = [this](Tqo_GrBasic*) {
    if (Dropped()) CloseUp();
    else DropDown();
  };
  List = new TN_ComboList(this);
}

TN_ComboBox::~TN_ComboBox() { delete List; }

void TN_ComboBox::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Tqo_GrBasic::SetBounds(left, top, width, height);
  const int32_t button = std::min(Width, Height);
  Editor->SetBounds(0, 0, Width - button, Height);
  DropButton->SetBounds(Width - button, 0, button, Height);
}

void TN_ComboBox::AddItem(const std::string& text) { Items.push_back(text); }

void TN_ComboBox::ClearItems() {
  Items.clear();
  ItemIndex = -1;
}

void TN_ComboBox::SetItemIndex(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= Items.size()) {
    ItemIndex = -1;
    SetText(std::string());
    return;
  }
  ItemIndex = index;
  SetText(Items[static_cast<size_t>(index)]);
}

std::string TN_ComboBox::GetText() const { return Editor->Text; }

void TN_ComboBox::SetText(const std::string& text) { Editor->SetText(text); }

int32_t TN_ComboBox::IndexOf(const std::string& text) const {
  auto it = std::find(Items.begin(), Items.end(), text);
  return it == Items.end() ? -1 : static_cast<int32_t>(it - Items.begin());
}

std::string TN_ComboBox::GetItem(int32_t index) const {
  return index >= 0 && static_cast<size_t>(index) < Items.size() ? Items[static_cast<size_t>(index)] : std::string();
}

void TN_ComboBox::SetPosition(int32_t x, int32_t y) { SetBounds(Left + x, Top + y, Width, Height); }

void TN_ComboBox::SetVisible(bool visible) {
  if (!visible) CloseUp();
  Tqo_GrBasic::SetVisible(visible);
}

bool TN_ComboBox::Dropped() const { return MenuHandler && List->IsOpen(); }

void TN_ComboBox::DropDown() {
  if (!MenuHandler) return;
  const TPoint at = ScreenPos();
  const int32_t top = at.Y + Height;
  const int32_t room = std::max(1, (platform::kScreenHeight - top) / TN_ComboList::kRowHeight);
  const int32_t rows = std::min(static_cast<int32_t>(std::min<size_t>(Items.size(), 1000)), room);
  List->SetBounds(at.X, top, Width, std::max(1, rows) * TN_ComboList::kRowHeight);
  MenuHandler->SetPopup(List);
}

void TN_ComboBox::CloseUp() {
  if (Dropped()) MenuHandler->SetPopup(nullptr);
}

void TN_ComboBox::Choose(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= Items.size()) return;
  ItemIndex = index;
  SetText(Items[static_cast<size_t>(index)]);
  CloseUp();
  if (const auto onSelect = OnSelect) onSelect(index);
}
