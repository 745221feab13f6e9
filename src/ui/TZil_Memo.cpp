#include "ui/TZil_Memo.h"

#include <algorithm>

#include "core/TextUtils.h"
#include "platform/Input.h"
#include "ui/DoubleByteText.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

namespace {

// A double-byte lead byte at `pos` whose second byte is missing or cannot
// be one (below 0x40: a control byte, a digit or punctuation).
bool TZilMemoHalfCharacter(const std::string& text, size_t pos) {
  if (!IsLeadByte(static_cast<unsigned char>(text[pos]))) return false;
  return pos + 1 >= text.size() || static_cast<unsigned char>(text[pos + 1]) < 0x40;
}

}  // namespace

TZil_Memo::TZil_Memo(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) {
  Transparent = true;
  Relayout();
}

void TZil_Memo::Clear() { SetText(std::string()); }

void TZil_Memo::SetText(const std::string& text) {
  text_.clear();
  for (size_t i = 0; i < text.size();) {
    std::string piece;
    if (text[i] == '\r' || text[i] == '\n') {
      piece = std::string(1, kHardBreak);
      i += text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
    } else if (TZilMemoHalfCharacter(text, i)) {
      // A lead byte without its second byte (cut off by the end, or a
      // control byte after it) would leave a line ending in half a
      // character: it is dropped.
      ++i;
      continue;
    } else {
      const size_t n = std::max<size_t>(1, TextCharLength(text, i));
      piece = text.substr(i, n);
      i += n;
    }
    if (Capacity > 0 && text_.size() + piece.size() > static_cast<size_t>(Capacity)) break;
    text_ += piece;
  }
  caret_ = 0;
  FirstLine = 0;
  Relayout();
}

std::string TZil_Memo::JoinedLines() const {
  std::string joined;
  for (const std::string& line : Lines) joined += line;
  return joined;
}

void TZil_Memo::CaretToEnd() { MoveCaret(text_.size()); }

void TZil_Memo::SetVisibleLines(int32_t lines) {
  VisibleLines = std::max(1, lines);
  KeepCaretInView();
}

void TZil_Memo::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Tqo_GrBasic::SetBounds(left, top, width, height);
  LineBytes = Width > 0 ? std::max(2, Width / kPixelsPerByte - 1) : kLineBytes;
  Relayout();
}

void TZil_Memo::ScrollTo(int32_t line) { FirstLine = std::clamp(line, 0, std::max(0, LineCount() - 1)); }

void TZil_Memo::Relayout() {
  Lines.clear();
  Terminators.clear();
  starts_.clear();
  const size_t limit = static_cast<size_t>(std::max(2, LineBytes));
  size_t start = 0;
  size_t i = 0;
  for (;;) {
    while (i < text_.size() && text_[i] != kHardBreak && i - start < limit) i += std::max<size_t>(1, TextCharLength(text_, i));
    starts_.push_back(start);
    Lines.push_back(text_.substr(start, i - start));
    if (i >= text_.size()) {
      Terminators.push_back(kHardBreak);
      break;
    }
    if (text_[i] == kHardBreak) {
      Terminators.push_back(kHardBreak);
      ++i;
    } else {
      Terminators.push_back(kCutBreak);
    }
    start = i;
  }
  caret_ = CharStartAt(text_, std::min(caret_, text_.size()));
  // The caret's line: the last one starting at or before it (a caret at a
  // cut belongs to the line the cut starts).
  const auto line = std::upper_bound(starts_.begin(), starts_.end(), caret_) - 1;
  caretLine_ = static_cast<int32_t>(line - starts_.begin());
  caretColumn_ = static_cast<int32_t>(caret_ - *line);
  FirstLine = std::clamp(FirstLine, 0, std::max(0, LineCount() - 1));
}

void TZil_Memo::KeepCaretInView() {
  if (caretLine_ < FirstLine) FirstLine = caretLine_;
  if (caretLine_ >= FirstLine + VisibleLines) FirstLine = caretLine_ - VisibleLines + 1;
  FirstLine = std::clamp(FirstLine, 0, std::max(0, LineCount() - 1));
}

