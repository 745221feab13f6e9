#include "ui/Tqo_Editor.h"

#include <algorithm>

#include "core/SecureText.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "ui/DoubleByteText.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"

namespace {

TEditorLinkNamer& LinkNamer() {
  static TEditorLinkNamer namer;
  return namer;
}

bool IsLink(std::string_view text, size_t pos) { return pos < text.size() && text[pos] == '\0'; }

size_t CountLinks(std::string_view text) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); i += TextCharLength(text, i))
    if (IsLink(text, i)) ++n;
  return n;
}

}  // namespace

void SetEditorLinkNamer(TEditorLinkNamer namer) { LinkNamer() = std::move(namer); }

std::string EditorLinkText(std::string_view linkData) {
  if (const TEditorLinkNamer& namer = LinkNamer()) return namer(linkData);
  const unsigned lo = linkData.size() > 0 ? static_cast<unsigned char>(linkData[0]) : 0;
  const unsigned hi = linkData.size() > 1 ? static_cast<unsigned char>(linkData[1]) : 0;
  return "【" + std::to_string(lo | hi << 8) + "】";
}

// --- Text ---------------------------------------------------------------------------

Tqo_Editor::Tqo_Editor(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) { Transparent = true; }

void Tqo_Editor::SetText(const std::string& text) {
  Text.clear();
  ItemLinks.clear();
  for (size_t i = 0; i < text.size();) {
    const size_t n = TextCharLength(text, i);
    if (IsLink(text, i)) {
      // A link cut short by the end, or one past the fifth, is left out.
      if (n == kItemLinkBytes && ItemLinks.size() < LinkLimit) {
        ItemLinks.push_back(text.substr(i + 1, kItemLinkDataBytes));
        Text.append(text, i, n);
      }
    } else {
      Text.append(text, i, n);
    }
    i += n;
  }
  CaretPos = SelAnchor = Text.size();
  FirstVisible = 0;
  Relayout();
  TextChanged();
  uint16_t end = platform::VK_END;
  KeyDown(end, 0);
}

void Tqo_Editor::Clear() {
  Text.clear();
  ItemLinks.clear();
  CaretPos = SelAnchor = FirstVisible = 0;
  Relayout();
  TextChanged();
}

void Tqo_Editor::SetFontSize(uint8_t size) {
  FontSize = size;
  Relayout();
}

void Tqo_Editor::SetAlignment(uint8_t alignment) {
  Alignment = alignment;
  Relayout();
}

void Tqo_Editor::SetCaretPicture(const std::string& name) { CaretPicture = UiPicture(name); }

void Tqo_Editor::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Tqo_GrBasic::SetBounds(left, top, width, height);
  Relayout();
}

bool Tqo_Editor::Insert(std::string_view text, bool caretAfter) {
  const size_t from = SelStart(), removed = SelLength();
  const size_t size = Text.size() - removed + text.size();
  if (MaxLength > 0 && size > static_cast<size_t>(MaxLength)) return false;
  const std::string_view selection = std::string_view(Text).substr(from, removed);
  const size_t links = ItemLinks.size() - std::min(ItemLinks.size(), CountLinks(selection));
  const size_t added = CountLinks(text);
  if (links + added > LinkLimit) return false;
  // Only whole links count: a link cut short would swallow what follows.
  for (size_t i = 0; i < text.size(); i += TextCharLength(text, i))
    if (IsLink(text, i) && TextCharLength(text, i) != kItemLinkBytes) return false;
  DeleteRange(from, from + removed);
  Text.insert(from, text);
  for (size_t i = 0; i < text.size(); i += TextCharLength(text, i))
    if (IsLink(text, i)) ItemLinks.emplace_back(text.substr(i + 1, kItemLinkDataBytes));
  CaretPos = SelAnchor = caretAfter ? from + text.size() : from;
  Relayout();
  TextChanged();
  return true;
}

void Tqo_Editor::DeleteRange(size_t from, size_t to) {
  if (from >= to) return;
  // Each deleted link takes its record with it (the first equal one).
  for (size_t i = from; i < to; i += TextCharLength(Text, i)) {
    if (!IsLink(Text, i)) continue;
    const std::string data = Text.substr(i + 1, kItemLinkDataBytes);
    auto it = std::find(ItemLinks.begin(), ItemLinks.end(), data);
    if (it != ItemLinks.end()) ItemLinks.erase(it);
  }
  Text.erase(from, to - from);
  CaretPos = SelAnchor = from;
}

void Tqo_Editor::DeleteBack() {
  if (HasSelection()) {
    DeleteRange(SelStart(), SelStart() + SelLength());
  } else if (CaretPos > 0) {
    DeleteRange(PrevCharStart(Text, CaretPos), CaretPos);
  } else {
    return;
  }
  Relayout();
  TextChanged();
}

void Tqo_Editor::DeleteForward() {
  if (HasSelection()) {
    DeleteRange(SelStart(), SelStart() + SelLength());
  } else if (CaretPos < Text.size()) {
    DeleteRange(CaretPos, CaretPos + TextCharLength(Text, CaretPos));
  } else {
    return;
  }
  Relayout();
  TextChanged();
}

