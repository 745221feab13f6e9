// The battle field's draw list: every frame the standing things of the grid
// (fighters, the scene's depth-sorted elements, headquarters items,
// standing cell objects and animated cell marks) get a slot with a depth
// key; the slots are drawn back to front, so that what stands lower on the
// screen covers what stands higher. The slots live in the battle model and
// survive from frame to frame; only their contents are rebuilt.
#include "battle/screen/BattleDrawList.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleRecords.h"
#include "battle/model/BattleZones.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/BattleSheetDraw.h"
#include "battle/screen/SegmentBar.h"
#include "core/GameTickMs.h"
#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "media/Tqo_Mem8bit.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "world/map/TMapDrawSink.h"

namespace battle_draw_list {

using TDrawSlot = TVH_Fight::TDrawSlot;
using TRecord = TVH_Fight::TCellObjectRecord;

// Entry indexes: 0..999 fighters, 1000 + e scene entry e.
constexpr int32_t kFirstSceneEntry = 1000;
// The headquarters zone lists at most this many items; a record past them
// is bad data.
constexpr int32_t kHeadquartersRecords = 2500;
// The cell objects that stand up (the flat ones lie under the grid).
constexpr uint8_t kStandingObject = 2;
// The marks of mark list 1 are the animated marks and the figures' places.
constexpr uint8_t kMarkList = 1;
constexpr int32_t kMarkFrames = 42;
constexpr uint8_t kTwelveWarKind = 14;
constexpr int32_t kTwelveGatesMap = 1736603, kFigureMarksMap = 1739700, kAnimatedMarksMap = 1739900;
// War kind 13 on this battle map has no scene entries at all.
constexpr uint8_t kNoSceneWarKind = 13;
constexpr int32_t kNoSceneMap = 136;
// Depth lifts of the fighters: their foot point lies below their cell's
// top, and they should cover what stands on their own cell.
constexpr int32_t kCellObjectLift = 100, kHeadquartersLift = 90, kOrdinaryLift = 143;
constexpr int32_t kObjectDepthOffset = 16, kMarkDepthOffset = 24;
// The animated marks: frames of 194 x 410 side by side, keyed at the cell
// point moved by (-50, -380); counters 0..11, 12..21 and 22..41 pick the
// three pictures.
constexpr int32_t kMarkFrameWidth = 194, kMarkFrameHeight = 410;
constexpr int32_t kMarkDX = -50, kMarkDY = -380;
// The figure on a mark of battle map 1739700: standing, first direction
// and frame.
constexpr int32_t kFigureDX = 48, kFigureDY = 12;
constexpr int32_t kStandAction = 2;
// Standing cell objects by the battle model's object style.
constexpr int32_t kTreeWidth = 366, kTreeHeight = 353, kTreeDX = -133, kTreeDY = -331;
constexpr int32_t kBushWidth = 150, kBushHeight = 100, kBushRow = 350, kBushDX = -25, kBushDY = -38;
constexpr int32_t kPostWidth = 100, kPostHeight = 200, kPostRow = 650, kPostDX = -2, kPostDY = -175;
// Headquarters objects: collapsed pictures and the health bar.
constexpr uint8_t kCollapsed = 2;
constexpr int32_t kBarMaximum = 35, kBarKind = 2, kBarDX = 48, kBarRowHeight = 16;

bool In(int64_t v, int64_t first, int64_t last) { return v >= first && v <= last; }

// Sums of values from messages and the scene can leave the 32-bit range.
int32_t Held(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool HeadquartersMap(int32_t map) { return In(map, 9601, 9603); }
bool CellObjectWar(uint8_t warKind) { return warKind == 4 || warKind == 9; }
bool ZoneWarKind(uint8_t warKind) { return warKind == 5 || warKind == 11 || warKind == 13 || warKind == 15; }
// The wars drawn among the headquarters zone's items.
bool HeadquartersWar(const TVH_Fight& f) {
  return ZoneWarKind(f.warKind) || (f.warKind == 12 && HeadquartersMap(f.battleMapId));
}
// The wars whose scene entries are the scene's depth-sorted elements.
bool SceneListWar(const TVH_Fight& f) {
  const uint8_t k = f.warKind;
  const bool listed = k == 1 || k == 3 || k == 6 || k == 7 || k == 8 || k == 10 || k == 12 || k == 14 ||
                      In(k, 17, 27) || k == 29 || k == 31 || k == 32;
  return listed && !HeadquartersMap(f.battleMapId);
}
bool MarkMap(int32_t map) { return map == kTwelveGatesMap || map == kFigureMarksMap || map == kAnimatedMarksMap; }
bool AnimatedMarks(const TVH_Fight& f) { return f.warKind == kTwelveWarKind && MarkMap(f.battleMapId); }

int32_t FighterLift(const TVH_Fight& f) {
  if (CellObjectWar(f.warKind)) return kCellObjectLift;
  if (HeadquartersWar(f)) return kHeadquartersLift;
  return kOrdinaryLift;
}

int32_t FighterCount(const TVH_Fight& f) {
  return std::min<int32_t>(int32_t{f.countA} + f.countB, TVH_Fight::kCombinedSlots);
}

int32_t MostSceneEntries(const TVH_Fight& f) { return TVH_Fight::kDrawSlots - 1 - FighterCount(f); }

int32_t SceneEntryCount(const TVH_Fight& f) {
  int64_t n = f.sceneEntryCount;
  if (HeadquartersWar(f)) n = Zil_KDraw ? static_cast<int64_t>(Zil_KDraw->VisibleItems.size()) : 0;
  if (f.warKind == kNoSceneWarKind && f.battleMapId == kNoSceneMap) n = 0;
  return static_cast<int32_t>(std::clamp<int64_t>(n, 0, MostSceneEntries(f)));
}

std::vector<int32_t> DrawOrder(const TVH_Fight& f, int32_t count) {
  std::vector<int32_t> order(static_cast<size_t>(std::clamp(count, 0, TVH_Fight::kDrawSlots)));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&f](int32_t a, int32_t b) {
    return f.drawSlots[static_cast<size_t>(a)].depth < f.drawSlots[static_cast<size_t>(b)].depth;
  });
  return order;
}

