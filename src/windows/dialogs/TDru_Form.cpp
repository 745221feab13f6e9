#include "windows/dialogs/TDru_Form.h"

#include <algorithm>

#include "core/GameTickMs.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/social/TValentNotePop.h"
#include "windows/items/Tqo_ItemInfoForm.h"

TDru_Form* Dru_Form = nullptr;

namespace {

using DruFormW = TDru_Form;

constexpr int32_t kDruFormTextHeight = 18;
constexpr int32_t kDruFormWrapWidth = 450;
constexpr int32_t kSmallCell = 8;
constexpr int32_t kLargeCell = 12;
constexpr int32_t kLineBoxHeight = 16;
constexpr int32_t kListTextTop = 90;
constexpr int32_t kMessageTextTop = 80;
constexpr int32_t kMessageSpacingLess = 110;
constexpr int32_t kListRowHeight = 20;
constexpr uint16_t kDruFormHotText = 2016;
constexpr uint16_t kDruFormHotBack = 0xF800;
constexpr uint16_t kDruFormWhite = 0xFFFF;
constexpr uint16_t kDruFormBlue = 31;
constexpr uint16_t kNoteBack = 43680;
constexpr int32_t kHoverNoteLineHeight = 16;
constexpr int32_t kHoverNoteByteWidth = 10;
const char kZoneNote[] = "※(红,蓝)两区效用互斥,同区域只能择一";
const char* const kTabs[] = {"武器", "防具", "其他", "原料"};
constexpr int32_t kDruFormTabTop = 147;
constexpr int32_t kTabDrawLeft = 418;
constexpr int32_t kTabHitLeft = 358;
constexpr int32_t kTabStep = 60;

const TChildDecl kDruFormChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {100, 8, 16, 16},
     .Slot = ChildSlot<&DruFormW::CloseBox>, .Event = Call<&DruFormW::Close>},
    {.Kind = TChildKind::Button, .Picture = {"yes001"}, .Bounds = {50, 170, 48, 20}, .Slot = ChildSlot<&DruFormW::OkButton>},
    {.Kind = TChildKind::Button, .Picture = {"yes002"}, .Bounds = {140, 170, 48, 20},
     .Slot = ChildSlot<&DruFormW::CancelButton>},
};

int32_t DruFormBytes(const std::string& text) { return static_cast<int32_t>(text.size()); }

}  // namespace

TDru_Form::TDru_Form() {
  PictureId = UiPicture("cwugon2");
  BuildChildren(this, kDruFormChildren);
  CloseBox->HidesOwner = false;  // Close hides the dialog at once
  ScrollBar = new TDru_ScrollBar(this);
  ScrollBar->SetAllVisible(false);
  ConfessionPop = std::make_unique<TValentNotePop>();
  ConfessionPop->Init();
  Visible = false;
  ConfessionPop->Visible = false;
  // Both join the window manager's list when first shown: the list of a
  // stage without dialogs stays empty.
}

TDru_Form::~TDru_Form() {
  if (MenuHandler) {
    MenuHandler->RemoveWindow(ConfessionPop.get());
    MenuHandler->RemoveWindow(this);
  }
  ConfessionPop.reset();
}

void TDru_Form::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (Shown) return;
  Tqo_Form::SetBounds(left, top, width, height);
  ResetLayout();
}

void TDru_Form::ResetLayout() {
  if (CloseBox) {
    CloseBox->SetBounds(Width - 23, 8, 16, 16);
    CloseBox->SetVisible(true);
  }
  if (ScrollBar) {
    ScrollBar->SetBounds(Width - 23, 70, 15, Height - 87);
    ScrollBar->SetUpPicture("cwugon22");
    ScrollBar->SetDownPicture("cwugon23");
    ScrollBar->SetThumbPicture("cwugon24");
    ScrollBar->ResetPosition();
  }
  LargeTitle = false;
  LineColor = 31;
  TitleColor = 31;
  TextTop = 0;
  LineLeft = 0;
  Title.clear();
  SubTitle.clear();
  Footer.clear();
  TitleTop = 30;
  SubTitleTop = 65;
  FooterTop = 65;
  HoverHighlight = true;
  OnLineClick = nullptr;
  OnLineRightClick = nullptr;
  OnLineHover = nullptr;
  CloseOnClick = true;
  CloseOnRightClick = true;
  HoveredLine = -1;
  UserValue1 = 0;
  ClearLines();
}