void Tqo_Editor::MoveCaret(size_t to, bool extend) {
  CaretPos = std::min(to, Text.size());
  if (!extend) SelAnchor = CaretPos;
  Relayout();
}

bool Tqo_Editor::ClampNumber() {
  if (!IsAllDigits(Text)) return true;
  // Saturates long digit strings instead of overflowing.
  int64_t value = 0;
  for (char c : Text) value = std::min<int64_t>(value * 10 + (c - '0'), INT64_C(1) << 40);
  std::string limited;
  if (MinValue != 0 && value < MinValue) limited = std::to_string(MinValue);
  else if (MaxValue != 0 && value > MaxValue) limited = std::to_string(MaxValue);
  if (limited.empty()) return true;
  // A limit longer than the editor takes cannot stand in for the number.
  if (MaxLength > 0 && limited.size() > static_cast<size_t>(MaxLength)) return false;
  Text = limited;
  CaretPos = SelAnchor = Text.size();
  Relayout();
  TextChanged();
  return true;
}

// --- Keys -----------------------------------------------------------------------------

void Tqo_Editor::KeyDown(uint16_t& key, uint8_t shift) {
  if (!Editable) return;
  const bool extend = (shift & platform::ssShift) != 0;
  TWidgetEvent event;
  switch (key) {
    case platform::VK_BACK: DeleteBack(); return;
    case platform::VK_DELETE: DeleteForward(); return;
    case platform::VK_LEFT:
      if (HasSelection() && !extend) MoveCaret(SelStart(), false);
      else MoveCaret(PrevCharStart(Text, CaretPos), extend);
      return;
    case platform::VK_RIGHT:
      if (HasSelection() && !extend) MoveCaret(SelStart() + SelLength(), false);
      else MoveCaret(CaretPos + TextCharLength(Text, CaretPos), extend);
      return;
    case platform::VK_HOME: MoveCaret(0, extend); return;
    case platform::VK_END: MoveCaret(Text.size(), extend); return;
    case platform::VK_RETURN: event = OnEnter; break;
    case platform::VK_TAB: event = OnTab; break;
    case platform::VK_PRIOR: event = OnPageUp; break;
    case platform::VK_NEXT: event = OnPageDown; break;
    case platform::VK_UP: event = OnUpKey; break;
    case platform::VK_DOWN: event = OnDownKey; break;
    default: return;
  }
  if (event) event(this);
}

void Tqo_Editor::KeyPress(const std::string& character) {
  if (!Editable) return;
  const std::string accepted = AcceptTypedCharacter(character);
  if (accepted.empty()) return;
  if (InputFilter == kDigitsOnly) {
    if (accepted.size() != 1 || accepted[0] < '0' || accepted[0] > '9') return;
    const std::string text = Text;
    const size_t caret = CaretPos, anchor = SelAnchor;
    if (Insert(accepted, true) && !ClampNumber()) {
      // The digit is refused: the text is as it was.
      Text = text;
      CaretPos = caret;
      SelAnchor = anchor;
      Relayout();
      TextChanged();
    }
    return;
  }
  Insert(accepted, true);
}

// --- Layout and drawing ------------------------------------------------------------------

std::string Tqo_Editor::DisplayOf(std::string_view character) const {
  if (IsLink(character, 0)) return EditorLinkText(character.substr(1));
  return std::string(character);
}

void Tqo_Editor::Relayout() {
  cells_.clear();
  int64_t x = 0;
  const int32_t advance = FontAdvance(FontSize);
  for (size_t i = 0; i < Text.size();) {
    const size_t n = TextCharLength(Text, i);
    Cell cell{i, static_cast<int32_t>(std::min<int64_t>(x, INT32_MAX)), 0,
              DisplayOf(std::string_view(Text).substr(i, n))};
    cell.Width = static_cast<int32_t>(cell.Shown.size()) * advance;
    x += cell.Width;
    cells_.push_back(std::move(cell));
    i += n;
  }
  textWidth_ = static_cast<int32_t>(std::min<int64_t>(x, INT32_MAX));
  // Caret and first shown character on character boundaries.
  CaretPos = CharStartAt(Text, std::min(CaretPos, Text.size()));
  SelAnchor = CharStartAt(Text, std::min(SelAnchor, Text.size()));
  FirstVisible = CharStartAt(Text, std::min(FirstVisible, Text.size()));
  if (CaretPos < FirstVisible) FirstVisible = CaretPos;
  // Room for the caret itself at the right edge.
  const int32_t room = std::max(0, Width - 2);
  while (FirstVisible < CaretPos && CaretX(CaretPos) - CaretX(FirstVisible) > room)
    FirstVisible += TextCharLength(Text, FirstVisible);
  // A shorter text (after a deletion) scrolls back as far as its end
  // allows.
  while (FirstVisible > 0) {
    const size_t prev = PrevCharStart(Text, FirstVisible);
    if (textWidth_ - CaretX(prev) > room) break;
    FirstVisible = prev;
  }
}