// Scene entry n: a cell-object record at (x, y) and its slot with the depth
// y + offset.
void PutRecord(TVH_Fight& f, int32_t n, const TRecord& record, int32_t depthOffset) {
  f.cellObjectRecords[static_cast<size_t>(n)] = record;
  f.drawSlots[static_cast<size_t>(n)] = TDrawSlot{Held(int64_t{record.y} + depthOffset), kFirstSceneEntry + n};
}

// The cell's record at the view: its base point moved by the view origin.
TRecord CellRecord(const TVH_Fight& f, const TBattleCell& cell, uint8_t first, uint8_t second) {
  return TRecord{Held(int64_t{cell.anchorX} + f.viewX), Held(int64_t{cell.anchorY} + f.viewY), first, second, 0};
}

// Whether cell (row, col) is in play and on the screen (the on-screen flag
// is refreshed).
bool ShownCell(TVH_Fight& f, int32_t row, int32_t col) {
  const TTerrainCell* terrain = f.TerrainAt(row, col);
  return terrain && terrain->inPlay && f.CellOnScreen(row, col);
}

// War kinds 4 and 9: the standing cell objects in view, row by row; answers
// their count (at most `most`).
int32_t ListStandingObjects(TVH_Fight& f, int32_t most) {
  int32_t n = 0;
  for (int32_t row = 0; row <= f.areaSizeMinus1; ++row)
    for (int32_t col = 0; col <= f.areaSizeMinus1; ++col) {
      if (n >= most) return n;
      if (!ShownCell(f, row, col)) continue;
      const TBattleCell* cell = f.CellAt(row, col);
      if (!cell || cell->terrainKind != kStandingObject) continue;
      PutRecord(f, n, CellRecord(f, *cell, cell->featureValue, cell->terrainKind), kObjectDepthOffset);
      ++n;
    }
  return n;
}

