#pragma once
// The character sheets' pictures: the window "inf007" (523 x 458, opaque
// except its cut corners), the body figures "inf001"-"inf003" and "inf008"
// (90 x 100) with their two-frame 12 x 12 markers "inf004"-"inf006" and
// "inf009" (24 x 12), the page arrows "arr201"/"arr202" (36 x 20, three
// frames), the minus and plus button strips "lottery3" and "lottery2" (11 x
// 11, two frames; the plus buttons are the unique-skill points window's) and the
// portraits of the demo characters: "hbd101"-"hbd105", "hgd101"-"hgd105"
// (set 1, faces 1..5) and the merchants' set 4 ("hbd402", "hbd404",
// "hbd411"-"hbd416" and the same for "hgd").
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> CharacterSheetPictures(const TLabelPainter& label = nullptr);

namespace sheet_pictures {
// A portrait "hbd" / "hgd" + set digit + two-digit number, 100 x 130, in a
// colour of its own with its set and number as the label.
UiPicture Portrait(const char* kind, int32_t set, int32_t number, const TLabelPainter& label);
}  // namespace sheet_pictures

}  // namespace testkit
