#pragma once
// The sample battle maps: the battle areas of the sample scene map 1101,
// a listed war-kind-3 map in the "rol" archives and the event texts of the
// duel talk of two sample sects (docs/testkit.md, "Sample data: the battle
// maps").
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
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
// map 9606, scene "9606"): an open area of 170 x 170 cells (areaSizeMinus1
// 169) whose safe zone starts below row 148 and its buffer zone below row
// 146. Camp 2 starts on its fixed cell (162, 105) inside the safe zone; the
// start cells of camp 1 are row 93, columns 60..64 (stored as start zone 2:
// the headquarters battle swaps the two zones as it loads the area, and
// only rows 20 and 93 take starts). The border is not in play and every
// other cell costs 1.
constexpr int32_t kWarMapSample = 9606;
constexpr int32_t kWarMapAreaSide = 170;
SceneBattleAreaRecord WarMapBattleArea(int16_t left, int16_t top);
std::array<uint8_t, 4> WarMapBattleCell(int32_t row, int32_t column);

// The headquarters items of the war map's zone slot (9606 mod 100 x 2 =
// 12), which the object set-up of "#battle5" makes the current item list:
// a gate 45019 of 3 rows by 4 columns anchored on (158, 108), a tower 45025
// of 2 x 2 on (154, 101) and a trap 46001 on (160, 105), between the own
// fighter's fixed start (162, 105) and the safe zone's line. Nothing the
// server sends fills this slot: the loopback tests put these in.
constexpr int32_t kWarMapZoneSlot = 12;
std::vector<TZil_Item> SampleHeadquartersItems();

// The siege map of "#siege" (war kind 8 on battle map 990200, scene
// "9902", area 0): an open area of 90 x 90 cells (areaSizeMinus1 89) whose
// border is not in play; start zone 1 (the own side) is rows 58..60,
// columns 60..64, start zone 2 rows 66..70, columns 46..52; every other
// cell costs 1. Its scene's layer 3 holds the structures (element kinds
// 101, 107 and 201: kSiegeStructureNames).
constexpr int32_t kSiegeMap = 990200;
constexpr int32_t kSiegeAreaSide = 90;
constexpr const char* kSiegeStructureNames[3] = {"9902101", "9902107", "9902201"};
SceneBattleAreaRecord SiegeBattleArea(int16_t left, int16_t top);
std::array<uint8_t, 4> SiegeBattleCell(int32_t row, int32_t column);

// The twelve-gates map of "#battle 14 1739900" (war kind 14, scene
// "17399", area 0): an open area of 60 x 60 cells (areaSizeMinus1 59) whose
// border is not in play; start zone 1 is rows 36..44, columns 34..37, start
// zone 2 rows 36..44, columns 48..51, on either side of the animated marks
// (columns 40..45, rows 37..42); every other cell costs 1.
constexpr int32_t kTwelveGatesMap = 1739900;
constexpr int32_t kTwelveAreaSide = 60;
SceneBattleAreaRecord TwelveBattleArea(int16_t left, int16_t top);
std::array<uint8_t, 4> TwelveBattleCell(int32_t row, int32_t column);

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
