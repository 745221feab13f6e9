#pragma once
// The map viewport: which 800 x 600 rectangle of the current map is on the
// screen, how it follows the own character, and the depth-sorted draw list
// that the map's frame is drawn from.
//
// Per frame (the scene controller calls these): FollowPoint from the scene
// update; DrawMap in the draw phase (scene modes 0, 1, 6, 8 and 12); after
// the light blend DrawOverlays and DrawBattleMarks (modes 0, 1, 6 and 8).
// The draw list built by DrawMap stays valid until the next DrawMap and is
// read by the two overlay passes; an object destroyed meanwhile leaves it
// at once (world/map/TMapObject.h).
//
// The draw list is a fixed array of 2000 entries kept sorted by (KeyY,
// KeyX) through bisection inserts and one block move each; an entry equal to others goes before the
// first equal one, except that it never goes in front of an equal entry 0.
// An insert into a full list is dropped and counted (DroppedThisFrame),
// and the first drop of a run is logged.
//
// Map objects of classes that a scene mode does not draw stay in the list
// undrawn. Everything is drawn through the current draw sink
// (world/map/TMapDrawSink.h).
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/TRect.h"
#include "world/events/TDru_Fire.h"

class TMapObject;
enum class TMapObjectClass : uint8_t;

// One draw-list entry: a map object, or (Object nil) the scene element
// SceneIndex of the map's renderer. An entry whose object was destroyed
// during the frame has Object nil and SceneIndex -1 and is passed over.
struct TDrawEntry {
  int32_t KeyX = 0;
  int32_t KeyY = 0;
  TMapObject* Object = nullptr;
  int32_t SceneIndex = 0;
};

// Fireworks and the wedding flight (MapFireworks.cpp) play in screen space
// over the map in the overlay pass: a firework is a slot of sparks aged one
// frame at a time (99 frames); a show launches one firework every frame at
// the five launch points while its count, stepped every 300 ms, is below 75;
// the wedding flight's birds cross the screen in three stages and launch the
// blessing text firework once.
//
// Least version: the ship-deck view draws no deck elements and no ship extras: the voyage panel's stage byte that picks the deck elements and the ships' deck extras come with the sea voyage windows; the home and headquarters views draw a flat ground and none of their items until the housing renderers exist; the riddle lanterns are not drawn (no riddle-lantern objects yet)
class Tqo_MapCtrl {
 public:
  static constexpr int32_t kDrawListSize = 2000;
  static constexpr int32_t kScreenWidth = 800;
  static constexpr int32_t kScreenHeight = 600;
  // Scene elements sort after every object of their row.
  static constexpr int32_t kElementKeyX = 65535;
  // KeyScroll values: an arrow key pressed while the free-view option is on
  // sets its value (the viewport's key filter in the window manager);
  // releasing any arrow key sets 0.
  static constexpr uint32_t kScrollDown = 1, kScrollRight = 2, kScrollUp = 3, kScrollLeft = 4;
  static constexpr int32_t kScrollStep = 32;

  Tqo_MapCtrl();
  virtual ~Tqo_MapCtrl();
  Tqo_MapCtrl(const Tqo_MapCtrl&) = delete;
  Tqo_MapCtrl& operator=(const Tqo_MapCtrl&) = delete;

