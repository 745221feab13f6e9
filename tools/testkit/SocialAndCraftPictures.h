#pragma once
// Plain stand-ins for the pictures of the social and crafting windows, to
// join "pic\menu.mrg" (docs/testkit.md "Sample data: the social and
// crafting windows"): each background an edged panel of the size its
// window lays out, with darker fields where the window puts its editors,
// lists and grids and a title where the window writes none; the buttons
// three-frame strips (normal, pressed, disabled) with their captions, the
// small arrows three frames with a triangle. Both names of every
// character-set pair are given.
//
// - The flower window "lvr001s" / "lvr001" (613 x 237), its buttons
//   "lvr002s" / "lvr002" and "lvr003s" / "lvr003" (90 x 25), the arrows
//   "lvr004", "lvr005" (13 x 13) and "lvr006" (16 x 20); the phrase pop-up
//   "lvr007" (452 x 95) with "lvr008", "lvr009" (12 x 12).
// - The sky-lantern window "tnd001s" / "tnd001" (616 x 300) and its
//   simplified overlays "tnd001s1" (140 x 30) and "tnd001s2" (90 x 22), the
//   arrows "tnd002", "tnd003" (13 x 12) and "tnd004" (16 x 18), the pop-up
//   lists "tnd005" (86 x 107) and "tnd006" (474 x 107).
// - The colour chooser "clr001" (577 x 412; its palette and swatches are
//   the colours a click picks) with "clr002" and "clr003" (97 x 30).
// - The alchemy furnace's "gstove" (214 x 172), "gstove4s" / "gstove4"
//   (90 x 40), the progress frame "life05" (302 x 26) and bar "life06"
//   (220 x 14).
// - The crystal furnace "MDan1" (516 x 326) with "MDanB_s" / "MDanB"
//   (112 x 36); the bag grid "market03" (232 x 168), the cell "itmcell"
//   (44 x 44) and the scroll strip "itmscrl" (16 x 168); the advanced
//   repair's "advskl02" (84 x 162), "advskl03" (126 x 168), "advskl04"
//   (150 x 190) and "seaf46" (35 x 17); the gun loading window's
//   "bullet05" (260 x 140) and corners "bullet01"-"bullet04" (30 x 30).
// - The repair box "market02" (640 x 414), its list frame "market04"
//   (296 x 272) and tick "seaf75" (16 x 16); the greeting card "Beatify"
//   (376 x 251).
// - The organisation windows: the rules "org001s" / "org001" and the rank
//   chart "org004s" / "org004" (692 x 500) with "org002s" / "org002",
//   "org003s" / "org003", "org005s" / "org005", "org006s" / "org006"
//   (148 x 28), the rule buttons "org014", "org015" (48 x 20); the rank
//   dialogs "org012s" / "org012" and "org013s" / "org013" (352 x 160) with
//   "org007s" / "org007", "org008s" / "org008" (48 x 20) and "org010"
//   (16 x 20); the rule editor "org016s" / "org016" (353 x 217) and the
//   sect marks "myteam08" / "myteam07" (62 x 40); the invitation "org017s"
//   / "org017" (610 x 450) with "org018s" / "org018", "org019s" / "org019"
//   (59 x 28), "org020", "org021" (12 x 12); the online members "add025s" /
//   "org031" (469 x 370) with "org032", "org033" (36 x 20).
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> SocialAndCraftPictures(const TLabelPainter& label = nullptr);

}  // namespace testkit
