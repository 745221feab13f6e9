#include "windows/organisations/TDru_TwoColumnList.h"

#include <algorithm>

#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"

namespace two_column_list {

constexpr uint16_t kYellow = 0xFFE0, kWhite = 0xFFFF, kRed = 0xF800;

}  // namespace two_column_list

TDru_TwoColumnList::TDru_TwoColumnList(const char* secondHeading, bool secondRightAligned)
    : secondHeading_(secondHeading), secondRightAligned_(secondRightAligned) {
  // These lists place everything from the window's corner.
  SetBorderWidth(0);
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("alf001");
  PageSize = kPageRows;
  CloseBox->SetBounds(555, 27, 16, 16);
  CloseBox->HidesOwner = false;
  PlaceScrollControls(519, 87, 316, kThumbMin, kThumbMax);
}

void TDru_TwoColumnList::AddRow(const std::string& name, const std::string& second) {
  Names.push_back(name);
  Seconds.push_back(second);
}

void TDru_TwoColumnList::ResetView() {
  TopRow = 0;
  SelectedRow = -1;
  RowCount = static_cast<int32_t>(std::min(Names.size(), Seconds.size()));
  ShownCount = std::min(RowCount, kPageRows);
  PlaceThumb();
}

void TDru_TwoColumnList::ShowModal() {
  if (!MenuHandler) {
    SetVisible(true);
    return;
  }
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TDru_TwoColumnList::WithdrawList() {
  Names.clear();
  Seconds.clear();
  RowCount = 0;
  ShownCount = 0;
  WithdrawWindow(this);
}

int32_t TDru_TwoColumnList::DrawnRowAt(int32_t x, int32_t y) const {
  if (x < kRowLeft || x > kRowRight) return -1;
  for (int32_t i = 0; i < ShownCount; ++i) {
    const int32_t top = kRowTop + kRowPitch * i;
    if (y >= top && y < top + kRowHeight) return i;
  }
  return -1;
}

std::vector<TDrawnText> TDru_TwoColumnList::TitleTexts() const { return {}; }

std::vector<TDrawnText> TDru_TwoColumnList::FrameTexts(int32_t mouseX, int32_t mouseY) const {
  using namespace two_column_list;
  std::vector<TDrawnText> texts = TitleTexts();
  texts.push_back({Left + kNameX, Top + kHeadingY, kNameHeading, kYellow, 0, kLineHeight, kHeadingWidth});
  texts.push_back({Left + kSecondX, Top + kHeadingY, secondHeading_, kYellow, 0, kLineHeight, kHeadingWidth});
  const int32_t hovered = DrawnRowAt(mouseX - Left, mouseY - Top);
  for (int32_t i = 0; i < ShownCount; ++i) {
    const int64_t row = static_cast<int64_t>(TopRow) + i;
    if (row < 0 || row >= RowCount || static_cast<size_t>(row) >= Names.size() ||
        static_cast<size_t>(row) >= Seconds.size())
      break;
    uint16_t colour = kWhite, back = 0;
    if (i == hovered) {
      colour = kYellow;
      back = kRed;
    } else if (row == SelectedRow) {
      colour = kYellow;
    }
    const int32_t y = Top + kRowTop + kRowPitch * i;
    const std::string& second = Seconds[static_cast<size_t>(row)];
    int32_t secondX = Left + kSecondX;
    if (secondRightAligned_) {
      const int64_t width = static_cast<int64_t>(second.size()) * kByteWidth;
      secondX = static_cast<int32_t>(std::max<int64_t>(INT32_MIN, Left + kSecondRight - width));
    }
    texts.push_back({Left + kNameX, y, Names[static_cast<size_t>(row)], colour, back, kLineHeight, kWrapWidth});
    // A right-aligned text is one line: it may not wrap back to its start.
    texts.push_back({secondX, y, second, colour, back, kLineHeight, secondRightAligned_ ? 4096 : kWrapWidth});
  }
  return texts;
}

void TDru_TwoColumnList::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (button != platform::mbLeft) return;
  const int32_t mx = x - Left, my = y - Top;
  if (mx >= kThumbX && mx <= kThumbX + kThumbWidth && my >= kThumbMin && my <= kThumbMax) {
    if (Thumb && my < Thumb->Top) ScrollUp();
    else ScrollDown();
    return;
  }
  const int32_t drawn = DrawnRowAt(mx, my);
  if (drawn >= 0 && TopRow + drawn < RowCount) SelectedRow = TopRow + drawn;
}

void TDru_TwoColumnList::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (TitlePicture >= 0) CachePicDB->DrawPicture(TitlePicture, ctx.Target, Left + TitlePictureX, Top + TitlePictureY, 1);
}

void TDru_TwoColumnList::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  DrawTexts(ctx.Target, FrameTexts(ctx.MouseX, ctx.MouseY));
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
