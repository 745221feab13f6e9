// The chat log window: its making, the notice line's frame work, the view's
// scrolling over the log's lines, the hot keys and the line copy.
#include "windows/chat/Tqo_NoteForm.h"

#include <algorithm>

#include "media/CharacterSet.h"
#include "platform/Encoding.h"
#include "platform/Host.h"
#include "platform/Input.h"
#include "session/TNoteLog.h"
#include "text/GbBig5Order.h"
#include "ui/TInputFilter.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/chat/LogScroll.h"
#include "windows/chat/TDru_NotePop.h"

Tqo_NoteForm* NoteForm = nullptr;

// The chat log's keys, offered before the focused widget: Delete empties
// the log unless an editor has the focus; Alt+Space steps the display mode
// (1, 2, 3, 1; the background on in mode 2).
class TNoteHotKeys : public TInputFilter {
 public:
  explicit TNoteHotKeys(Tqo_NoteForm* log) : log_(log) {}
  bool FilterKeyDown(uint16_t& key, uint8_t shift) override {
    if (key == platform::VK_DELETE && !(shift & platform::ssAlt)) {
      const Tqo_GrBasic* focus = MenuHandler ? MenuHandler->FocusWidget : nullptr;
      if (focus && focus->TakesText()) return false;
      log_->ClearChatAndTell();
      return true;
    }
    if (key == platform::VK_SPACE && (shift & platform::ssAlt)) {
      if (NoteLog) {
        NoteLog->DisplayMode = NoteLog->DisplayMode >= 3 ? 1 : NoteLog->DisplayMode + 1;
        NoteLog->BackgroundMode = NoteLog->DisplayMode == 2 ? 1 : 0;
      }
      return true;
    }
    return false;
  }

 private:
  Tqo_NoteForm* log_;
};

namespace {

constexpr uint16_t kLogTextColour = 0x001F;
constexpr int32_t kClearButtonTop = -23;
constexpr int32_t kNoteFormThumbMin = 36;
constexpr int32_t kNoteFormThumbBelowMax = 46;   // Height - 46: the thumb's lowest place
constexpr int32_t kNoteFormDownButtonAbove = 32;  // Height - 32: the down button's top
constexpr int32_t kNoteFormRowsAbove = 44;        // Height - 44 holds the rows
constexpr int32_t kNoteFormFirstRowTop = 32;
const char kNoteFormClearedNotice[] = "荧幕对话清除";

const TChildDecl kNoteFormChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"scr009"}, .Bounds = {0, 0, 12, 12},
     .Slot = ChildSlot<&Tqo_NoteForm::ClearButton>, .Event = Call<&Tqo_NoteForm::ClearChatAndTell>},
    {.Kind = TChildKind::Button, .Picture = {"scr009"}, .Bounds = {0, 4, 12, 12},
     .Slot = ChildSlot<&Tqo_NoteForm::ModeButton>, .Event = Call<&Tqo_NoteForm::CycleDisplayMode>},
    {.Kind = TChildKind::Button, .Picture = {"scr007"}, .Bounds = {0, 20, 12, 12},
     .Slot = ChildSlot<&Tqo_NoteForm::UpButton>, .Event = Call<&Tqo_NoteForm::ScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"scr008"}, .Bounds = {0, Tqo_NoteForm::kFullHeight - kNoteFormDownButtonAbove, 12, 12},
     .Slot = ChildSlot<&Tqo_NoteForm::DownButton>, .Event = Call<&Tqo_NoteForm::ScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr005"}, .Bounds = {1, kNoteFormThumbMin, 10, 10},
     .Slot = ChildSlot<&Tqo_NoteForm::Thumb>, .Event = Call<&Tqo_NoteForm::ThumbMoved>, .ThumbMin = kNoteFormThumbMin,
     .ThumbMax = Tqo_NoteForm::kFullHeight - kNoteFormThumbBelowMax, .Vertical = true},
};

}  // namespace

// --- Making -----------------------------------------------------------------------

Tqo_NoteForm::Tqo_NoteForm() {
  SetBounds(0, 64, 280, kFullHeight);
  SetBorderWidth(8);
  UseBorderSet2();
  PictureId = UiPicture("add015");
  TextColor = kLogTextColour;
  ScrollTrackPicture = UiPicture("scr004");
  SetFontSize(0);
  if (NoteLog) NoteLog->CharsPerLine = (Width - 32) / NoteLog->CharWidth;
  VisibleLines = (Height - kNoteFormRowsAbove) / (LineHeight + 1);
  BuildChildren(this, kNoteFormChildren);
  ClearButton->Top = kClearButtonTop;  // above the window, where no setter reaches
  Popup = std::make_unique<TDru_NotePop>();
  hotKeys_ = std::make_unique<TNoteHotKeys>(this);
  if (MenuHandler) {
    MenuHandler->AddWindow(Popup.get());
    MenuHandler->AddInputFilter(hotKeys_.get(), kFilterHotKeys);
    MenuHandler->PaintNotes = [this](const TPaintContext& ctx) { Tick(ctx); };
  }
  NoteWindowHooks.ChatLinesAdded.Set([this](int32_t linesBefore) { FollowNewLines(linesBefore); });
}

