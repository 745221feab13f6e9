// The chat log's stores: the notice queue and its marquee step, the chat
// lines with their links, wrapping and history, scrolling, the hot keys and
// the window's making.
#include "windows/Tqo_NoteForm.h"

#include <algorithm>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/TextUtils.h"
#include "media/CharacterSet.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/Input.h"
#include "session/ContactFiles.h"
#include "session/Tqo_GameSet.h"
#include "text/GbBig5Order.h"
#include "ui/TInputFilter.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/LogScroll.h"
#include "windows/TDru_NotePop.h"
#include "world/ItemTable.h"
#include "world/Tqo_PlayerManager.h"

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
      log_->DisplayMode = log_->DisplayMode >= 3 ? 1 : log_->DisplayMode + 1;
      log_->BackgroundMode = log_->DisplayMode == 2 ? 1 : 0;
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
constexpr int32_t kThumbMin = 36;
constexpr int32_t kThumbBelowMax = 46;   // Height - 46: the thumb's lowest place
constexpr int32_t kDownButtonAbove = 32;  // Height - 32: the down button's top
constexpr int32_t kRowsAbove = 44;        // Height - 44 holds the rows
constexpr int32_t kFirstRowTop = 32;
constexpr int32_t kNoticeLeadMin = 6;
constexpr int32_t kContinuationBlanks = 4;
constexpr int32_t kPlainWrapNarrower = 4;  // the plain rule's width: CharsPerLine - 4
const char kContinuation[] = "    ";
const char kClearedNotice[] = "荧幕对话清除";

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"scr009"}, .Bounds = {0, 0, 12, 12},
     .Slot = ChildSlot<&Tqo_NoteForm::ClearButton>, .Event = Call<&Tqo_NoteForm::ClearChatAndTell>},
    {.Kind = TChildKind::Button, .Picture = {"scr009"}, .Bounds = {0, 4, 12, 12},
     .Slot = ChildSlot<&Tqo_NoteForm::ModeButton>, .Event = Call<&Tqo_NoteForm::CycleDisplayMode>},
    {.Kind = TChildKind::Button, .Picture = {"scr007"}, .Bounds = {0, 20, 12, 12},
     .Slot = ChildSlot<&Tqo_NoteForm::UpButton>, .Event = Call<&Tqo_NoteForm::ScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"scr008"}, .Bounds = {0, Tqo_NoteForm::kFullHeight - kDownButtonAbove, 12, 12},
     .Slot = ChildSlot<&Tqo_NoteForm::DownButton>, .Event = Call<&Tqo_NoteForm::ScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr005"}, .Bounds = {1, kThumbMin, 10, 10},
     .Slot = ChildSlot<&Tqo_NoteForm::Thumb>, .Event = Call<&Tqo_NoteForm::ThumbMoved>, .ThumbMin = kThumbMin,
     .ThumbMax = Tqo_NoteForm::kFullHeight - kThumbBelowMax, .Vertical = true},
};

// The length of the character (or item link) at `i` of a text: a zero
// byte starts a link of 6 (one the text cuts short goes to its end, whole);
// a byte of 0x80 or above with a byte other than 0 after it (no character
// ends in 0: a zero byte starts a link) is a double-byte character of 2;
// anything else 1.
size_t UnitAt(std::string_view text, size_t i) {
  const auto b = static_cast<uint8_t>(text[i]);
  if (b == 0) return std::min(Tqo_NoteForm::kLinkBytes, text.size() - i);
  if (b >= 0x80 && i + 1 < text.size() && text[i + 1] != '\0') return 2;
  return 1;
}

// The longest start of the text made of whole units and at most `n` bytes.
size_t WholeUnits(std::string_view text, size_t n) {
  if (n >= text.size()) return text.size();
  size_t at = 0;
  while (at < text.size()) {
    const size_t next = at + UnitAt(text, at);
    if (next > n) break;
    at = next;
  }
  return at;
}

// The cut of a wrapping rule: 0 when the text fits in `width` bytes, else
// the end of the last whole unit that does.
size_t CutAt(std::string_view text, size_t width) {
  if (text.size() <= width) return 0;
  return WholeUnits(text, width);
}

