// The chat log's stores: the notice queue and its marquee step, the chat
// lines with their links, wrapping and history, and the friends' online
// notices.
#include "session/TNoteLog.h"

#include <algorithm>

#include "core/GameTickMs.h"
#include "core/TextTicker.h"
#include "session/Tqo_GameSet.h"
#include "world/items/ItemTable.h"
#include "world/social/Tqo_PlayerManager.h"

TNoteLog* NoteLog = nullptr;
TNoteWindowHooks NoteWindowHooks;

namespace {

constexpr int32_t kContinuationBlanks = 4;
constexpr int32_t kPlainWrapNarrower = 4;  // the plain rule's width: CharsPerLine - 4
const char kContinuation[] = "    ";

// The length of the character (or item link) at `i` of a text: a zero
// byte starts a link of 6 (one the text cuts short goes to its end, whole);
// a byte of 0x80 or above with a byte other than 0 after it (no character
// ends in 0: a zero byte starts a link) is a double-byte character of 2;
// anything else 1.
size_t UnitAt(std::string_view text, size_t i) {
  const auto b = static_cast<uint8_t>(text[i]);
  if (b == 0) return std::min(TNoteLog::kLinkBytes, text.size() - i);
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

TNoteLog::TNoteLog() {
  History.reserve(kCapacity);
  LineTexts.reserve(kCapacity);
  spans_.reserve(16);
}

// --- Notices ----------------------------------------------------------------------

void Notice(const std::string& text, int colour) {
  if (NoteLog) NoteLog->AddSystemMessage(text, colour);
}

void TNoteLog::AddSystemMessage(const std::string& text, int colour) {
  int64_t total = 0;
  for (const TNoteNotice& n : Notices) total += static_cast<int64_t>(n.Text.size()) + n.Lead;
  if (Notices.empty()) {
    ScrollPos = 0;
    LastStepTime = static_cast<uint32_t>(GameTickMs());
  }
  Notices.push_back({text, static_cast<uint8_t>(TickerLead(total, ScrollPos, CharsPerLine)), colour});
}

void TNoteLog::StepNotices() {
  if (Notices.empty()) return;
  const TNoteNotice& first = Notices.front();
  if (StepTicker(first.Text, first.Lead, ScrollPos, LastStepTime, static_cast<uint32_t>(GameTickMs()), StepInterval)) {
    Notices.pop_front();
    ScrollPos = 0;
    StepInterval = StepIntervalFor(Notices.size());
  }
}

// --- Item links -------------------------------------------------------------------

bool TNoteLog::ReadItemLinkTable(std::string& text) {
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

bool TNoteLog::IsListedItemLink(std::string_view key) const {
  if (key.size() < 5) return false;
  for (size_t i = 0; i < ListedLinkCount && i < ListedLinks.size(); ++i)
    if (std::equal(ListedLinks[i].begin(), ListedLinks[i].end(), key.begin(),
                   [](uint8_t listed, char byte) { return listed == static_cast<uint8_t>(byte); }))
      return true;
  return false;
}

bool TNoteLog::LinkAccepted(std::string_view key, bool onlyListed) const {
  return !onlyListed || IsListedItemLink(key);
}

std::string TNoteLog::WithoutLinks(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size();) {
    const size_t unit = UnitAt(text, i);
    if (text[i] != '\0') plain.append(text, i, unit);
    i += unit;
  }
  return plain;
}

std::string TNoteLog::ParseMessageLinks(std::string_view text, bool onlyListed) {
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

std::string TNoteLog::ParseLineLinks(std::string_view text, bool onlyListed, int32_t line) {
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

size_t TNoteLog::WrapPlainText(std::string_view raw) const {
  const int32_t width = CharsPerLine - kPlainWrapNarrower;
  return CutAt(raw, static_cast<size_t>(std::max(width, 1)));
}

size_t TNoteLog::WrapDisplayText(std::string_view raw, size_t contentStart) const {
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

void TNoteLog::AddHistory(const std::string& display) {
  if (HistoryCount >= Capacity) {
    History.erase(History.begin());
    for (TNoteLine& line : Lines)
      if (line.HistoryIndex != 0) --line.HistoryIndex;
  } else {
    ++HistoryCount;
  }
  History.emplace_back(display.substr(0, WholeUnits(display, kHistoryBytes)));
}

void TNoteLog::AddLine(std::string_view text, uint8_t kind, bool onlyListed, int32_t sender) {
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

void TNoteLog::AddChatLine(const std::string& text, int kind, bool onlyListedLinks, int32_t sender) {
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
  NoteWindowHooks.ChatLinesAdded(before);
}

void TNoteLog::ClearChat() {
  // Only lines below LineCount were ever written: past it every line and
  // its links are still fresh.
  const auto used = static_cast<size_t>(std::clamp(LineCount, 0, kCapacity));
  std::fill_n(Lines.begin(), used, TNoteLine{});
  for (size_t i = 0; i < used; ++i) LineLinks[i].fill({});
  LineCount = 0;
  LineTexts.clear();
  History.clear();
  HistoryCount = 0;
  MessageLinks.fill({});
  LinkCount = 0;
}

// --- Friends ----------------------------------------------------------------------

void TNoteLog::NotifyFriendOnline(int32_t playerId, int32_t state) {
  if (playerId >= kFirstQuietId && playerId <= kLastReservedId) return;
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(playerId) : nullptr;
  if (!player || !GameSet) return;
  const auto& friends = GameSet->FriendNames;
  if (std::find(friends.begin(), friends.end(), player->Name()) == friends.end()) return;
  AddSystemMessage("好友：" + player->Name() + (state == 1 ? "  上线罗！" : "  下线罗！"), 0);
}
