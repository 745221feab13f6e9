#pragma once
// The top-ten chooser: a board of ranking names, opened by a notice-board
// service of the map in one of three kinds; a click on a name asks the
// server for that ranking ([56] + the board code) and the chooser goes.
// The answer comes back as the board message and opens the result window
// (TDru_TenBoard). One global instance (Dru_billboard), nil while it is
// closed; the service makes it (registered, hidden) and calls Open.
//
// Kinds and entries: 1 "观看十大金榜": ranking names 1-8, "十大金头脑",
// "十大名官"; 2 "观看十大技能": ranking names 10-20; 3 "各大门派十大高手":
// the 16 sect names, then "无 门 派". Codes of entry e: kind 1 e + 2 for
// entries 0-6, then 10, 40, 41; kind 2 e + 12; kind 3 e + 23.
//
// Layout (screen coordinates of the window at (290, 85), 260 x 350,
// border 8, border set 2): "add010" at the window's corner; the close box
// "cls002" at (223, 5) of the client area; the title in the large font,
// yellow, at (left + 48, top + 15) within 160 pixels for kinds 1 and 2,
// (left + 32, top + 15) within 224 for kind 3. At most 17 entries are
// shown, nine to a column: entry i lies in column i div 9, row i mod 9,
// its text 9 pixels a byte wide centred on left + 65 + 130 x column, its
// top at top + 55 + 22 x row, 16 pixels high; drawing, hover and click all
// use this rectangle. Entries are cyan, the one under the mouse yellow on
// red.
#include <cstdint>
#include <string>
#include <vector>

#include "media/TRect.h"
#include "ui/Tqo_Form.h"

class Tqo_CloseButton;

class TDru_billboard : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 290, kTop = 85, kWidth = 260, kHeight = 350, kBorder = 8;
  static constexpr int32_t kMaxShown = 17, kRowsPerColumn = 9;
  static constexpr int32_t kColumnPitch = 130, kEntryTop = 55, kRowPitch = 22, kEntryHeight = 16, kByteWidth = 9;

  TDru_billboard();

  // The entry names of a board kind (1-3); none for another kind.
  static std::vector<std::string> EntryNames(int32_t kind);
  // The title of a board kind; the empty text for another kind.
  static std::string TitleOfKind(int32_t kind);
  // The board code of entry e (0-based) of a kind; 0 for an entry the kind
  // does not have.
  static int32_t BoardCode(int32_t kind, int32_t entry);

  // Fills the entries of the kind, shows min(count, 17) of them, focuses
  // the window and makes it modal.
  void Open(int32_t kind);
  // Leaves the modal state, leaves the window manager and is freed after
  // the running handler; the global is cleared.
  void Close();
  // The screen rectangle of shown entry i (0-based among the shown).
  TRect EntryRect(int32_t i) const;
  // The shown entry under the screen point, -1 for none.
  int32_t EntryAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  // A click on an entry sends its board request and closes the chooser;
  // elsewhere nothing happens.
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t FirstShown = 0;
  int32_t ShownCount = 0;
  int32_t TopEntry = 0;
  int32_t SelectedEntry = -1;
  int32_t Kind = 0;
  std::vector<std::string> Entries;
  Tqo_CloseButton* CloseButton = nullptr;

 private:
  bool closing_ = false;
};

extern TDru_billboard* Dru_billboard;
