#pragma once
// The sample data of the light-effect preview (scene mode 10):
// - its background "g10002" of "Pic\SceneBG.mrg", a 1200 x 600 JPEG (a sky
//   over a ground, a lighter band across the middle);
// - the gauge picture "chip2" of "FightPic\FightPic.mrg": 840 x 24, a
//   yellow bar at y 10..14 and a red one at y 16..20 from x 768, black
//   (the colour key) elsewhere;
// - the stage pictures of the lights: the entries "1" + n as "%.3d", each a
//   strip of 350 x 350 frames below one another (6 for a light up to 80,
//   12 above) showing a ring that widens frame by frame in the light's
//   colour on black; lights 1..8 in "pic\KongFu6.mrg", 9..16 and 81 in
//   "pic\KongFu7.mrg" (which the preview takes when the first lacks one);
// - the window's pictures for "pic\menu.mrg": "cwugon5" (230 x 70), the
//   replay button "cwugon10" (90 x 25) and the close buttons "cwugon19" and
//   "cwugon20" (50 x 25), three frames each.
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/MrgWriter.h"
#include "testkit/StagePictures.h"

namespace testkit {

constexpr int32_t kLightPreviewFrameSide = 350;
// The lights each archive holds.
extern const std::vector<int32_t> kLightPreviewFirstArchiveLights;
extern const std::vector<int32_t> kLightPreviewSecondArchiveLights;

std::string LightPreviewBackground();
std::string LightPreviewGauge();
// The strip of light n (its frame count by the number).
std::string LightPreviewStageStrip(int32_t light);
// An archive of the stage strips of these lights.
MrgWriter LightPreviewLightArchive(const std::vector<int32_t>& lights);
// Writes "pic\KongFu6.mrg" and "pic\KongFu7.mrg" under the data folder.
bool WriteLightPreviewArchives(const std::string& dataFolder, std::string& error);
std::vector<UiPicture> LightPreviewPictures(const TLabelPainter& label = nullptr);
// The preview's target figure, look 10507 ("f10507_1" and "f10507_2" of
// "rol\figure.mrg"): a straw dummy on a post, eight frames swaying a
// little.
void AddLightPreviewTargets(MrgWriter& figures);

}  // namespace testkit
