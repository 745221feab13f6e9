#pragma once
// The sample pictures of the house attribute window and the home
// decoration window: the attribute window's buttons "home01", "home02",
// "home04", "home06", "home08", "home09" (and their "s" forms; "home03" is
// the radar's, "home07" the house styles' sheet of
// testkit/MercenaryPictures.h), the door buttons "Market14" and "Market15"
// and the decoration window's buttons "Mek002"-"Mek006" (and "s"). Archive
// names do not tell case apart, so the decoration window's panel "Mek001"
// and page arrows "Scr001", "Scr002" are the pet errand panel's "mek001"
// and the scroll bar's "scr001", "scr002"; the backgrounds "pad001"
// (535 x 421) and "alf001", the arrows "pad002"-"pad005", the thumb "scr003"
// and the close box "cls002" are other windows' pictures too.
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> HomeWindowPictures(const TLabelPainter& label = nullptr);

}  // namespace testkit