void TDru_Form::SetScrollUpButton(int32_t left, int32_t top, int32_t width, int32_t height, const std::string& picture) {
  Tqo_GrBasic* b = ScrollBar->UpButton;
  ScrollBar->SetUpButtonBounds(left ? left : b->Left, top ? top : b->Top, width ? width : b->Width,
                               height ? height : b->Height);
  if (!picture.empty()) ScrollBar->SetUpPicture(picture);
}

void TDru_Form::SetScrollDownButton(int32_t left, int32_t top, int32_t width, int32_t height, const std::string& picture) {
  Tqo_GrBasic* b = ScrollBar->DownButton;
  ScrollBar->SetDownButtonBounds(left ? left : b->Left, top ? top : b->Top, width ? width : b->Width,
                                 height ? height : b->Height);
  if (!picture.empty()) ScrollBar->SetDownPicture(picture);
}

void TDru_Form::SetScrollThumb(int32_t left, int32_t top, int32_t width, int32_t height, const std::string& picture) {
  Tqo_GrBasic* b = ScrollBar->Thumb;
  ScrollBar->SetThumbBounds(left ? left : b->Left, top ? top : b->Top, width ? width : b->Width,
                            height ? height : b->Height);
  if (!picture.empty()) ScrollBar->SetBarPicture(picture);
}

void TDru_Form::MoveScrollBar(int16_t dx, int16_t dy) {
  // The arrows and the thumb are the bar's parts: moving the bar moves all
  // three together and keeps their travel, without laying them out anew.
  // An up arrow that would reach the dialog's left edge stays.
  if (ScrollBar->Left + ScrollBar->UpButton->Left + dx <= 0) return;
  ScrollBar->Tqo_GrBasic::SetBounds(ScrollBar->Left + dx, ScrollBar->Top + dy, ScrollBar->Width, ScrollBar->Height);
  TextTop = static_cast<int16_t>(TextTop + dy);
}

void TDru_Form::AddLine(const std::string& text) { AddLineObject(text, 0); }

void TDru_Form::AddLineObject(const std::string& text, int32_t object) {
  Lines.push_back(text);
  LineObjects.push_back(object);
  LineOffsets.push_back(DruFormBytes(text));
}

void TDru_Form::ClearLines() {
  Lines.clear();
  LineObjects.clear();
  LineOffsets.clear();
  Tags1.clear();
  Tags2.clear();
  Tags3.clear();
  LineData.clear();
}

void TDru_Form::ShowList(uint8_t mode) {
  if (Shown) return;
  if (MenuHandler) MenuHandler->AddWindow(this);  // once: a listed window keeps its place
  if (MenuHandler) MenuHandler->SetWindowVisible(this, true);
  else SetVisible(true);
  Shown = true;
  Mode = mode;
  Layout = 0;
  if (!BackPicture.empty()) PictureId = UiPicture(BackPicture);
  CentreLines();
  if (Mode == 2) ScrollBar->SetCount(static_cast<int32_t>(Lines.size()));
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  }
  if (Mode == 1) ScrollBar->SetAllVisible(false);
  else ScrollBar->SetAllVisible(true);
  OkButton->SetVisible(false);
  CancelButton->SetVisible(false);
}

void TDru_Form::CentreLines() {
  for (size_t i = 0; i < Lines.size(); ++i) LineOffsets[i] = (Width - kSmallCell * DruFormBytes(Lines[i])) / 2;
  const int32_t titleCell = LargeTitle ? kLargeCell : kSmallCell;
  TitleLeft = (Width - titleCell * DruFormBytes(Title)) / 2;
  if (Mode == 1) {
    TextTop = kMessageTextTop;
    LineHeight = Lines.empty() ? 0 : (Height - kMessageSpacingLess) / static_cast<int32_t>(Lines.size());
  } else {
    TextTop = static_cast<int16_t>(TextTop + kListTextTop);
    SetLineHeight(kListRowHeight);
  }
}

