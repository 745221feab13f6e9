// The battle grid of one frame: every cell of the battle area that is in
// play and on the screen gets, in a fixed order, the marks of the current
// command, the cell marker, the map marks of the special battle maps with
// their labels, the animated structures and the battle model's cell-mark
// tiles; every cell in play gets its screen position for the other drawers
// of the frame.
//
// DrawGrid runs every frame over up to 251 x 251 cells: what depends only
// on the frame (the local fighter, the war kind, the map marks that apply
// on this map) is settled once before the loop, the loop reads the grids
// directly, and a cell off the screen costs its position and one test.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "battle/model/BattleMapCells.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/model/WarModeHeroState.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "media/SharedPictures.h"
#include "media/Tmainrole.h"
#include "media/Tqo_DXSurItemDB.h"
#include "media/Tqo_Mem8bit.h"
#include "session/TControlBarState.h"
#include "world/GameRules.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace battle_grid {

// The fighter id whose grid shows every cell's row and column (the fourth
// reserved game-master character), for checking battle maps by hand.
constexpr int32_t kDebugFighterId = 4;

constexpr int32_t kCellW = 96, kCellH = 33;
constexpr uint16_t kLabelColour = 0xFFFF;
constexpr int32_t kLabelLineHeight = 15;
// "Chip2" columns.
constexpr int32_t kPlainMark = 4, kRedMark = 7, kHighlight = 9;
// The grid-line look: "Chip2" column 4 of the row 49 pixels down.
constexpr int32_t kGridLineOffsetY = 49;

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// --- The map marks of the special battle maps ------------------------------------

enum class TLook : uint8_t {
  kMark4,         // "Chip2" column 4 at X - 1
  kMark7,         // "Chip2" column 7 at X - 1
  kArt6Frame3,    // nBArt6 cell (0, 3)
  kArt5Counter,   // nBArt5 cell (0, counter300)
  kArt4Counter,   // nBArt4 cell (0, counter300)
  kArt3Counter,   // nBArt3 cell (0, counter300)
};

// How a row of the table finds its cells: rectangles, or a cell test.
enum class TCells : uint8_t {
  kRects,
  kArenaTeleport,  // war kinds 23, 24, 31
  kTeleport25,
  kExitTeleport,   // IsExitCell type 1
  kExitEscape,     // IsExitCell type 2 where type 1 does not hold
  kTeleport19,
  kList26A,        // the first war-kind-26 list of eight cells
  kList26B,
};

struct TRect4 {
  int16_t r0 = 0, r1 = -1, c0 = 0, c1 = -1;  // empty by default
};

// The scenes a row applies on: any scene when all are 0; else scene s1,
// s2 or lo..hi.
struct TScenes {
  int32_t s1 = 0, s2 = 0, lo = 0, hi = 0;
  bool Any() const { return s1 == 0 && s2 == 0 && lo == 0 && hi == 0; }
  bool Holds(int32_t scene) const {
    return Any() || (s1 != 0 && scene == s1) || (s2 != 0 && scene == s2) || (lo != 0 && In(scene, lo, hi));
  }
};

struct TMapMark {
  std::array<uint8_t, 3> warKinds;  // 0 = unused
  TScenes scenes;
  bool needsFreeSlots;  // screenState entries 89 and 90 are both -1
  TCells cells;
  std::array<TRect4, 2> rects;
  TLook look;
  const char* label;  // nullptr: none
};

