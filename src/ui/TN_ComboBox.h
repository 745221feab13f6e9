#pragma once
// Editable text with a drop-down list. The parts sit inside the combo
// box: the editor at (0, 0) over the width left of the drop button, the
// drop button at the right edge (as wide as the box is high). The drop
// button opens the list as the window manager's pop-up, right under the
// editor, one 20-pixel row per item (as many as fit above the bottom of the
// screen); a press on a row puts its text into the editor, closes the list
// and fires OnSelect with the row.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_PopForm.h"

class Tqo_Button;
class Tqo_Editor;
class TN_ComboBox;

// The drop-down list of a combo box (a top-level pop-up window).
class TN_ComboList : public Tqo_PopForm {
 public:
  static constexpr int32_t kRowHeight = 20;

  explicit TN_ComboList(TN_ComboBox* box) : box_(box) {}
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  // The item under the screen point, -1 when none.
  int32_t ItemAt(int32_t x, int32_t y) const;

  int32_t HoverItem = -1;

 private:
  TN_ComboBox* box_;
};

class TN_ComboBox : public Tqo_GrBasic {
 public:
  explicit TN_ComboBox(Tqo_GrBasic* parent = nullptr);
  ~TN_ComboBox() override;

  void AddItem(const std::string& text);
  void ClearItems();
  std::string GetText() const;
  void SetText(const std::string& text);
  // The index of the item with exactly this text, -1 when none.
  int32_t IndexOf(const std::string& text) const;
  // The item's text, empty out of range.
  std::string GetItem(int32_t index) const;
  // Moves the combo box, and so its parts, by (x, y).
  void SetPosition(int32_t x, int32_t y);
  // Hiding also closes an open list.
  void SetVisible(bool visible) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void DropDown();
  void CloseUp();
  bool Dropped() const;
  // A row of the list was chosen: it becomes ItemIndex.
  void Choose(int32_t index);
  // Selects the item (its text into the editor) without OnSelect; an index
  // outside the items leaves no selection and an empty editor.
  void SetItemIndex(int32_t index);

  std::vector<std::string> Items;
  int32_t ItemIndex = -1;  // the selected item, -1 none
  Tqo_Editor* Editor;
  Tqo_Button* DropButton;
  TN_ComboList* List;
  std::function<void(int32_t index)> OnSelect;
};
