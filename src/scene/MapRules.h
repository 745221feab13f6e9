#pragma once
// The fixed rules keyed by map number: the scene mode a map is shown in,
// its area group (maps of one group are reached by a local change request),
// its place name, the day-cycle list, the music kind, the actions a map
// forbids and the guild headquarters slot. All are pure functions of the
// map number (the place names and region names also read the string tables
// and our map tables, scene/MapTables.h).
#include <cstdint>
#include <string>

// Scene modes (Tqo_SceneCtrl::SceneMode).
enum TSceneMode : uint8_t {
  kTileMapMode = 0,
  kSceneMapMode = 1,
  kBattleSceneMode = 2,
  kMiniGameSceneMode = 3,
  kDiceMode = 4,
  kShipyardMode = 5,
  kHeadquartersViewMode = 6,
  kHeadquartersEditorMode = 7,
  kHomeViewMode = 8,
  kHomeEditorMode = 9,
  kLightPreviewMode = 10,
  kLightChooserMode = 11,
  kSeaZoneEditorMode = 12,
};

// Modes 0, 1, 6 and 8: the world managers run and the map view draws.
bool IsWorldMode(uint8_t mode);
// The scene mode of a map on entry; `afterBattle` gives the rule of the
// return from a battle (9902 and 9903 are plain tile maps then, and 6457
// and 109 scene maps).
uint8_t SceneModeOfMap(uint32_t map, bool afterBattle = false);

int32_t MapAreaGroup(int32_t map);
// Whether the map has the day and night cycle (the fixed list and every
// home plot 21000-22999; tile maps get it from their scene mode).
bool MapHasDayCycle(uint32_t map);
// "1" for an odd map, "2" for an even one, then the floor character in its
// BIG5 bytes (BC D3) whatever the language.
std::string FloorSuffix(uint32_t map);
// The place name; empty for a map without one.
std::string MapPlaceName(uint32_t map);
// The music kind of a map (1 "BAK001", 2 "SCENE1", 3 "sea", 4 "SCENE2");
// kinds 1 and 4 by the parity of the clock.
int32_t MusicKindOfMap(int32_t map, uint32_t clockMs);
// The track of a music kind; nil for another kind.
const char* MusicTrackOfKind(int32_t kind);
// The mask of forbidden actions (bit n = action n) of a map.
uint32_t MapForbiddenMask(uint32_t map);
// The notice of forbidden action 0-9 ("此场景无法" and the action's name);
// empty for another action.
std::string ForbiddenActionNotice(uint8_t action);
// The headquarters owner slot 1-8 of a map; 0 for a map outside the
// headquarters. Maps 9711-9713 share the slots (and area groups) of
// 9611-9613.
int32_t HeadquartersSlot(uint32_t map);

// The light of a shichen 0-11: level (64 = unchanged) and tint channels.
struct TShichenLight {
  uint32_t Level;
  uint32_t Red;
  uint32_t Green;
  uint32_t Blue;
};
const TShichenLight& ShichenLight(uint32_t shichen);
