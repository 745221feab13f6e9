#pragma once
// The sample pictures of the self-made art wizard (docs/testkit.md "Sample
// data: the self-made art's windows"), drawn here: the combined step's
// window "cwugon3" (520 x 361), the pop-up list "cwugon6" (184 x 120), the
// finish buttons "cwugon11" and
// "cwugon12" (90 x 25 strips), the grey finish "cwugon16" (90 x 25) and
// grey OK "cwugon25" (48 x 20), and the choice box "cwugon26" (200 x 30).
// Steps 1 to 3 use "cwugon1" (testkit/StablePictures.h) and "cwugon2"
// (testkit/PanelListPictures.h); the scroll track "cwugon21" and its
// buttons come with the stage pictures.
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

// The pictures, to join "pic\menu.mrg".
std::vector<UiPicture> ArtWizardPictures(const TLabelPainter& label = nullptr);

}  // namespace testkit