// The maps with animated marks: the used marks of list 1 in view.
int32_t ListMarks(TVH_Fight& f, int32_t most) {
  int32_t n = 0;
  for (int32_t row = 0; row <= f.areaSizeMinus1; ++row)
    for (int32_t col = 0; col <= f.areaSizeMinus1; ++col) {
      if (n >= most) return n;
      if (!ShownCell(f, row, col)) continue;
      const int32_t found = f.FindCellMark(kMarkList, col, row);
      const TCellMark* mark = found >= 0 ? f.CellMarkAt(kMarkList, found) : nullptr;
      const TBattleCell* cell = f.CellAt(row, col);
      if (!mark || !mark->inUse || !cell) continue;
      PutRecord(f, n, CellRecord(f, *cell, static_cast<uint8_t>(col), static_cast<uint8_t>(row)), kMarkDepthOffset);
      ++n;
    }
  return n;
}

// The scene's listed elements of this frame, by their depth key at the
// view; an entry the list does not hold stays empty.
void ListSceneElements(TVH_Fight& f, int32_t n) {
  const int64_t listed = std::min<int64_t>(f.sceneElementCount, static_cast<int64_t>(f.sceneElements.size()));
  for (int32_t i = 0; i < n && i < listed; ++i) {
    const int64_t depth = int64_t{f.sceneElements[static_cast<size_t>(i)].DepthKey} + f.viewY + f.sceneOffsetY;
    f.drawSlots[static_cast<size_t>(i)] = TDrawSlot{Held(depth), kFirstSceneEntry + i};
  }
}

// The headquarters zone's visible items by their map y at the view.
void ListHeadquartersItems(TVH_Fight& f, int32_t n) {
  if (!Zil_KDraw) return;
  const auto& items = Zil_KDraw->VisibleItems;
  for (int32_t i = 0; i < n && static_cast<size_t>(i) < items.size(); ++i)
    f.drawSlots[static_cast<size_t>(i)] =
        TDrawSlot{Held(int64_t{items[static_cast<size_t>(i)].Y} + f.viewY), kFirstSceneEntry + i};
}

// --- Drawing ---------------------------------------------------------------------------

// An animated mark of war kind 14 (record r): a figure on battle map
// 1739700, else the mark's animation, whose counter (the mark's value)
// steps on the frames whose clock value mod 3 is 0.
void DrawAnimatedMark(TVH& vh, TVH_Fight& f, int32_t r, uint32_t clockMod3) {
  if (!In(r, 0, TVH_Fight::kDrawSlots - 1)) return;
  const TRecord& record = f.cellObjectRecords[static_cast<size_t>(r)];
  const int32_t found = f.FindCellMark(kMarkList, record.first, record.second);
  const TCellMark* mark = found >= 0 ? f.CellMarkAt(kMarkList, found) : nullptr;
  if (!mark) return;
  if (f.battleMapId == kFigureMarksMap) {
    DrawSink().Figure(TFigureRoutine::Figure, Held(int64_t{record.x} + kFigureDX), Held(int64_t{record.y} + kFigureDY),
                      mark->picture, kStandAction, 0, 0, SpriteStyles::Ordinary, nullptr);
    return;
  }
  int32_t counter = mark->picture;
  if (clockMod3 == 0) {
    // A counter outside 0..41 (bad data) starts again at 0.
    counter = counter < 0 || counter + 1 >= kMarkFrames ? 0 : counter + 1;
    f.SetCellMarkPicture(kMarkList, found, counter);
  }
  int32_t picture = 0, frame = 0;
  if (In(counter, 0, 11)) {
    picture = 5;
    frame = counter;
  } else if (In(counter, 12, 21)) {
    picture = 6;
    frame = counter - 12;
  } else if (In(counter, 22, kMarkFrames - 1)) {
    picture = 7;
    frame = counter - 22;
  } else {
    return;
  }
  const TRect source{frame * kMarkFrameWidth, 0, (frame + 1) * kMarkFrameWidth, kMarkFrameHeight};
  // "twelve_" + picture, taken by its slot (no name lookup per mark and frame).
  const Tqo_Mem8bit* strip = vh.warEffectPictures[static_cast<size_t>(TVH::kFirstTwelveStrip + picture - 1)].get();
  DrawSheetKeyed(strip, source, Held(int64_t{record.x} + kMarkDX),
                 Held(int64_t{record.y} + kMarkDY));
}

