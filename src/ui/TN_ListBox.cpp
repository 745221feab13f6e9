#include "ui/TN_ListBox.h"

#include <algorithm>

#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "ui/DoubleByteText.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"

TN_ListBox::TN_ListBox(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {
  Transparent = true;
  UpButton = new Tqo_Button(this);
  UpButton->OnClick = [this](Tqo_GrBasic*) { SetTopRow(TopRow - 1); };
  DownButton = new Tqo_Button(this);
  DownButton->OnClick = [this](Tqo_GrBasic*) { SetTopRow(TopRow + 1); };
  Thumb = new Tqo_ScrollButton(this);
  Thumb->SetAxis(Tqo_ScrollButton::kVertical);
  Thumb->OnMove = [this](Tqo_GrBasic*) { ThumbMoved(); };
  Thumb->OnRelease = [this](Tqo_GrBasic*) { PlaceThumb(); };
}

void TN_ListBox::SetBackground(const std::string& picture, const TBounds& box) {
  BackgroundPicture = UiPicture(picture);
  BackgroundBox = box;
}

void TN_ListBox::SetTrack(const std::string& picture, const TBounds& box) {
  TrackPicture = UiPicture(picture);
  TrackBox = box;
  PlaceThumb();
}

void TN_ListBox::SetUpButton(const std::string& picture, const TBounds& box) {
  UpButton->PictureId = UiPicture(picture);
  UpButton->SetBounds(box.Left, box.Top, box.Width, box.Height);
}

void TN_ListBox::SetDownButton(const std::string& picture, const TBounds& box) {
  DownButton->PictureId = UiPicture(picture);
  DownButton->SetBounds(box.Left, box.Top, box.Width, box.Height);
}

void TN_ListBox::SetThumb(const std::string& picture, const TBounds& box) {
  Thumb->PictureId = UiPicture(picture);
  Thumb->SetBounds(box.Left, box.Top, box.Width, box.Height);
  PlaceThumb();
}

int64_t TN_ListBox::AddItem(const std::string& text) {
  Items.push_back(TN_ListItem{CutText(text, kMaxTextBytes), 0, TextColor});
  PlaceThumb();
  return Count() - 1;
}

std::string TN_ListBox::GetItem(int64_t index) const {
  return index >= 0 && index < Count() ? Items[static_cast<size_t>(index)].Text : std::string();
}

void TN_ListBox::SetItem(int64_t index, const std::string& text) {
  if (index >= 0 && index < Count()) Items[static_cast<size_t>(index)].Text = CutText(text, kMaxTextBytes);
}

void TN_ListBox::SetItemColor(int64_t index, uint16_t colour) {
  if (index >= 0 && index < Count()) Items[static_cast<size_t>(index)].Colour = colour;
}

void TN_ListBox::DeleteItem(int64_t index) {
  if (index < 0 || index >= Count()) return;
  Items.erase(Items.begin() + index);
  if (LastClicked == index) LastClicked = -1;
  else if (LastClicked > index) --LastClicked;
  SetTopRow(TopRow);
}

void TN_ListBox::Clear() {
  Items.clear();
  TopRow = 0;
  LastClicked = HoverRow = -1;
  PlaceThumb();
}

void TN_ListBox::ResetItems(int64_t count) {
  Clear();
  // Room only: a count beyond what a list can show is not reserved.
  Items.reserve(static_cast<size_t>(std::clamp<int64_t>(count, 0, 1 << 16)));
}

int32_t TN_ListBox::RowsWidth() const {
  return TrackPicture >= 0 || TrackBox.Width > 0 ? std::min(Width, std::max(0, TrackBox.Left)) : Width;
}

int32_t TN_ListBox::PageRows() const { return std::max(1, Height / kRowHeight); }

int64_t TN_ListBox::MaxTopRow() const { return std::max<int64_t>(0, Count() - PageRows()); }

void TN_ListBox::SetTopRow(int64_t row) {
  TopRow = std::clamp<int64_t>(row, 0, MaxTopRow());
  PlaceThumb();
}

void TN_ListBox::PlaceThumb() {
  // The thumb travels down the track from where it was placed.
  const int32_t top = TrackBox.Top;
  const int32_t travel = std::max(0, TrackBox.Top + TrackBox.Height - Thumb->Height - top);
  Thumb->SetMin(top);
  Thumb->SetMax(top + travel);
  if (Thumb->Held) return;
  const int64_t maxTop = MaxTopRow();
  Thumb->SetPosition(top + static_cast<int32_t>(maxTop > 0 ? travel * TopRow / maxTop : 0));
}

void TN_ListBox::ThumbMoved() {
  const int32_t travel = Thumb->MaxPos - Thumb->MinPos;
  if (travel <= 0) return;
  TopRow = (static_cast<int64_t>(Thumb->Top - Thumb->MinPos) * MaxTopRow() + travel / 2) / travel;
}

int64_t TN_ListBox::RowAt(int32_t x, int32_t y) const {
  const TPoint at = ScreenPos();
  const int64_t dx = static_cast<int64_t>(x) - at.X, dy = static_cast<int64_t>(y) - at.Y;
  if (dx < 0 || dy < 0 || dx >= RowsWidth() || dy >= static_cast<int64_t>(PageRows()) * kRowHeight) return -1;
  const int64_t row = TopRow + dy / kRowHeight;
  return row < Count() ? row : -1;
}

void TN_ListBox::Draw(const TPaintContext& ctx) {
  const TPoint at = ScreenPos();
  if (CachePicDB) {
    CachePicDB->DrawPicture(BackgroundPicture, ctx.Target, at.X + BackgroundBox.Left, at.Y + BackgroundBox.Top, 1);
    CachePicDB->DrawPicture(TrackPicture, ctx.Target, at.X + TrackBox.Left, at.Y + TrackBox.Top, 1);
  }
  const int32_t width = RowsWidth();
  for (int32_t i = 0; i < PageRows(); ++i) {
    const int64_t row = TopRow + i;
    if (row >= Count()) break;
    const TN_ListItem& item = Items[static_cast<size_t>(row)];
    const int32_t y = at.Y + i * kRowHeight;
    if (item.Selected || (HoverHighlight && row == HoverRow))
      FillSurfaceRect(ctx.Target, at.X, y, width, kRowHeight, HighlightColour);
    DrawWidgetText(ctx.Target, FontSize, at.X + 2, y + 2, item.Text, item.Colour, BackColor, true, width);
  }
}

void TN_ListBox::Paint(const TPaintContext& ctx) {
  if (!Visible || ZeroBounds()) return;
  if (HoverHighlight) {
    const int64_t row = RowAt(ctx.MouseX, ctx.MouseY);
    if (row != HoverRow) {
      HoverRow = row;
      if (const auto onHover = OnHover) onHover(row);
    }
  }
  Tqo_GrBasic::Paint(ctx);
}

void TN_ListBox::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft || !Enabled) return;
  const int64_t row = RowAt(x, y);
  if (row < 0) return;
  if (const auto onRowClick = OnRowClick) onRowClick(row);
  if (row >= Count()) return;  // the handler emptied the list
  for (TN_ListItem& item : Items) item.Selected = 0;
  Items[static_cast<size_t>(row)].Selected = 1;
  LastClicked = row;
}

void TN_ListBox::RightMouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  const int64_t row = RowAt(x, y);
  if (row >= 0)
    if (const auto onRowRightClick = OnRowRightClick) onRowRightClick(row);
}
