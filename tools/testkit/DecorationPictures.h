#pragma once
// The sample data of the weather, the map decorations and the flashing
// pictures: snow and rain frames, fog, arrow and trap pictures, the light
// masks (halos), the wish-lantern strips of the UI archive and a
// definitions file with two flashing lights (docs/testkit.md).
#include <string>
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

// The lantern strips "glt001" and "glt002" (five 95 x 204 frames one under
// another), for the UI archive.
std::vector<UiPicture> LanternPictures();
// The archives and the definitions file under the data folder.
bool WriteDecorationData(const std::string& dataFolder, std::string& error);

}  // namespace testkit