void TDru_Form::SetLineHeight(int32_t pixels) {
  LineHeight = pixels;
  if (Mode != 2 || pixels <= 0) return;
  const Tqo_GrBasic* up = ScrollBar->UpButton;
  const Tqo_GrBasic* down = ScrollBar->DownButton;
  ScrollBar->PageSize = (down->Top - up->Top - up->Height - 4) / pixels;
}

void TDru_Form::SetTextTop(int32_t pixels) {
  if (Mode == 1) TextTop = static_cast<int16_t>(pixels);
}

void TDru_Form::Close() {
  DisableLines = false;
  DisabledLines.fill(false);
  Shown = false;
  if (MenuHandler) MenuHandler->SetModal(false, this);
  ItemHint = false;
  if (MenuHandler) MenuHandler->SetWindowVisible(this, false);
  else SetVisible(false);
  // The confession text belongs to the list that closes.
  if (ConfessionPop && ConfessionPop->Visible) ConfessionPop->SetVisible(false);
}

// --- Line geometry --------------------------------------------------------------------

int32_t TDru_Form::FirstShownLine() const { return Mode == 2 ? ScrollBar->Position : 0; }

int32_t TDru_Form::ShownLinesEnd() const {
  const int32_t count = static_cast<int32_t>(Lines.size());
  if (Mode != 2) return count;
  return std::min(count, ScrollBar->Position + ScrollBar->VisibleRows);
}

TLineBox TDru_Form::LineBoxOf(int32_t index) const {
  const int32_t row = index - FirstShownLine();
  TLineBox box;
  box.Left = Left + (LineLeft != 0 ? LineLeft : LineOffsets[static_cast<size_t>(index)]);
  box.Top = Top + TextTop + row * LineHeight;
  box.Right = box.Left + kSmallCell * DruFormBytes(Lines[static_cast<size_t>(index)]);
  box.Bottom = box.Top + kLineBoxHeight;
  return box;
}

int32_t TDru_Form::LineAtPoint(int32_t x, int32_t y) const {
  for (int32_t i = FirstShownLine(); i < ShownLinesEnd(); ++i)
    if (LineBoxOf(i).Holds(x, y)) return i;
  return -1;
}

// --- Drawing --------------------------------------------------------------------------

void TDru_Form::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (Mode == 2) ScrollBar->Draw(ctx);
  if (!ChineseText) return;
  if (!Title.empty()) {
    if (LargeTitle)
      ChineseText->DrawTextLarge(Left + TitleLeft, Top + TitleTop, 1, ctx.Target, Title, kDruFormTextHeight, kDruFormWrapWidth, 0,
                                 TitleColor, 0);
    else
      ChineseText->DrawText(Left + TitleLeft, Top + TitleTop, 1, ctx.Target, Title, kDruFormTextHeight, kDruFormWrapWidth, 0,
                            TitleColor, 0);
  }
  if (!SubTitle.empty())
    ChineseText->DrawText(Left + SubTitleLeft, Top + SubTitleTop, 1, ctx.Target, SubTitle, kDruFormTextHeight, kDruFormWrapWidth, 0,
                          SubTitleColor, 0);
  if (!Footer.empty())
    ChineseText->DrawText(Left + FooterLeft, Top + FooterTop, 1, ctx.Target, Footer, kDruFormTextHeight, kDruFormWrapWidth, 0,
                          FooterColor, 0);
}

void TDru_Form::DrawLine(const TPaintContext& ctx, int32_t index, uint16_t fore, uint16_t back, bool opaque) {
  if (!ChineseText) return;
  const TLineBox box = LineBoxOf(index);
  ChineseText->DrawText(box.Left, box.Top, opaque ? 0 : 1, ctx.Target, Lines[static_cast<size_t>(index)], kDruFormTextHeight,
                        kDruFormWrapWidth, back, fore, 0);
}

