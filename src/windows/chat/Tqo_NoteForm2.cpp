// The second message log: its line store and wrapping, the notice line,
// scrolling, drawing, the top-edge drag and the stored height.
#include "windows/chat/Tqo_NoteForm2.h"

#include <algorithm>

#include "core/GameTickMs.h"
#include "core/NetCommon.h"
#include "core/TextTicker.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/chat/LogScroll.h"
#include "windows/controlbar/Tqo_ControlForm.h"

Tqo_NoteForm2* NoteForm2 = nullptr;

namespace {

constexpr uint16_t kNoteForm2TextColour = 31;
constexpr int32_t kNoteForm2ThumbMin = 36;
constexpr int32_t kNoteForm2ThumbBelowMax = 46;    // Height - 46: the thumb's lowest place
constexpr int32_t kNoteForm2DownButtonAbove = 32;  // Height - 32: the down button's top
constexpr int32_t kNoteForm2RowsAbove = 44;        // Height - 44 holds the rows
constexpr int32_t kNoteForm2FirstRowTop = 32;
constexpr int32_t kNoteForm2EdgeRows = 10;  // the top and bottom rows of the resize cursor
constexpr int32_t kNoteForm2ResizeCursor = -7;
constexpr int32_t kIndent = 4;
const char kContinuation[] = "    ";
const char kNoteForm2ClearedNotice[] = "荧幕对话清除";

// The background's top rows drawn again above its fixed bottom part.
constexpr int32_t kBackgroundTopRows = 98;
constexpr int32_t kTrackLeft = 779;
constexpr int32_t kNoteForm2TrackTop = 44;
constexpr int32_t kNoteForm2TrackBelow = 80;  // track rows 0 .. Height - 80
constexpr int32_t kNoteForm2TrackEndRow = 288;
constexpr int32_t kNoteForm2TrackEndRows = 8;
constexpr int32_t kNoteForm2TrackEndAbove = 36;
constexpr int32_t kNoteForm2TrackWidth = 10;
constexpr uint16_t kNoteForm2ClearCaptionColour = 0x528A;

constexpr uint8_t kNoteForm2Keyed = 1;
constexpr uint8_t kNoteForm2Opaque = 0;
constexpr int kNoteForm2Plain = 0;
constexpr int kNoteForm2Outlined = 1;

const TChildDecl kNoteForm2Children[] = {
    {.Kind = TChildKind::Button, .Picture = {"scr009"}, .Bounds = {230, 6, 12, 12},
     .Slot = ChildSlot<&Tqo_NoteForm2::ClearButton>, .Event = Call<&Tqo_NoteForm2::ClearClick>},
    {.Kind = TChildKind::Button, .Picture = {"scr007"}, .Bounds = {230, 20, 12, 12},
     .Slot = ChildSlot<&Tqo_NoteForm2::UpButton>, .Event = Call<&Tqo_NoteForm2::LineUp>},
    {.Kind = TChildKind::Button, .Picture = {"scr008"},
     .Bounds = {230, Tqo_NoteForm2::kHomeHeight - kNoteForm2DownButtonAbove, 12, 12},
     .Slot = ChildSlot<&Tqo_NoteForm2::DownButton>, .Event = Call<&Tqo_NoteForm2::LineDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr005"}, .Bounds = {230, kNoteForm2ThumbMin, 10, 10},
     .Slot = ChildSlot<&Tqo_NoteForm2::Thumb>, .Event = Call<&Tqo_NoteForm2::ThumbMoved>, .ThumbMin = kNoteForm2ThumbMin,
     .ThumbMax = Tqo_NoteForm2::kHomeHeight - kNoteForm2ThumbBelowMax, .Vertical = true},
};

// The colours of the line kinds: 0-16 from the two tables (normal, and
// hovered), 21-28 fixed.
constexpr int kTableKinds = 17;
constexpr uint16_t kNormal[kTableKinds] = {0x07EB, 0x07FE, 0xFFE0, 0x07D2, 0x9FE0, 0xFE04, 0xF01F, 0x07E0, 0xF816,
                                           0xF800, 0xFFE0, 0x07E0, 0x07FF, 0xFFE0, 0xFFE0, 0xFFFF, 0x07FE};
constexpr uint16_t kHover[kTableKinds] = {0x07EB, 0x07FE, 0xFFE0, 0x07D2, 0x9FE0, 0xFE04, 0xF01F, 0x07E0, 0xF816,
                                          0xF800, 0xF800, 0x001F, 0xF800, 0xFFE0, 0x001F, 0x07FE, 0x001F};
struct TFixedKind {
  uint16_t Text;
  uint16_t Back;
  int Style;
};
constexpr uint8_t kFirstFixedKind = 21;
constexpr uint8_t kLastFixedKind = 28;
constexpr TFixedKind kFixed[] = {{0x07E0, 0x001F, kNoteForm2Outlined}, {0xFFE0, 0, kNoteForm2Plain}, {0xFFFF, 0, kNoteForm2Plain},
                                 {0xF800, 0, kNoteForm2Plain},         {0x0418, 0, kNoteForm2Plain}, {0x07E0, 0, kNoteForm2Plain},
                                 {0xFC00, 0, kNoteForm2Plain},         {0x87FF, 0, kNoteForm2Plain}};
constexpr uint8_t kFramedKind = 14;


bool LeadByte(char c) { return static_cast<uint8_t>(c) > 127; }

uint8_t StepDelayFor(size_t left) {
  if (left < 5) return 100;
  if (left < 10) return 50;
  if (left < 15) return 20;
  if (left <= 20) return 10;
  return 0;
}

}  // namespace

