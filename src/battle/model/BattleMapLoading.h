#pragma once
// The battle map: which scene and battle area a battle is fought on, how
// the area's cells become the terrain grid, and the "rol" data of the
// listed maps. The routines themselves are the battle controller's (TVH,
// TVH.h); this header holds the pieces tests, the fuzz target and the
// benchmark reach besides: the war-kind sets, the byte forms of the "rol"
// entries and the sender of the opening reports.
//
// The "rol" archives ("rol\Rol.mrg", "rol\Tlk.mrg", "rol\Sce.mrg",
// "rol\Beh.mrg", "rol\Lim.mrg") hold one entry per listed battle map, named
// by the map number in decimal; docs/formats.md gives their records.
#include <cstdint>
#include <string>

class TVH_Fight;
struct TBattleArea;

namespace battle_map {

// The most records each list takes.
constexpr int32_t kMostPlacements = 250;
constexpr int32_t kMostTalkRecords = 64;  // the list has room for one more: the end
constexpr int32_t kMostAiBlocks = 250;
constexpr int32_t kPlacementBytes = 8, kTalkBytes = 8, kAiBlockBytes = 32, kLimitBytes = 26;
constexpr int32_t kSceneEntryBytes = 12;  // counted name of 11 bytes, area index
constexpr int32_t kSceneNameChars = 10;
// A placement with a row or column above this marks no cell.
constexpr int32_t kLastPlacedCell = 150;
constexpr int32_t kLargestArea = 250;  // areaSizeMinus1 never passes it

// The war-kind sets of the scene choice and the terrain rules (war kinds
// past a set's range are in none).
bool InSceneSet1(int32_t warKind);
bool InSceneSet2(int32_t warKind);
bool InSceneSet3(int32_t warKind);
bool InSceneSet4(int32_t warKind);
// Battle maps 9601, 9602 and 9603.
bool IsNinetySixMap(int32_t battleMapId);

// The path of a listed map's "rol" data: the data folder + "rol\" + the
// number + ".xxx"; its entry name is the part between the last "\" and the
// last ".".
std::string RolPath(int32_t battleMapId);
std::string RolEntryName(const std::string& path);
// Reads the entry of `path` from the "rol" archive `archive` ("rol\Rol.mrg"
// ...); false when the archive or the entry is missing.
bool ReadRolEntry(const char* archive, const std::string& path, std::string& out);

// Battle area `index` of the loaded scene map; nullptr (logged, with `what`
// naming the caller) when the scene has no such area.
const TBattleArea* SceneArea(int32_t index, const char* what);
// terrain[r][c] := the area's cell [c][r] for r and c in 0..last (held to
// 0..250).
void CopyArea(TVH_Fight& fight, const TBattleArea& area, int32_t last);

// The byte forms of the "rol" entries (the loaders read the entry and hand
// it here). Each takes what whole records the entry holds.
void ApplyPlacements(TVH_Fight& fight, const std::string& entry);
void ApplyTalkList(TVH_Fight& fight, const std::string& entry);
void ApplyAiBlocks(TVH_Fight& fight, const std::string& entry);
// False (nothing changed) for an entry shorter than the two records.
bool ApplyBattleLimits(TVH_Fight& fight, const std::string& entry);
// The scene entry: the name (at most 10 characters) and the area index;
// false for an entry shorter than its 12 bytes.
bool ParseSceneEntry(const std::string& entry, std::string& name, uint8_t& areaIndex);
// The scene number of a listed scene's name: its digits after a leading
// "g" (0 when none; held to the 32-bit range).
int32_t SceneNumberOfName(const std::string& name);

// Where the battle-map set-up sends its battle commands (opcode, sub-code,
// value): SendBattleCommand; tests put a recorder in its place.
using TCommandSink = void (*)(uint8_t opcode, uint8_t subCode, int32_t value);
extern TCommandSink CommandSink;

}  // namespace battle_map
