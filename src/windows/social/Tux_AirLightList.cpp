#include "windows/social/Tux_AirLightList.h"

#include <algorithm>
#include <array>

#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/social/Tux_AirLightForm.h"
#include "windows/social/Tux_TextInputForm.h"

namespace air_light_list {

struct TLayoutRow {
  const char* Name;
  int32_t Width, Height;
  int32_t UpX, UpY, DownX, DownY;
  int32_t ThumbX, ThumbY, ThumbMin, ThumbMax;
  int32_t TrackHeight, TrackX, TrackY;  // TrackHeight 0: no track
  int32_t RowX, RowY;
  int32_t HitLeft, HitRight, HoverLeft;
  uint16_t Colour;
};

constexpr std::array<TLayoutRow, 4> kLayouts = {{
    {"tnd005", 86, 107, 70, 6, 70, 90, 72, 16, 17, 81, 85, 72, 6, 5, 5, 5, 224, 10, 0xFFFF},
    {"tnd006", 474, 107, 458, 3, 458, 92, 460, 13, 13, 83, 92, 460, 6, 5, 5, 5, 448, 10, 0xF800},
    {"add007", 254, 300, 230, 13, 230, 276, 232, 23, 23, 266, 270, 231, 15, 15, 15, 15, 230, 15, 0x0841},
    {"alf001", 599, 422, 518, 87, 518, 314, 520, 97, 98, 304, 0, 0, 0, 75, 90, 75, 525, 75, 0xFFFF},
}};

constexpr int32_t kButtonSize = 12;
constexpr int32_t kThumbSize = 10;
constexpr int32_t kTrackWidth = 10;
constexpr int32_t kCloseX = 555, kCloseY = 28;
constexpr int32_t kSecondColumnX = 150;
constexpr int32_t kPixelsPerByte = 17;
constexpr int32_t kSubjectWidth = 128, kSubjectHoverWidth = 144;
constexpr uint16_t kYellow = 0xFFE0, kRed = 0xF800, kBlue = 0x001F, kGreen = 0x07E0, kBlack = 0;

Tux_AirLightList::TLayout LayoutOf(const std::string& name) {
  for (size_t i = 0; i < kLayouts.size(); ++i)
    if (name == kLayouts[i].Name) return static_cast<Tux_AirLightList::TLayout>(i);
  return Tux_AirLightList::kMembers;
}

}  // namespace air_light_list

Tux_AirLightList::Tux_AirLightList(const std::string& layoutName)
    : Layout(air_light_list::LayoutOf(layoutName)), LayoutName(layoutName) {
  using namespace air_light_list;
  const TLayoutRow& l = kLayouts[Layout];
  SetBounds(Left, Top, l.Width, l.Height);
  PictureId = UiPicture(layoutName);
  UpButton = new Tqo_Button(this);
  UpButton->SetBounds(l.UpX, l.UpY, kButtonSize, kButtonSize);
  UpButton->PictureId = UiPicture("lvr008");
  UpButton->OnClick = [this](Tqo_GrBasic*) { ScrollUp(); };
  DownButton = new Tqo_Button(this);
  DownButton->SetBounds(l.DownX, l.DownY, kButtonSize, kButtonSize);
  DownButton->PictureId = UiPicture("lvr009");
  DownButton->OnClick = [this](Tqo_GrBasic*) { ScrollDown(); };
  Thumb = new Tqo_ScrollButton(this);
  Thumb->SetAxis(Tqo_ScrollButton::kVertical);
  Thumb->SetBounds(l.ThumbX, l.ThumbY, kThumbSize, kThumbSize);
  Thumb->SetMin(l.ThumbMin);
  Thumb->SetMax(l.ThumbMax);
  Thumb->PictureId = UiPicture("scr005");
  Thumb->OnMove = [this](Tqo_GrBasic*) { ThumbDragged(); };
  if (l.TrackHeight > 0) TrackPicture = UiPicture("scr004");
  if (Layout == kMembers) {
    CloseBox = new Tqo_CloseButton(this);
    CloseBox->SetBounds(kCloseX, kCloseY, CloseBox->Width, CloseBox->Height);
    CloseBox->PictureId = UiPicture("cls002");
    CloseBox->OnClick = [this](Tqo_GrBasic*) { CloseList(); };
  }
  SetVisible(true);
}

void Tux_AirLightList::ShowMode(int32_t kind) {
  Kind = kind;
  RowCount = static_cast<int32_t>(Items.size());
  ShownRows = std::min(std::max(0, RowsToShow), RowCount);
  FirstRow = std::clamp(FirstRow, 0, std::max(0, RowCount - ShownRows));
  SyncThumb();
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetModal(false, nullptr);
  MenuHandler->ShowLater(this);
}

void Tux_AirLightList::HideList() {
  if (MenuHandler) MenuHandler->HideLater(this);
  else SetVisible(false);
}

void Tux_AirLightList::ResetRows() {
  ChosenRow = 0;
  FirstRow = 0;
  SyncThumb();
}

void Tux_AirLightList::CloseList() {
  FirstRow = 0;
  SyncThumb();
  HideList();
}