// War kinds 4 and 9: a standing cell object (record e) by the object style.
void DrawStandingObject(const TVH_Fight& f, int32_t e) {
  if (!In(e, 0, TVH_Fight::kDrawSlots - 1)) return;
  const TRecord& r = f.cellObjectRecords[static_cast<size_t>(e)];
  if (r.second != kStandingObject) return;
  const int32_t look = r.first;
  switch (f.objectStyle) {
    case 0:
    case 1:
    case 2:
      DrawSlotKeyed(kSlotT010, TRect{0, 0, kTreeWidth, kTreeHeight}, Held(int64_t{r.x} + kTreeDX),
                    Held(int64_t{r.y} + kTreeDY));
      break;
    case 3: {
      DrawSlotKeyed(kSlotT010, TRect{0, 0, kTreeWidth, kTreeHeight}, Held(int64_t{r.x} + kTreeDX),
                    Held(int64_t{r.y} + kTreeDY));
      const int32_t column = f.SharedRandom(static_cast<uint8_t>(look + r.second), 2) != 0 ? 3 : 0;
      DrawSlotKeyed(kSlotObj0, TRect{column * kBushWidth, kBushRow, (column + 1) * kBushWidth, kBushRow + kBushHeight},
                    Held(int64_t{r.x} + kBushDX), Held(int64_t{r.y} + kBushDY));
      break;
    }
    case 4:
      DrawSlotKeyed(kSlotObj0, TRect{look * kPostWidth, kPostRow, (look + 1) * kPostWidth, kPostRow + kPostHeight},
                    Held(int64_t{r.x} + kPostDX), Held(int64_t{r.y} + kPostDY));
      break;
    default:
      break;
  }
}

// The scene's layer-3 element of list entry e; -1 when the list does not
// hold it.
int32_t ListedElement(const TVH_Fight& f, int32_t e) {
  const int64_t listed = std::min<int64_t>(f.sceneElementCount, static_cast<int64_t>(f.sceneElements.size()));
  return In(e, 0, listed - 1) ? f.sceneElements[static_cast<size_t>(e)].Index : -1;
}

void DrawElement(const TVH_Fight& f, int32_t element, uint8_t light, uint8_t picture) {
  if (!SceneHandle || element < 0) return;
  SceneHandle->DrawMiddleElement(Held(-(int64_t{f.viewX} + f.sceneOffsetX)),
                                 Held(-(int64_t{f.viewY} + f.sceneOffsetY)), light, picture, element);
}

// War kind 8: the deck elements of the boats and the sea. Codes 8 and 9
// go while the boat flag is up; on the sea the boat's stage shows the
// elements of its stage on battle maps 990200 and 990300 (off the sea the
// stage counts as 0).
bool BoatElementShown(const TVH_Fight& f, int32_t code) {
  constexpr int32_t kSeaMaps = 98, kDeckMap = 990200, kHarbourMap = 990300;
  if ((code == 8 || code == 9) && BoatBattleState() == 1) return false;
  const bool sea = SceneCtrl && SceneCtrl->MapNumber / 100 == kSeaMaps;
  const int32_t stage = sea && Dru_CtrlBoat ? Dru_CtrlBoat->Stage : 0;
  if (f.battleMapId == kDeckMap) {
    switch (code) {
      case 6:
        return stage == 3;
      case 7:
        return stage == 4;
      case 18:
        return stage == 5;
      case 19:
        return stage == 6;
      case 25:
        return stage == 5 || stage == 6;
      default:
        break;
    }
  }
  if (f.battleMapId == kHarbourMap && (code == 1 || code == 2)) return stage == 2;
  return true;
}