// The brackets of a link's name, "【" and "】", as the GBK bytes the fonts
// and the wrapping count whatever the compiler makes of literals.
constexpr char kOpenBracket[] = "\xA1\xBE";
constexpr char kCloseBracket[] = "\xA1\xBF";

std::string Bracketed(const std::string& name) { return kOpenBracket + name + kCloseBracket; }

std::string LinkName(uint16_t item) { return Bracketed(ItemRecord(item).Name()); }

uint16_t LinkItem(std::string_view key) {
  return static_cast<uint16_t>(static_cast<uint8_t>(key[0]) | static_cast<uint8_t>(key[1]) << 8);
}

// The step interval by the number of notices left.
uint8_t StepIntervalFor(size_t left) {
  if (left < 5) return 100;
  if (left < 10) return 50;
  if (left < 15) return 20;
  if (left <= 20) return 10;
  return 0;
}

}  // namespace

// --- Views ------------------------------------------------------------------------

size_t TNoticeView::size() const { return log_->Notices.size(); }

TSystemMessage TNoticeView::operator[](size_t i) const {
  const TNoteNotice& n = log_->Notices.at(i);
  return {n.Text, n.Colour};
}

size_t TChatHistoryView::size() const { return static_cast<size_t>(log_->HistoryCount); }

TChatLine TChatHistoryView::operator[](size_t i) const {
  TChatLine line{log_->History.at(i), 0, -1};
  for (int32_t l = 0; l < log_->LineCount; ++l) {
    if (log_->Lines[static_cast<size_t>(l)].HistoryIndex != static_cast<int32_t>(i)) continue;
    line.Kind = log_->Lines[static_cast<size_t>(l)].Kind;
    line.Sender = log_->Lines[static_cast<size_t>(l)].Sender;
    break;
  }
  return line;
}

// --- Making -----------------------------------------------------------------------

Tqo_NoteForm::Tqo_NoteForm() {
  SetBounds(0, 64, 280, kFullHeight);
  SetBorderWidth(8);
  UseBorderSet2();
  PictureId = UiPicture("add015");
  TextColor = kLogTextColour;
  ScrollTrackPicture = UiPicture("scr004");
  SetFontSize(0);
  CharsPerLine = (Width - 32) / CharWidth;
  VisibleLines = (Height - kRowsAbove) / (LineHeight + 1);
  History.reserve(kCapacity);
  LineTexts.reserve(kCapacity);
  spans_.reserve(16);
  BuildChildren(this, kChildren);
  ClearButton->Top = kClearButtonTop;  // above the window, where no setter reaches
  Popup = std::make_unique<TDru_NotePop>();
  hotKeys_ = std::make_unique<TNoteHotKeys>(this);
  if (MenuHandler) {
    MenuHandler->AddWindow(Popup.get());
    MenuHandler->AddInputFilter(hotKeys_.get(), kFilterHotKeys);
    MenuHandler->PaintNotes = [this](const TPaintContext& ctx) { Tick(ctx); };
  }
}

Tqo_NoteForm::~Tqo_NoteForm() {
  if (MenuHandler) {
    MenuHandler->PaintNotes = nullptr;
    MenuHandler->RemoveWindow(Popup.get());
  }
  Popup.reset();
  hotKeys_.reset();
}

void Tqo_NoteForm::SetFontSize(uint8_t size) {
  FontSize = size;
  switch (size) {
    case 1:
      CharWidth = 10;
      LineHeight = 19;
      break;
    case 2:
      CharWidth = 12;
      LineHeight = 24;
      break;
    default:
      CharWidth = 8;
      LineHeight = 15;
      break;
  }
}

// --- Notices ----------------------------------------------------------------------

