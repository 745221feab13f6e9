// The fixed figures that stand on cells of certain war maps (towers, flags,
// gates), the kill tally line, the serpent effect that crawls down the
// screen, and the war-kind-14 grid points the bottom bar's point lists
// light.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <string>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattleSheetDraw.h"
#include "core/GameTickMs.h"
#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "media/Tqo_Mem8bit.h"
#include "session/TControlBarState.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_map_objects {

// A cell of the map-figure table, (row, column).
struct TObjectCell {
  uint8_t row, col;
};

// One look on a set of cells of a war kind's maps (firstMap..lastMap).
struct TObjectGroup {
  uint8_t warKind;
  int32_t firstMap, lastMap;
  int32_t look;
  std::span<const TObjectCell> cells;
};

// War kind 13 on the headquarters maps 9601..9603.
constexpr TObjectCell kHq41133[] = {
    {20, 51}, {20, 66}, {26, 69}, {30, 51}, {30, 54}, {33, 72}, {33, 78}, {36, 54}, {36, 77}, {39, 55}, {40, 52},
    {41, 76}, {43, 51}, {43, 80}, {48, 49}, {51, 54}, {51, 57}, {51, 83}, {53, 49}, {58, 58}, {58, 72}, {59, 83},
    {62, 54}, {67, 57}, {68, 55}, {71, 83}, {73, 51}, {73, 52}, {75, 57}, {83, 45}, {85, 72}, {88, 48}, {88, 55},
    {90, 69}};
constexpr TObjectCell kHq41128[] = {{27, 57}, {48, 58}};
constexpr TObjectCell kHq41130[] = {{75, 82}, {75, 84}, {77, 84}};
// War kind 14 on battle map 1713400.
constexpr TObjectCell kEscort41133[] = {{23, 57}, {24, 53}, {30, 62}, {30, 76}, {39, 54}, {40, 66}, {46, 75},
                                        {51, 66}, {53, 72}, {60, 50}, {63, 68}, {81, 53}, {83, 71}, {88, 78}};
constexpr TObjectCell kEscort41145[] = {{27, 49}, {38, 64}, {48, 65}, {78, 66}};
constexpr TObjectCell kEscort41146[] = {{27, 61}, {53, 51}, {67, 51}, {81, 63}, {84, 51}};
// War kind 19: the gates of the own character's maps 17128 and 17129.
constexpr TObjectCell kGate17128[] = {{37, 76}, {38, 76}, {39, 76}, {40, 76}, {41, 76}};
constexpr TObjectCell kGate17129[] = {{70, 73}, {71, 73}, {72, 73}, {73, 73}, {74, 73}};
// War kind 20 on any map.
constexpr TObjectCell kField41133[] = {{28, 55}, {31, 55}, {32, 70}, {43, 54}, {43, 56}, {46, 54}, {49, 54},
                                       {49, 80}, {51, 80}, {53, 80}, {55, 80}, {58, 52}, {65, 76}, {66, 72},
                                       {74, 74}, {75, 62}, {77, 68}, {80, 54}, {80, 74}, {82, 53}};
constexpr TObjectCell kField41129[] = {{33, 51}, {42, 65}, {42, 66}, {53, 53}, {65, 49}, {65, 50}, {65, 51}, {79, 60}};
constexpr TObjectCell kField41130[] = {{61, 63}, {61, 64}, {61, 65}, {61, 66}, {61, 67}};
constexpr TObjectCell kField41087[] = {{29, 60}, {77, 55}};
constexpr TObjectCell kField41131[] = {{90, 73}};

constexpr TObjectGroup kObjectGroups[] = {
    {13, 9601, 9603, 41133, kHq41133},
    {13, 9601, 9603, 41128, kHq41128},
    {13, 9601, 9603, 41130, kHq41130},
    {14, 1713400, 1713400, 41133, kEscort41133},
    {14, 1713400, 1713400, 41145, kEscort41145},
    {14, 1713400, 1713400, 41146, kEscort41146},
    {19, 17128, 17128, 10763, kGate17128},
    {19, 17129, 17129, 10763, kGate17129},
    {20, INT32_MIN, INT32_MAX, 41133, kField41133},
    {20, INT32_MIN, INT32_MAX, 41129, kField41129},
    {20, INT32_MIN, INT32_MAX, 41130, kField41130},
    {20, INT32_MIN, INT32_MAX, 41087, kField41087},
    {20, INT32_MIN, INT32_MAX, 41131, kField41131},
};

