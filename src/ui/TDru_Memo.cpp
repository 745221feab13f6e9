#include "ui/TDru_Memo.h"

#include <algorithm>

#include "platform/Input.h"
#include "ui/DoubleByteText.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

TDru_Memo::TDru_Memo(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {
  Transparent = true;
  Relayout();
}

void TDru_Memo::SetText(const std::string& text) {
  text_.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      text_ += kBreak;
    } else {
      text_ += text[i];
    }
  }
  caret_ = text_.size();
  Relayout();
}

std::string TDru_Memo::GetText() const {
  std::string out;
  for (char c : text_) {
    if (c == kBreak) out += "\r\n";
    else out += c;
  }
  return out;
}

void TDru_Memo::SetBytesPerLine(int32_t bytes) {
  BytesPerLine = std::max(2, bytes);  // room for a double-byte character
  Relayout();
}

void TDru_Memo::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Tqo_GrBasic::SetBounds(left, top, width, height);
  Relayout();
}

void TDru_Memo::Relayout() {
  Lines.clear();
  lineStarts_.clear();
  const size_t perLine = static_cast<size_t>(std::max(2, BytesPerLine));
  size_t start = 0, i = 0;
  auto endLine = [&](size_t end) {
    lineStarts_.push_back(start);
    Lines.push_back(text_.substr(start, end - start));
  };
  while (i < text_.size()) {
    if (text_[i] == kBreak) {
      endLine(i);
      start = ++i;
      continue;
    }
    const size_t n = TextCharLength(text_, i);
    if (i > start && i + n - start > perLine) {
      endLine(i);
      start = i;
    }
    i += n;
  }
  endLine(text_.size());
  caret_ = CharStartAt(text_, std::min(caret_, text_.size()));
  // The caret's line: the last line starting at or before it (a caret at a
  // wrap belongs to the line it starts).
  auto line = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), caret_) - 1;
  CaretLine = static_cast<int32_t>(line - lineStarts_.begin());
  CaretColumn = static_cast<int32_t>(caret_ - *line);
  const int32_t shown = std::max(1, Height / std::max(1, LineHeight));
  if (CaretLine < FirstLine) FirstLine = CaretLine;
  if (CaretLine >= FirstLine + shown) FirstLine = CaretLine - shown + 1;
  FirstLine = std::clamp(FirstLine, 0, std::max(0, static_cast<int32_t>(Lines.size()) - shown));
}

size_t TDru_Memo::PosAt(int32_t line, int32_t column) const {
  line = std::clamp(line, 0, static_cast<int32_t>(lineStarts_.size()) - 1);
  const std::string& text = Lines[static_cast<size_t>(line)];
  const size_t col = FitBytes(text, static_cast<size_t>(std::max(0, column)));
  return lineStarts_[static_cast<size_t>(line)] + col;
}

void TDru_Memo::MoveTo(size_t pos) {
  caret_ = std::min(pos, text_.size());
  Relayout();
}

bool TDru_Memo::InsertText(std::string_view text) {
  if (MaxLength > 0 && text_.size() + text.size() > static_cast<size_t>(MaxLength)) return false;
  text_.insert(caret_, text);
  caret_ += text.size();
  Relayout();
  return true;
}

void TDru_Memo::KeyDown(uint16_t& key, uint8_t) {
  if (!Editable) return;
  switch (key) {
    case platform::VK_RETURN: InsertText(std::string(1, kBreak)); break;
    case platform::VK_BACK:
      if (caret_ == 0) return;
      {
        const size_t from = PrevCharStart(text_, caret_);
        text_.erase(from, caret_ - from);
        MoveTo(from);
      }
      break;
    case platform::VK_DELETE:
      if (caret_ < text_.size()) {
        text_.erase(caret_, TextCharLength(text_, caret_));
        Relayout();
      }
      break;
    case platform::VK_LEFT: MoveTo(caret_ == 0 ? 0 : PrevCharStart(text_, caret_)); break;
    case platform::VK_RIGHT: MoveTo(caret_ + TextCharLength(text_, caret_)); break;
    case platform::VK_UP:
      if (CaretLine > 0) MoveTo(PosAt(CaretLine - 1, CaretColumn));
      break;
    case platform::VK_DOWN:
      if (CaretLine + 1 < static_cast<int32_t>(Lines.size())) MoveTo(PosAt(CaretLine + 1, CaretColumn));
      break;
    case platform::VK_HOME: MoveTo(lineStarts_[static_cast<size_t>(CaretLine)]); break;
    case platform::VK_END: MoveTo(PosAt(CaretLine, BytesPerLine)); break;
    default: break;
  }
}

void TDru_Memo::KeyPress(const std::string& character) {
  if (!Editable) return;
  const std::string accepted = AcceptTypedCharacter(character);
  if (!accepted.empty()) InsertText(accepted);
}

void TDru_Memo::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft) return;
  if (MenuHandler) MenuHandler->SetFocus(this);
  const TPoint at = ScreenPos();
  const int32_t line = FirstLine + (y - at.Y) / std::max(1, LineHeight);
  const int32_t advance = FontAdvance(FontSize);
  MoveTo(PosAt(line, (x - at.X + advance / 2) / advance));
}

void TDru_Memo::Draw(const TPaintContext& ctx) {
  const TPoint at = ScreenPos();
  const int32_t shown = std::max(1, Height / std::max(1, LineHeight));
  for (int32_t i = 0; i < shown && FirstLine + i < static_cast<int32_t>(Lines.size()); ++i)
    DrawWidgetText(ctx.Target, FontSize, at.X, at.Y + i * LineHeight, Lines[static_cast<size_t>(FirstLine + i)],
                   TextColor, BackColor, Transparent, Width, LineHeight);
  if (!Focused || !Editable || CaretLine < FirstLine || CaretLine >= FirstLine + shown) return;
  FillSurfaceRect(ctx.Target, at.X + CaretColumn * FontAdvance(FontSize), at.Y + (CaretLine - FirstLine) * LineHeight,
                  1, FontCellSize(FontSize).Height, TextColor);
}
