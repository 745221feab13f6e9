#pragma once
// The chat and notice log's data and its posting: where every subsystem
// tells the player something. The log window (Tqo_NoteForm, a view) shows
// it and takes the player's input; the log keeps what is shown.
//
// Notice line: AddSystemMessage queues a notice (colour index 0-4; any
// other index draws as 0) that scrolls from right to left across the
// CharsPerLine (31) cells at the window's top, one byte a step (a
// double-byte character after two step intervals); a notice enters at the
// right end when the queue is empty or almost scrolled out (lead 31 - what
// is still pending), else 6 cells behind the one before. The step interval
// follows the queue: under 5 notices 100 ms, 5-9 50 ms, 10-14 20 ms, 15-20
// 10 ms, more 0. StepNotices is the marquee's step; the window calls it
// once per frame where it draws the line.
//
// Chat store: AddChatLine turns item links (a zero byte and five bytes:
// item number, value, byte) into "【name】" (at most five per message; with
// only-listed set, links not among ListedLinks are removed), wraps the
// message into display lines (31 display bytes for kinds 0-9 and 13, 27
// raw bytes for the others, never inside a character or a link name;
// continuation lines start with four blanks and have no sender; a link name
// too long for a line goes whole onto a line of its own) and keeps the
// last 200 lines (each with at most four link names, their places and
// keys) and the last 200 whole messages (cut to 90 bytes, for copying).
// Kind 9 (rumour) never keeps its sender. The window learns of new lines
// through NoteWindowHooks (its view follows the end while the end was in
// view).
//
// One instance lives in the game stage, made right before the log window
// and freed right after it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/Hook.h"

class TNoteLog;

// A queued notice, as the notice view hands it out.
struct TSystemMessage {
  std::string Text;
  int Colour = 0;  // the index it was posted with
};

// A kept message, as the history view hands it out: the whole display
// text (cut to 90 bytes), and the kind and sender of its first line.
struct TChatLine {
  std::string Text;
  int Kind = 0;
  int32_t Sender = -1;
};

// An index-walking iterator over a view whose operator[] makes the item.
template <typename View, typename Item>
class TViewIterator {
 public:
  using value_type = Item;
  using difference_type = std::ptrdiff_t;
  TViewIterator() = default;
  TViewIterator(const View* view, size_t index) : view_(view), index_(index) {}
  Item operator*() const { return (*view_)[index_]; }
  TViewIterator& operator++() {
    ++index_;
    return *this;
  }
  bool operator==(const TViewIterator& other) const { return index_ == other.index_; }

 private:
  const View* view_ = nullptr;
  size_t index_ = 0;
};

// Read-only views of the log's stores for other subsystems and their tests:
// the queued notices (oldest first; a notice leaves when it has scrolled
// out) and the kept messages (oldest first).
class TNoticeView {
 public:
  explicit TNoticeView(const TNoteLog& log) : log_(&log) {}
  size_t size() const;
  bool empty() const { return size() == 0; }
  TSystemMessage operator[](size_t i) const;
  TSystemMessage back() const { return (*this)[size() - 1]; }
  TViewIterator<TNoticeView, TSystemMessage> begin() const { return {this, 0}; }
  TViewIterator<TNoticeView, TSystemMessage> end() const { return {this, size()}; }

 private:
  const TNoteLog* log_;
};

class TChatHistoryView {
 public:
  explicit TChatHistoryView(const TNoteLog& log) : log_(&log) {}
  size_t size() const;
  bool empty() const { return size() == 0; }
  TChatLine operator[](size_t i) const;
  TChatLine back() const { return (*this)[size() - 1]; }
  TViewIterator<TChatHistoryView, TChatLine> begin() const { return {this, 0}; }
  TViewIterator<TChatHistoryView, TChatLine> end() const { return {this, size()}; }

 private:
  const TNoteLog* log_;
};

// A notice of the queue: its text, the blank cells before it and its
// colour index.
struct TNoteNotice {
  std::string Text;
  uint8_t Lead = 0;
  int32_t Colour = 0;
};

// A stored line: its kind, its sender (-1 none) and the kept message it
// belongs to.
struct TNoteLine {
  uint8_t Kind = 0;
  int32_t Sender = -1;
  int32_t HistoryIndex = 0;
};

// A link shown on a stored line: the bracketed name, the first four link
// bytes (item number, value) and the fifth, and the name's pixel offset in
// the line.
struct rItemFocus {
  std::string Name;
  uint32_t Key = 0;
  uint8_t Flags = 0;
  int32_t PixelOffset = 0;
};

// A link of the message being added: the bracketed name, the item number,
// the byte position of the name in the display text and of the link in the
// raw text.
struct TNote_ItemFocus {
  std::string Name;
  uint16_t ItemNumber = 0;
  int32_t DisplayPosition = 0;
  int32_t RawPosition = 0;
};

