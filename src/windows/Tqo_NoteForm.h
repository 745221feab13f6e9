#pragma once
// The chat and notice log: the in-game message window on the left edge of
// the screen, 280 x 368 at (0, 64), where every subsystem tells the player
// something.
//
// Notice line: AddSystemMessage queues a notice (colour index 0-4; any
// other index draws as 0) that scrolls from right to left across the 31
// character cells at the window's top, one byte a step (a double-byte
// character after two step intervals); a notice enters at the right end
// when the queue is empty or almost scrolled out (lead 31 - what is still
// pending), else 6 cells behind the one before. The step interval follows
// the queue: under 5 notices 100 ms, 5-9 50 ms, 10-14 20 ms, 15-20 10 ms,
// more 0. Each frame after the windows are painted (the window manager's
// notes painting) the notices step and are drawn, while the options'
// notice-line switch is on; in display mode 2 the window does it in Draw,
// only while shown.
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
// Kind 9 (rumour) never keeps its sender. The view follows the end while
// the end was in view.
//
// Drawing (display modes 1 over the map, 2 with the background, 3 system
// lines only), the craft-skill status line, the link tooltip, the minute
// reminders, resizing and the mouse are in NoteForm_Draw.cpp; the contact
// lists and the sender pop-up's actions in NoteForm_Contacts.cpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_ScrollButton;
class TDru_NotePop;
class TNoteHotKeys;
class Tqo_NoteForm;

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
  explicit TNoticeView(const Tqo_NoteForm& log) : log_(&log) {}
  size_t size() const;
  bool empty() const { return size() == 0; }
  TSystemMessage operator[](size_t i) const;
  TSystemMessage back() const { return (*this)[size() - 1]; }
  TViewIterator<TNoticeView, TSystemMessage> begin() const { return {this, 0}; }
  TViewIterator<TNoticeView, TSystemMessage> end() const { return {this, size()}; }

 private:
  const Tqo_NoteForm* log_;
};

class TChatHistoryView {
 public:
  explicit TChatHistoryView(const Tqo_NoteForm& log) : log_(&log) {}
  size_t size() const;
  bool empty() const { return size() == 0; }
  TChatLine operator[](size_t i) const;
  TChatLine back() const { return (*this)[size() - 1]; }
  TViewIterator<TChatHistoryView, TChatLine> begin() const { return {this, 0}; }
  TViewIterator<TChatHistoryView, TChatLine> end() const { return {this, size()}; }

 private:
  const Tqo_NoteForm* log_;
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

// One texts of the craft-skill status line: the level ("%3s") and the
// experience or percentage.
struct TCraftStatus {
  std::string Level;
  std::string Value;
};

class Tqo_NoteForm : public Tqo_Form {
 public:
  static constexpr int32_t kCapacity = 200;
  static constexpr int32_t kMessageLinks = 5;
  static constexpr int32_t kLineLinks = 4;
  static constexpr int32_t kMaxListedLinks = 255;  // what the table's count byte can give
  static constexpr size_t kLinkBytes = 6;          // the zero byte and five data bytes
  static constexpr size_t kHistoryBytes = 90;
  static constexpr int32_t kFullHeight = 368;
  static constexpr int32_t kLeastHeight = 100;  // the lowest a resize leaves
  static constexpr uint32_t kReminderMs = 60000;
  static constexpr uint32_t kRaisedSlotMs = 10000;

  Tqo_NoteForm();
  ~Tqo_NoteForm() override;

  // --- Notices ------------------------------------------------------------------
  void AddSystemMessage(const std::string& text, int colour);
  // The marquee's step and, when `ctx` is given and the notice-line switch
  // is on, its drawing (once per frame).
  void ScrollNotices(const TPaintContext* ctx);
  // The notice line's frame work after the windows are painted: scrolls
  // and draws unless the window does it itself (BackgroundMode).
  void Tick(const TPaintContext& ctx);
  // The first `n` bytes of the text, cut before a double-byte character
  // that would not fit; never longer than `n`.
  static std::string_view CopyChars(std::string_view text, int32_t n);

  // --- Chat store ---------------------------------------------------------------
  void AddChatLine(const std::string& text, int kind, bool onlyListedLinks, int32_t sender);
  void ClearChat();
  // ClearChat and the notice "荧幕对话清除" (the clear button, Delete).
  void ClearChatAndTell();
  // Takes the leading count byte and that many 5-byte link keys off the
  // chat text into ListedLinks. False, with the keys that were whole kept,
  // when the text is shorter than its table says.
  bool ReadItemLinkTable(std::string& text);
  bool IsListedItemLink(std::string_view key) const;
  // Puts the whole message of the line last right-clicked on the system
  // clipboard (as UTF-8).
  void CopyLineText();
  void SetFontSize(uint8_t size);