void TDru_Form::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  int32_t hoveredThisFrame = -1;
  HoverNote.Shown = false;
  const bool zones = Mode == 1 && LineLeft != 0 && HoverHighlight && Layout == 1;
  for (int32_t i = FirstShownLine(); i < ShownLinesEnd(); ++i) {
    if (HoverHighlight && LineBoxOf(i).Holds(ctx.MouseX, ctx.MouseY)) {
      DrawLine(ctx, i, kDruFormHotText, kDruFormHotBack, true);
      if (OnLineHover) {
        const TLineHandler hover = OnLineHover;
        HoverPaint = &ctx;
        hover(i);
        HoverPaint = nullptr;
        HoveredLine = static_cast<int16_t>(i);
      }
      if (Mode == 2 && LineLeft == 0) hoveredThisFrame = i;
    } else if (zones && i >= 2 && i <= 3) {
      DrawLine(ctx, i, kDruFormWhite, kDruFormHotBack, true);
    } else if (zones && i >= 5 && i <= 7) {
      DrawLine(ctx, i, kDruFormWhite, kDruFormBlue, true);
    } else {
      DrawLine(ctx, i, LineColor, 0, false);
    }
  }
  if (HoverNote.Shown && ChineseText)
    ChineseText->DrawText(HoverNote.X, HoverNote.Y, 1, ctx.Target, HoverNote.Text, kHoverNoteLineHeight,
                          kHoverNoteByteWidth * static_cast<int32_t>(HoverNote.Text.size()), 0, kDruFormBlue, 0);
  if (zones && ChineseText)
    ChineseText->DrawText(Left, Top + TextTop + 11 * LineHeight + 5, 0, ctx.Target, kZoneNote, kDruFormTextHeight, kDruFormWrapWidth,
                          kNoteBack, kDruFormWhite, 0);
  if (Layout == 2 && ChineseText) {
    for (int32_t n = 1; n <= 4; ++n) {
      const bool selected = n == SelectedTab;
      ChineseText->DrawText(kTabDrawLeft + kTabStep * (n - 1), kDruFormTabTop, 0, ctx.Target, kTabs[n - 1], kDruFormTextHeight,
                            kDruFormWrapWidth, selected ? kDruFormHotBack : kDruFormHotText, selected ? kDruFormWhite : kDruFormBlue, 0);
    }
  }
  if (ItemHint) {
    if (hoveredThisFrame < 0) {
      HintSlot = -1;
      HintPending = false;
      if (MenuHandler && MenuHandler->Popup) MenuHandler->SetPopup(nullptr);
    }
    if (HintPending && static_cast<uint32_t>(GameTickMs()) - HintSince > kHintDelayMs) {
      HintPending = false;
      const int32_t entry = kHintItemsFrom + HintSlot;
      if (HintSlot >= 0 && entry < kLineItems && ItemInfoForm) {
        const TLineItem& item = LineItems[static_cast<size_t>(entry)];
        ItemInfoForm->ShowItemInfo(item.Item, item.Value, -1, ctx.MouseY, ctx.MouseX, item.Flags);
      }
    }
  }
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

// --- Clicks ---------------------------------------------------------------------------

int32_t TDru_Form::ClickedLineAt(int32_t x, int32_t y, bool honourDisabled) const {
  const int32_t index = LineAtPoint(x, y);
  if (index < 0) return -1;
  if (honourDisabled && Mode == 1 && DisableLines && index < kDisabledLines &&
      DisabledLines[static_cast<size_t>(index)])
    return -1;
  return index + 1;
}

void TDru_Form::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  ClickedLine = -1;
  if (Layout == 2) {
    for (int32_t n = 1; n <= 4; ++n) {
      const int32_t left = kTabHitLeft + kTabStep * n;
      if (x >= left && x < left + kSmallCell * DruFormBytes(kTabs[n - 1]) && y >= kDruFormTabTop && y < kDruFormTabTop + kLineBoxHeight) {
        SelectedTab = static_cast<uint8_t>(n);
        if (const TLineHandler chosen = OnTabChosen) chosen(n);
        break;
      }
    }
  }
  ClickedLine = ClickedLineAt(x, y, true);
  if (ClickedLine == -1 || !OnLineClick) return;
  const TLineHandler handler = OnLineClick;
  if (CloseOnClick) Close();
  handler(ClickedLine);
}

void TDru_Form::RightMouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  ClickedLine = ClickedLineAt(x, y, false);
  if (ClickedLine == -1 || !OnLineRightClick) return;
  const TLineHandler handler = OnLineRightClick;
  if (CloseOnRightClick) Close();
  handler(ClickedLine);
}
