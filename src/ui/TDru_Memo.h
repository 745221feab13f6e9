#pragma once
// A multi-line text field. The text is GBK bytes with hard line breaks
// (Enter, or CR, LF or CR LF in SetText); it is laid out in Lines of at most
// BytesPerLine bytes each, never splitting a double-byte character, a hard
// break always starting a new line. MaxLength (bytes, 0 or less: none)
// limits what is typed, each hard break counting one byte; a character
// that would pass it is refused. The caret is kept as its line and column
// (bytes) as well as its place in the text; the lines shown scroll to keep
// it visible.
//
// Keys while focused and Editable: typed characters (see
// AcceptTypedCharacter), Enter (a new line), Backspace, Delete, Left,
// Right, Up, Down, Home, End. A left press focuses it and puts the caret at
// the pressed place.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Tqo_GrBasic.h"

class TDru_Memo : public Tqo_GrBasic {
 public:
  explicit TDru_Memo(Tqo_GrBasic* parent = nullptr);

  // Replaces the text; the caret goes to its end.
  void SetText(const std::string& text);
  // The text with CR LF between lines that a hard break ends.
  std::string GetText() const;
  void Clear() { SetText(""); }
  void SetMaxLength(int32_t bytes) { MaxLength = bytes; }
  void SetBytesPerLine(int32_t bytes);
  // Lays the text out again and keeps the caret in view.
  void Relayout();
  // Inserts at the caret; false, nothing changed, past the limit.
  bool InsertText(std::string_view text);
  size_t CaretPos() const { return caret_; }

  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void KeyDown(uint16_t& key, uint8_t shift) override;
  void KeyPress(const std::string& character) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  bool TakesText() const override { return true; }

  std::vector<std::string> Lines;
  int32_t MaxLength = 0;
  int32_t BytesPerLine = 30;
  int32_t CaretLine = 0;
  int32_t CaretColumn = 0;
  int32_t FirstLine = 0;
  bool Editable = true;
  int32_t LineHeight = 16;

 private:
  static constexpr char kBreak = '\r';
  // The caret at column `column` of line `line` (on a character boundary).
  size_t PosAt(int32_t line, int32_t column) const;
  void MoveTo(size_t pos);
  std::string text_;
  size_t caret_ = 0;
  std::vector<size_t> lineStarts_;
};