void Tqo_NoteForm::AddSystemMessage(const std::string& text, int colour) {
  int64_t total = 0;
  for (const TNoteNotice& n : Notices) total += static_cast<int64_t>(n.Text.size()) + n.Lead;
  if (Notices.empty()) {
    ScrollPos = 0;
    LastStepTime = static_cast<uint32_t>(GameTickMs());
  }
  const int64_t remaining = total - ScrollPos;
  int64_t lead = remaining < CharsPerLine ? CharsPerLine - remaining : kNoticeLeadMin;
  if (lead < kNoticeLeadMin) lead = kNoticeLeadMin;
  Notices.push_back({text, static_cast<uint8_t>(std::min<int64_t>(lead, 255)), colour});
}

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
  if (Notices.empty()) return;
  const TNoteNotice& first = Notices.front();
  // Work = Lead blanks + the text; its byte at ScrollPos decides the step.
  const size_t workLength = first.Lead + first.Text.size();
  const size_t pos = static_cast<size_t>(std::max(ScrollPos, 0));
  const uint8_t byte = pos < first.Lead ? ' ' : pos < workLength ? static_cast<uint8_t>(first.Text[pos - first.Lead]) : 0;
  const uint32_t now = static_cast<uint32_t>(GameTickMs());
  const uint32_t since = now - LastStepTime;
  if (since > StepInterval && byte < 0x80) {
    ScrollPos += 1;
    LastStepTime = now;
  } else if (since > 2u * StepInterval && byte >= 0x80) {
    ScrollPos += 2;
    LastStepTime = now;
  }
  if (static_cast<size_t>(ScrollPos) >= workLength) {
    Notices.pop_front();
    ScrollPos = 0;
    StepInterval = StepIntervalFor(Notices.size());
  }
  if (ctx) DrawNotices(*ctx);
}

void Tqo_NoteForm::Tick(const TPaintContext& ctx) {
  if (!BackgroundMode) ScrollNotices(&ctx);
}

// --- Item links -------------------------------------------------------------------

bool Tqo_NoteForm::ReadItemLinkTable(std::string& text) {
  ListedLinkCount = 0;
  if (text.empty()) return false;
  const size_t count = static_cast<uint8_t>(text[0]);
  const size_t whole = std::min(count, (text.size() - 1) / 5);
  for (size_t i = 0; i < whole && i < ListedLinks.size(); ++i) {
    std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(1 + 5 * i), 5, ListedLinks[i].begin());
    ++ListedLinkCount;
  }
  text.erase(0, 1 + 5 * whole);
  return whole == count;
}

bool Tqo_NoteForm::IsListedItemLink(std::string_view key) const {
  if (key.size() < 5) return false;
  for (size_t i = 0; i < ListedLinkCount && i < ListedLinks.size(); ++i)
    if (std::equal(ListedLinks[i].begin(), ListedLinks[i].end(), key.begin(),
                   [](uint8_t listed, char byte) { return listed == static_cast<uint8_t>(byte); }))
      return true;
  return false;
}

bool Tqo_NoteForm::LinkAccepted(std::string_view key, bool onlyListed) const {
  return !onlyListed || IsListedItemLink(key);
}

std::string Tqo_NoteForm::ParseMessageLinks(std::string_view text, bool onlyListed) {
  LinkCount = 0;
  MessageLinks.fill({});
  spans_.clear();
  std::string out;
  out.reserve(text.size() + 16);
  size_t raw = 0;
  while (raw < text.size()) {
    const size_t zero = text.find('\0', raw);
    if (zero == std::string_view::npos) {
      out.append(text.substr(raw));
      break;
    }
    out.append(text.substr(raw, zero - raw));
    // A sixth link, and a link the text cuts short, stay as they are.
    if (LinkCount >= kMessageLinks || text.size() - zero < kLinkBytes) {
      out.append(text.substr(zero));
      break;
    }
    const std::string_view key = text.substr(zero + 1, 5);
    if (LinkAccepted(key, onlyListed)) {
      const uint16_t item = LinkItem(key);
      std::string name = LinkName(item);
      MessageLinks[LinkCount] = {name, item, static_cast<int32_t>(out.size()), static_cast<int32_t>(zero)};
      ++LinkCount;
      spans_.push_back({zero, out.size(), name.size()});
      out += name;
    } else {
      spans_.push_back({zero, out.size(), 0});
    }
    raw = zero + kLinkBytes;
  }
  return out;
}

