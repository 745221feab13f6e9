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
// at once (world/TMapObject.h).
//
// The draw list is a fixed array of 2000 entries kept sorted by (KeyY,
// KeyX) through bisection inserts and one block move each; an entry equal to others goes before the
// first equal one, except that it never goes in front of an equal entry 0.
// An insert into a full list is dropped and counted (DroppedThisFrame),
// and the first drop of a run is logged.
//
// Map objects of classes that a scene mode does not draw stay in the list
// undrawn. Everything is drawn through the current draw sink
// (world/TMapDrawSink.h).
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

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

// Least version: the free-cell searches, fireworks and the wedding flight are not kept; the ship-deck view draws no deck elements and no ship extras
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
  // Whether a map object of the class is drawn in the main pass of the
  // scene mode.
  static bool ClassDrawnInMode(TMapObjectClass tag, uint8_t sceneMode);

  // --- Fields, in the game's order -------------------------------------------------
  int32_t ViewMinLeft = 0;
  int32_t ViewMinTop = 0;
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
  std::array<TDrawEntry, 2 * kDrawListSize> slots_{};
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