// --- Making -----------------------------------------------------------------------

Tqo_NoteForm2::Tqo_NoteForm2() {
  SetBounds(548, kHomeTop, 252, kHomeHeight);
  SetBorderWidth(8);
  UseBorderSet2();
  TextColor = kNoteForm2TextColour;
  PictureId = UiPicture("yu005");
  TrackPicture = UiPicture("scr004");
  SetFontKind(0);
  Columns = (Width - 32) / CellWidth;
  Rows = (Height - kNoteForm2RowsAbove) / (LineHeight + 1);
  LineTexts.reserve(kCapacity);
  BuildChildren(this, kNoteForm2Children);
}

void Tqo_NoteForm2::SetFontKind(uint8_t kind) {
  FontKind = kind;
  switch (kind) {
    case 1:
      CellWidth = 10;
      LineHeight = 19;
      break;
    case 2:
      CellWidth = 12;
      LineHeight = 24;
      break;
    default:
      CellWidth = 8;
      LineHeight = 15;
      break;
  }
}

// --- Lines ------------------------------------------------------------------------

int32_t Tqo_NoteForm2::BreakLength(std::string_view text, int32_t width) {
  // Below 6 bytes a continuation line (four blanks and a character) would
  // not get shorter: the text is kept whole rather than wrapped forever.
  if (width < kIndent + 2) return 0;
  if (static_cast<int64_t>(text.size()) <= width) return 0;
  int32_t at = 0;
  int32_t last = 1;
  while (at < static_cast<int32_t>(text.size())) {
    last = LeadByte(text[static_cast<size_t>(at)]) ? 2 : 1;
    at += last;
    if (at >= width) break;
  }
  if (last == 1) return width;
  return at == width ? width : width - 1;
}

void Tqo_NoteForm2::StoreLine(std::string text, uint8_t kind, int32_t sender) {
  if (LineCount >= Capacity) {
    LineTexts.erase(LineTexts.begin());
    std::move(Lines.begin() + 1, Lines.end(), Lines.begin());
    LineCount = Capacity;
  } else {
    ++LineCount;
  }
  LineTexts.push_back(std::move(text));
  Lines[static_cast<size_t>(LineCount - 1)] = {kind, sender};
}

void Tqo_NoteForm2::AddLine(std::string_view text, uint8_t kind, int32_t sender) {
  const int32_t before = LineCount;
  if (kind == 9) sender = -1;
  std::string rest(text);
  while (!rest.empty()) {
    const int32_t cut = kind < 10 ? BreakAt(rest) : BreakAtIndented(rest);
    if (cut == 0) {
      StoreLine(std::move(rest), kind, sender);
      break;
    }
    StoreLine(rest.substr(0, static_cast<size_t>(cut)), kind, sender);
    rest = kContinuation + rest.substr(static_cast<size_t>(cut));
    sender = -1;
  }
  if (TopLine + Rows >= before) ScrollToEnd();
}

void Tqo_NoteForm2::ClearLines() {
  LineTexts.clear();
  LineCount = 0;
  TopLine = 0;
  if (Thumb) Thumb->SetPosition(Thumb->MinPos);
}

void Tqo_NoteForm2::ClearClick() {
  ClearLines();
  AddNotice(kNoteForm2ClearedNotice, 0);
}

// --- Notice line ------------------------------------------------------------------