// In the order they are drawn within one cell.
const std::array<TMapMark, 31> kMapMarks = {{
    {{11}, {}, false, TCells::kRects, {{{25, 27, 65, 67}, {82, 84, 65, 67}}}, TLook::kMark4, nullptr},
    {{11}, {}, false, TCells::kRects, {{{26, 26, 66, 66}, {83, 83, 66, 66}}}, TLook::kMark7, "终点"},
    {{23, 24, 31}, {}, false, TCells::kArenaTeleport, {}, TLook::kMark4, "传送"},
    {{25}, {}, false, TCells::kTeleport25, {}, TLook::kMark4, "传送"},
    {{28, 29}, {}, false, TCells::kExitTeleport, {}, TLook::kMark4, "传送"},
    {{28, 29}, {}, false, TCells::kExitEscape, {}, TLook::kMark7, "逃跑"},
    {{19}, {17001}, false, TCells::kRects, {{{19, 19, 43, 69}}}, TLook::kMark4, "传送"},
    {{19}, {17001}, false, TCells::kRects, {{{73, 74, 43, 45}}}, TLook::kMark4, "商店"},
    {{19}, {17002}, false, TCells::kRects, {{{16, 16, 47, 66}, {97, 97, 49, 84}}}, TLook::kMark4, "传送"},
    {{19}, {17003}, false, TCells::kRects, {{{102, 102, 54, 79}}}, TLook::kMark4, "传送"},
    {{19}, {17128}, false, TCells::kRects, {{{37, 41, 51, 51}, {37, 41, 75, 75}}}, TLook::kMark4, "商店"},
    {{19}, {17128}, false, TCells::kRects, {{{27, 27, 59, 63}}}, TLook::kMark7, "休息"},
    {{19}, {17129}, false, TCells::kRects, {{{71, 74, 72, 72}, {71, 75, 52, 52}}}, TLook::kMark4, "商店"},
    {{19}, {17129}, false, TCells::kRects, {{{88, 88, 54, 58}}}, TLook::kMark7, "休息"},
    {{19}, {17339}, false, TCells::kRects, {{{78, 82, 43, 44}}}, TLook::kMark4, "商店"},
    {{19}, {17339}, false, TCells::kRects, {{{28, 28, 53, 68}}}, TLook::kMark4, "传送"},
    {{19}, {17340}, true, TCells::kRects, {{{33, 33, 54, 62}}}, TLook::kMark4, "传送"},
    {{19}, {17340}, false, TCells::kRects, {{{108, 108, 60, 72}}}, TLook::kMark4, "传送"},
    {{19}, {17341}, false, TCells::kRects, {{{80, 84, 42, 43}}}, TLook::kMark4, "商店"},
    {{19}, {17341}, false, TCells::kRects, {{{105, 105, 63, 71}}}, TLook::kMark4, "传送"},
    {{19}, {17128, 17129, 17164, 17172}, false, TCells::kTeleport19, {}, TLook::kMark4, "传送"},
    {{26}, {17334}, false, TCells::kRects, {{{79, 80, 36, 87}}}, TLook::kMark4, "安全"},
    {{26}, {17334, 17335}, false, TCells::kRects, {{{21, 21, 37, 70}, {20, 20, 38, 69}}}, TLook::kMark4, "传送"},
    {{26}, {17334}, false, TCells::kRects, {{{81, 81, 36, 86}}}, TLook::kMark7, "逃跑"},
    {{26}, {17335, 17336}, false, TCells::kRects, {{{81, 81, 36, 86}, {80, 80, 36, 87}}}, TLook::kMark4, "传送"},
    {{26}, {17336}, false, TCells::kRects, {{{22, 22, 36, 71}, {21, 21, 37, 70}}}, TLook::kMark4, "安全"},
    {{26}, {17336}, false, TCells::kRects, {{{20, 20, 38, 69}}}, TLook::kMark7, "逃跑"},
    {{26}, {0, 0, 17334, 17336}, false, TCells::kRects, {{{36, 64, 47, 70}}}, TLook::kArt6Frame3, nullptr},
    {{26}, {0, 0, 17334, 17336}, false, TCells::kRects, {{{36, 39, 56, 61}, {61, 64, 56, 61}}}, TLook::kArt5Counter,
     nullptr},
    {{26}, {0, 0, 17334, 17336}, false, TCells::kList26A, {}, TLook::kArt4Counter, nullptr},
    {{26}, {0, 0, 17334, 17336}, false, TCells::kList26B, {}, TLook::kArt3Counter, nullptr},
}};

// The map marks that apply this frame, in table order; those of war kind
// 26 are drawn after the structures.
struct TActiveMarks {
  std::array<const TMapMark*, kMapMarks.size()> rows{};
  size_t count = 0;
};

bool InList(const std::array<TVH_Fight::TCellPosition, 8>& list, int32_t row, int32_t col) {
  for (const auto& p : list)
    if ((p.row != 0 || p.col != 0) && p.row == row && p.col == col) return true;
  return false;
}

