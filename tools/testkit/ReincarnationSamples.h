#pragma once
// The sample data of the attribute-point window and the background music
// window: the window picture "bne001" (411 x 368: a dark panel with the
// seven attribute names and "剩余点数" beside the number rows at
// (20, 68 + 34 row)), and "Sound\Music.mrg" with the six tracks of the
// music window ("scene1", "sea", "bak001", "scene2", "fight3", "fight"),
// each a short tune of its own pitch, which the map music's names find
// too (the archive's names are compared without regard to case). The
// music window's "cwugon2" is the panel lists' and its buttons are the
// standard dialogs'.
#include <string>
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

// The six track names in the music window's row order.
const std::vector<std::string>& SampleMusicTracks();

std::vector<UiPicture> ReincarnationPictures(const TLabelPainter& label = nullptr);

// Writes "Sound\Music.mrg" with the six tracks under the data folder.
bool WriteSampleMusic(const std::string& dataFolder, std::string& error);

}  // namespace testkit