// War kind 15: a row of figures along row 89.
constexpr int32_t kRowFigureRow = 89;
constexpr std::array<int32_t, 7> kRowFigureColumns = {46, 52, 58, 64, 70, 76, 82};
constexpr int32_t kRowFigureLook = 41131;

// The fixed figures stand still: the standing action, the first direction
// and frame.
constexpr int32_t kStandingAction = 2;

constexpr uint16_t kTallyColour = 0xFFE0;
constexpr int32_t kTallyX = 60;
constexpr int32_t kTallyLineHeight = 15;
constexpr const char* kTallyCaption = "『 累计人斩值 』:";

// The serpent effect: where each of its four pictures is drawn (y relative
// to 7 pixels per step) and the figure that leads it.
struct TSnakePlace {
  uint8_t picture;  // 0..3
  int16_t x, dy;
};
constexpr std::array<TSnakePlace, 12> kSnakePlaces = {{
    {0, 180, 0},   {0, 550, -90},  {0, 10, -130},
    {1, 280, 0},   {1, 20, 30},    {1, 610, -10}, {1, 440, -120},
    {2, 410, 0},   {2, 160, -50},  {2, 680, -50},
    {3, 520, 0},   {3, 80, -40},
}};
constexpr int32_t kSnakeFrameWidth = 144;
constexpr int32_t kFirstSnakeFrameHeight = 144;
constexpr int32_t kSnakeFrameHeight = 96;
constexpr int32_t kSnakePixelsPerStep = 7;
constexpr int32_t kSnakeFigure = 10614;
constexpr int32_t kSnakeFigureX = 410, kSnakeFigureDy = 70;
constexpr int32_t kSnakeLastStep = 41;
constexpr int32_t kSnakeAction = 1;  // it crawls

// The lit points' maps and their lists in the bottom bar's state.
constexpr int32_t kVerseMap = 211400;
constexpr int32_t kKillMap = 211200;
constexpr int32_t kBossMap = 1713300;
constexpr size_t kFirstVerseList = 0, kSecondVerseList = 1, kKillList = 2, kBossList = 3;
constexpr uint32_t kVerseViewingMs = 12000;

// A sum held to the 32-bit range: cell anchors and the view come from
// messages and the camera, and a position past the range is off the screen
// anyway.
int32_t Held(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

void DrawFigure(int32_t x, int32_t y, int32_t look, int32_t action, int32_t frame) {
  DrawSink().Figure(TFigureRoutine::Figure, x, y, look, action, 0, frame, SpriteStyles::Ordinary, nullptr);
}

// Least version: InList serves only TVH::IsLitPoint, which the battle grid does not ask yet
bool InList(const std::array<TControlBarState::TLitPoint, TControlBarState::kPointsPerList>& list, int32_t row,
            int32_t column) {
  return std::any_of(list.begin(), list.end(), [&](const TControlBarState::TLitPoint& p) {
    return p.On != 0 && p.Column == column && p.Row == row;
  });
}

}  // namespace battle_map_objects

int32_t TVH::MapObjectLook(int32_t warKind, int32_t column, int32_t map, int32_t row) {
  using namespace battle_map_objects;
  for (const TObjectGroup& g : kObjectGroups) {
    if (g.warKind != warKind || map < g.firstMap || map > g.lastMap) continue;
    for (const TObjectCell& c : g.cells)
      if (c.row == row && c.col == column) return g.look;
  }
  return 0;
}

