#pragma once
// The in-game scene controller as far as it goes today: it holds the current
// map number, the scene mode, the game clock the server sets, the light
// colour, the mini-game objects, the view origin and the queue of scene
// effects, and it creates and frees the world managers. One exists while the
// game stage lasts. It loads no map and draws nothing; its tick moves the
// map characters.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TZil_Effect;
class TPlayerJump;
class TDru_Jigsaw;

// Least version: no map loading or scene work; every map is 4800 x 3600 pixels of flat ground and full light
class Tqo_SceneCtrl {
 public:
  // Scene modes read outside the scene.
  static constexpr uint8_t kBattleMode = 2;
  static constexpr uint8_t kMiniGameMode = 3;

  Tqo_SceneCtrl();
  ~Tqo_SceneCtrl();
  Tqo_SceneCtrl(const Tqo_SceneCtrl&) = delete;
  Tqo_SceneCtrl& operator=(const Tqo_SceneCtrl&) = delete;

  // Creates the world managers into their globals as objects of the stage
  // lifetime (the end of the game stage frees them), in this order: the
  // tile-map and scene-map renderers, the player directory, the sects, the
  // guilds, the character table with the own character (the stage
  // controller's own id) in slot 0, the own character's state, the NPCs, the
  // advanced-skill object and the walking groups.
  void CreateWorld();

  // The size of a map while no map is read.
  static constexpr int32_t kDefaultMapWidth = 4800;
  static constexpr int32_t kDefaultMapHeight = 3600;

  // Called per tick: the map characters take their step (the character
  // registry's update), then the view follows the own character (its deck
  // point in the boat view).
  void Update();
  // The map frame onto the work picture (scene modes 0, 1, 6, 8 and 12),
  // under full light; after the light blend the overlays and battle marks
  // onto the back buffer (modes 0, 1, 6 and 8).
  void Draw();
  void DrawOverlays();

  // Keeps the server's count of 75-second steps and the calendar date it
  // gives (34,560 steps a year, 2,880 a month, 96 a day, 8 a shichen).
  void SetGameClock(int32_t value);
  // Records the map entered; the viewport takes the map's size and centres
  // on the own character. Nothing is loaded.
  void ChangeScene(uint16_t map);
  void CenterView(int32_t x, int32_t y);

  // The music kind of the own map (1..4; 0 while no map has given one).
  uint8_t MusicKind() const { return MapMusicKind; }
  // Whether the own map forbids an action (0-9: team, PK, sparring, ...),
  // after telling the player; no map forbids anything yet.
  bool MapForbidsAction(int32_t /*action*/) const { return false; }

  // Appends an empty effect caused by `source` (may be nil) and returns it.
  TZil_Effect* AddEffect(void* source);
  // Ends the running effect: clears the running flag and removes the front
  // effect. Safe on an empty queue.
  void PopEffect();

  uint8_t SceneMode = 0;              // 2 = battle, 3 = mini-game
  bool HeadquartersCheckOff = false;  // skips the headquarters membership test
  int32_t GameClock = 0;
  // The calendar of GameClock: year from 0, month 0-11, day 0-29, shichen
  // 0-11, ke 0-7.
  uint16_t Year = 0;
  uint8_t Month = 0;
  uint8_t Day = 0;
  uint8_t Shichen = 0;
  uint8_t Ke = 0;
  // The map point of the region's origin the bar adds to the own position.
  int32_t RegionOriginX = 0;
  int32_t RegionOriginY = 0;
  uint16_t MapNumber = 0;
  uint8_t MapMusicKind = 0;      // the own map's music kind
  uint8_t CurrentMusicKind = 0;  // the kind whose music was last chosen
  uint16_t LightColour = 0;
  // The time of day (below 3 the piece 27068 shows as shape 10) and the
  // layered drawing of scene maps; kept as set until the scene sets them.
  uint8_t TimeOfDay = 6;
  uint8_t LayeredDrawing = 0;
  // The member name of a rank change the players directory did not list
  // (the server's answer names it).
  std::string PendingName;
  // The mini-game of scene mode 3 and its objects (nil when absent).
  int32_t MiniGame = 0;
  TPlayerJump* PlayerJump = nullptr;
  TDru_Jigsaw* Jigsaw = nullptr;
  bool VehicleFlag = false;  // the view is inside a vehicle
  int32_t MapWidth = 0;      // pixels
  int32_t MapHeight = 0;
  int32_t ViewX = 0;
  int32_t ViewY = 0;

  // The effect queue, front first; both lists have EffectCount entries.
  std::vector<void*> EffectSources;
  std::vector<std::unique_ptr<TZil_Effect>> Effects;
  int32_t EffectCount = 0;
  uint8_t EffectRunning = 0;
};

extern Tqo_SceneCtrl* SceneCtrl;