class TNoteLog {
 public:
  static constexpr int32_t kCapacity = 200;
  static constexpr int32_t kMessageLinks = 5;
  static constexpr int32_t kLineLinks = 4;
  static constexpr int32_t kMaxListedLinks = 255;  // what the table's count byte can give
  static constexpr size_t kLinkBytes = 6;          // the zero byte and five data bytes
  static constexpr size_t kHistoryBytes = 90;
  // Friends need an id above the reserved ones; ids 100-300 come and go
  // without an online notice.
  static constexpr int32_t kFirstQuietId = 100;
  static constexpr int32_t kLastReservedId = 300;

  TNoteLog();
  TNoteLog(const TNoteLog&) = delete;
  TNoteLog& operator=(const TNoteLog&) = delete;

  // --- Notices ------------------------------------------------------------------
  void AddSystemMessage(const std::string& text, int colour);
  // The marquee's step: moves the first notice on when its interval has
  // passed and lets it go once it has scrolled out.
  void StepNotices();

  // --- Chat store ---------------------------------------------------------------
  void AddChatLine(const std::string& text, int kind, bool onlyListedLinks, int32_t sender);
  // Empties the lines, the kept messages and the links of the last message.
  void ClearChat();
  // Takes the leading count byte and that many 5-byte link keys off the
  // chat text into ListedLinks. False, with the keys that were whole kept,
  // when the text is shorter than its table says.
  bool ReadItemLinkTable(std::string& text);
  bool IsListedItemLink(std::string_view key) const;
  // The text without the bytes of its item links.
  static std::string WithoutLinks(std::string_view text);

  // --- Friends ------------------------------------------------------------------
  // A friend came online (state 1) or left (any other): a notice, for a
  // known player on the options' friend list.
  void NotifyFriendOnline(int32_t playerId, int32_t state);

  // --- Fields -----------------------------------------------------------------
  // The notice line's marquee.
  uint8_t StepInterval = 100;
  uint32_t LastStepTime = 0;
  int32_t ScrollPos = 0;
  std::deque<TNoteNotice> Notices;
  // The line layout the store wraps to and measures link places in: the
  // cells of a line and a cell's pixels, set by the log window from its
  // width and font.
  int32_t CharsPerLine = 31;
  int32_t CharWidth = 8;
  // How the window shows the log, which scenes and mini-games set too:
  // display mode 1 over the map, 2 with background, 3 system lines only;
  // with the background on, the window draws it and steps the notice line
  // itself.
  uint8_t DisplayMode = 1;
  uint8_t BackgroundMode = 0;
  // The chat store.
  uint8_t ListedLinkCount = 0;
  uint8_t LinkCount = 0;
  int32_t LineCount = 0;
  int32_t Capacity = kCapacity;
  std::vector<std::string> LineTexts;
  std::array<std::array<uint8_t, 5>, kMaxListedLinks> ListedLinks{};
  std::array<TNote_ItemFocus, kMessageLinks> MessageLinks{};
  std::array<TNoteLine, kCapacity> Lines{};
  std::array<std::array<rItemFocus, kLineLinks>, kCapacity> LineLinks{};
  std::string CurrentDisplayText;
  std::vector<std::string> History;
  int32_t HistoryCount = 0;

  // The views other subsystems read.
  TNoticeView SystemMessages{*this};
  TChatHistoryView ChatLines{*this};

 private:
  // Where a link of the message being added lies: raw position, display
  // position and the length it shows as (its name; 0 when removed).
  struct TLinkSpan {
    size_t Raw;
    size_t Display;
    size_t Shown;
  };

  std::string ParseMessageLinks(std::string_view text, bool onlyListed);
  std::string ParseLineLinks(std::string_view text, bool onlyListed, int32_t line);
  // The raw bytes of the first display line, 0 when the whole text fits.
  size_t WrapPlainText(std::string_view raw) const;
  size_t WrapDisplayText(std::string_view raw, size_t contentStart) const;
  void AddLine(std::string_view text, uint8_t kind, bool onlyListed, int32_t sender);
  void AddHistory(const std::string& display);
  bool LinkAccepted(std::string_view key, bool onlyListed) const;

  std::vector<TLinkSpan> spans_;
};

// The log; made and freed with the log window in the game stage.
extern TNoteLog* NoteLog;

// Queues a notice line (colour index 0-4) when the log exists: a step that
// runs outside the game stage has no log to tell.
void Notice(const std::string& text, int colour = 0);

// What the log tells its window; the log window sets them when it is made
// and clears them when it goes.
struct TNoteWindowHooks {
  // A message went into the chat store; `linesBefore` is the line count
  // before it (the view follows the end while the end was in view).
  THook<void(int32_t linesBefore)> ChatLinesAdded{"NoteWindowHooks.ChatLinesAdded"};
};
extern TNoteWindowHooks NoteWindowHooks;