bool MarkHolds(const TMapMark& m, const TVH_Fight& f, int32_t row, int32_t col) {
  switch (m.cells) {
    case TCells::kRects:
      for (const TRect4& r : m.rects)
        if (In(row, r.r0, r.r1) && In(col, r.c0, r.c1)) return true;
      return false;
    case TCells::kArenaTeleport: return IsTeleportMarkCell(row, col);
    case TCells::kTeleport25: return IsTeleportMarkCell25(row, col);
    case TCells::kExitTeleport: return IsExitCell(row, col, f.warKind, 1);
    case TCells::kExitEscape: return !IsExitCell(row, col, f.warKind, 1) && IsExitCell(row, col, f.warKind, 2);
    case TCells::kTeleport19: return IsTeleportMarkCell19(row, col);
    case TCells::kList26A: return InList(f.war26CellsA, row, col);
    case TCells::kList26B: return InList(f.war26CellsB, row, col);
  }
  return false;
}

// --- One frame's settled values ------------------------------------------------------

struct TFrame {
  TMyImage* chip2 = nullptr;
  TMyImage* chip2g = nullptr;
  std::array<TMyImage*, 6> arts{};  // nBArt1..6
  int32_t artFrame = 0;             // nBArt1's frame
  int32_t counter300 = 0;
  int32_t flashColumn = 1;          // 1 + the layer's frameCounter mod 3
  uint8_t warKind = 0;
  int32_t battleMap = 0;
  int32_t scene = 0;
  const Human* own = nullptr;
  bool ownIsMan = false;
  bool rangeMarks = false;   // steps 5 and 6 may draw
  bool attackCommand = false;
  bool warMapArea = false;   // war kind 5 on battle maps 9606..9613
  bool exitHighlight = false;   // step 11
  bool exitMarkedCells = false; // step 12's exit rule
  bool markerAllowed = false;   // step 12's marker outside the war maps
  bool killArena = false;
  TActiveMarks before, after;
};

bool OneOf(uint8_t v, std::initializer_list<uint8_t> set) {
  for (uint8_t s : set)
    if (v == s) return true;
  return false;
}

void SettleMapMarks(TFrame& fr, const TVH& vh) {
  const bool slotsFree = vh.screenState[89] == -1 && vh.screenState[90] == -1;
  for (const TMapMark& m : kMapMarks) {
    if (!OneOf(fr.warKind, {m.warKinds[0], m.warKinds[1], m.warKinds[2]}) || fr.warKind == 0) continue;
    if (!m.scenes.Holds(fr.scene) || (m.needsFreeSlots && !slotsFree)) continue;
    TActiveMarks& into = fr.warKind == 26 ? fr.after : fr.before;
    into.rows[into.count++] = &m;
  }
}

TFrame Settle(TMyImage* chip2, const TVH& vh, TVH_Fight& f) {
  TFrame fr;
  fr.chip2 = chip2;
  fr.chip2g = BattlePicture(kSlotChip2g);
  for (int32_t k = 0; k < 6; ++k) fr.arts[static_cast<size_t>(k)] = BattlePicture(kSlotArt1 + k);
  fr.artFrame = fr.arts[0] ? fr.arts[0]->frameCounter : 0;
  fr.counter300 = vh.counter300;
  // Nothing advances "Chip2"'s own frame counter, so it stays 0: the
  // flashing cells show column 1 and the marks of war kind 14 stay lit.
  fr.flashColumn = 1 + chip2->frameCounter % 3;
  fr.warKind = f.warKind;
  fr.battleMap = f.battleMapId;
  const Tqo_Man* ownMan = OwnMan();
  fr.scene = ownMan ? ownMan->MapNo : 0;
  Human& own = f.sideA[0];
  // Step 3: the aim flag lasts only while a firearm 14902..14910 is held.
  if (!In(own.weaponItem, 14902, 14910)) own.gunAim = 0;
  fr.own = &own;
  fr.ownIsMan = IsOwnManId(own.fighterId);
  fr.rangeMarks = own.actionState == 0 && own.fallen == 0 && own.gunAim == 0;
  fr.attackCommand = OneOf(f.commandUi.pendingCommand, {2, 3, 4, 5, 6, 17, 19, 20, 27});
  fr.warMapArea = fr.warKind == 5 && In(fr.battleMap, 9606, 9613);
  fr.exitHighlight =
      f.gmViewFlag != 0 && !OneOf(fr.warKind, {11, 13, 15, 19, 22, 23, 24, 25, 26, 28, 31});
  fr.exitMarkedCells = !OneOf(fr.warKind, {11, 13, 15, 19, 23, 24, 25, 26, 28, 31});
  if (!IsRoleBattleFlagSet()) fr.markerAllowed = true;
  else fr.markerAllowed = own.sendToken != 0 && (fr.warKind != 19 || WarModeHeroState().Mode == 0);
  fr.killArena = fr.scene == 1750 || fr.scene == 1751;
  SettleMapMarks(fr, vh);
  return fr;
}