std::string Tqo_NoteForm::ParseLineLinks(std::string_view text, bool onlyListed, int32_t line) {
  auto& links = LineLinks[static_cast<size_t>(line)];
  links.fill({});
  std::string out;
  out.reserve(text.size() + 16);
  size_t raw = 0;
  int32_t index = 0;
  while (raw < text.size()) {
    const size_t zero = text.find('\0', raw);
    if (zero == std::string_view::npos) {
      out.append(text.substr(raw));
      break;
    }
    out.append(text.substr(raw, zero - raw));
    // A fifth link, and a link the line cuts short, stay as they are.
    if (index >= kLineLinks || text.size() - zero < kLinkBytes) {
      out.append(text.substr(zero));
      break;
    }
    const std::string_view key = text.substr(zero + 1, 5);
    if (LinkAccepted(key, onlyListed)) {
      const std::string item = ItemRecord(LinkItem(key)).Name();
      // An item without a name ends the parse: the rest stays raw.
      if (item.empty()) {
        out.append(text.substr(zero));
        break;
      }
      rItemFocus& link = links[static_cast<size_t>(index++)];
      link.Name = Bracketed(item);
      link.Key = static_cast<uint32_t>(static_cast<uint8_t>(key[0])) |
                 static_cast<uint32_t>(static_cast<uint8_t>(key[1])) << 8 |
                 static_cast<uint32_t>(static_cast<uint8_t>(key[2])) << 16 |
                 static_cast<uint32_t>(static_cast<uint8_t>(key[3])) << 24;
      link.Flags = static_cast<uint8_t>(key[4]);
      link.PixelOffset = static_cast<int32_t>(out.size()) * CharWidth;
      out += link.Name;
    }
    raw = zero + kLinkBytes;
  }
  return out;
}

// --- Wrapping ---------------------------------------------------------------------

size_t Tqo_NoteForm::WrapPlainText(std::string_view raw) const {
  const int32_t width = CharsPerLine - kPlainWrapNarrower;
  return CutAt(raw, static_cast<size_t>(std::max(width, 1)));
}

size_t Tqo_NoteForm::WrapDisplayText(std::string_view raw, size_t contentStart) const {
  const size_t cut = CutAt(CurrentDisplayText, static_cast<size_t>(std::max(CharsPerLine, 1)));
  if (cut == 0) return 0;
  // Back to raw bytes: a cut inside a link's name moves the link whole to
  // the next line; before the cut every link counts with its raw 6 bytes
  // in place of what it shows.
  int64_t shift = 0;
  for (const TLinkSpan& span : spans_) {
    if (span.Shown > 0 && cut > span.Display && cut < span.Display + span.Shown) {
      // A name too long for any line would come back here forever: it goes
      // whole onto a line of its own.
      if (span.Raw <= contentStart) return span.Raw + kLinkBytes;
      return span.Raw;
    }
    const bool before = span.Shown > 0 ? span.Display + span.Shown <= cut : span.Display < cut;
    if (!before) break;
    shift += static_cast<int64_t>(kLinkBytes) - static_cast<int64_t>(span.Shown);
  }
  // Never inside a character or a link of the raw text, and never short of
  // the first character after the continuation's blanks.
  size_t rawCut = WholeUnits(raw, static_cast<size_t>(std::max<int64_t>(static_cast<int64_t>(cut) + shift, 0)));
  if (contentStart < raw.size()) rawCut = std::max(rawCut, contentStart + UnitAt(raw, contentStart));
  return std::min(rawCut, raw.size());
}

void Tqo_NoteForm::AddHistory(const std::string& display) {
  if (HistoryCount >= Capacity) {
    History.erase(History.begin());
    for (TNoteLine& line : Lines)
      if (line.HistoryIndex != 0) --line.HistoryIndex;
  } else {
    ++HistoryCount;
  }
  History.emplace_back(display.substr(0, WholeUnits(display, kHistoryBytes)));
}

void Tqo_NoteForm::AddLine(std::string_view text, uint8_t kind, bool onlyListed, int32_t sender) {
  if (LineCount >= Capacity) {
    LineTexts.erase(LineTexts.begin());
    std::move(Lines.begin() + 1, Lines.end(), Lines.begin());
    std::move(LineLinks.begin() + 1, LineLinks.end(), LineLinks.begin());
    LineLinks.back().fill({});
    LineCount = Capacity;
  } else {
    ++LineCount;
  }
  const int32_t slot = LineCount - 1;
  LineTexts.push_back(ParseLineLinks(text, onlyListed, slot));
  Lines[static_cast<size_t>(slot)] = {kind, sender, HistoryCount - 1};
}