void Tux_AirLightList::ScrollUp() {
  if (FirstRow >= 1) --FirstRow;
  SyncThumb();
}

void Tux_AirLightList::ScrollDown() {
  if (FirstRow < RowCount - RowsToShow) ++FirstRow;
  SyncThumb();
}

void Tux_AirLightList::ThumbDragged() {
  if (RowCount <= RowsToShow || Thumb->MaxPos <= Thumb->MinPos) return;
  const int64_t moved = Thumb->Position() - Thumb->MinPos;
  FirstRow = static_cast<int32_t>(moved * (RowCount - RowsToShow) / (Thumb->MaxPos - Thumb->MinPos));
  FirstRow = std::clamp(FirstRow, 0, RowCount - RowsToShow);
}

void Tux_AirLightList::SyncThumb() {
  if (RowCount <= RowsToShow) return Thumb->SetPosition(Thumb->MinPos);
  const int64_t travel = Thumb->MaxPos - Thumb->MinPos;
  Thumb->SetPosition(Thumb->MinPos + static_cast<int32_t>(travel * FirstRow / (RowCount - RowsToShow)));
}

int32_t Tux_AirLightList::RowAt(int32_t x, int32_t y) const {
  using namespace air_light_list;
  const TLayoutRow& l = kLayouts[Layout];
  const TPoint at = GetClientOrigin();
  const int32_t dx = x - at.X;
  if (dx < l.HitLeft || dx > l.HitRight) return -1;
  for (int32_t i = 0; i < ShownRows; ++i) {
    const int32_t top = l.RowY + kRowHeight * i;
    if (y - at.Y >= top && y - at.Y < top + kHitHeight) return i;
  }
  return -1;
}

void Tux_AirLightList::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_PopForm::MouseDown(button, shift, x, y);
  if (button != platform::mbLeft) return;
  const int32_t row = RowAt(x, y);
  if (row < 0 || FirstRow + row >= static_cast<int32_t>(Items.size())) return;
  ChosenRow = FirstRow + row;
  HandOn();
}

void Tux_AirLightList::HandOn() {
  const std::string text = Items[static_cast<size_t>(ChosenRow)];
  switch (Kind) {
    case kSubjectKind:
      if (AirLightForm) AirLightForm->SubjectChosen(text);
      break;
    case kWishKind:
      if (AirLightForm) AirLightForm->WishChosen(ChosenRow, text);
      break;
    case kNameKind:
      if (Ux_TextInputForm) Ux_TextInputForm->NameChosen(text);
      break;
    default: break;  // the member list only marks the row
  }
}

void Tux_AirLightList::Draw(const TPaintContext& ctx) {
  using namespace air_light_list;
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  const TLayoutRow& l = kLayouts[Layout];
  if (TrackPicture >= 0 && l.TrackHeight > 0)
    CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, Left + l.TrackX, Top + l.TrackY,
                                TRect{0, 0, kTrackWidth, l.TrackHeight}, 1);
}

void Tux_AirLightList::Paint(const TPaintContext& ctx) { PaintList(ctx); }

void Tux_AirLightList::PaintList(const TPaintContext& ctx) {
  using namespace air_light_list;
  if (!Visible) return;
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  const TLayoutRow& l = kLayouts[Layout];
  const bool names = Layout == kNames;
  const TPoint at = GetClientOrigin();
  const int32_t rows = std::min(ShownRows, static_cast<int32_t>(Items.size()) - FirstRow);
  for (int32_t i = 0; i < rows && ChineseText; ++i) {
    const auto item = static_cast<size_t>(FirstRow + i);
    const std::string& text = Items[item];
    const int32_t x = at.X + l.RowX, y = at.Y + l.RowY + kRowHeight * i;
    const bool hovered = ctx.MouseX >= at.X + l.HoverLeft && ctx.MouseX <= at.X + l.HitRight && ctx.MouseY >= y &&
                         ctx.MouseY < y + kHitHeight;
    const bool chosen = FirstRow + i == ChosenRow;
    int32_t width = static_cast<int32_t>(text.size()) * kPixelsPerByte;
    if (Layout == kSubjects) width = hovered ? kSubjectHoverWidth : kSubjectWidth;
    uint16_t colour = l.Colour, back = kBlack;
    if (hovered) {
      colour = names ? kBlue : kYellow;
      back = names ? kGreen : kRed;
    }
    if (chosen) {
      colour = names ? kBlue : kYellow;
      back = kBlack;
    }
    ChineseText->DrawText(x, y, 1, ctx.Target, text, kRowHeight, std::max(1, width), back, colour, 0);
    if (ShowSecondColumn && names && item < SecondItems.size() && !SecondItems[item].empty())
      ChineseText->DrawText(at.X + kSecondColumnX, y, 1, ctx.Target, SecondItems[item], kRowHeight,
                            std::max<int32_t>(1, static_cast<int32_t>(SecondItems[item].size()) * kPixelsPerByte),
                            back, colour, 0);
  }
  PaintChildren(ctx);
}
