#pragma once
// The second, small message log at the bottom right of the screen: server
// notices in fixed colours (kill reports, festival results, system lines),
// apart from the chat log. It stands at (548, 492), 252 x 108; its top edge
// can be dragged up to y 402 (its bottom stays on the screen's bottom line),
// and the bar's two log buttons follow it.
//
// Lines: AddLine wraps a text into lines of Columns bytes (kinds 10 and
// above: Columns - 4), never inside a double-byte character; continuation
// lines start with four blanks and have no sender. The store keeps the last
// 100 lines; the view follows the end while the end was in view. A kind
// outside 0-16 and 21-28 draws with kind 0's colours.
//
// Notice line: AddNotice queues a text (colour index 0-2; 3, 4 and any
// other draw black) that scrolls from right to left across the cells at the
// window's top while the window is drawn, one byte a step (a double-byte
// character after two step delays); a notice enters at the right end when
// the queue has almost scrolled out, else at least 6 cells behind the text
// still scrolling. The step delay follows the queue: under 5 notices 100 ms,
// 5-9 50 ms, 10-14 20 ms, 15-20 10 ms, more 0.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_ScrollButton;

// A queued notice: its text, the blank cells before it and its colour index.
struct TNote2Notice {
  std::string Text;
  uint8_t Lead = 0;
  uint8_t Colour = 0;
};

// A stored line's kind and sender (-1 none).
struct TNote2Line {
  uint8_t Kind = 0;
  int32_t Sender = -1;
};

class Tqo_NoteForm2 : public Tqo_Form {
 public:
  static constexpr int32_t kCapacity = 100;
  static constexpr int32_t kHomeTop = 492;
  static constexpr int32_t kHomeHeight = 108;
  static constexpr int32_t kHighestTop = 402;
  static constexpr int32_t kScreenBottom = 600;

  Tqo_NoteForm2();

  // --- Lines ------------------------------------------------------------------
  void AddLine(std::string_view text, uint8_t kind, int32_t sender = -1);
  void ClearLines();
  // ClearLines and the notice "荧幕对话清除" (the clear button).
  void ClearClick();
  // The bytes of the first line of a text too long for `width` bytes; 0
  // when the whole text fits. A double-byte character is never split; a
  // width of 0 or less takes one whole character, so wrapping always ends.
  static int32_t BreakLength(std::string_view text, int32_t width);
  int32_t BreakAt(std::string_view text) const { return BreakLength(text, Columns); }
  int32_t BreakAtIndented(std::string_view text) const { return BreakLength(text, Columns - 4); }

  // --- Notice line ------------------------------------------------------------
  void AddNotice(std::string_view text, uint8_t colour);
  // The step (and, with a target, the drawing) of the notice line.
  void ScrollNotices(const TPaintContext* ctx);

  // --- Scrolling --------------------------------------------------------------
  void LineUp();
  void LineDown();
  void ScrollToEnd();
  void ThumbMoved();
  void PlaceThumb();
  void SetFontKind(uint8_t kind);
  // The y of a row inside the window, -1 outside the rows shown.
  int32_t RowTop(int32_t row) const;
  // The row under the mouse, -1 outside the text.
  int32_t RowAtMouse() const;
  // The height set and the rows, the down button and the thumb's travel
  // following it (the stored height of the window file).
  void SetLogHeight(int32_t height);

  // --- Window -----------------------------------------------------------------
  int32_t GetCursorKind() override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseDrag(uint8_t shift, int32_t x, int32_t y) override;
  void LoadFromStream(TNetCommon_Read& stream) override;
  void SaveToStream(TNetCommon_Write& stream) override;
  TPoint GetClientOrigin() const override;

  // --- Fields -----------------------------------------------------------------
  int32_t TrackPicture = -1;
  uint32_t LastStepTime = 0;
  std::deque<TNote2Notice> Notices;
  int32_t NoticePos = 0;
  std::array<TNote2Line, kCapacity> Lines{};
  int32_t TopLine = 0;
  int32_t LineCount = 0;
  int32_t Capacity = kCapacity;
  int32_t Columns = 27;
  int32_t Rows = 4;
  uint8_t FontKind = 0;
  int32_t CellWidth = 8;
  int32_t LineHeight = 15;
  std::vector<std::string> LineTexts;
  int32_t TextMargin = 20;
  int32_t NoticeTop = 10;
  uint8_t Dragging = 0;
  Tqo_Button* ClearButton = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;
  uint8_t StepDelay = 100;

 private:
  void StoreLine(std::string text, uint8_t kind, int32_t sender);
  void DrawLines(const TPaintContext& ctx);
  void DrawNotices(const TPaintContext& ctx);
};

extern Tqo_NoteForm2* NoteForm2;
