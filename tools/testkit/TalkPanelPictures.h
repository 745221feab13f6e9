#pragma once
// The battle talk panel's background "tlk002" (593 x 377) for
// "pic\menu.mrg": a dark panel with a lighter frame, the portrait box at
// (48, 56)-(172, 180), the text box and the list box at (205, 235), 343 x
// 108, so the panel's parts are recognisable.
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> TalkPanelPictures();

}  // namespace testkit
