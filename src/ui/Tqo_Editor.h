#pragma once
// One-line text input with a caret, a selection and up to five embedded
// item links.
//
// Text is GBK bytes (typed BIG5 characters are stored as GB, see
// AcceptTypedCharacter). An item link is a zero byte and five data bytes
// (item number and value, 16-bit little-endian each, and a byte); the
// editor walks, selects and deletes it as one character and shows it as
// the item's name in brackets (SetEditorLinkNamer). ItemLinks holds the
// data bytes of each link in the order the links were inserted;
// EditorItemLinks gives them as the chat requests carry them.
//
// Caret and selection are byte offsets on character boundaries; the
// selection runs between SelAnchor and CaretPos. Typing replaces the
// selection.
//
// Length limit: MaxLength bytes (0 or less: none) for what the player
// types or inserts: a character or text that would pass it is refused
// whole, so a double-byte character is never split. SetText is not limited.
//
// Digits filter (SetInputFilter(1)): only '0'..'9' are typed; after each
// typed digit a number below MinValue or above MaxValue (each when not 0)
// is replaced by that limit (a limit with more digits than MaxLength allows
// refuses the digit instead).
//
// Keys while focused and Editable (else keys and characters are ignored):
// Backspace and Delete remove the selection or one character; Left, Right,
// Home and End move the caret (with Shift they extend the selection); Enter,
// Tab, Page Up, Page Down, Up and Down fire their events.
//
// Display: the text is laid out in the font of FontSize, vertically centred;
// alignment 0 left, 2 right (right-aligned text that is too long shows its
// end). The part shown scrolls so the caret stays visible. A left press
// focuses the editor, puts the caret at the pressed character and starts a
// selection that follows the mouse; then OnMouseDown fires.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Tqo_GrBasic.h"

// The text shown for an item link's five data bytes; the item table of the
// player's subsystem installs the item names. Without one a link shows its
// item number: "【12345】".
using TEditorLinkNamer = std::function<std::string(std::string_view linkData)>;
void SetEditorLinkNamer(TEditorLinkNamer namer);
std::string EditorLinkText(std::string_view linkData);

class Tqo_Editor : public Tqo_GrBasic {
  friend bool InsertTextAtCaret(Tqo_Editor* editor, std::string_view text);

 public:
  static constexpr size_t kMaxItemLinks = 5;
  static constexpr uint8_t kAnyText = 0;
  static constexpr uint8_t kDigitsOnly = 1;

  explicit Tqo_Editor(Tqo_GrBasic* parent = nullptr);

  // Replaces the text; its item links become the editor's links (at most
  // five: further links, and a link cut short by the end of the text, are
  // left out of the text). The caret goes to the end, and KeyDown runs with
  // the End key so subclasses can react. An empty text clears the editor.
  void SetText(const std::string& text);
  // Empties text, links, caret and selection.
  void Clear();
  void SetMaxLength(int32_t bytes) { MaxLength = bytes; }
  void SetFontSize(uint8_t size);
  void SetAlignment(uint8_t alignment);
  void SetInputFilter(uint8_t filter) { InputFilter = filter; }
  void SetCaretPicture(const std::string& name);
  // Inserts at the caret in place of the selection; the caret ends after
  // the inserted text. False, and nothing changed, when the result would
  // pass the length limit or hold more than five links.
  bool InsertText(std::string_view text) { return Insert(text, true); }
  void ClearSelection() { SelAnchor = CaretPos; }
  bool HasSelection() const { return SelAnchor != CaretPos; }
  size_t SelStart() const { return SelAnchor < CaretPos ? SelAnchor : CaretPos; }
  size_t SelLength() const { return SelAnchor < CaretPos ? CaretPos - SelAnchor : SelAnchor - CaretPos; }
  std::string SelectedText() const { return Text.substr(SelStart(), SelLength()); }
  // Recomputes the shown part after a change of text, caret, size or font.
  void Relayout();

  void Draw(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseDrag(uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void KeyDown(uint16_t& key, uint8_t shift) override;
  void KeyPress(const std::string& character) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  bool TakesText() const override { return true; }

  std::string Text;
  // The data bytes of each link, in the order the links were inserted.
  std::vector<std::string> ItemLinks;
  size_t CaretPos = 0;
  size_t SelAnchor = 0;
  size_t FirstVisible = 0;  // byte offset of the first character shown
  int32_t MaxLength = 0;
  uint8_t Alignment = 0;
  uint8_t InputFilter = kAnyText;
  int32_t MinValue = 0;
  int32_t MaxValue = 0;
  bool Editable = true;
  int32_t CaretPicture = -1;
  uint16_t SelectionColour = 0x001F;

  TWidgetEvent OnEnter;
  TWidgetEvent OnTab;
  // Least version: no window takes the page keys of an editor (OnPageUp, OnPageDown) yet; tests set them
  TWidgetEvent OnPageUp;
  TWidgetEvent OnPageDown;
  TWidgetEvent OnUpKey;
  TWidgetEvent OnDownKey;
  TWidgetEvent OnMouseDown;

 protected:
  // What one character of the text shows (the password editor shows '*').
  virtual std::string DisplayOf(std::string_view character) const;
  // After every change of the text.
  virtual void TextChanged() {}
  // Inserts in place of the selection, the caret after the text or left
  // where the text begins.
  bool Insert(std::string_view text, bool caretAfter);
  // The caret position for the screen x.
  size_t PositionAt(int32_t x);
  // Deletes the selection, or the character before (back) or after the
  // caret.
  void DeleteBack();
  void DeleteForward();
  void DeleteRange(size_t from, size_t to);
  void MoveCaret(size_t to, bool extend);
  // The digits filter's limits, after a digit was typed; false when the
  // limit's digits would pass the length limit.
  bool ClampNumber();

  struct Cell {
    size_t Pos;
    int32_t X;      // from the start of the text
    int32_t Width;
    std::string Shown;
  };
  std::vector<Cell> cells_;
  int32_t textWidth_ = 0;
  // The links the text may hold (kMaxItemLinks; a variant may take fewer).
  size_t LinkLimit = kMaxItemLinks;
  bool selecting_ = false;

 private:
  size_t CellIndexAt(size_t pos) const;
  int32_t CaretX(size_t pos) const;
  // Screen x of the text's start as drawn now.
  int32_t TextStartX() const;
};

// A Tqo_Editor that shows one '*' for every character. Its text is a
// secret: the buffer is reserved once, so typing never leaves copies behind
// in freed memory, and Wipe (also run when the editor goes) zeroes it.
class Tqo_PasswdEditor : public Tqo_Editor {
 public:
  static constexpr size_t kReservedBytes = 64;

  explicit Tqo_PasswdEditor(Tqo_GrBasic* parent = nullptr);
  ~Tqo_PasswdEditor() override;

  // Zeroes the text where it lies and empties the editor.
  void Wipe();

 protected:
  std::string DisplayOf(std::string_view character) const override;
};

// The editor's item links as the chat requests carry them: one count byte
// (0..5), then the 5 data bytes of each link in insertion order.
std::string EditorItemLinks(const Tqo_Editor& editor);

// Inserts `text` at the caret (see Tqo_Editor::InsertText), then moves the
// caret over it with the editor's own Right key, character by character, so
// subclasses see the caret move. False, the editor unchanged, when the text
// does not fit.
bool InsertTextAtCaret(Tqo_Editor* editor, std::string_view text);
