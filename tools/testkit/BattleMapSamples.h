#pragma once
// The sample battle maps: the battle areas of the sample scene map 1101,
// a listed war-kind-3 map in the "rol" archives and the event texts of the
// duel talk of two sample sects (docs/formats.md, "Battle maps").
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testkit/SceneMapWriter.h"

namespace testkit {

// A battle area of 21 x 21 cells whose left and top edge are (left, top):
// right = left + 700 and bottom = top + 224, so the battle reads 21 rows and
// columns (areaSizeMinus1 20). The border is not in play; start zone 1 is
// columns 2..4 and start zone 2 columns 16..18 of rows 6..14; exit cells
// stand at rows 9..11 of columns 1 and 19; rocks (step cost 99) at (9..11,
// 10), (5, 8) and (15, 12); every other cell costs 1. The cells are
// written column by column, as the battle map reads them.
SceneBattleAreaRecord SampleBattleArea(int16_t left, int16_t top);
// The bytes of cell (row, column) of the sample area.
std::array<uint8_t, 4> SampleBattleCell(int32_t row, int32_t column);
constexpr int32_t kSampleAreaSide = 21;

// The war map of the headquarters battle "#battle5" (war kind 5 on battle
// map 9606, scene "9606"): an open area of 160 x 160 cells (areaSizeMinus1
// 159) whose safe zone of camp 1 starts below row 148 and its buffer zone
// below row 146. Once loaded, start zone 1 (the own side) is rows
// 142..144, columns 78..82, just outside the buffer zone, and start zone 2
// rows 120..124 of the same columns (the area stores them swapped, as the
// headquarters battle swaps them back); the border is not in play and
// every other cell costs 1.
constexpr int32_t kWarMapSample = 9606;
constexpr int32_t kWarMapAreaSide = 160;
SceneBattleAreaRecord WarMapBattleArea(int16_t left, int16_t top);
std::array<uint8_t, 4> WarMapBattleCell(int32_t row, int32_t column);

// The listed war-kind-3 map: its scene is area 1 of scene 1101.
constexpr int32_t kSampleListedMap = 21001;
constexpr uint8_t kSampleListedArea = 1;
// The "rol" entries of the listed map, as the archives hold them.
struct TSampleRolEntries {
  std::string placements, talk, scene, aiBlocks, limits;
};
TSampleRolEntries SampleRolEntries();
// The placements: (row, column, kind, value), the last of kind 0.
struct TSamplePlacement {
  uint8_t row, col;
  int16_t kind;
  uint8_t value;
};
std::vector<TSamplePlacement> SamplePlacements();
// The talk of the listed map: (kind, text number), ended by kind 0.
std::vector<std::pair<int16_t, int32_t>> SampleRolTalk();

// The event texts of the sample sects' duel talk (武当派 11, 华山派 15)
// and of the listed map's talk.
std::vector<std::pair<int32_t, std::string>> SampleBattleTexts();

// Writes "rol\Rol.mrg", "rol\Tlk.mrg", "rol\Sce.mrg", "rol\beh.mrg" and
// "rol\Lim.mrg" with the listed map's entries and "pic\TextMrg2.mrg"
// ("Text2") with the battle texts; false with `error` set at the first
// that fails.
bool WriteSampleBattleMaps(const std::string& dataFolder, std::string& error);

}  // namespace testkit