// War kind 8: element e with the light and picture states of its map
// structure (the structure of the same layer-3 slot).
void DrawWarKind8Element(const TVH& vh, const TVH_Fight& f, int32_t e) {
  constexpr int32_t kGate = 107;
  const int32_t element = ListedElement(f, e);
  if (element < 0) return;
  const int32_t code = vh.SceneElementAt(element).code;
  const TMapStructure* s =
      element < TVH_Fight::kMapStructures ? &f.mapStructures[static_cast<size_t>(element)] : nullptr;
  const uint8_t state = s ? s->state : 0;
  const uint8_t light = s && s->underCursor ? 8 : s && s->targetable ? 6 : 0;
  uint8_t picture = 0;
  if (code == kGate)
    picture = state == kCollapsed ? 7 : 6;
  else if (In(code, 100, 199))
    picture = static_cast<uint8_t>(state + 1);
  if (state == kCollapsed && !In(code, 100, 199)) return;
  if (code < 100 && !BoatElementShown(f, code)) return;
  DrawElement(f, element, light, picture);
}

// The headquarters objects' states as the drawing reads them: the object
// under the pointer is the selected one, the objects the local fighter's
// aimed attack reaches show their health bars, and those near the linked
// object carry the mark.
bool ObjectSelected(const TBattleObject& o) { return o.underCursor != 0; }
bool ObjectMarked(const TBattleObject& o) { return o.nearLinked == 1; }
bool ObjectShowsBar(const TBattleObject& o) { return o.attackHit != 0; }

// The light of a standing headquarters object: 8 selected; 6 in reach of
// the pending command (2-6 or 27) of the idle local fighter; 10 marked.
uint8_t ObjectLight(const TVH_Fight& f, const TBattleObject& o) {
  constexpr uint8_t kUltimate = 27;
  if (ObjectSelected(o)) return 8;
  const uint8_t command = f.commandUi.pendingCommand;
  if ((In(command, 2, 6) || command == kUltimate) && f.sideA[0].actionState == 0 && o.reach != 0) return 6;
  if (ObjectMarked(o)) return 10;
  return 0;
}

// The object kinds that stand for summoned fighters draw as fighters.
bool DrawnAsFighter(uint16_t kind) {
  return In(kind, 44003, 44007) || In(kind, 44009, 44999) || In(kind, 41391, 41399);
}

void DrawCollapsed(const TBattleObject& o, int32_t x, int32_t y) {
  int32_t slot = kSlotBreak3, w = 108, h = 57;
  if (o.kind == 45001) {
    slot = kSlotT00920;
    w = 96;
    h = 48;
  } else if (o.kind == 45023 || o.kind == 45024 || In(o.kind, 45026, 45028)) {
    slot = kSlotT00921;
    w = 190;
    h = 97;
  } else if (o.kind == 45025 || o.kind == 45029) {
    slot = kSlotT00923;
    w = 190;
    h = 96;
  }
  DrawSlotKeyed(slot, StackedFrame(o.frame, w, h), x, y);
}

// The zone's item kinds that show no bar on the headquarters maps of war
// kind 5.
bool BarlessItem(const TVH_Fight& f, int32_t zoneItem) {
  if (f.warKind != 5 || !In(f.battleMapId, 9606, 9613) || !Zil_KDraw) return false;
  if (!Zil_KBuildingNPC || !In(zoneItem, 0, TZil_KBuildingNPC::kRecords - 1)) return false;
  const int16_t kind = Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kShown, zoneItem).Kind;
  return kind == 42 || In(kind, 105, 154);
}

// The headquarters wars: visible item e of the zone, the battle object it
// stands for drawn collapsed or by the zone's item drawing, then its bar.
void DrawHeadquartersItem(TVH_Fight& f, int32_t e) {
  if (!Zil_KDraw || !In(e, 0, kHeadquartersRecords - 1)) return;
  if (static_cast<size_t>(e) >= Zil_KDraw->VisibleItems.size()) return;
  const TZil_KDraw::TVisibleItem item = Zil_KDraw->VisibleItems[static_cast<size_t>(e)];
  if (!In(item.Object, 0, TVH_Fight::kObjects - 1) || static_cast<size_t>(item.Object) >= f.objects.size()) return;
  const TBattleObject& o = f.objects[static_cast<size_t>(item.Object)];
  if (DrawnAsFighter(o.kind)) return;
  const TBattleCell* cell = f.CellAt(o.anchorRow, o.anchorCol);
  if (!cell) return;
  int32_t x = cell->screenX, y = Held(int64_t{cell->screenY} + 20);
  if (o.kind == 45019) x = Held(int64_t{x} - 80);
  if (o.kind == 45006) x = Held(int64_t{x} - 20);
  if (o.kind == 45002) y = Held(int64_t{cell->screenY} + 50);
  if (o.state == kCollapsed) {
    DrawCollapsed(o, cell->screenX, Held(int64_t{cell->screenY} - 20));
    return;
  }
  Zil_KDraw->DrawItem(static_cast<size_t>(e), Held(-int64_t{f.viewX}), Held(-int64_t{f.viewY}), ObjectLight(f, o));
  if (!ObjectShowsBar(o) && !f.gmViewFlag) return;
  if (InSafeZone(o.anchorRow) || BarlessItem(f, item.ZoneItem)) return;
  DrawSegmentBar(kBarMaximum, kBarKind, o.durability, Held(int64_t{y} - kBarRowHeight * int64_t{o.heightLevel}),
                 Held(int64_t{x} + kBarDX));
}

}  // namespace battle_draw_list

