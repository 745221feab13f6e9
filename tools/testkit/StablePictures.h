#pragma once
// The sample pictures of the stable and costume windows and of the warning
// before self castration (docs/testkit.md "Sample data"), drawn here:
// "alf001" (the stable's and the costume list's frame, 599 x 422), the page
// arrows "map011" and "map012" (25 x 25 strips), the warning "cwugon1"
// (274 x 184) and its buttons "flw002"/"flw002s" and "flw003"/"flw003s"
// (48 x 20 strips). The horse and costume figures are in testkit/MapSprites.h.
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

// A button strip of three frames (normal, pressed, disabled), each w x h,
// the caption centred on each.
UiPicture StablePicturesStrip(const TLabelPainter& label, const std::string& name, int32_t w, int32_t h,
                              const std::string& caption);

// The pictures, to join "pic\menu.mrg".
std::vector<UiPicture> StableWindowPictures(const TLabelPainter& label = nullptr);

}  // namespace testkit
