#pragma once
// The sample pictures of the pet trade window (docs/testkit.md "Sample
// data: the pet trade"): the window "pad012" (536 x 425: the figure's
// field on the left, the value lines below it, the 2 x 6 cells of the
// offered items from (358, 76) on dark fields, the money field), the page
// arrows "pad013" and "pad014" (21 x 17), the confirm and revoke strips
// "pad015" and "pad016" (76 x 30) and the item button "pad23" (24 x 38);
// buttons are three-frame strips. The close box "cls002", the list arrows
// "pad018"/"pad019", the thumb "scr003", the strip "scr004" and the money
// button "sil001"/"sil001s" come with other windows.
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> PetTradePictures(const TLabelPainter& label = nullptr);

}  // namespace testkit
