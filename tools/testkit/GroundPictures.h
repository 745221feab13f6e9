#pragma once
// The sample pictures of the ground: the icons of the demo ground items and
// of the corpse icon item in "pic\items.mrg" ("jg" + the 5-digit icon
// number of the item record), and the entry "bone" of
// "FightPic\FightPic.mrg" with the two bones pictures (docs/formats.md);
// that archive also holds the light preview's gauge strip "chip2"
// (testkit/LightPreviewSamples.h).
#include <string>

namespace testkit {

bool WriteGroundPictures(const std::string& dataFolder, std::string& error);

}  // namespace testkit