void TZil_Memo::MoveCaret(size_t pos) {
  caret_ = std::min(pos, text_.size());
  Relayout();
  KeepCaretInView();
}

size_t TZil_Memo::PosAt(int32_t line, int32_t column) const {
  line = std::clamp(line, 0, LineCount() - 1);
  const auto index = static_cast<size_t>(line);
  return starts_[index] + FitBytes(Lines[index], static_cast<size_t>(std::max(0, column)));
}

bool TZil_Memo::InsertText(std::string_view text) {
  if (Capacity > 0 && text_.size() + text.size() > static_cast<size_t>(Capacity)) return false;
  text_.insert(caret_, text);
  MoveCaret(caret_ + text.size());
  return true;
}

int32_t TZil_Memo::LineHeight() const { return std::max(1, Height / std::max(1, VisibleLines)); }

void TZil_Memo::KeyDown(uint16_t& key, uint8_t) {
  if (ReadOnly) return;
  switch (key) {
    case platform::VK_RETURN: InsertText(std::string(1, kHardBreak)); break;
    case platform::VK_BACK:
      if (caret_ > 0) {
        const size_t from = PrevCharStart(text_, caret_);
        text_.erase(from, caret_ - from);
        MoveCaret(from);
      }
      break;
    case platform::VK_DELETE:
      if (caret_ < text_.size()) {
        text_.erase(caret_, std::max<size_t>(1, TextCharLength(text_, caret_)));
        MoveCaret(caret_);
      }
      break;
    case platform::VK_LEFT: MoveCaret(caret_ == 0 ? 0 : PrevCharStart(text_, caret_)); break;
    case platform::VK_RIGHT: MoveCaret(caret_ + TextCharLength(text_, caret_)); break;
    case platform::VK_UP:
      if (caretLine_ > 0) MoveCaret(PosAt(caretLine_ - 1, caretColumn_));
      break;
    case platform::VK_DOWN:
      if (caretLine_ + 1 < LineCount()) MoveCaret(PosAt(caretLine_ + 1, caretColumn_));
      break;
    case platform::VK_HOME: MoveCaret(starts_[static_cast<size_t>(caretLine_)]); break;
    case platform::VK_END:
      MoveCaret(starts_[static_cast<size_t>(caretLine_)] + Lines[static_cast<size_t>(caretLine_)].size());
      break;
    default: break;
  }
}

void TZil_Memo::KeyPress(const std::string& character) {
  if (ReadOnly) return;
  const std::string accepted = AcceptTypedCharacter(character);
  if (!accepted.empty()) InsertText(accepted);
}

void TZil_Memo::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t y) {
  if (button != platform::mbLeft) return;
  if (MenuHandler) MenuHandler->SetFocus(this);
  const TPoint at = ScreenPos();
  const int32_t advance = std::max(1, FontAdvance(FontSize));
  const int32_t row = (y - at.Y) / LineHeight();
  MoveCaret(PosAt(FirstLine + std::max(0, row), (x - at.X + advance / 2) / advance));
}

void TZil_Memo::Draw(const TPaintContext& ctx) {
  const TPoint at = ScreenPos();
  const int32_t height = LineHeight();
  for (int32_t i = 0; i < VisibleLines && FirstLine + i < LineCount(); ++i)
    DrawWidgetText(ctx.Target, FontSize, at.X, at.Y + i * height, Lines[static_cast<size_t>(FirstLine + i)],
                   TextColor, BackColor, Transparent, Width, height);
  if (!Focused || ReadOnly || CaretRow() < 0 || CaretRow() >= VisibleLines) return;
  FillSurfaceRect(ctx.Target, at.X + caretColumn_ * FontAdvance(FontSize), at.Y + CaretRow() * height, 1,
                  FontCellSize(FontSize).Height, TextColor);
}