void TVH::DrawMapObjects() {
  using namespace battle_map_objects;
  TVH_Fight* fight = VH_Fight;
  if (!fight) return;
  const int32_t war = fight->warKind;
  // War kind 19's gates stand on the own character's map; the other kinds'
  // figures go by the battle map.
  const Tqo_Man* own = OwnMan();
  const int32_t figureMap = war == 19 ? (own ? own->MapNo : 0) : fight->battleMapId;
  const int32_t extent = fight->areaSizeMinus1;
  for (int32_t row = 0; row <= extent; ++row)
    for (int32_t col = 0; col <= extent; ++col) {
      const TTerrainCell* terrain = fight->TerrainAt(row, col);
      TBattleCell* cell = fight->CellAt(row, col);
      if (!terrain || !cell || !terrain->inPlay) continue;
      cell->screenX = Held(int64_t{cell->anchorX} + fight->viewX);
      cell->screenY = Held(int64_t{cell->anchorY} + fight->viewY);
      if (!fight->CellOnScreen(row, col)) continue;
      // On the screen: x and y lie within a few hundred pixels of it.
      const int32_t x = cell->screenX, y = cell->screenY;
      switch (war) {
        case 13:
        case 14:
        case 19:
        case 20: {
          const int32_t look = MapObjectLook(war, col, figureMap, row);
          if (look >= 1) DrawFigure(x + 40, y + (war == 19 ? 24 : 15), look, kStandingAction, 0);
          break;
        }
        case 15:
          if (row == kRowFigureRow &&
              std::find(kRowFigureColumns.begin(), kRowFigureColumns.end(), col) != kRowFigureColumns.end())
            DrawFigure(x + 40, y + 15, kRowFigureLook, kStandingAction, 0);
          break;
        default:
          break;
      }
    }

  if (Role) {
    const int32_t map = fight->battleMapId;
    if (war == 13 && map >= 9601 && map <= 9603)
      DrawStyledText(1, kTallyX, 40, kTallyCaption + std::to_string(Role->KillCountA), kTallyLineHeight, kTallyColour);
    else if (war == 15)
      DrawStyledText(1, kTallyX, 40, kTallyCaption + std::to_string(Role->KillCountB), kTallyLineHeight, kTallyColour);
    else if (war == 26)
      DrawStyledText(1, kTallyX, 50, kTallyCaption + std::to_string(Role->KillCountC), kTallyLineHeight, kTallyColour);
  }
  DrawSnakeEffect();
}

void TVH::DrawSnakeEffect() {
  using namespace battle_map_objects;
  if (!VH_Fight || !VH_Fight->SnakeEffectOn) return;
  const int64_t top = int64_t{kSnakePixelsPerStep} * snakeStep;
  for (const TSnakePlace& p : kSnakePlaces) {
    const Tqo_Mem8bit* picture = snakePictures[p.picture].get();
    if (!picture) continue;  // a picture the archive lacks leaves its places empty
    const int32_t h = p.picture == 0 ? kFirstSnakeFrameHeight : kSnakeFrameHeight;
    DrawSheetKeyed(picture, StackedFrame(snakeFrame, kSnakeFrameWidth, h), p.x, Held(top + p.dy));
  }
  DrawFigure(kSnakeFigureX, Held(top + kSnakeFigureDy), kSnakeFigure, kSnakeAction, snakeFrame);
  if (snakeStep >= kSnakeLastStep) EndSnakeEffect();
}

bool TVH::IsLitPoint(int32_t row, int32_t column) {
  using namespace battle_map_objects;
  if (!VH_Fight || !ControlBarState) return false;
  const TControlBarState& bar = *ControlBarState;
  switch (VH_Fight->battleMapId) {
    case kKillMap:
      return InList(bar.PointLists[kKillList], row, column);
    case kBossMap:
      return InList(bar.PointLists[kBossList], row, column);
    case kVerseMap:
      if (bar.PointMode == 0) return InList(bar.PointLists[kFirstVerseList], row, column);
      // The second list shows while it is held, or for its viewing time.
      if (bar.PointMode == 1 && (bar.ContestFlag != 0 || GameClockMs() - bar.PointListStart < kVerseViewingMs))
        return InList(bar.PointLists[kSecondVerseList], row, column);
      return false;
    default:
      return false;
  }
}
