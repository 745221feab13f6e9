#pragma once
// The base of the windows that list the own character's arts nine rows a
// page on the "add011" background: the training window and the
// skill-point allocation window. It keeps the four parallel lists of the
// rows (name, skill id, level, proficiency), lays out the scroll controls
// and draws and hit-tests the rows; the descendant fills the lists and adds
// what it draws besides.
//
// Layout (window coordinates): 290 x 300 at the descendant's place, border
// 8, the scroll strip "scr004". In the client area, from the close box's x
// (cx): the close box "cls002" (cx, 5), up "scr007" (cx + 7, 60) and down
// "scr008" (cx + 7, height - 32), 12 x 12, and the thumb "scr005"
// (cx + 8, 78), 10 x 10, moving between 78 and height - 50; the scroll strip
// lies under the up arrow. Row i of the nine visible rows: x 10..282,
// y 80 + 21 i .. 96 + 21 i.
//
// Rows are drawn in the small font with a one-pixel outline: the name at
// x 10, the level ending at x 194, the proficiency ending at x 282; yellow
// on red under the mouse, yellow on black for the picked row (SelectedRow),
// white on black otherwise.
#include <cstdint>
#include <string>
#include <vector>

#include "windows/dialogs/TDru_ScrollForm.h"

struct TArt;

class TDru_ArtListForm : public TDru_ScrollForm {
 public:
  static constexpr int32_t kVisibleRows = 9;
  static constexpr int32_t kWidth = 290, kHeight = 300;
  static constexpr int32_t kRowLeft = 10, kRowRight = 282, kRowTop = 80, kRowPitch = 21, kRowHeight = 16;
  static constexpr int32_t kLevelEnd = 194;
  static constexpr int32_t kThumbMin = 78, kThumbMax = kHeight - 50;
  static constexpr int32_t kThumbTravel = 222;  // the thumb step's numerator

  static constexpr uint16_t kWhite = 0xFFFF;
  static constexpr uint16_t kYellow = 0xFFE0;
  static constexpr uint16_t kRed = 0xF800;
  static constexpr uint16_t kGreen = 0x07E0;
  static constexpr uint16_t kBlue = 0x001F;
  static constexpr uint16_t kDarkGreen = 0x03E0;
  // A second colour of 0 would outline in a shade of the text colour.
  static constexpr uint16_t kBlack = 0x0821;

  // The window at (left, top), its close box at client x `closeBoxX`.
  TDru_ArtListForm(int32_t left, int32_t top, int32_t closeBoxX);

  // The four lists and the counts emptied.
  void ClearArts();
  // One row for the skill slot: its name from the catalogue, id, level and
  // proficiency.
  void AddArt(const TArt& art);
  // RowCount from the lists, ThumbStep, the top row held on the list (a
  // list refilled shorter), ShownCount = min(RowCount - TopRow, 9), the
  // thumb placed.
  void CountArts();
  // What each close does before the window is freed: the lists emptied,
  // the modal state released when the window holds it, the window out of
  // the window manager (hidden without one).
  void LeaveWindowManager();

  // The visible row (0-based) holding the window point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  // The screen y of visible row i.
  int32_t RowY(int32_t i) const { return Top + kRowTop + kRowPitch * i; }
  // Visible row i in its colours (`hovered`: the row under the mouse); false
  // when the lists hold no such row.
  bool PaintArtRow(const TPaintContext& ctx, int32_t i, bool hovered) const;
  // The scroll strip under the up arrow.
  void DrawTrack(const TPaintContext& ctx) const;

  // The listed arts, in parallel: name, skill id, level, proficiency.
  std::vector<std::string> Names;
  std::vector<uint16_t> SkillIds;
  std::vector<uint16_t> Levels;
  std::vector<int32_t> Proficiencies;
  // 222 / (RowCount - 9) with more than nine rows, else 222.
  int32_t ThumbStep = kThumbTravel;
};