void Tqo_NoteForm2::AddNotice(std::string_view text, uint8_t colour) {
  int64_t total = 0;
  for (const TNote2Notice& n : Notices) total += static_cast<int64_t>(n.Text.size()) + n.Lead;
  if (Notices.empty()) {
    NoticePos = 0;
    LastStepTime = static_cast<uint32_t>(GameTickMs());
  }
  Notices.push_back({std::string(text), static_cast<uint8_t>(TickerLead(total, NoticePos, Columns)), colour});
}

void Tqo_NoteForm2::ScrollNotices(const TPaintContext* ctx) {
  if (Notices.empty()) return;
  const TNote2Notice& first = Notices.front();
  if (StepTicker(first.Text, first.Lead, NoticePos, LastStepTime, static_cast<uint32_t>(GameTickMs()), StepDelay)) {
    Notices.pop_front();
    NoticePos = 0;
    StepDelay = StepDelayFor(Notices.size());
  }
  if (ctx) DrawNotices(*ctx);
}

void Tqo_NoteForm2::DrawNotices(const TPaintContext& ctx) {
  if (!ChineseText) return;
  LayOutTicker(
      NoticePos, Columns,
      [this](size_t i, std::string_view& text, int32_t& lead) {
        if (i >= Notices.size()) return false;
        text = Notices[i].Text;
        lead = Notices[i].Lead;
        return true;
      },
      [this, &ctx](size_t i, std::string_view piece, int32_t cell) {
        const int colour = Notices[i].Colour <= 4 ? Notices[i].Colour : 0;
        if (!piece.empty())
          ChineseText->DrawText(Left + TextMargin + cell * CellWidth, Top + NoticeTop, kNoteForm2Keyed, ctx.Target, piece,
                                15, Width, kNoticeShadeColours[colour], kNoticeTextColours[colour], kNoteForm2Plain);
      });
}

// --- Scrolling ----------------------------------------------------------------------

void Tqo_NoteForm2::PlaceThumb() {
  if (!Thumb) return;
  const int32_t min = Thumb->MinPos, max = Thumb->MaxPos;
  int32_t top = min;
  if (Rows < LineCount) {
    top = static_cast<int32_t>(min + static_cast<int64_t>(max - min) * TopLine / (LineCount - Rows));
  } else {
    TopLine = 0;
  }
  Thumb->SetPosition(std::min(top, max));
}

void Tqo_NoteForm2::ThumbMoved() {
  if (!Thumb) return;
  TopLine = LogTopLineForThumb(Thumb->Top, Thumb->MinPos, Thumb->MaxPos, LineCount, Rows);
  if (Rows < LineCount) TopLine = std::clamp(TopLine, 0, LineCount - Rows);
}

void Tqo_NoteForm2::LineUp() {
  if (TopLine < 1) return;
  --TopLine;
  PlaceThumb();
}

void Tqo_NoteForm2::LineDown() {
  if (TopLine >= LineCount - Rows) return;
  ++TopLine;
  PlaceThumb();
}

void Tqo_NoteForm2::ScrollToEnd() {
  TopLine = std::max(LineCount - Rows, 0);
  PlaceThumb();
}

int32_t Tqo_NoteForm2::RowTop(int32_t row) const {
  if (row < 0 || row >= Rows) return -1;
  return row * (LineHeight + 1) + kNoteForm2FirstRowTop;
}

int32_t Tqo_NoteForm2::RowAtMouse() const {
  if (!MenuHandler) return -1;
  return LogRowAt(static_cast<int64_t>(MenuHandler->MouseX) - (Left + TextMargin),
                  static_cast<int64_t>(MenuHandler->MouseY) - (Top + kNoteForm2FirstRowTop),
                  static_cast<int64_t>(CellWidth) * Columns, LineHeight, Rows);
}

// --- Drawing ------------------------------------------------------------------------