void Mark(TMyImage& layer, int32_t column, int32_t x, int32_t y) {
  layer.DrawCell(0, column, 0, 0, kCellW, kCellH, x, y, 1, 0);
}
void Tile(TMyImage* layer, int32_t column, int32_t x, int32_t y) {
  if (layer) layer->DrawCell(0, column, 0, 0, kCellW, kCellH, x, y, 1, 0);
}
void Label(TVH& vh, const char* text, int32_t x, int32_t y) {
  vh.DrawStyledText(1, x, y, text, kLabelLineHeight, kLabelColour);
}

void DrawMapMarks(const TFrame& fr, const TActiveMarks& marks, TVH& vh, const TVH_Fight& f, int32_t i, int32_t j,
                  int32_t x, int32_t y) {
  for (size_t k = 0; k < marks.count; ++k) {
    const TMapMark& m = *marks.rows[k];
    if (!MarkHolds(m, f, i, j)) continue;
    switch (m.look) {
      case TLook::kMark4: Mark(*fr.chip2, kPlainMark, x - 1, y); break;
      case TLook::kMark7: Mark(*fr.chip2, kRedMark, x - 1, y); break;
      case TLook::kArt6Frame3: Tile(fr.arts[5], 3, x, y); break;
      case TLook::kArt5Counter: Tile(fr.arts[4], fr.counter300, x, y); break;
      case TLook::kArt4Counter: Tile(fr.arts[3], fr.counter300, x, y); break;
      case TLook::kArt3Counter: Tile(fr.arts[2], fr.counter300, x, y); break;
    }
    if (m.label) Label(vh, m.label, x + 30, y + 10);
  }
}

// Step 8: the five structure records of the war maps in screenState
// (entries 91 + 6m .. 96 + 6m: kind, -, -, centre column, centre row,
// half-size).
void DrawStructures(TVH& vh, int32_t i, int32_t j, int32_t x, int32_t y) {
  struct TRecordRule {
    int32_t record, kind, frameEntry, look, figureDX;
  };
  static constexpr std::array<TRecordRule, 5> kRules = {{
      {0, 60267, 69, 41132, 46},
      {1, 60269, -1, 41057, 46},
      {2, 60270, 73, 41182, 46},
      {3, 60271, -1, 44070, 56},
      {4, 60269, -1, 41057, 46},
  }};
  for (const TRecordRule& r : kRules) {
    const int32_t base = 91 + 6 * r.record;
    const int32_t kind = vh.screenState[static_cast<size_t>(base)];
    const int32_t col = vh.screenState[static_cast<size_t>(base + 3)];
    const int32_t row = vh.screenState[static_cast<size_t>(base + 4)];
    const int32_t half = vh.screenState[static_cast<size_t>(base + 5)];
    if (kind != r.kind || row <= 0 || col <= 0) continue;
    const bool centre = i == row && j == col;
    if (r.frameEntry >= 0 && std::abs(i - row) <= half && std::abs(j - col) <= half) {
      // Frames 0..11 are cells of the first picture, 12..21 of the second,
      // 22..41 of the third; a frame outside 0..41 draws nothing.
      const int32_t frame = vh.screenState[static_cast<size_t>(r.frameEntry)];
      const int32_t picture = frame < 0 ? -1 : frame < 12 ? 0 : frame < 22 ? 1 : frame < 42 ? 2 : -1;
      Tqo_Mem8bit* source = vh.structurePictures.At(picture);
      if (source && WorkPicture) {
        static constexpr std::array<int32_t, 3> kBase = {0, 12, 22};
        const int32_t left = (frame - kBase[static_cast<size_t>(picture)]) * 194;
        source->SetColorKeyEnabled(1);
        source->SetColorKey(0);
        WorkPicture->DrawRect(x - 50, y - 380, 1, TRect{left, 0, left + 194, 410}, *source);
      }
    }
    if (centre && Mainrole && WorkPicture)
      Mainrole->DrawFigure(*WorkPicture, x + r.figureDX, y + 10, r.look, 1, 5, 1, SpriteStyles::Ordinary);
  }
}

