#pragma once
// Plain stand-ins for the pictures of the tournament prize window and the
// hero-role choice that no other window of the sample data draws, to join
// "pic\menu.mrg":
// - the prize window's background "gif001s" / "gif001" (511 x 413, the
//   candidate grid and the place slots marked), its OK and Cancel strips
//   "gif002" and "gif003" (three 97 x 30 frames) and the small buttons
//   "gif004" and "gif005" (three 16 x 18 frames);
// - the hero-role window's background "merc02" (599 x 422) and its page
//   arrows "map013" (up) and "map014" (down), whose 25 x 25 top-left part
//   is drawn.
// The prize window's thumb "scr003" and the hero-role buttons "saf001" and
// "saf002" are other windows' stand-ins.
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> PrizeHeroPictures(const TLabelPainter& label = nullptr);

}  // namespace testkit
