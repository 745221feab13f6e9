#pragma once
// The scene-map formats the client reads (docs/formats.md): the scene-map
// entry of the map archives "dat\WSG*.dat", the layout runs
// "dat\SceneLayouts.dat", and the sample scene map with its background,
// element pictures and battle areas.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "scene/SceneLayouts.h"

namespace testkit {

// One element record of a layer.
struct SceneElementRecord {
  uint16_t Interval = 0;
  std::string PicName;
  uint16_t FrameWidth = 0;
  uint16_t FrameHeight = 0;
  uint16_t X = 0;
  uint16_t Y = 0;
  uint16_t BaseCol = 0;
  uint16_t BaseRow = 0;
  uint8_t Kind = 0;
  uint8_t FrameCount = 0;
  uint8_t TailW = 1;
  uint8_t TailH = 1;
};

// One battle area: its points and Side x Side cells of four bytes, row by
// row (Cells shorter than that is padded with reset cells 0, 0, 0, 1).
struct SceneBattleAreaRecord {
  int16_t AnchorX = 0, AnchorY = 0, PointX = 0, PointY = 0;
  uint8_t Side = 0;
  std::vector<std::array<uint8_t, 4>> Cells;
};

// A scene-map entry. Blocked holds Rows x Cols bytes row by row (non-zero
// blocks; shorter is open). The counts written are the vectors' sizes.
struct SceneMapEntry {
  std::string GroundName;
  uint16_t WidthPx = 0;
  uint16_t HeightPx = 0;
  uint16_t Rows = 0;
  uint16_t Cols = 0;
  std::vector<uint8_t> Blocked;
  std::array<std::vector<SceneElementRecord>, 4> Layers;  // layers 2..5
  std::vector<SceneBattleAreaRecord> Areas;
};

std::string EncodeSceneMap(const SceneMapEntry& entry);

// The layout-run file; the runs are written in the order given.
std::string EncodeSceneLayouts(const std::vector<TLayoutRun>& runs);
// The sample runs: the rows the game gives (ascending).
std::vector<TLayoutRun> SampleSceneLayouts();

// The sample scene map: map 1101, 1600 x 1200 pixels.
constexpr uint16_t kSampleSceneMap = 1101;
SceneMapEntry SampleSceneMap();
// Its background picture (a JPEG of the whole scene).
std::string SampleSceneBackground();

// Writes the sample scene map into a data folder: "dat\WSG.dat" (the entry
// "1101", and the same scene as "1001" and "1303", the scene maps the
// tests' servers enter), "Pic\SceneBG.mrg" (its background, and the light preview's "g10002"), "pic\Scene2.mrg" (its element
// pictures) and "dat\SceneLayouts.dat" (the sample runs); also the village
// street 21000 and its ground (testkit/StreetSceneSamples.h).
bool WriteSampleSceneMap(const std::string& dataFolder, std::string& error);

}  // namespace testkit