Tqo_NoteForm::~Tqo_NoteForm() {
  NoteWindowHooks.ChatLinesAdded.Clear();
  if (MenuHandler) {
    MenuHandler->PaintNotes = nullptr;
    MenuHandler->RemoveWindow(Popup.get());
  }
  Popup.reset();
  hotKeys_.reset();
}

void Tqo_NoteForm::SetFontSize(uint8_t size) {
  FontSize = size;
  int32_t charWidth = 8;
  switch (size) {
    case 1:
      charWidth = 10;
      LineHeight = 19;
      break;
    case 2:
      charWidth = 12;
      LineHeight = 24;
      break;
    default:
      LineHeight = 15;
      break;
  }
  if (NoteLog) NoteLog->CharWidth = charWidth;
}

// --- Notices ----------------------------------------------------------------------


std::string_view Tqo_NoteForm::CopyChars(std::string_view text, int32_t n) {
  if (n <= 0) return {};
  size_t at = 0;
  while (at < text.size()) {
    // A lead byte without its second byte is half a character: never shown.
    const bool lead = static_cast<uint8_t>(text[at]) >= 0x80;
    const size_t width = lead ? 2 : 1;
    if (at + width > static_cast<size_t>(n) || at + width > text.size()) break;
    at += width;
  }
  return text.substr(0, at);
}

void Tqo_NoteForm::ScrollNotices(const TPaintContext* ctx) {
  if (!NoteLog || NoteLog->Notices.empty()) return;
  NoteLog->StepNotices();
  if (ctx) DrawNotices(*ctx);
}

void Tqo_NoteForm::Tick(const TPaintContext& ctx) {
  if (NoteLog && !NoteLog->BackgroundMode) ScrollNotices(&ctx);
}

// --- Chat lines -------------------------------------------------------------------

void Tqo_NoteForm::FollowNewLines(int32_t linesBefore) {
  if (TopLine + VisibleLines >= linesBefore) ScrollToEnd();
}

void Tqo_NoteForm::ClearChat() {
  if (NoteLog) NoteLog->ClearChat();
  TopLine = 0;
  if (Thumb) Thumb->SetPosition(Thumb->MinPos);
}

void Tqo_NoteForm::ClearChatAndTell() {
  ClearChat();
  if (NoteLog) NoteLog->AddSystemMessage(kNoteFormClearedNotice, 0);
}

void Tqo_NoteForm::CopyLineText() {
  if (!NoteLog) return;
  const TNoteLog& log = *NoteLog;
  if (SelectedLine < 0 || SelectedLine >= log.LineCount) return;
  const int32_t entry = log.Lines[static_cast<size_t>(SelectedLine)].HistoryIndex;
  if (entry < 0 || entry >= log.HistoryCount) return;
  const bool simplified = IsSimplifiedChinese(false);
  const std::string& kept = log.History[static_cast<size_t>(entry)];
  const std::string text = simplified ? Big5ToGbText(kept) : kept;
  // Item links are no text: their bytes stay off the clipboard.
  const std::string plain = TNoteLog::WithoutLinks(text);
  if (platform::HostReady())
    platform::host().SetClipboardText(platform::ConvertEncoding(plain, simplified ? "CP936" : "CP950", "UTF-8"));
}

// --- Scrolling ----------------------------------------------------------------------

int32_t Tqo_NoteForm::LogLineCount() const { return NoteLog ? NoteLog->LineCount : 0; }

void Tqo_NoteForm::UpdateThumb() {
  if (!Thumb) return;
  const int32_t lineCount = LogLineCount();
  const int32_t min = Thumb->MinPos, max = Thumb->MaxPos;
  int32_t top = min;
  if (VisibleLines < lineCount) {
    top = static_cast<int32_t>(min + static_cast<int64_t>(max - min) * TopLine / (lineCount - VisibleLines));
  } else {
    TopLine = 0;
  }
  Thumb->SetPosition(std::min(top, max));
}

void Tqo_NoteForm::ThumbMoved() {
  if (!Thumb) return;
  TopLine = LogTopLineForThumb(Thumb->Top, Thumb->MinPos, Thumb->MaxPos, LogLineCount(), VisibleLines);
}

void Tqo_NoteForm::ScrollUp() {
  if (TopLine < 1) return;
  --TopLine;
  UpdateThumb();
}

void Tqo_NoteForm::ScrollDown() {
  if (TopLine >= LogLineCount() - VisibleLines) return;
  ++TopLine;
  UpdateThumb();
}

void Tqo_NoteForm::ScrollToEnd() {
  TopLine = std::max(LogLineCount() - VisibleLines, 0);
  UpdateThumb();
}

int32_t Tqo_NoteForm::LineTop(int32_t row) const {
  if (row < 0 || row >= VisibleLines) return -1;
  return row * (LineHeight + 1) + kNoteFormFirstRowTop;
}

int32_t Tqo_NoteForm::LineAtMouse() const {
  if (!MenuHandler || !NoteLog) return -1;
  return LogRowAt(static_cast<int64_t>(MenuHandler->MouseX) - (Left + TextLeft),
                  static_cast<int64_t>(MenuHandler->MouseY) - (Top + kNoteFormFirstRowTop),
                  static_cast<int64_t>(NoteLog->CharWidth) * NoteLog->CharsPerLine, LineHeight, VisibleLines);
}
