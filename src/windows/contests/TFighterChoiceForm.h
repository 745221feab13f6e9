#pragma once
// The frame, list and portrait of the windows in which a famous fighter is
// chosen (the role-play event's fighter choice, the war's hiring window):
// "merc02" at (100, 60), 599 x 422; the up and down arrows "map013" at
// (640, 140) and "map014" at (640, 380), each its 25 x 25 top-left corner;
// the page as "page/pages" at (586, 155); OK "saf001" at (165, 350) and
// cancel "saf002" at (365, 350), 56 x 30 each.
//
// The list shows up to nine rows, the row in position i (1..9) with its
// name at (Left + 80, Top + 80 + 25 i) (red while the mouse is inside its
// 16-px-per-byte rectangle, else yellow) and a second column at
// (Left + 190, Top + 80 + 25 i); the selected row's name is drawn once more
// in red. The selected fighter's figure is drawn at (525, 300), its frame
// stepping 0..6 and round again, at most one step per 150 ms of the game
// clock.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;

class TFighterChoiceForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 100, kTop = 60, kWidth = 599, kHeight = 422;
  static constexpr int32_t kRowsPerPage = 9;
  static constexpr int32_t kFrames = 7;
  static constexpr uint32_t kFrameStepMs = 150;
  static constexpr int32_t kArrowX = 640, kUpArrowY = 140, kDownArrowY = 380, kArrowSize = 25;

  TFighterChoiceForm();

  // The arrow under a screen point: +1 the down arrow (next page), -1 the
  // up arrow (previous page), 0 neither.
  static int32_t ArrowAt(int32_t x, int32_t y);
  // The list position 1..count whose name rectangle (of a name `bytes`
  // long, by position) holds the point; 0 for none.
  int32_t PositionAt(int32_t x, int32_t y, int32_t count, const std::string (&names)[kRowsPerPage]) const;
  // Steps the portrait's frame when more than 150 ms passed since its last
  // step (game clock `now`).
  void StepPortrait(uint32_t now);

  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  int32_t UpArrowPicture = -1, DownArrowPicture = -1, FramePicture = -1;
  int32_t Page = 1;
  uint8_t PortraitFrame = 0;
  uint32_t PortraitStepTime = 0;

 protected:
  // The frame picture, the arrows and "page/pages".
  void DrawFrame(const TPaintContext& ctx, int32_t pages) const;
  // One list row: name (hovered red, else yellow) and the second column.
  void DrawRow(const TPaintContext& ctx, int32_t position, const std::string& name, const std::string& second) const;
  // The selected row's name once more in red.
  void DrawSelectedName(const TPaintContext& ctx, int32_t position, const std::string& name) const;
  // The figure of the look at (525, 300) in the current frame.
  void DrawPortrait(const TPaintContext& ctx, int32_t look) const;
  // The hovered window claimed, the children painted.
  void FinishPaint(const TPaintContext& ctx);
};
