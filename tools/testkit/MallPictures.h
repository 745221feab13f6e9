#pragma once
// Plain stand-ins for the item mall's pictures, to join "pic\menu.mrg":
// - the background "GenF001" (800 x 600: the character column, the tab
//   row, the catalogue area and the basket grid marked), the bulletin
//   page panel "GenF002" (340 x 380) and the decorations "GenF003"
//   (110 x 50) and "GenSman" (80 x 160);
// - the bulletin bar "GenF004" (331 x 43);
// - the buy and clear-basket strips "GenB001" and "GenB002" (three 110 x
//   30 frames), the five tabs "GenB003".."GenB007" (three 90 x 30 frames),
//   the item buy button "GenB008" (three 48 x 20 frames), the basket's
//   scroll arrows "GenB009U" / "GenB009D" (three 20 x 18 frames) and the
//   left and right arrows "GenB010L" / "GenB010R" (three 16 x 20 frames).
// The close box "cls002" and the thumb "Scr003" are the stage's stand-ins
// (testkit/StagePictures.h).
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> MallPictures(const TLabelPainter& label = nullptr);

}  // namespace testkit