void TVH::BuildDrawList() {
  namespace d = battle_draw_list;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  const int32_t fighters = d::FighterCount(f);
  const int32_t most = d::MostSceneEntries(f);
  int32_t n = d::SceneEntryCount(f);
  for (int32_t s = 0; s <= n + fighters; ++s) f.drawSlots[static_cast<size_t>(s)] = d::TDrawSlot{};
  if (d::CellObjectWar(f.warKind)) {
    n = d::ListStandingObjects(f, most);
  } else if (d::SceneListWar(f)) {
    // The maps with marks list the marks in place of the scene's elements.
    if (d::MarkMap(f.battleMapId))
      n = d::ListMarks(f, most);
    else
      d::ListSceneElements(f, n);
  } else if (d::HeadquartersWar(f)) {
    d::ListHeadquartersItems(f, n);
  }
  const int32_t lift = d::FighterLift(f);
  for (int32_t i = 0; i < fighters; ++i)
    f.drawSlots[static_cast<size_t>(n + i)] =
        d::TDrawSlot{d::Held(int64_t{f.combined[static_cast<size_t>(i)].drawY} + f.viewY + lift), i};
  // The list closes with an empty slot, whatever an earlier frame left there.
  f.drawSlots[static_cast<size_t>(n + fighters)] = d::TDrawSlot{};
  f.sceneEntryCount = n;
}

void TVH::DrawFighterList() {
  namespace d = battle_draw_list;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  const int32_t n = d::SceneEntryCount(f);
  f.sceneEntryCount = n;
  const std::vector<int32_t> order = d::DrawOrder(f, n + d::FighterCount(f) + 1);
  // One clock reading for the whole frame: every mark steps alike.
  const uint32_t clockMod3 = GameClockMs() % 3;
  const bool marks = d::AnimatedMarks(f);
  for (const int32_t s : order) {
    const d::TDrawSlot slot = f.drawSlots[static_cast<size_t>(s)];
    if (slot.entry < 0) continue;
    if (marks && s < n) {
      d::DrawAnimatedMark(*this, f, slot.entry - d::kFirstSceneEntry, clockMod3);
    } else if (slot.entry < d::kFirstSceneEntry) {
      DrawListEntry(s);
    } else {
      DrawSceneEntry(s);
    }
  }
}

void TVH::DrawSceneEntry(int32_t slot) {
  namespace d = battle_draw_list;
  if (!VH_Fight || !d::In(slot, 0, TVH_Fight::kDrawSlots - 1)) return;
  TVH_Fight& f = *VH_Fight;
  const int32_t entry = f.drawSlots[static_cast<size_t>(slot)].entry;
  if (entry < d::kFirstSceneEntry) return;
  if (f.GameMasterViewing()) return;
  const int32_t e = entry - d::kFirstSceneEntry;
  if (d::CellObjectWar(f.warKind)) {
    d::DrawStandingObject(f, e);
  } else if (d::SceneListWar(f)) {
    if (f.warKind == 8)
      d::DrawWarKind8Element(*this, f, e);
    else
      d::DrawElement(f, d::ListedElement(f, e), 0, 0);
  } else if (d::HeadquartersWar(f)) {
    d::DrawHeadquartersItem(f, e);
  }
}
