#pragma once
// A multi-line text box. Its text is a list of lines; each line ends with
// one terminator that is not part of its text: a carriage return for the
// last line and for a line ended with Enter (or a CR given to SetText), a
// blank for a piece cut because the line was full. A line holds at most
// LineBytes bytes of text, counted as characters are added: a double-byte
// character that starts within the limit still joins the line, so a full
// line may hold LineBytes + 1 bytes. LineBytes follows the width: one byte
// less than the width holds of the small font's 8-pixel cells (24 for the
// mail windows' 201 pixels, 66 for the flower window's 540), 24 while the
// box has no width. The whole text holds at most
// Capacity bytes (225; 0 or less: no limit), each Enter counting one; a
// character that would pass it is refused.
//
// VisibleLines lines are shown from FirstLine, each Height / VisibleLines
// pixels high; the owner may scroll by setting FirstLine (ScrollTo), which
// leaves the caret on its text line, so its screen row (CaretRow) moves the
// other way. Editing keeps the caret's line in view.
//
// Keys while focused and not ReadOnly: typed characters (AcceptTypedCharacter),
// Enter, Backspace, Delete, Left, Right, Up, Down, Home, End. A left press
// focuses it and puts the caret at the pressed place.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Tqo_GrBasic.h"

class TZil_Memo : public Tqo_GrBasic {
 public:
  static constexpr int32_t kCapacity = 225;
  static constexpr int32_t kLineBytes = 24;
  static constexpr int32_t kPixelsPerByte = 8;
  static constexpr char kHardBreak = '\r';
  static constexpr char kCutBreak = ' ';

  explicit TZil_Memo(Tqo_GrBasic* parent = nullptr);

  // Empties the text; caret and view back to the start.
  void Clear();
  // Replaces the text (a CR, LF or CR LF is a hard break), cut into lines
  // as above; the caret and the view go to the start. Text past the
  // capacity is dropped at a character boundary; a lead byte without its
  // second byte is dropped, so no line ends in half a character.
  void SetText(const std::string& text);
  // The caret after the last character, its line in view.
  void CaretToEnd();
  // The text with a CR for every hard break.
  const std::string& Text() const { return text_; }
  // The lines' texts joined without their terminators (what a mail sends).
  std::string JoinedLines() const;
  int32_t LineCount() const { return static_cast<int32_t>(Lines.size()); }
  // The caret's text line and its row on screen (negative or past the
  // visible rows while scrolled away from it).
  int32_t CaretLine() const { return caretLine_; }
  int32_t CaretRow() const { return caretLine_ - FirstLine; }
  int32_t CaretColumn() const { return caretColumn_; }
  size_t CaretPos() const { return caret_; }
  // Shows the lines from `line` on (clamped to 0 .. LineCount - 1).
  void ScrollTo(int32_t line);
  void SetVisibleLines(int32_t lines);
  // Inserts at the caret; false, nothing changed, past the capacity.
  bool InsertText(std::string_view text);

  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void KeyDown(uint16_t& key, uint8_t shift) override;
  void KeyPress(const std::string& character) override;
  // Sets LineBytes from the new width and cuts the lines again.
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  bool TakesText() const override { return !ReadOnly; }

  std::vector<std::string> Lines;    // the lines' texts
  std::vector<char> Terminators;     // kHardBreak or kCutBreak, one a line
  int32_t FirstLine = 0;
  int32_t VisibleLines = 1;
  int32_t LineBytes = kLineBytes;
  int32_t Capacity = kCapacity;
  bool ReadOnly = false;

 protected:
  // Cuts the text into lines again and finds the caret's line.
  void Relayout();
  int32_t LineHeight() const;

 private:
  // The place of column `column` (bytes) of line `line`, on a character
  // boundary.
  size_t PosAt(int32_t line, int32_t column) const;
  // The caret to `pos`, its line brought into view.
  void MoveCaret(size_t pos);
  void KeepCaretInView();
  std::string text_;
  size_t caret_ = 0;
  int32_t caretLine_ = 0;
  int32_t caretColumn_ = 0;
  std::vector<size_t> starts_;  // where each line starts in text_
};
