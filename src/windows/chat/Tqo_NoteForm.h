#pragma once
// The chat and notice log as a window: the in-game message window on the
// left edge of the screen, 280 x 368 at (0, 64). What it shows (the queued
// notices, the stored lines with their links, the kept messages) and the
// posting routines are the log's (session/TNoteLog.h, global NoteLog); the
// window draws them and takes the player's input.
//
// Each frame after the windows are painted (the window manager's notes
// painting) the notice line steps and is drawn, while the options'
// notice-line switch is on; with the log's background on (display mode 2)
// the window does it in Draw, only while shown. The view follows the end
// of the stored lines while the end was in view (the log tells the window
// of new lines through NoteWindowHooks).
//
// Drawing (display modes 1 over the map, 2 with the background, 3 system
// lines only), the craft-skill status line, the link tooltip, the minute
// reminders, resizing and the mouse are in NoteForm_Draw.cpp; the contact
// lists and the sender pop-up's actions in NoteForm_Contacts.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_ScrollButton;
class TDru_NotePop;
class TNoteHotKeys;
class Tqo_ItemInfoForm;

// One texts of the craft-skill status line: the level ("%3s") and the
// experience or percentage.
struct TCraftStatus {
  std::string Level;
  std::string Value;
};

class Tqo_NoteForm : public Tqo_Form {
 public:
  static constexpr int32_t kFullHeight = 368;
  static constexpr int32_t kLeastHeight = 100;  // the lowest a resize leaves
  static constexpr uint32_t kReminderMs = 60000;
  static constexpr uint32_t kRaisedSlotMs = 10000;

  Tqo_NoteForm();
  ~Tqo_NoteForm() override;

  // --- Notices ------------------------------------------------------------------
  // The log's marquee step and, when `ctx` is given and the notice-line
  // switch is on, its drawing (once per frame).
  void ScrollNotices(const TPaintContext* ctx);
  // The notice line's frame work after the windows are painted: scrolls
  // and draws unless the window does it itself (the log's BackgroundMode).
  void Tick(const TPaintContext& ctx);
  // The first `n` bytes of the text, cut before a double-byte character
  // that would not fit; never longer than `n`.
  static std::string_view CopyChars(std::string_view text, int32_t n);

  // --- Chat lines ---------------------------------------------------------------
  // Empties the log's chat store and brings the view to its top.
  void ClearChat();
  // ClearChat and the notice "荧幕对话清除" (the clear button, Delete).
  void ClearChatAndTell();
  // Puts the whole message of the line last right-clicked on the system
  // clipboard (as UTF-8).
  void CopyLineText();
  // The font's line height, and the cell width the log measures in.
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
  // The pop-up's sparring entry.
  void InviteSelectedToSpar();

  // --- Item links (NoteForm_Draw.cpp) -----------------------------------------
  // Opens the item card of a 5-byte link (item number and value word, 16-bit
  // little-endian, then the condition byte) at (x, y) with the price; the
  // link hover passes price -1 and the mouse's y. A shorter link opens
  // nothing.
  static void ShowItemLinkInfo(Tqo_ItemInfoForm* tooltip, std::string_view link, int32_t x, int32_t y, int32_t price);

  // --- Fields -----------------------------------------------------------------
  uint8_t ResizeEdge = 2;  // 1 top, 2 bottom
  int32_t ScrollTrackPicture = -1;
  int32_t TopLine = 0;
  int32_t VisibleLines = 20;
  int32_t LineHeight = 15;
  int32_t TextLeft = 20;
  int32_t NoticeTop = 10;
  int32_t ResizeOffset = 10;
  uint8_t ChatLinesShown = 1;
  uint8_t Resizing = 0;
  std::unique_ptr<TDru_NotePop> Popup;
  Tqo_Button* ClearButton = nullptr;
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
  uint8_t PopupOpen = 0;
  int32_t SelectedSender = -1;
  int32_t SelectedLine = -1;

 private:
  // The view's step after the log took a message (the log's window hook).
  void FollowNewLines(int32_t linesBefore);
  // The log's stored lines (0 without the log).
  int32_t LogLineCount() const;
  void DrawNotices(const TPaintContext& ctx);
  void DrawChatLines(const TPaintContext& ctx);
  void DrawLinkNames(const TPaintContext& ctx, int32_t line, int32_t x, int32_t y, bool opaque, bool hovered);
  void DrawCraftStatus(const TPaintContext& ctx);
  void DrawTooltip(const TPaintContext& ctx);
  void RemindOfStates();

  std::unique_ptr<TNoteHotKeys> hotKeys_;
};

extern Tqo_NoteForm* NoteForm;