size_t Tqo_Editor::CellIndexAt(size_t pos) const {
  auto it = std::lower_bound(cells_.begin(), cells_.end(), pos, [](const Cell& c, size_t p) { return c.Pos < p; });
  return static_cast<size_t>(it - cells_.begin());
}

int32_t Tqo_Editor::CaretX(size_t pos) const {
  const size_t i = CellIndexAt(pos);
  return i < cells_.size() ? cells_[i].X : textWidth_;
}

int32_t Tqo_Editor::TextStartX() const {
  const int32_t shownWidth = textWidth_ - CaretX(FirstVisible);
  const int32_t left = ScreenPos().X;
  if (Alignment == 2 && shownWidth < Width) return left + Width - shownWidth;
  return left;
}

size_t Tqo_Editor::PositionAt(int32_t x) {
  const int64_t local = static_cast<int64_t>(x) - TextStartX() + CaretX(FirstVisible);
  for (size_t i = CellIndexAt(FirstVisible); i < cells_.size(); ++i)
    if (local < static_cast<int64_t>(cells_[i].X) + cells_[i].Width / 2) return cells_[i].Pos;
  return Text.size();
}

void Tqo_Editor::Draw(const TPaintContext& ctx) {
  const TPoint at = ScreenPos();
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, at.X, at.Y, 1);
  const int32_t cellHeight = FontCellSize(FontSize).Height;
  const int32_t y = at.Y + std::max(0, (Height - cellHeight) / 2);
  const int32_t startX = TextStartX();
  const int32_t shift = CaretX(FirstVisible);
  const size_t selFrom = SelStart(), selTo = SelStart() + SelLength();
  for (size_t i = CellIndexAt(FirstVisible); i < cells_.size(); ++i) {
    const Cell& cell = cells_[i];
    const int64_t offset = static_cast<int64_t>(cell.X) - shift;
    if (offset + cell.Width > Width) break;
    const int32_t x = startX + static_cast<int32_t>(offset);
    if (cell.Pos >= selFrom && cell.Pos < selTo) FillSurfaceRect(ctx.Target, x, y, cell.Width, cellHeight, SelectionColour);
    DrawWidgetText(ctx.Target, FontSize, x, y, cell.Shown, TextColor, BackColor, Transparent);
  }
  if (!Focused || !Editable) return;
  const int32_t caretX = startX + CaretX(CaretPos) - shift;
  if (CaretPicture >= 0 && CachePicDB) CachePicDB->DrawPicture(CaretPicture, ctx.Target, caretX, y, 1);
  else FillSurfaceRect(ctx.Target, caretX, y, 1, cellHeight, TextColor);
}

// --- Mouse --------------------------------------------------------------------------------

void Tqo_Editor::MouseDown(uint8_t button, uint8_t, int32_t x, int32_t) {
  if (button != platform::mbLeft) return;
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetDragSource(this);
  }
  MoveCaret(PositionAt(x), false);
  selecting_ = true;
  if (const TWidgetEvent onMouseDown = OnMouseDown) onMouseDown(this);
}

void Tqo_Editor::MouseDrag(uint8_t, int32_t x, int32_t) {
  if (selecting_) MoveCaret(PositionAt(x), true);
}

void Tqo_Editor::MouseUp(uint8_t, uint8_t, int32_t, int32_t) { selecting_ = false; }

// --- Password editor and free routines ----------------------------------------------------------

Tqo_PasswdEditor::Tqo_PasswdEditor(Tqo_GrBasic* parent) : Tqo_Editor(parent) { Text.reserve(kReservedBytes); }

Tqo_PasswdEditor::~Tqo_PasswdEditor() { WipeText(Text); }

void Tqo_PasswdEditor::Wipe() {
  WipeText(Text);
  Text.reserve(kReservedBytes);
  Clear();
}

std::string Tqo_PasswdEditor::DisplayOf(std::string_view) const { return "*"; }

std::string EditorItemLinks(const Tqo_Editor& editor) {
  const size_t n = std::min(editor.ItemLinks.size(), Tqo_Editor::kMaxItemLinks);
  std::string out(1, static_cast<char>(n));
  for (size_t i = 0; i < n; ++i) {
    std::string link = editor.ItemLinks[i].substr(0, kItemLinkDataBytes);
    link.resize(kItemLinkDataBytes, '\0');
    out += link;
  }
  return out;
}

bool InsertTextAtCaret(Tqo_Editor* editor, std::string_view text) {
  if (!editor) return false;
  const size_t end = editor->SelStart() + text.size();
  if (!editor->Insert(text, false)) return false;
  for (size_t i = 0; i < text.size(); i += TextCharLength(text, i)) {
    uint16_t right = platform::VK_RIGHT;
    editor->KeyDown(right, 0);
  }
  // An editor that ignores keys still ends with the caret after the text.
  if (editor->CaretPos != end) editor->MoveCaret(end, false);
  return true;
}