  // --- Fireworks (MapFireworks.cpp) ------------------------------------------------
  // The firework light over the map: on, for `durationMs` (0 for the large
  // fireworks, which set `kind` 1..3 and start the styled show of that
  // style).
  void StartFireworkLight(int32_t durationMs, int32_t kind);
  // A firework item shot at a screen point: its index 0..9 and pattern
  // 1..5 become the single firework's kind and style.
  void AddFireworkEffect(int32_t x, int32_t y, int32_t index, int32_t pattern);
  // Starts one firework of `kind` 1..5 and `style` 1..5 at a screen point in
  // the first free of the 100 slots; other kinds or styles, or no free slot,
  // start nothing.
  void AddEffect(int32_t x, int32_t y, int32_t kind, int32_t style);
  // The per-frame ageing while a show runs (FollowPoint calls it).
  void UpdateFireworks();
  void LaunchRandomFirework();
  void LaunchStyledFirework(int32_t style);
  void DrawFireworks();
  // The show's launches and the fireworks' drawing of the overlay pass.
  void LaunchAndDrawFireworks();
  // The starts of the server's messages, items and announcements.
  void StartSingleFirework();               // count 1000: no launches
  void StartShow(int32_t count, uint8_t style);  // count 0, 65 or 70
  // The wedding announcement: a show whose first launch is the wedding
  // firework, and the wedding flight when `flight`.
  void StartWeddingShow(bool flight);
  // The wedding flight.
  void ResetWeddingFlight();
  void DrawWeddingFlight();
  void LaunchWeddingBlessing();
  // The launch point of the show's step d (FireworkCount mod 5).
  static void LaunchPoint(int32_t d, int32_t& x, int32_t& y);

  static constexpr int32_t kFireworkSlots = 100;
  static constexpr int16_t kFireworkDone = 100;
  static constexpr int16_t kShowSteps = 75;
  static constexpr int16_t kSingleFirework = 1000;
  struct TFireworkSlot {
    uint8_t Spread = 0;
    uint8_t Kind = 0;  // 0 free
    uint16_t SparkCount = 0;
    std::vector<TDru_Fire> Sparks;
  };
  struct TBirdPoint {
    int32_t X = 0, Y = 0;
  };
  struct TBirdPair {
    TBirdPoint L, R;
  };
  std::array<TFireworkSlot, kFireworkSlots> FireworkSlots;
  std::array<int16_t, kFireworkSlots> FireworkAges{};
  uint32_t FireworkClock = 0;
  int32_t WeddingPicA = -1, WeddingPicB = -1;
  TBirdPair LeadPair;
  std::array<TBirdPair, 5> RisingPairs{};
  std::array<TBirdPair, 3> FanPairs{};
  uint32_t FlightTimer = 0;
  // The screen flash some items start: a counter of frames and its flag.
  int32_t FlashCounter = 0;
  uint8_t Flashing = 0;
  void StartFlash() {
    FlashCounter = 70;
    Flashing = 1;
  }
  uint8_t Stage2 = 0;
  uint8_t Stage3 = 0;
  uint8_t FireworksActive = 0;
  uint8_t WeddingFireworkPending = 0;
  int16_t FireworkCount = 0;
  uint8_t WeddingFlight = 0;
  TRect FrameRect{0, 0, 36, 36};
  int32_t FrameIndex = 0;
  uint8_t FireworkStyle = 0;
  struct TFireworkShot {
    int32_t X = 0, Y = 0, Index = 0, Pattern = 0;
  };
  bool FireworkLightOn = false;
  int32_t FireworkLightMs = 0;
  int32_t FireworkLightKind = 0;
  TFireworkShot LastFirework;
  int32_t FireworkEffects = 0;

  // --- The view --------------------------------------------------------------
  void SetMapSize(int32_t width, int32_t height) {
    MapWidth = width;
    MapHeight = height;
  }
  // The view limits for the map size, and the view centred on the point.
  void CenterOn(int32_t x, int32_t y);
  // The per-frame following of the point (the own character): the dead
  // zone and the mouse-edge and arrow scrolling with the free-view option,
  // else always centred; clamped to the limits.
  void FollowPoint(int32_t x, int32_t y);
  // The same with the inputs given (tests; FollowPoint reads them from the
  // options, the registry and the window manager).
  void FollowPointWith(int32_t x, int32_t y, bool freeView, int32_t walkDirection, int32_t mouseX,
                       int32_t mouseY);

