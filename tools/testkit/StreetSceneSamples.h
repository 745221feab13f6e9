#pragma once
// The sample village street: scene map 21000 (the layout of every village
// street 21000-21009), 3200 x 1200 pixels, all open ground, with the sandy
// lots of plots 1-6 at their click areas and a road past their doors. Its
// background is the ground "21000" of "Pic\SceneBG.mrg"; the street has no
// elements (the houses the server reports are drawn by the client). Its
// object file holds a door before each of the six houses: a 40 x 40 touch
// object whose top-left corner is 20 pixels left of and 40 above the
// door point (in 20-pixel cells), its event the scene change to the
// house's ground floor (23000 + 2 d - 1 for door d).
#include <cstdint>
#include <string>
#include <vector>

#include "scene/EventRecords.h"

#include "testkit/SceneMapWriter.h"

namespace testkit {

constexpr uint16_t kSampleStreetMap = 21000;
constexpr int32_t kSampleStreetWidth = 3200, kSampleStreetHeight = 1200;
constexpr int32_t kSampleStreetPlots = 6;

SceneMapEntry SampleStreetMap();
// The street's background (a JPEG of the whole street), made once.
const std::string& SampleStreetBackground();

// Appends the doors' events and their scene-change effects (event n's
// effect is the effect appended with it); returns the first door's event.
int32_t AddStreetDoorEvents(std::vector<TZil_Event>& events, std::vector<TZil_Effect>& effects);
// The street's object file (decoded) with the doors of events firstEvent..
std::string StreetDoorObjects(int32_t firstEvent);

}  // namespace testkit
