#pragma once
// The sample pictures of the light-effect chooser of a self-made art: the
// archive "pic\DruGame4.mrg" (the scene "cwugon", 800 x 600, with the four
// stage slots and the thumbnail rows marked; the title "cwtitle", two 294 x
// 60 halves, the simplified caption below; the lights "L01", "L02", ...,
// each a strip of six 80 x 80 frames of a ring that grows frame by frame on
// colour 0), and the strip's pictures of the menu archive: the page buttons
// "cwugon8" and "cwugon9" (21 x 31), play "cwugon17"/"cwugon18" and preview
// "cwugon13"/"cwugon14" (90 x 25), all three-frame button strips, and the
// thumbnail frame "cwugon28" (82 x 82, hollow); the sound box "cwugon26"
// is the wizard's choice box (testkit/ArtWizardPictures.h).
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/MrgWriter.h"
#include "testkit/StagePictures.h"

namespace testkit {

// The ring colour of frame 1..6 of light n (never 0).
uint16_t LightFrameColour(int32_t light, int32_t frame);
// The archive with the scene, the title and the lights listed.
MrgWriter LightChooserArchive(const std::vector<int32_t>& lights, const TLabelPainter& label = nullptr);
// The sample data's archive (lights 1 to 24) under the data folder.
bool WriteLightChooserArchive(const std::string& dataFolder, const TLabelPainter& label, std::string& error);
std::vector<UiPicture> LightChooserPictures(const TLabelPainter& label = nullptr);

}  // namespace testkit
