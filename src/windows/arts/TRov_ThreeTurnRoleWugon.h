#pragma once
// The practice settings of a character past its third rebirth ("领悟武功设定"):
// such a character practises martial arts by itself, and here the player
// chooses for that practice one art of each of three types
// ("三种类型武功,请各选一套设定为「自动修习」"), in three columns: an ultimate
// art ("绝学:", LV500), an ultimate inner art ("绝内:", LV250) and a parry
// art ("格档武功:", LV400). The practice command opens it instead of the
// training window for such a character; closing it opens the training
// window. One global instance, nil while it is closed; the opener makes it
// (which fills the columns) when there is none, then calls Show.
//
// Each column admits its own arts, each from a minimum level; a castrated
// character sees none of the arts barred to it (IsBarredForCastrated). A
// column row is one of the own character's skill slots; one art may so
// stand in more than one column. The choice the command panel holds
// (PracticeSkills) is shown selected while its art is listed.
//
// A click on a row of an art at its column's refusal level (500, 250, 400)
// or above is refused with "该武功等级已达上限.."; otherwise it selects the row,
// or clears the column's choice when it holds that art already. OK ("famark24")
// sends [31 5B] with the three chosen arts (0 for an empty column), stores
// them in the command panel with the game clock of the sending (0 when all
// are empty) and closes; the close box closes without sending.
//
// The window keeps itself focused and modal: its Paint calls Show every
// frame, so closing it is the only way out.
//
// Layout: 600 x 400 at (150, 60), border 8, the background "ash005" drawn
// in two parts; close box "cls002" (565, 0) and OK (500, 345), 70 x 30, in
// the client area. Rows of column c at window x kColumnLeft[c] ..
// kColumnRight[c], row i at y 70 + 20 i .. 86 + 20 i; the level ends at
// kLevelEnd[c].
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;

class TRov_ThreeTurnRoleWugon : public Tqo_Form {
 public:
  static constexpr int32_t kColumnCount = 3;
  static constexpr uint8_t kNoSelection = 250;
  static constexpr int32_t kLeft = 150, kTop = 60, kWidth = 600, kHeight = 400, kBorderWidth = 8;
  static constexpr int32_t kRowTop = 70, kRowPitch = 20, kRowHeight = 16;
  static constexpr std::array<int32_t, kColumnCount> kColumnLeft = {20, 208, 396};
  static constexpr std::array<int32_t, kColumnCount> kColumnRight = {184, 372, 560};
  static constexpr std::array<int32_t, kColumnCount> kLevelEnd = {186, 372, 560};
  // The level from which an art of the column can no longer be chosen.
  static constexpr std::array<uint16_t, kColumnCount> kRefusalLevel = {500, 250, 400};

  // Builds the window and fills the columns.
  TRov_ThreeTurnRoleWugon();

  // The columns anew from the own character's skill slots, in slot order:
  // each slot whose art the column admits from the slot's level adds a row
  // (name, id, level); the row of the command panel's choice for the
  // column becomes its selection, none when the art is not listed.
  void FillLists();
  // Focuses the window and makes it modal.
  void Show();
  // [31 5B] with the chosen arts; once queued the command panel keeps them
  // and, when any is chosen, the game clock as the practice start (else 0);
  // then Close.
  void Save();
  // Empties the columns, ends the modal state, leaves the window manager
  // and is freed after the running handler (the global is cleared); then
  // the training window is made when there is none and opened.
  void Close();

  // The column's chosen art: the selected row's id, 0 for none.
  uint16_t ChosenSkill(int32_t column) const;
  // The row under a window point: column and row, -1 each for none.
  struct TRowHit {
    int32_t Column = -1;
    int32_t Row = -1;
  };
  TRowHit RowAt(int32_t x, int32_t y) const;

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  // One column's rows, in parallel, and its selected row (kNoSelection
  // for none).
  struct TColumn {
    std::vector<std::string> Names;
    std::vector<uint16_t> SkillIds;
    std::vector<uint16_t> Levels;
    uint8_t Selected = kNoSelection;
  };
  std::array<TColumn, kColumnCount> Columns;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* OkButton = nullptr;
  int32_t BackgroundPicture = -1;
};

extern TRov_ThreeTurnRoleWugon* Rov_ThreeTurnRoleWugon;
