#pragma once
// The world of the feature-list kinds' tests: the command-panel world with
// the list dialog, a click on a line where the dialog shows it, the yes
// answer to the question asked, the colours of a painted line and the
// dialog's placement checked at once.
#include <cstdint>
#include <string>

#include "commands/CommandTestSupport.h"

class TDru_Form;

namespace feature_list_world {

// A kind's placement: background, left, top, width, height, indent, mode
// and the large title; the kinds' common defaults go with it (title colour
// 31, line colour 2113, close-before-pick on).
struct Placement {
  const char* Picture;
  int32_t Left, Top, Width, Height, Indent;
  uint8_t Mode;
  bool LargeTitle;
};

class FeatureListWorld : public command_test::CommandWorld {
 protected:
  FeatureListWorld();

  static TDru_Form& D();
  // A left click on line `line` (1-based) where the dialog shows it.
  static void Pick(int32_t line);
  // The question asked ("" none), answered yes; the dialog is hidden
  // unless the answer asks again.
  static std::string AskedYes();
  // Pixels of one colour in a rectangle of the frame, in the box of line
  // `index` (0-based).
  int Colour(int32_t left, int32_t top, int32_t width, int32_t height, uint16_t colour) const;
  int ColourInLine(int32_t index, uint16_t colour) const;
  // The dialog is shown with the placement.
  static void ExpectPlaced(const Placement& p);
};

}  // namespace feature_list_world