  // --- The draw list -----------------------------------------------------------
  void AddToDrawList(TMapObject* object, int32_t sceneIndex, int32_t keyX, int32_t keyY);
  void ClearDrawList();
  const TDrawEntry& Entry(int32_t index) const { return slots_[static_cast<size_t>(first_ + index)]; }
  // An object being destroyed: its entries are passed over from now on, and
  // it is no longer the carried ground item.
  void Forget(const TMapObject* object);

  // --- The frame ---------------------------------------------------------------
  virtual void DrawMap();
  void DrawOverlays();
  void DrawBattleMarks();
  // The overlay pass's name step (with the names option on): the name
  // labels of the drawn characters, NPCs, children, roaming monsters,
  // horses and ships. A cart's and a ground item's name is the hover label
  // of the one under the mouse (drawn for every cart, a convoy's name would
  // lie over its owner's name stack).
  void DrawNames();
  static bool NamedInNamePass(TMapObjectClass tag);
  // Whether a map object of the class is drawn in the main pass of the
  // scene mode.
  static bool ClassDrawnInMode(TMapObjectClass tag, uint8_t sceneMode);

  // --- Free cells and short reach tests (FreeCells.cpp) ---------------------------
  // Walk cells are 16 pixels in scene mode 0 and 20 in mode 1. The
  // occupancy grid covers the absolute cells GridLeft .. GridLeft + 100 and
  // GridTop .. GridTop + 100: 0 free, -1 blocked by the map, -2 a
  // character's walk target, -3 reserved during this frame.
  static constexpr int32_t kGridSide = 101;
  static constexpr int16_t kMapBlocked = -1, kTargetHere = -2, kReserved = -3;
  // The grid from the absolute cell (left, top) (scene modes 0 and 1): the
  // walk targets of the characters on the own map, then the blocked cells.
  void BuildOccupancyGrid(int32_t left, int32_t top);
  // The grid around the own character, whose target is left out.
  void BuildOccupancyAroundMe();
  // The first cell of the ring of radius r around the absolute cell that
  // the grid has free: FoundCount 1 and FoundCells[0] (grid-relative).
  void SearchRing(int32_t cx, int32_t cy, int32_t r);
  // Moves the point to the first free cell of the rings 1..rings around its
  // cell (the offset inside the cell stays); false, unchanged, when none.
  // Outside scene modes 0 and 1 true without change.
  bool FindFreeCellNear(uint16_t& x, uint16_t& y, int32_t rings);
  // The same, undoing a move longer than 1000 pixels on both axes.
  bool FindFreeCellNearBounded(uint16_t& x, uint16_t& y, int32_t rings);
  // On the grid of the last BuildOccupancyAroundMe: keeps the point when its
  // cell is free, else moves it to the first free ring cell, and reserves
  // the cell. A point outside the grid, or a scene mode other than 0 and 1,
  // keeps the point and reserves nothing. Always true.
  bool ReserveFreeCellNear(uint16_t& x, uint16_t& y, int32_t rings);
  // Diamond maps: true when the target is reachable from the start within
  // six steps, or after it moved to the nearest reachable cell.
  bool AdjustToReachableCell(uint16_t& x, uint16_t& y, int32_t startX, int32_t startY);
  // Diamond maps: whether the end cell can be walked to from the start
  // cell inside a 28 x 28 window (cells outside the window are walls).
  bool CanReachDiamond(int32_t startRow, int32_t startColumn, int32_t endRow, int32_t endColumn);
  // A point on a blocked 16-pixel cell moves to the centre of the first
  // free cell of a fixed list around it.
  void NearestOpenTileCell(int32_t& x, int32_t& y);
  // A point on a blocked diamond cell moves to its nearest free neighbour.
  void NearestOpenDiamondCell(int32_t& x, int32_t& y);
  // The grid's value at (i, j). The map's blocked test of a cell is made
  // when the cell is first read after a build (most searches end on one of
  // the first rings), so a map-blocked cell shows -1 in Occupancy once it
  // was read through here or a search.
  int16_t OccupancyAt(int32_t i, int32_t j);