void Tqo_NoteForm::AddChatLine(const std::string& text, int kind, bool onlyListedLinks, int32_t sender) {
  const int32_t before = LineCount;
  const auto lineKind = static_cast<uint8_t>(kind);
  CurrentDisplayText = ParseMessageLinks(text, onlyListedLinks);
  AddHistory(CurrentDisplayText);
  int32_t lineSender = lineKind == 9 ? -1 : sender;
  const bool displayRule = lineKind < 10 || lineKind == 13;
  std::string remaining = text;
  size_t contentStart = 0;
  while (!remaining.empty()) {
    const size_t cut = displayRule ? WrapDisplayText(remaining, contentStart) : WrapPlainText(remaining);
    if (cut == 0 || cut >= remaining.size()) {
      AddLine(remaining, lineKind, onlyListedLinks, lineSender);
      break;
    }
    AddLine(std::string_view(remaining).substr(0, cut), lineKind, onlyListedLinks, lineSender);
    remaining = kContinuation + remaining.substr(cut);
    contentStart = kContinuationBlanks;
    CurrentDisplayText = ParseMessageLinks(remaining, onlyListedLinks);
    lineSender = -1;
  }
  if (TopLine + VisibleLines >= before) ScrollToEnd();
}

void Tqo_NoteForm::ClearChat() {
  LineCount = 0;
  TopLine = 0;
  LineTexts.clear();
  if (Thumb) Thumb->SetPosition(Thumb->MinPos);
  for (auto& links : LineLinks) links.fill({});
  Lines.fill({});
  History.clear();
  HistoryCount = 0;
  MessageLinks.fill({});
  LinkCount = 0;
}

void Tqo_NoteForm::ClearChatAndTell() {
  ClearChat();
  AddSystemMessage(kClearedNotice, 0);
}

void Tqo_NoteForm::CopyLineText() {
  if (SelectedLine < 0 || SelectedLine >= LineCount) return;
  const int32_t entry = Lines[static_cast<size_t>(SelectedLine)].HistoryIndex;
  if (entry < 0 || entry >= HistoryCount) return;
  const bool simplified = IsSimplifiedChinese(false);
  std::string text = simplified ? Big5ToGbText(History[static_cast<size_t>(entry)]) : History[static_cast<size_t>(entry)];
  // Item links are no text: their bytes stay off the clipboard.
  std::string plain;
  for (size_t i = 0; i < text.size();) {
    const size_t unit = UnitAt(text, i);
    if (text[i] != '\0') plain.append(text, i, unit);
    i += unit;
  }
  if (platform::HostReady())
    platform::host().SetClipboardText(platform::ConvertEncoding(plain, simplified ? "CP936" : "CP950", "UTF-8"));
}

// --- Scrolling ----------------------------------------------------------------------

void Tqo_NoteForm::UpdateThumb() {
  if (!Thumb) return;
  const int32_t min = Thumb->MinPos, max = Thumb->MaxPos;
  int32_t top = min;
  if (VisibleLines < LineCount) {
    top = static_cast<int32_t>(min + static_cast<int64_t>(max - min) * TopLine / (LineCount - VisibleLines));
  } else {
    TopLine = 0;
  }
  Thumb->SetPosition(std::min(top, max));
}

void Tqo_NoteForm::ThumbMoved() {
  if (!Thumb) return;
  TopLine = LogTopLineForThumb(Thumb->Top, Thumb->MinPos, Thumb->MaxPos, LineCount, VisibleLines);
}

void Tqo_NoteForm::ScrollUp() {
  if (TopLine < 1) return;
  --TopLine;
  UpdateThumb();
}

void Tqo_NoteForm::ScrollDown() {
  if (TopLine >= LineCount - VisibleLines) return;
  ++TopLine;
  UpdateThumb();
}

void Tqo_NoteForm::ScrollToEnd() {
  TopLine = std::max(LineCount - VisibleLines, 0);
  UpdateThumb();
}

int32_t Tqo_NoteForm::LineTop(int32_t row) const {
  if (row < 0 || row >= VisibleLines) return -1;
  return row * (LineHeight + 1) + kFirstRowTop;
}

int32_t Tqo_NoteForm::LineAtMouse() const {
  if (!MenuHandler) return -1;
  return LogRowAt(static_cast<int64_t>(MenuHandler->MouseX) - (Left + TextLeft),
                  static_cast<int64_t>(MenuHandler->MouseY) - (Top + kFirstRowTop),
                  static_cast<int64_t>(CharWidth) * CharsPerLine, LineHeight, VisibleLines);
}
