#pragma once
// The sample route-marker pictures of the horse race: "pic\Aspect.mrg"
// with the entries "Aspect_0" (the finish flag, 2 frames of 162 x 95) and
// "Aspect_1".."Aspect_12" (checkpoint rings, 4 frames of 102 x 68), each a
// paletted picture on the colour key 0 (docs/testkit.md).
#include <string>

namespace testkit {

// The archive's bytes.
std::string RouteMarkerArchive();
bool WriteRoutePictures(const std::string& dataFolder, std::string& error);

}  // namespace testkit