// Step 18: the cell-mark counters 4 down to 1.
void DrawMarkCounts(const TFrame& fr, const TBattleCell& cell, int32_t x, int32_t y) {
  for (int32_t m = 4; m >= 1; --m) {
    const int32_t n = cell.markCount[static_cast<size_t>(m - 1)];
    if (n > 1) {
      Tile(fr.arts[4], fr.artFrame, x, y);
      return;
    }
    if (n == 1) Tile(fr.arts[static_cast<size_t>(m - 1)], fr.artFrame, x, y);
  }
}

// Step 19: war kind 14's marks.
void DrawWarKind14(const TFrame& fr, TVH& vh, const TVH_Fight& f, int32_t i, int32_t j, int32_t x, int32_t y) {
  if (ControlBarState && ControlBarState->IsControlMarkedCell(i, j)) {
    if (ControlBarState->MarkMode < 2) Tile(fr.arts[0], fr.artFrame, x, y);
    else if (ControlBarState->MarkMode == 2) Tile(fr.arts[4], fr.artFrame, x, y);
  }
  if (fr.battleMap == 1736603) {
    const TCellMark* mark = f.CellMarkAt(1, f.FindCellMark(1, j, i));
    if (mark && mark->inUse) {
      Tile(fr.arts[4], fr.flashColumn, x, y);
      if (!vh.structurePictures.Loaded()) vh.structurePictures.Load();
    }
  } else if (fr.battleMap == 1739700) {
    const TCellMark* mark = f.CellMarkAt(2, f.FindCellMark(2, j, i));
    // A picture number outside 1..6 names no tile.
    if (mark && mark->inUse && In(mark->picture, 1, 6))
      Tile(fr.arts[static_cast<size_t>(mark->picture - 1)], fr.flashColumn, x, y);
  }
}

void DrawCellStack(const TFrame& fr, TVH& vh, TVH_Fight& f, TBattleCell& cell, const TTerrainCell& terrain,
                   int32_t i, int32_t j, int32_t x, int32_t y) {
  TMyImage& chip2 = *fr.chip2;
  const Human& own = *fr.own;
  // Step 4: the grid lines while the control key is held.
  if (f.gmViewFlag) chip2.DrawCell(0, kPlainMark, 0, kGridLineOffsetY, kCellW, kCellH, x, y, 1, 0);
  // Step 5: the attack range.
  bool attackDrawn = false;
  if (fr.rangeMarks && fr.attackCommand && cell.areaMark) {
    Mark(chip2, kRedMark, x - 1, y);
    attackDrawn = true;
    if (fr.ownIsMan && f.itemTargetId != 0 && ItemPictureDB)
      ItemPictureDB->DrawGroundPicture(x + 29, y, 1, 0, f.itemTargetId, f.mouseX, f.mouseY);
  }
  // Step 6: the move and attack range.
  if (fr.rangeMarks && !attackDrawn && (cell.aimMark || cell.areaMark) && f.continuousOn == 0 &&
      !(fr.warMapArea && InWarMapArea(i, j)))
    Mark(chip2, kPlainMark, x, y);
  // Step 7: the map marks (war kind 26's come after the structures).
  if (fr.before.count) DrawMapMarks(fr, fr.before, vh, f, i, j, x, y);
  // Step 8: the structures.
  DrawStructures(vh, i, j, x, y);
  if (fr.after.count) DrawMapMarks(fr, fr.after, vh, f, i, j, x, y);
  // Step 9.
  if (fr.warKind == 15 && i > 89) {
    Mark(chip2, kRedMark, x - 1, y);
    if (i == 93) Mark(chip2, kHighlight, x - 1, y);
  }
  // Step 10.
  if ((fr.warKind == 23 || fr.warKind == 24 || fr.warKind == 31) && IsArenaMarkCell(i, j))
    Mark(chip2, kHighlight, x - 1, y);
  // Step 11: exits within the move range while the control key is held.
  if (fr.exitHighlight && terrain.exitMark == 1 && cell.totalPresence < own.moveRange)
    Mark(chip2, kHighlight, x, y);
  // Step 12: the marked cells.
  if (cell.moveMark && !attackDrawn && own.fallen == 0) {
    if (fr.exitMarkedCells && terrain.exitMark == 1) Mark(chip2, kHighlight, x, y);
    const bool marker = fr.warMapArea ? !InWarMapArea(i, j) : fr.markerAllowed;
    if (marker) Tile(fr.chip2g, 0, x, y + 1);
  }
  // Step 13: flashing.
  if (cell.flashing) Mark(chip2, fr.flashColumn, x, y);
  // Step 14: the own cell on an exit.
  if (terrain.exitMark == 1 && own.actionState == 0 && i == own.cellY && j == own.cellX && fr.warKind != 13)
    Mark(chip2, kHighlight, x, y);
  // Step 15: the debug character sees the coordinates.
  if (own.fighterId == kDebugFighterId)
    vh.DrawStyledText(1, x + 20, y + 10, std::to_string(i) + "," + std::to_string(j), kLabelLineHeight,
                      kLabelColour);
  // Step 16: war kind 13.
  if (fr.warKind == 13) {
    if (!In(fr.battleMap, 9601, 9605)) {
      if ((i == 26 && j == 20) || (i == 27 && j == 32)) Mark(chip2, kHighlight, x, y);
    } else if (In(j, 61, 70) && ((own.camp == 1 && i == 85) || (own.camp == 2 && i == 27))) {
      Mark(chip2, kHighlight, x, y);
    }
  }
  // Step 17: the kill arena's supply points.
  if (fr.killArena && ((i == 38 && j == 67) || (i == 70 && j == 54) || (i == 117 && j == 113))) {
    Mark(chip2, kRedMark, x - 1, y);
    Label(vh, "补给点", x + 20, y + 10);
  }
  // Step 18: the cell-mark counters.
  if (cell.markCount[0] | cell.markCount[1] | cell.markCount[2] | cell.markCount[3]) DrawMarkCounts(fr, cell, x, y);
  // Step 19.
  if (fr.warKind == 14) DrawWarKind14(fr, vh, f, i, j, x, y);
}

}  // namespace battle_grid