  // --- Fields, in the game's order -------------------------------------------------
  int32_t ViewMinLeft = 0;
  int32_t ViewMinTop = 0;
  std::array<std::array<int32_t, 2>, 400> FoundCells{};  // only the first is filled
  int32_t FoundCount = 0;
  int32_t GridLeft = 0;
  int32_t GridTop = 0;
  std::array<std::array<int16_t, kGridSide>, kGridSide> Occupancy{};  // [x][y]
  // Whether the map's blocked test of a grid cell was made since the build,
  // and the scene mode of the build.
  std::array<std::array<uint8_t, kGridSide>, kGridSide> OccupancyTested{};
  uint8_t OccupancyMode = 0;
  int32_t ViewLeft = 0;
  int32_t ViewTop = 0;
  int32_t MapWidth = 0;
  int32_t MapHeight = 0;
  int32_t ViewMaxLeft = 0;
  int32_t ViewMaxTop = 0;
  int32_t DrawCount = 0;  // entries 0 .. DrawCount - 1 of the draw list (Entry)
  int64_t FramesDrawn = 0;  // DrawMap calls over the run
  TMapObject* HoverGroundItem = nullptr;
  uint32_t KeyScroll = 0;

  // Inserts refused this frame because the list was full (cleared by
  // ClearDrawList), and over the run.
  int32_t DroppedThisFrame = 0;
  int64_t DroppedTotal = 0;

 private:
  void DrawTileFrame();
  // The coach-ride view (the coach's riders and interior) and the ship-deck
  // view (the crew on the deck) in place of the tile map.
  void DrawCoachView();
  void DrawDeckView();
  void DrawSceneFrame();
  void DrawHomeFrame();
  void DrawSeaZoneEditorFrame();
  // Main pass over the list: scene elements through `drawElement`, map
  // objects of the classes the mode draws.
  void DrawMainPass(uint8_t sceneMode,
                    void (*drawElement)(int32_t viewLeft, int32_t viewTop, int32_t index, int32_t entry));
  void AddVisibleObjects();
  TDrawEntry& At(int32_t index) { return slots_[static_cast<size_t>(first_ + index)]; }
  // The draw list lives in the middle of twice its size: an insert moves
  // the shorter side of the list by one (an insert at the front moves
  // nothing), so a frame's inserts in descending order cost no block moves.
  // Made by the first insert (its 96 KB would more than double the size of
  // a controller that never draws); every read is of an inserted entry.
  std::vector<TDrawEntry> slots_;
  int32_t first_ = kDrawListSize;
  bool dropLogged_ = false;
  // The arrow keys of the free view (set KeyScroll; never take the key).
  class ScrollKeys;
  std::unique_ptr<ScrollKeys> scrollKeys_;
};

extern Tqo_MapCtrl* MapCtrl;

// The draw list's order: entry p comes before entry q.
inline bool DrawsBefore(const TDrawEntry& p, const TDrawEntry& q) {
  return p.KeyY < q.KeyY || (p.KeyY == q.KeyY && p.KeyX < q.KeyX);
}

// The stall sign board of a character with its sign lines: the line shown
// now (advanced every 3000 ms to the next non-empty one), on "vendor03" or
// "vendor04" beside the sign point. In Tqo_MapCtrl's unit, as the overlay
// pass draws it.
class Tqo_Man;
void DrawStallSign(Tqo_Man& man, int32_t viewLeft, int32_t viewTop);
// The next sign line after `line` that is not empty: forward up to line 4,
// then from line 0; `line` itself when every other line is empty, and -1
// when all are.
int32_t NextSignLine(const Tqo_Man& man, int32_t line);
// The same over any five lines (a world object's stall adverts).
int32_t NextFilledLine(const std::array<std::string, 5>& lines, int32_t line);
