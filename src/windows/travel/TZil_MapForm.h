#pragma once
// The world map: a full-screen window showing one page of the painted world
// (scene/WorldMapTables.h) with its 76 place names, the four headquarters
// pictures "Map018" and three kinds of blinking markers: the own position
// ("inf005"), up to ten positions the server marked ("inf006", message 149)
// and the player a locate result found ("fpoint", for 60,000 ms of game
// clock after the result). The stage controller creates it with the game
// windows; it is only shown and hidden in between.
//
// Ctrl+M with no battle model opens it (on a farm map, hundreds 95, the
// notice "农场内无法使用地图" instead): the window manager's WorldMapOpen is
// set, the window focused, the marks forgotten and [7A] asks for new ones.
// While it is open any key, or a press on the map or on the small map
// window, closes it at the end of the frame; the four arrows (25 x 25:
// left "map011" (25, 270), right "map012" (750, 270), up "map013"
// (750, 240), down "map014" (750, 300)) scroll by pages of 400 x 300.
// Until an arrow is pressed the page follows the own map on every frame.
//
// On the first frame after opening the small-map decision runs: on the
// scene maps the small map window knows, that window shows instead and the
// world map draws nothing while it stays open. In a battle nothing is drawn.
#include <array>
#include <cstdint>
#include <memory>

#include "scene/WorldMapPoints.h"
#include "ui/Tqo_Form.h"

class Tqo_Button;
class TWorldMapKeys;
struct TPoint;

class TZil_MapForm : public Tqo_Form {
 public:
  static constexpr int32_t kMaxMarks = 10;
  static constexpr uint32_t kLocatedShowMs = 60000;
  static constexpr uint16_t kKeyM = 0x4D;
  static constexpr const char* kFarmRefusal = "农场内无法使用地图";

  TZil_MapForm();
  ~TZil_MapForm() override;

  // Ctrl+M: the farm refusal, or the window opened with the marks cleared
  // and [7A] sent.
  void OpenFromKey();
  // Closes at the end of the frame (WorldMapOpen cleared).
  void CloseLater();

  // Hiding also forgets the chosen page and the small-map decision and
  // hides the small map window.
  void SetVisible(bool visible) override;
  void Paint(const TPaintContext& ctx) override;

  void ScrollLeft();
  void ScrollRight();
  void ScrollUp();
  void ScrollDown();
  // The page of the own map (scene mode 0: the tile scenes' table, else
  // the other scenes').
  void ChoosePage();
  void DrawBackground(const TPaintContext& ctx);
  void DrawLabels(const TPaintContext& ctx);
  void DrawMarkedPoints(const TPaintContext& ctx);
  void DrawLocatedPlayer(const TPaintContext& ctx);

  // The window positions the markers take now; false when the marker is
  // not drawn (hidden, no own character, no located player or an expired
  // one; the located marker's odd-clock rule aside).
  bool OwnMarkerAt(TPoint& at) const;
  bool MarkAt(int32_t index, TPoint& at) const;
  bool LocatedAt(TPoint& at) const;

  // Run when the window is painted and has not decided yet: the world map
  // (view state 1), or on the scene maps of the hundreds 0, 13, 28, 33, 81
  // and 82 that the small map window knows, the small map at the own
  // position (view state 2).
  void DecideSmallMap();
  // The window position of a marker on the special maps (1368, 1640,
  // 15935-15950 and 16081-16100) on the page scrolled by (scrollX,
  // scrollY); false and (0, 0) for any other map.
  static bool SpecialMapOffset(int32_t map, int32_t scrollX, int32_t scrollY, int32_t& outX, int32_t& outY);

  int32_t Column = 0;  // -1 .. 3
  int32_t Row = 0;     // -2 .. 1
  int32_t ColumnStep = 400;
  int32_t RowStep = 300;
  uint8_t ColumnCount = 4;
  uint8_t RowCount = 2;
  uint8_t PageFixed = 0;
  uint8_t BlinkPhase = 0;
  // The marks of the last message 149: map number, x, y.
  std::array<std::array<uint16_t, 3>, kMaxMarks> Marks{};
  int32_t MarkCount = 0;
  // 0 not decided since shown, 1 the world map, 2 the small map instead.
  uint8_t ViewState = 0;

  Tqo_Button* LeftButton = nullptr;
  Tqo_Button* RightButton = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;

 private:
  // A spot as a window position on the current page (the special maps'
  // position last); false when hidden.
  bool WindowPoint(int32_t map, const TWorldMapSpot& spot, TPoint& at) const;
  void DrawMarker(const TPaintContext& ctx, int32_t picture, int32_t srcLeft, const TPoint& at);

  int32_t ownMarker_ = -1, markMarker_ = -1, locatedMarker_ = -1, headquarters_ = -1;
  std::array<int32_t, 9> tiles_{};  // "Map024" .. "Map032"
  std::unique_ptr<TWorldMapKeys> keys_;
};

extern TZil_MapForm* Zil_MapForm;
