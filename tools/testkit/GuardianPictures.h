#pragma once
// The sample pictures of the guardian-god windows, drawn here: the god
// window "m9_005" (445 x 410: the figure's stage and name plate on the
// left, the effects, the experience bar's trough and the devotion on the
// right), its buttons
// "m9_006"-"m9_013" (77 x 29) and the points button "m9_014"/"m9_015"
// (50 x 29), strips of three frames; the point window "m9_022" (250 x 354,
// whose columns from 150 the window draws again to fill its 298 pixels) and
// the underline and bar picture "Life07" (200 x 3). The close box, the OK
// button and the plus and minus buttons come with other windows.
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

class MrgWriter;

// The UI pictures, to join "pic\menu.mrg".
std::vector<UiPicture> GuardianPictures(const TLabelPainter& label = nullptr);
// The six gods' figures joining "rol\figure.mrg": looks 10786, 10789,
// 10792, 10787, 10785 and 10793 (kinds 1..6), a robed figure on a cloud
// with a halo that brightens and fades over seven 48 x 100 frames (one
// direction), in the
// walk (1) and stand (2) actions, one robe colour per god.
void AddGuardianFigures(MrgWriter& figures);

}  // namespace testkit