void TMyImage::DrawGrid() {
  using namespace battle_grid;
  if (!VH_Fight || !VH) return;
  TVH_Fight& f = *VH_Fight;
  TVH& vh = *VH;
  constexpr size_t kSide = TVH_Fight::kTerrainSide, kCellSide = TVH_Fight::kCellSide;
  if (f.terrain.size() < kSide * kSide || f.cells.size() < kCellSide * kCellSide) return;
  const TFrame fr = Settle(this, vh, f);
  // areaSizeMinus1 is a byte, so rows and columns beyond 250 are never
  // visited.
  // The grids hold rows and columns 0..250 whatever the area's byte says.
  const int32_t n = std::min<int32_t>(f.areaSizeMinus1, TVH_Fight::kTerrainSide - 1) + 1;
  const int32_t viewX = f.viewX, viewY = f.viewY;
  TTerrainCell* terrain = f.terrain.data();
  TBattleCell* cells = f.cells.data();
  for (int32_t i = 0; i < n; ++i) {
    const TTerrainCell* terrainRow = terrain + static_cast<size_t>(i) * kSide;
    TBattleCell* cellRow = cells + static_cast<size_t>(i + 1) * kCellSide + 1;
    for (int32_t j = 0; j < n; ++j) {
      const TTerrainCell& t = terrainRow[j];
      if (t.inPlay == 0) continue;
      TBattleCell& cell = cellRow[j];
      // Steps 1 and 2: the screen position and the on-screen test.
      // 32-bit arithmetic that wraps rather than overflows on a bad anchor.
      const int32_t x = static_cast<int32_t>(static_cast<uint32_t>(cell.anchorX) + static_cast<uint32_t>(viewX));
      const int32_t y = static_cast<int32_t>(static_cast<uint32_t>(cell.anchorY) + static_cast<uint32_t>(viewY));
      // Most frames the view stands still: a record whose values are
      // unchanged is not written, so the grid's memory is only read.
      const uint8_t on = x >= -96 && x <= 899 && y >= -32 && y <= 699 ? 1 : 0;
      if (cell.screenX != x || cell.screenY != y || cell.onScreen != on) {
        cell.screenX = x;
        cell.screenY = y;
        cell.onScreen = on;
      }
      if (on) DrawCellStack(fr, vh, f, cell, t, i, j, x, y);
    }
  }
}