  // --- Scrolling and hit tests --------------------------------------------------
  void ScrollToEnd();
  void ScrollUp();
  void ScrollDown();
  void UpdateThumb();
  void ThumbMoved();
  // The y of a row inside the window, -1 outside the rows shown.
  int32_t LineTop(int32_t row) const;
  // The row under the mouse, -1 outside the text.
  int32_t LineAtMouse() const;

  // --- Window (NoteForm_Draw.cpp) ---------------------------------------------
  void CycleDisplayMode();
  int32_t GetCursorKind() override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void DblClick() override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseDrag(uint8_t shift, int32_t x, int32_t y) override;
  void LoadFromStream(TNetCommon_Read& stream) override;
  void SaveToStream(TNetCommon_Write& stream) override;
  TPoint GetClientOrigin() const override;
  // A new height, held to what a resize can give; the rows shown, the down
  // button and the thumb's travel follow.
  void SetLogHeight(int32_t height);
  // The texts the craft-skill status line draws now, in order (each of the
  // three sources that has something).
  std::vector<TCraftStatus> CraftStatusTexts();
  // The stored lines the chat rows show now, top row first: -1 for a row
  // left empty (display mode 3 hides chat kinds).
  std::vector<int32_t> RowLines() const;

  // --- Contacts and the sender pop-up (NoteForm_Contacts.cpp) ------------------
  // The pop-up's entries for SelectedSender: the ignore list and the
  // friend list (players not in the players directory are passed over).
  void AddIgnoredPlayer();
  void AddFriend();
  // The list layer under them: adds the entry (a duplicate posts
  // "已经设定过" and changes nothing) and writes the contact file anew.
  // False when the entry was refused or the file could not be written.
  bool AddIgnoredPlayer(int32_t id, const std::string& name);
  bool AddFriend(const std::string& tag, const std::string& name, int32_t id);
  // A friend came online (state 1) or left (any other).
  void NotifyFriendOnline(int32_t playerId, int32_t state);
  // The pop-up's sparring entry.
  void InviteSelectedToSpar();

  // --- Fields -----------------------------------------------------------------
  uint8_t ResizeEdge = 2;  // 1 top, 2 bottom
  uint8_t StepInterval = 100;
  uint8_t ListedLinkCount = 0;
  uint8_t LinkCount = 0;
  uint32_t LastStepTime = 0;
  int32_t ScrollTrackPicture = -1;
  int32_t ScrollPos = 0;
  int32_t TopLine = 0;
  int32_t LineCount = 0;
  int32_t Capacity = kCapacity;
  int32_t CharsPerLine = 31;
  int32_t VisibleLines = 20;
  int32_t CharWidth = 8;
  int32_t LineHeight = 15;
  int32_t TextLeft = 20;
  int32_t NoticeTop = 10;
  int32_t ResizeOffset = 10;
  uint8_t BackgroundMode = 0;
  uint8_t ChatLinesShown = 1;
  uint8_t Resizing = 0;
  std::deque<TNoteNotice> Notices;
  std::vector<std::string> LineTexts;
  std::unique_ptr<TDru_NotePop> Popup;
  Tqo_Button* ClearButton = nullptr;
  std::array<std::array<uint8_t, 5>, kMaxListedLinks> ListedLinks{};
  std::array<TNote_ItemFocus, kMessageLinks> MessageLinks{};
  std::array<TNoteLine, kCapacity> Lines{};
  std::array<std::array<rItemFocus, kLineLinks>, kCapacity> LineLinks{};
  Tqo_Button* ModeButton = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;
  uint8_t HoveredLinkIndex = 0;
  uint8_t HoveredLine = 0;
  int32_t HoveredLinkX = 0;
  int32_t HoveredLinkY = 0;
  uint8_t LinkHovered = 0;
  uint8_t TooltipArmed = 0;
  uint8_t HoverWatch = 0;
  std::string CurrentDisplayText;
  std::vector<std::string> History;
  int32_t HistoryCount = 0;
  uint8_t PopupOpen = 0;
  uint8_t DisplayMode = 1;  // 1 over the map, 2 with background, 3 system lines only
  int32_t SelectedSender = -1;
  int32_t SelectedLine = -1;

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
  void DrawNotices(const TPaintContext& ctx);
  void DrawChatLines(const TPaintContext& ctx);
  void DrawLinkNames(const TPaintContext& ctx, int32_t line, int32_t x, int32_t y, bool opaque, bool hovered);
  void DrawCraftStatus(const TPaintContext& ctx);
  void DrawTooltip(const TPaintContext& ctx);
  void RemindOfStates();
  void ReadIgnoreList(std::vector<int32_t>& ids, std::vector<std::string>& names, bool& complete,
                      const std::string& stp, const std::string& txt);

  std::vector<TLinkSpan> spans_;
  std::unique_ptr<TNoteHotKeys> hotKeys_;
};

extern Tqo_NoteForm* NoteForm;
