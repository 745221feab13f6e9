#pragma once
// The sample village street: scene map 21000 (the layout of every village
// street 21000-21009), 3200 x 1200 pixels, all open ground, with the sandy
// lots of plots 1-6 at their click areas and a road past their doors. Its
// background is the ground "21000" of "Pic\SceneBG.mrg"; the street has no
// elements (the houses the server reports are drawn by the client).
#include <cstdint>
#include <string>

#include "testkit/SceneMapWriter.h"

namespace testkit {

constexpr uint16_t kSampleStreetMap = 21000;
constexpr int32_t kSampleStreetWidth = 3200, kSampleStreetHeight = 1200;
constexpr int32_t kSampleStreetPlots = 6;

SceneMapEntry SampleStreetMap();
// The street's background (a JPEG of the whole street), made once.
const std::string& SampleStreetBackground();

}  // namespace testkit