void Tqo_NoteForm2::DrawLines(const TPaintContext& ctx) {
  const int32_t n = std::min(LineCount - TopLine, Rows);
  if (n <= 0 || !ChineseText) return;
  const int32_t hovered = RowAtMouse();
  const int32_t x = Left + TextMargin;
  for (int32_t i = 0; i < n; ++i) {
    const size_t line = static_cast<size_t>(TopLine + i);
    const std::string& text = LineTexts[line];
    const int32_t y = Top + kNoteForm2FirstRowTop + i * (LineHeight + 1);
    uint8_t kind = Lines[line].Kind;
    if (kind >= kFirstFixedKind && kind <= kLastFixedKind) {
      const TFixedKind& fixed = kFixed[kind - kFirstFixedKind];
      ChineseText->DrawText(x, y, kNoteForm2Opaque, ctx.Target, text, LineHeight + 1, Width, fixed.Back, fixed.Text,
                            fixed.Style);
      continue;
    }
    if (kind >= kTableKinds) kind = 0;
    const bool isHovered = i == hovered;
    if (kind == kFramedKind) {
      if (isHovered)
        ChineseText->DrawText(x, y, kNoteForm2Opaque, ctx.Target, text, LineHeight + 1, Width, 0xFFE0, 0x001F, kNoteForm2Plain);
      else
        ChineseText->DrawText(x, y, kNoteForm2Opaque, ctx.Target, text, LineHeight + 1, Width, kHover[kind], kNormal[kind],
                              kNoteForm2Outlined);
    } else if (isHovered) {
      ChineseText->DrawText(x, y, kNoteForm2Opaque, ctx.Target, text, LineHeight + 1, Width, BackColor, kHover[kind], kNoteForm2Plain);
    } else {
      ChineseText->DrawText(x, y, kNoteForm2Keyed, ctx.Target, text, LineHeight + 1, Width, 0, kNormal[kind], kNoteForm2Plain);
    }
  }
}

void Tqo_NoteForm2::Draw(const TPaintContext& ctx) {
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, kHomeTop, kNoteForm2Keyed);
    CachePicDB->DrawPictureRect(PictureId, ctx.Target, Left, Top, Rect(0, 0, Width, kBackgroundTopRows), kNoteForm2Keyed);
    CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, kTrackLeft, Top + kNoteForm2TrackTop,
                                Rect(0, 0, kNoteForm2TrackWidth, Height - kNoteForm2TrackBelow), kNoteForm2Keyed);
    CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, kTrackLeft, Top + Height - kNoteForm2TrackEndAbove,
                                Rect(0, kNoteForm2TrackEndRow, kNoteForm2TrackWidth, kNoteForm2TrackEndRow + kNoteForm2TrackEndRows), kNoteForm2Keyed);
  }
  ScrollNotices(&ctx);
  DrawLines(ctx);
}

void Tqo_NoteForm2::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
  if (ChineseText)
    ChineseText->DrawText(kTrackLeft, Top + 11, kNoteForm2Keyed, ctx.Target, "c", 16, 16, 0, kNoteForm2ClearCaptionColour, kNoteForm2Plain);
}

// --- Size and mouse -----------------------------------------------------------------

void Tqo_NoteForm2::SetLogHeight(int32_t height) {
  Height = height;
  Rows = std::max((Height - kNoteForm2RowsAbove) / (LineHeight + 1), 0);
  if (DownButton) DownButton->SetTop(Height - kNoteForm2DownButtonAbove);
  if (Thumb) Thumb->SetMax(Height - kNoteForm2ThumbBelowMax);
  PlaceThumb();
}

int32_t Tqo_NoteForm2::GetCursorKind() {
  if (MenuHandler) {
    const int32_t y = MenuHandler->MouseY;
    if ((y >= Top && y < Top + kNoteForm2EdgeRows) || (y >= Top + Height - kNoteForm2EdgeRows && y < Top + Height)) return kNoteForm2ResizeCursor;
  }
  return Tqo_Form::GetCursorKind();
}

void Tqo_NoteForm2::MouseDown(uint8_t, uint8_t, int32_t, int32_t y) {
  if (y < Top || y >= Top + kNoteForm2EdgeRows) return;
  Dragging = 1;
  if (MenuHandler) MenuHandler->SetDragSource(this);
}

void Tqo_NoteForm2::MouseUp(uint8_t, uint8_t, int32_t, int32_t) {
  if (!Dragging) return;
  if (Cursor) Cursor->SetDragging(false);
  Dragging = 0;
}

void Tqo_NoteForm2::MouseDrag(uint8_t, int32_t, int32_t y) {
  if (!Dragging || y < kHighestTop || y > kHomeTop) return;
  SetTop(y);
  if (ControlForm) ControlForm->FollowSmallLog(y);
  SetLogHeight(kScreenBottom - y);
}

void Tqo_NoteForm2::LoadFromStream(TNetCommon_Read& stream) {
  if (!stream.HasBytes(4)) return;
  // A stored height outside what a drag can give is not taken.
  const int32_t height = stream.ReadInt32();
  if (height < kHomeHeight || height > kScreenBottom - kHighestTop) return;
  SetLogHeight(height);
}

void Tqo_NoteForm2::SaveToStream(TNetCommon_Write& stream) { stream.WriteInt32(Height); }

// The children count from the window's own corner: no border is added.
TPoint Tqo_NoteForm2::GetClientOrigin() const { return Tqo_GrBasic::GetClientOrigin(); }
