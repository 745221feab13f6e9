#pragma once
// The appearance window's pictures the other sample pictures lack: the
// special characters' portraits of set 4 the window maps their own
// portraits to, "hbd401", "hbd403", "hbd405"-"hbd410" and the same for
// "hgd" (the window, its arrows, slider and buttons, and the normal
// portraits are the stage's and the character sheet's).
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> AppearancePictures(const TLabelPainter& label = nullptr);

}  // namespace testkit
