#pragma once
// The sample data of the resource radar and the zone worker window
// (docs/testkit.md "Sample data: the resource radar"), all drawn here, to
// join "pic\menu.mrg": the radar "radar" (101 x 102, a dark green scope
// with rings), its sweep cells "radar01" (nine 41 x 41 cells: the centre,
// then directions 1-8 with an arrow's bright wedge on their side), the
// strength bars "radarR", "radarY", "radarG" (six 93 x 94 frames each, a
// ring that widens frame by frame), the covers "UnApp" and "UnCan" (40 x
// 20, grey), the buttons "AppRes_s" / "AppRes" ("申请") and "CanSer_s" /
// "CanSer" ("取消"), three 40 x 20 frames each, and the worker window's
// permit button "home03s" / "home03" ("授权", three 48 x 20 frames); the
// worker window's background "add003" is the list windows' (PanelListPictures).
// The beeps "radars1" .. "radars5" join "Sound\Radar.mrg": short tones, the
// higher the stronger the reading.
#include <string>
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> RadarPictures(const TLabelPainter& label = nullptr);
// Writes "Sound\Radar.mrg" with the five beeps under the data folder.
bool WriteRadarSounds(const std::string& dataFolder, std::string& error);

}  // namespace testkit
