#pragma once
// The sample pictures of the pet life-skill choice and of the pet trade's
// item choice (docs/testkit.md "Sample data: the pet choices"): the
// life-skill window's parchment "add002" (254 x 240; the window writes its
// title and rows itself, so it is plain) and the trade window's money
// button "sil001" and "sil001s" (38 x 23, three frames: normal, pressed,
// disabled). The item selection window's background "ivt001", its tabs,
// bag bar, close box and OK and cancel strips are other windows' pictures,
// as is the cancel button "flw003"/"flw003s".
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> PetChoicePictures(const TLabelPainter& label = nullptr);

}  // namespace testkit
