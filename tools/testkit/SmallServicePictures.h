#pragma once
// Plain stand-ins for the small service windows' pictures, to join
// "pic\menu.mrg". Panels have their windows' sizes and mark the places the
// windows fill (lists, cells, fields); button and tab strips hold three
// frames (normal, pressed, disabled) of the sizes the windows hit-test.
// Transparent (0) where a picture is drawn over another.
// - The skill removal: "skl001s" (400 x 345, the list at 39, 116 of
//   323 x 186 and its bar), the tabs "skl002s" and "Skl003s" (64 x 24), the
//   remove button "Skl004s" (48 x 20) and the bar arrows "bok003" /
//   "bok004" (16 x 20 frames), shared with the teaching pages.
// - The lottery entry "flw001" (200 x 100, three number fields).
// - The zodiac band "Band" (800 x 101), the balls "Ball_Luc" / "Ball_Bac"
//   (256 x 170) and the animals "Year_1".."Year_12" (40 x 40).
// - The small area map: the frame "SMap001" (800 x 600, open inside) and
//   the four areas "SMap002".."SMap005" of the sizes the map scrolls over.
// - The multi-purpose window: the backgrounds "Back001" (401 x 260) and
//   "Back002" (450 x 300), the pill actions "Btn201".."Btn204", "Btn209",
//   "Btn210" (84 x 32) and the pips "Suit002" (two 20 x 20 frames: dark,
//   lit), shared with the socketing window's stone strengthening panel
//   "Suit001" (402 x 500).
// - The top bar's money buttons "Btn211" (the item mall) and "Btn212"
//   (44 x 44).
// - The teaching pages: "teach01" (750 x 408, the two lists), the tabs
//   "teach08" / "teach03" (80 x 24) and the condition field "seaf19"
//   (130 x 26).
// The other pictures these windows load ("cls002", "flw002s", "flw003s",
// "add001", "add003", "add010", "add011", "psn001", "scr00N", "tab00N",
// "pad020", "seaf18", …) are other windows' stand-ins.
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> SmallServicePictures(const TLabelPainter& label);

}  // namespace testkit
