// The battle field's draw list: which slots a frame lists with which depth
// keys, the order they are drawn in, the animated marks, the standing cell
// objects, the scene elements and the headquarters items, read through a
// recording draw sink, the scene's light state and the headquarters
// drawer's recorded items.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleRecords.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattleDrawList.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/BattleSheetDraw.h"
#include "battle/screen/TMyImage.h"
#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_PlainPic.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TElmHandle.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "support/ZoneRecords.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_CtrlBoat.h"
#include "support/RecordingSink.h"
#include "testkit/PictureEncoders.h"
#include "testkit/WorldTableWriters.h"
#include "world/npcs/NpcTable.h"
#include "world/map/TMapDrawSink.h"

namespace battle_draw_list_test {

using character_test::RecordingSink;
using character_test::TDrawCall;

constexpr uint16_t kNpcKind = 700;
constexpr int32_t kNpcLook = 10700;
constexpr int32_t kNpcFighter = 100000001;
constexpr uint8_t kUntouchedLight = 99;

// The sink also notes, at every figure, the light state the scene's last
// element draw left (kUntouchedLight: no element was drawn before it).
class OrderSink : public RecordingSink {
 public:
  bool Figure(TFigureRoutine routine, int32_t x, int32_t y, int32_t look, int32_t action, int32_t direction,
              int32_t frame, const TSpriteStyle& style, Tqo_HoverObject* object, int32_t extra = 0) override {
    lightAtFigure.push_back(SceneHandle ? SceneHandle->LightMode : -1);
    return RecordingSink::Figure(routine, x, y, look, action, direction, frame, style, object, extra);
  }
  std::vector<int32_t> lightAtFigure;
};

using battle_screen_test::PlainPicture;

class BattleDrawListTest : public battle_screen_test::BattleScreenWorld {
 protected:
  BattleDrawListTest() {
    WriteNpcKinds({{kNpcKind, kNpcLook}});
    EXPECT_TRUE(WriteBattleArchive("FightPic\\FightPic.mrg", {{"T010", 366, 353, 0x1111, {}},
                                                              {"Obj0", 600, 850, 0x2222, {}},
                                                              {"t00920", 96, 96, 0x3333, {}},
                                                              {"t00921", 190, 194, 0x4444, {}},
                                                              {"t00923", 190, 192, 0x5555, {}},
                                                              {"Break3", 108, 114, 0x6666, {}},
                                                              {"Bar1", 46, 19, 0x7777, {}}}));
    LoadBattlePictures();
    CreateGlobal(StageLifetime(), SceneHandle, "SceneHandle");
    CreateGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw");
    CreateGlobal(StageLifetime(), Dru_CtrlBoat, "Dru_CtrlBoat");
    SceneHandle->LightMode = SceneHandle->TintIndex = kUntouchedLight;
  }
  ~BattleDrawListTest() override {
    FreeBattlePictures();
    SetBoatBattleState(0);
  }

  static const Tqo_MemSur* Sheet(int32_t slot) {
    const TMyImage* layer = BattlePicture(slot);
    return layer ? layer->picture.get() : nullptr;
  }

  TVH_Fight& Battle(uint8_t warKind, int32_t map = 0) {
    TVH_Fight& f = Enter(warKind, map);
    f.areaSizeMinus1 = 60;
    f.viewX = f.viewY = 0;
    f.sceneOffsetX = f.sceneOffsetY = 0;
    f.countA = f.countB = 0;
    f.sceneEntryCount = f.sceneElementCount = 0;
    f.sceneElements.clear();
    return f;
  }
  // A cell in play whose base point is (x, y) (its screen point at the view).
  TBattleCell& Cell(TVH_Fight& f, int32_t row, int32_t col, int32_t x, int32_t y) {
    f.TerrainAt(row, col)->inPlay = 1;
    TBattleCell& cell = *f.CellAt(row, col);
    cell.anchorX = x;
    cell.anchorY = y;
    cell.screenX = x + f.viewX;
    cell.screenY = y + f.viewY;
    return cell;
  }
  // A side-B NPC of kNpcKind as combined entry `i` standing at (x, y).
  Human& Npc(TVH_Fight& f, int32_t i, int32_t x, int32_t y) {
    for (Human* h : {&f.sideB[static_cast<size_t>(i - f.countA)], &f.combined[static_cast<size_t>(i)]}) {
      h->inUse = 1;
      h->characterId = kNpcKind;
      h->fighterId = kNpcFighter + i;
      h->npcIndex = NpcIndexOf(kNpcKind);
      h->combinedSide = 2;
      h->drawX = x;
      h->drawY = y;
    }
    return f.combined[static_cast<size_t>(i)];
  }
  // Scene element `element` listed with its depth key as entry n.
  void ListElement(TVH_Fight& f, int32_t element, int32_t depth) {
    f.sceneElements.push_back({element, depth});
    f.sceneElementCount = static_cast<int32_t>(f.sceneElements.size());
    f.sceneEntryCount = f.sceneElementCount;
  }
  // The headquarters zone shows battle object `object`, standing on cell
  // (row, col) whose screen point is (x, y).
  TBattleObject& ZoneObject(TVH_Fight& f, int32_t object, uint16_t kind, int32_t row, int32_t col, int32_t x,
                            int32_t y) {
    Cell(f, row, col, x, y);
    TBattleObject& o = f.objects[static_cast<size_t>(object)];
    o.inUse = 1;
    o.kind = kind;
    o.anchorRow = static_cast<uint16_t>(row);
    o.anchorCol = static_cast<uint16_t>(col);
    // Each zone object its own free record of the shown list.
    const int32_t item = zoneRecords_++;
    if (!Zil_KBuildingNPC) testing_support::PutZoneRecords({});
    Zil_KBuildingNPC->RecordRef(TZil_KBuildingNPC::kShown, item) = TZil_Item{};
    Zil_KDraw->VisibleItems.push_back({item, object, y});
    return o;
  }
  int32_t zoneRecords_ = 0;
  // The clock moved on to the next multiple of 3 (plus `extra`).
  void ClockToMultipleOfThree(int32_t extra = 0) { Advance((3 - Now() % 3) % 3 + extra); }
  static int32_t Position(const std::vector<int32_t>& order, int32_t slot) {
    for (size_t i = 0; i < order.size(); ++i)
      if (order[i] == slot) return static_cast<int32_t>(i);
    return -1;
  }
  int32_t FirstOf(const std::string& routine) const {
    for (size_t i = 0; i < sink.calls.size(); ++i)
      if (sink.calls[i].Routine == routine) return static_cast<int32_t>(i);
    return -1;
  }

  OrderSink sink;
  TScopedDrawSink installed{sink};
};

// --- Slots, depth keys and order ------------------------------------------------------

TEST_F(BattleDrawListTest, EqualDepthsKeepTheSceneEntryBeforeTheFighter) {
  struct TCase {
    int32_t fighterDelta;
    bool elementFirst;
  };
  for (const TCase& c : {TCase{-1, false}, TCase{0, true}, TCase{1, true}}) {
    TVH_Fight& f = Battle(1);
    f.viewY = -40;
    f.sceneOffsetY = 5;
    ListElement(f, 7, 300);
    f.countB = 1;
    // The fighter's depth: y + view y + 143; the element's: key + view y + scene y.
    Npc(f, 0, 100, 162 + c.fighterDelta);
    VH->BuildDrawList();
    EXPECT_EQ(f.drawSlots[0].entry, 1000);
    EXPECT_EQ(f.drawSlots[0].depth, 265);
    EXPECT_EQ(f.drawSlots[1].entry, 0);
    EXPECT_EQ(f.drawSlots[1].depth, 265 + c.fighterDelta);
    EXPECT_EQ(f.drawSlots[2].entry, -1);
    const std::vector<int32_t> order = battle_draw_list::DrawOrder(f, 3);
    EXPECT_EQ(Position(order, 0) < Position(order, 1), c.elementFirst) << c.fighterDelta;
  }
}

TEST_F(BattleDrawListTest, ManyEqualDepthsKeepTheSlotOrder) {
  TVH_Fight& f = Battle(1);
  for (int32_t i = 0; i < 30; ++i) ListElement(f, i, 157 + 143);
  f.countB = 30;
  for (int32_t i = 0; i < 30; ++i) Npc(f, i, 10 * i, i % 2 == 0 ? 157 : 100);
  VH->BuildDrawList();
  // Scene entries 0..29 at depth 300, fighters (slots 30..59) alternately
  // at 300 and 243, the closing empty slot at 0.
  std::vector<int32_t> expected{60};
  for (int32_t i = 1; i < 30; i += 2) expected.push_back(30 + i);
  for (int32_t i = 0; i < 30; ++i) expected.push_back(i);
  for (int32_t i = 0; i < 30; i += 2) expected.push_back(30 + i);
  EXPECT_EQ(battle_draw_list::DrawOrder(f, 61), expected);
}

TEST_F(BattleDrawListTest, AFighterCoversASceneElementOfEqualDepth) {
  struct TCase {
    int32_t fighterDelta;
    int32_t lightAtFigure;  // 0: the element (drawn with light 0) came first
  };
  for (const TCase& c : {TCase{0, 0}, TCase{-1, kUntouchedLight}}) {
    TVH_Fight& f = Battle(1);
    ListElement(f, 7, 300);
    f.countB = 1;
    Npc(f, 0, 100, 157 + c.fighterDelta);
    SceneHandle->LightMode = kUntouchedLight;
    sink.Clear();
    sink.lightAtFigure.clear();
    VH->BuildDrawList();
    VH->DrawFighterList();
    ASSERT_FALSE(sink.lightAtFigure.empty()) << "the fighter is drawn";
    EXPECT_EQ(sink.Of("figure")[0].Look, kNpcLook);
    EXPECT_EQ(sink.lightAtFigure[0], c.lightAtFigure) << c.fighterDelta;
    EXPECT_EQ(SceneHandle->LightMode, 0) << "the element is drawn";
  }
}

TEST_F(BattleDrawListTest, AnEmptyBattleHasOneEmptySlotAndDrawsNothing) {
  struct TCase {
    uint8_t warKind;
    int32_t map;
  };
  for (const TCase& c : {TCase{1, 0}, TCase{4, 0}, TCase{5, 0}, TCase{13, 136}, TCase{14, 1739900}}) {
    TVH_Fight& f = Battle(c.warKind, c.map);
    f.drawSlots[0] = {5, 3};  // left by an earlier frame
    f.drawSlots[1] = {6, 4};
    VH->BuildDrawList();
    EXPECT_EQ(f.sceneEntryCount, 0);
    EXPECT_EQ(f.drawSlots[0].entry, -1) << int{c.warKind};
    EXPECT_EQ(f.drawSlots[0].depth, 0);
    VH->DrawFighterList();
    EXPECT_TRUE(sink.calls.empty()) << int{c.warKind};
    EXPECT_TRUE(Zil_KDraw->DrawnItems.empty());
    EXPECT_EQ(SceneHandle->LightMode, kUntouchedLight);
  }
}

TEST_F(BattleDrawListTest, FightersStandOnTheLiftOfTheirWarKind) {
  struct TCase {
    uint8_t warKind;
    int32_t map;
    int32_t lift;
  };
  for (const TCase& c : {TCase{4, 0, 100}, TCase{9, 0, 100}, TCase{5, 0, 90}, TCase{15, 0, 90},
                         TCase{12, 9602, 90}, TCase{12, 0, 143}, TCase{1, 0, 143}, TCase{28, 0, 143}}) {
    TVH_Fight& f = Battle(c.warKind, c.map);
    f.viewY = 30;
    f.countA = 1;
    f.countB = 2;
    f.combined[0].drawY = 10;
    f.combined[2].drawY = -500;
    VH->BuildDrawList();
    EXPECT_EQ(f.drawSlots[0].entry, 0);
    EXPECT_EQ(f.drawSlots[0].depth, 40 + c.lift) << int{c.warKind};
    EXPECT_EQ(f.drawSlots[2].entry, 2);
    EXPECT_EQ(f.drawSlots[2].depth, -470 + c.lift);
    EXPECT_EQ(f.drawSlots[3].entry, -1);
  }
}

TEST_F(BattleDrawListTest, WarKind13OnBattleMap136HasNoSceneEntries) {
  struct TCase {
    uint8_t warKind;
    int32_t map;
    int32_t entries;
  };
  for (const TCase& c : {TCase{13, 136, 0}, TCase{13, 137, 3}, TCase{5, 136, 3}}) {
    TVH_Fight& f = Battle(c.warKind, c.map);
    Zil_KDraw->VisibleItems.clear();
    Zil_KDraw->DrawnItems.clear();
    for (int32_t i = 0; i < 3; ++i) ZoneObject(f, i, 45010, 10, 10 + i, 100 * i, 200);
    f.sceneEntryCount = 5;  // what the scene's lower layers listed
    f.countB = 1;
    Npc(f, 0, 0, 0);
    VH->BuildDrawList();
    EXPECT_EQ(f.sceneEntryCount, c.entries) << int{c.warKind} << " " << c.map;
    EXPECT_EQ(f.drawSlots[static_cast<size_t>(c.entries)].entry, 0) << "the fighter follows the scene entries";
    VH->DrawFighterList();
    EXPECT_EQ(Zil_KDraw->DrawnItems.size(), static_cast<size_t>(c.entries));
  }
}

TEST_F(BattleDrawListTest, TheSceneEntriesAreHeldSoThatTheListStaysInsideTheTable) {
  constexpr int32_t kLast = TVH_Fight::kDrawSlots - 1;  // 2750
  for (const uint8_t warKind : {uint8_t{1}, uint8_t{4}, uint8_t{5}}) {
    TVH_Fight& f = Battle(warKind);
    f.areaSizeMinus1 = 250;
    for (int32_t i = 0; i < 3000; ++i) f.sceneElements.push_back({i % 200, i});
    f.sceneElementCount = 3000;
    f.sceneEntryCount = 3000;
    Zil_KDraw->VisibleItems.assign(3000, {0, 0, 0});
    // War kind 4: every cell of the grid holds a standing object.
    for (int32_t row = 0; row <= 250; ++row)
      for (int32_t col = 0; col <= 250; ++col) {
        f.TerrainAt(row, col)->inPlay = 1;
        f.CellAt(row, col)->terrainKind = 2;
      }
    f.countA = 4;
    f.countB = 6;
    VH->BuildDrawList();
    EXPECT_EQ(f.sceneEntryCount, kLast - 10) << int{warKind};
    EXPECT_EQ(f.drawSlots[kLast - 11].entry, 1000 + kLast - 11);
    for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(f.drawSlots[static_cast<size_t>(kLast - 10 + i)].entry, i);
    EXPECT_EQ(f.drawSlots[kLast].entry, -1);
    EXPECT_EQ(battle_draw_list::SceneEntryCount(f), kLast - 10);
  }
}

// --- The animated marks of war kind 14 -----------------------------------------------

class AnimatedMarksTest : public BattleDrawListTest {
 protected:
  AnimatedMarksTest() {
    // "twelve_5" holds 12 frames, "twelve_6" 10 and "twelve_7" 20.
    VH->warEffectPictures[36] = PlainPicture(12 * 194, 410, 0x0101);
    VH->warEffectPictures[37] = PlainPicture(10 * 194, 410, 0x0202);
    VH->warEffectPictures[38] = PlainPicture(20 * 194, 410, 0x0303);
  }
  TVH_Fight& MarkBattle(int32_t map, int32_t value) {
    TVH_Fight& f = Battle(14, map);
    Cell(f, 40, 41, 300, 500);
    f.SetCellMark(41, 40, false, 0, 1);
    f.SetCellMarkPicture(1, 0, value);
    return f;
  }
  const Tqo_MemSur* Twelve(int32_t n) const { return VH->warEffectPictures[static_cast<size_t>(32 + n - 1)].get(); }
  // The picture and frame of the last keyed draw.
  struct TShown {
    const void* sheet;
    int32_t frame;
  };
  TShown LastShown() const {
    const std::vector<TDrawCall> keyed = sink.Of("keyed");
    if (keyed.empty()) return {nullptr, -1};
    const TDrawCall& k = keyed.back();
    EXPECT_EQ(k.Source.Width(), 194);
    EXPECT_EQ(k.Source.Top, 0);
    EXPECT_EQ(k.Source.Bottom, 410);
    return {k.Sheet, k.Source.Left / 194};
  }
};

TEST_F(AnimatedMarksTest, EachMarkRunsThrough42FramesOverThreePictures) {
  TVH_Fight& f = MarkBattle(1739900, 41);
  VH->BuildDrawList();
  ASSERT_EQ(f.sceneEntryCount, 1);
  EXPECT_EQ(f.drawSlots[0].depth, 524);
  EXPECT_EQ(f.cellObjectRecords[0].first, 41);
  EXPECT_EQ(f.cellObjectRecords[0].second, 40);
  ClockToMultipleOfThree();
  for (int32_t counter = 0; counter <= 42; ++counter) {
    sink.Clear();
    VH->DrawFighterList();
    const int32_t c = counter % 42;
    const TShown shown = LastShown();
    const int32_t picture = c < 12 ? 5 : c < 22 ? 6 : 7;
    const int32_t frame = c < 12 ? c : c < 22 ? c - 12 : c - 22;
    EXPECT_EQ(shown.sheet, Twelve(picture)) << counter;
    EXPECT_EQ(shown.frame, frame) << counter;
    EXPECT_EQ(f.CellMarkAt(1, 0)->picture, c);
    ASSERT_EQ(sink.calls.size(), 1u);
    EXPECT_EQ(sink.calls[0].X, 250);
    EXPECT_EQ(sink.calls[0].Y, 120);
    Advance(3);
  }
}

TEST_F(AnimatedMarksTest, ACounterStepsOnlyWhenTheClockIsAMultipleOfThree) {
  struct TCase {
    int32_t value, clockRest, after;
    int32_t picture, frame;  // picture 0: nothing drawn
  };
  for (const TCase& c : {TCase{5, 1, 5, 5, 5}, TCase{5, 2, 5, 5, 5}, TCase{5, 0, 6, 5, 6}, TCase{11, 0, 12, 6, 0},
                         TCase{21, 0, 22, 7, 0}, TCase{100, 1, 100, 0, 0}, TCase{100, 0, 0, 5, 0},
                         TCase{-3, 0, 0, 5, 0}}) {
    TVH_Fight& f = MarkBattle(1736603, c.value);
    ClockToMultipleOfThree(c.clockRest);
    sink.Clear();
    VH->BuildDrawList();
    VH->DrawFighterList();
    EXPECT_EQ(f.CellMarkAt(1, 0)->picture, c.after) << c.value << " " << c.clockRest;
    const TShown shown = LastShown();
    EXPECT_EQ(shown.sheet, c.picture ? Twelve(c.picture) : nullptr) << c.value;
    if (c.picture) { EXPECT_EQ(shown.frame, c.frame) << c.value; }
  }
}

TEST_F(AnimatedMarksTest, OutsideWarKind14TheMarksDoNotAnimate) {
  TVH_Fight& f = MarkBattle(1739900, 5);
  f.warKind = 19;
  ClockToMultipleOfThree();
  VH->BuildDrawList();
  EXPECT_EQ(f.sceneEntryCount, 1);
  VH->DrawFighterList();
  EXPECT_EQ(f.CellMarkAt(1, 0)->picture, 5);
  EXPECT_TRUE(sink.Of("keyed").empty());
}

TEST_F(AnimatedMarksTest, OnlyMarksOnCellsInPlayAndOnScreenAreListed) {
  TVH_Fight& f = MarkBattle(1739900, 0);
  Cell(f, 41, 41, 300, 700).screenY = 700;  // below the screen
  f.SetCellMark(41, 41, false, 0, 1);
  Cell(f, 42, 41, 300, 500);
  f.SetCellMark(41, 42, false, 0, 1);
  f.TerrainAt(42, 41)->inPlay = 0;
  f.SetCellMark(41, 43, false, 0, 1);  // no cell in play
  VH->BuildDrawList();
  EXPECT_EQ(f.sceneEntryCount, 1);
  EXPECT_EQ(f.CellAt(41, 41)->onScreen, 0);
  EXPECT_EQ(f.CellAt(40, 41)->onScreen, 1);
}

TEST_F(AnimatedMarksTest, OnBattleMap1739700TheMarkCarriesTheFiguresLook) {
  TVH_Fight& f = MarkBattle(1739700, 10520);
  f.viewX = 7;
  Cell(f, 40, 41, 300, 500);
  VH->BuildDrawList();
  VH->DrawFighterList();
  const std::vector<TDrawCall> figures = sink.Of("figure");
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].Look, 10520);
  EXPECT_EQ(figures[0].X, 355);
  EXPECT_EQ(figures[0].Y, 512);
  EXPECT_EQ(figures[0].Direction, 0);
  EXPECT_EQ(figures[0].Frame, 0);
  EXPECT_TRUE(sink.Of("keyed").empty());
  EXPECT_EQ(f.CellMarkAt(1, 0)->picture, 10520);
}

// --- Standing cell objects of war kinds 4 and 9 ---------------------------------------

TEST_F(BattleDrawListTest, AFighterOnTheCellOfAStandingObjectIsDrawnOverIt) {
  TVH_Fight& f = Battle(4);
  f.viewX = 10;
  f.viewY = 20;
  TBattleCell& cell = Cell(f, 12, 8, 390, 280);
  cell.terrainKind = 2;
  cell.featureValue = 3;
  Cell(f, 12, 9, 490, 280).terrainKind = 1;  // a flat object: not listed
  f.countB = 1;
  Npc(f, 0, 390, 280);
  VH->BuildDrawList();
  ASSERT_EQ(f.sceneEntryCount, 1);
  const TVH_Fight::TCellObjectRecord& r = f.cellObjectRecords[0];
  EXPECT_EQ(r.x, 400);
  EXPECT_EQ(r.y, 300);
  EXPECT_EQ(r.first, 3);
  EXPECT_EQ(r.second, 2);
  EXPECT_EQ(f.drawSlots[0].depth, 316);
  EXPECT_EQ(f.drawSlots[1].depth, 400);
  VH->DrawFighterList();
  const int32_t object = FirstOf("keyed"), fighter = FirstOf("figure");
  ASSERT_GE(object, 0);
  ASSERT_GE(fighter, 0);
  EXPECT_LT(object, fighter);
  EXPECT_EQ(sink.calls[static_cast<size_t>(object)].Sheet, Sheet(kSlotT010));
}

TEST_F(BattleDrawListTest, StandingObjectsDrawByTheObjectStyle) {
  struct TPiece {
    int32_t slot;
    TRect source;
    int32_t x, y;
  };
  struct TCase {
    int32_t style;
    uint8_t randomByte;
    std::vector<TPiece> pieces;
  };
  const TPiece tree{kSlotT010, {0, 0, 366, 353}, 267, 169};
  const std::vector<TCase> cases = {
      {0, 0, {tree}},
      {2, 0, {tree}},
      {3, 1, {tree, {kSlotObj0, {450, 350, 600, 450}, 375, 462}}},
      {3, 2, {tree, {kSlotObj0, {0, 350, 150, 450}, 375, 462}}},
      {4, 0, {{kSlotObj0, {200, 650, 300, 850}, 398, 325}}},
      {5, 0, {}},
  };
  for (const TCase& c : cases) {
    TVH_Fight& f = Battle(9);
    f.objectStyle = c.style;
    f.battleSeed = 0;
    TBattleCell& cell = Cell(f, 5, 5, 400, 500);
    cell.terrainKind = 2;
    cell.featureValue = 2;
    // The shared random number of key look + kind = 4.
    VH->randomTable[4 * 256 + 4] = c.randomByte;
    sink.Clear();
    VH->BuildDrawList();
    VH->DrawFighterList();
    const std::vector<TDrawCall> keyed = sink.Of("keyed");
    ASSERT_EQ(keyed.size(), c.pieces.size()) << c.style;
    for (size_t i = 0; i < keyed.size(); ++i) {
      EXPECT_EQ(keyed[i].Sheet, Sheet(c.pieces[i].slot)) << c.style;
      EXPECT_EQ(keyed[i].Source, c.pieces[i].source) << c.style;
      EXPECT_EQ(keyed[i].X, c.pieces[i].x) << c.style;
      EXPECT_EQ(keyed[i].Y, c.pieces[i].y) << c.style;
    }
  }
}

TEST_F(BattleDrawListTest, TheGameMastersDetailViewLeavesTheSceneEntriesOut) {
  struct TCase {
    uint8_t ctrl;
    int32_t localId;
    bool drawn;
  };
  for (const TCase& c : {TCase{1, 100, false}, TCase{0, 100, true}, TCase{1, 500, true}}) {
    TVH_Fight& f = Battle(4);
    f.gmViewFlag = c.ctrl;
    f.sideA[0].fighterId = c.localId;
    Cell(f, 5, 5, 400, 500).terrainKind = 2;
    sink.Clear();
    VH->BuildDrawList();
    VH->DrawFighterList();
    EXPECT_EQ(sink.Of("keyed").size(), c.drawn ? 1u : 0u) << int{c.ctrl} << " " << c.localId;
  }
}

// --- Scene elements ---------------------------------------------------------------------

TEST_F(BattleDrawListTest, SceneElementsAreDrawnAtTheViewShiftedByTheSceneOffset) {
  constexpr uint16_t kColour = 0x39E7;
  Tqo_PlainPic target(800, 600);
  SceneHandle->Target = &target;
  TElmHandle& element = *SceneHandle->Elements[1][7];
  element.Picture = std::move(*PlainPicture(4, 4, kColour));
  element.X = 100;
  element.Y = 200;
  TVH_Fight& f = Battle(3);
  f.viewX = 30;
  f.sceneOffsetX = -10;
  f.viewY = 5;
  f.sceneOffsetY = 15;
  ListElement(f, 7, 220);
  VH->BuildDrawList();
  VH->DrawFighterList();
  SceneHandle->Target = nullptr;
  EXPECT_EQ(SceneHandle->LightMode, 0);
  EXPECT_EQ(SceneHandle->TintIndex, 0);
  EXPECT_EQ(target.Pixel(120, 220), kColour);
  EXPECT_EQ(target.Pixel(123, 223), kColour);
  EXPECT_NE(target.Pixel(119, 220), kColour);
}

TEST_F(BattleDrawListTest, WarKind8DrawsItsElementsByTheirStructureAndTheBoatsStage) {
  struct TCase {
    int32_t code;
    uint8_t state, hovered, targetable, boatFlag;
    uint16_t ownMap;
    uint8_t stage;
    int32_t battleMap;
    bool drawn;
    uint8_t light, picture;
  };
  const std::vector<TCase> cases = {
      {107, 0, 1, 1, 0, 100, 0, 5, true, 8, 6},
      {107, 2, 0, 1, 0, 100, 0, 5, true, 6, 7},
      {150, 1, 0, 0, 0, 100, 0, 5, true, 0, 2},
      {150, 2, 0, 0, 0, 100, 0, 5, true, 0, 3},
      {250, 0, 0, 0, 0, 100, 0, 5, true, 0, 0},
      {250, 2, 0, 0, 0, 100, 0, 5, false, 0, 0},
      {40, 2, 0, 0, 0, 100, 0, 5, false, 0, 0},
      {8, 0, 0, 0, 1, 100, 0, 5, false, 0, 0},
      {9, 0, 0, 0, 0, 100, 0, 5, true, 0, 0},
      {6, 0, 0, 0, 0, 9801, 3, 990200, true, 0, 0},
      {6, 0, 0, 0, 0, 9801, 4, 990200, false, 0, 0},
      {6, 0, 0, 0, 0, 100, 3, 990200, false, 0, 0},  // off the sea the stage is 0
      {6, 0, 0, 0, 0, 9801, 0, 990300, true, 0, 0},
      {25, 0, 0, 0, 0, 9801, 6, 990200, true, 0, 0},
      {25, 0, 0, 0, 0, 9801, 4, 990200, false, 0, 0},
      {1, 0, 0, 0, 0, 9801, 2, 990300, true, 0, 0},
      {2, 0, 0, 0, 0, 9801, 3, 990300, false, 0, 0},
  };
  for (const TCase& c : cases) {
    TVH_Fight& f = Battle(8, c.battleMap);
    SceneHandle->Elements[1][3]->PicName = std::to_string(21000 + c.code);
    TMapStructure& s = f.mapStructures[3];
    s.state = c.state;
    s.underCursor = c.hovered;
    s.targetable = c.targetable;
    SetBoatBattleState(c.boatFlag);
    SceneCtrl->MapNumber = c.ownMap;
    Dru_CtrlBoat->Stage = c.stage;
    ListElement(f, 3, 100);
    SceneHandle->LightMode = SceneHandle->TintIndex = kUntouchedLight;
    VH->BuildDrawList();
    VH->DrawFighterList();
    const std::string which = std::to_string(c.code) + " state " + std::to_string(c.state) + " stage " +
                              std::to_string(c.stage) + " map " + std::to_string(c.battleMap);
    EXPECT_EQ(SceneHandle->LightMode, c.drawn ? c.light : kUntouchedLight) << which;
    EXPECT_EQ(SceneHandle->TintIndex, c.drawn ? c.picture : kUntouchedLight) << which;
  }
}

// --- Headquarters items -----------------------------------------------------------------

TEST_F(BattleDrawListTest, ACollapsedObjectDrawsItsFrameOfTheCollapsePicture) {
  struct TCase {
    uint16_t kind;
    uint8_t frame;
    int32_t slot, w, h;
  };
  for (const TCase& c : {TCase{45001, 0, kSlotT00920, 96, 48}, TCase{45001, 1, kSlotT00920, 96, 48},
                         TCase{45027, 1, kSlotT00921, 190, 97}, TCase{45029, 0, kSlotT00923, 190, 96},
                         TCase{45019, 1, kSlotBreak3, 108, 57}, TCase{44008, 0, kSlotBreak3, 108, 57}}) {
    TVH_Fight& f = Battle(5);
    Zil_KDraw->VisibleItems.clear();
    Zil_KDraw->DrawnItems.clear();
    TBattleObject& o = ZoneObject(f, 3, c.kind, 20, 30, 200, 300);
    o.state = 2;
    o.frame = c.frame;
    o.attackHit = 1;  // a collapsed object shows no bar
    sink.Clear();
    VH->BuildDrawList();
    VH->DrawFighterList();
    const std::vector<TDrawCall> keyed = sink.Of("keyed");
    ASSERT_EQ(keyed.size(), 1u) << c.kind;
    EXPECT_EQ(keyed[0].Sheet, Sheet(c.slot)) << c.kind;
    EXPECT_EQ(keyed[0].Source, StackedFrame(c.frame, c.w, c.h)) << c.kind;
    EXPECT_EQ(keyed[0].X, 200);
    EXPECT_EQ(keyed[0].Y, 280);
    EXPECT_TRUE(Zil_KDraw->DrawnItems.empty());
  }
}

TEST_F(BattleDrawListTest, StandingObjectsTakeTheLightOfTheirState) {
  struct TCase {
    uint8_t hovered, reach, marked, command, acting;
    uint8_t light;
  };
  for (const TCase& c : {TCase{1, 1, 1, 3, 0, 8}, TCase{0, 1, 1, 3, 0, 6}, TCase{0, 1, 1, 27, 0, 6},
                         TCase{0, 1, 0, 2, 0, 6}, TCase{0, 1, 0, 6, 0, 6}, TCase{0, 1, 1, 7, 0, 10},
                         TCase{0, 1, 1, 3, 1, 10}, TCase{0, 0, 1, 3, 0, 10}, TCase{0, 0, 2, 0, 0, 0},
                         TCase{0, 0, 0, 0, 0, 0}}) {
    TVH_Fight& f = Battle(15);
    f.viewX = 12;
    f.viewY = -7;
    Zil_KDraw->VisibleItems.clear();
    Zil_KDraw->DrawnItems.clear();
    Zil_KDraw->DrawnItemLights.clear();
    TBattleObject& o = ZoneObject(f, 2, 45010, 20, 30, 200, 300);
    o.underCursor = c.hovered;
    o.reach = c.reach;
    o.nearLinked = c.marked;
    f.commandUi.pendingCommand = c.command;
    f.sideA[0].actionState = c.acting;
    VH->BuildDrawList();
    VH->DrawFighterList();
    EXPECT_EQ(Zil_KDraw->DrawnItems, std::vector<std::string>{"0 -12 7"});
    EXPECT_EQ(Zil_KDraw->DrawnItemLights, std::vector<uint8_t>{c.light})
        << int{c.hovered} << int{c.reach} << int{c.marked} << " command " << int{c.command};
  }
}

TEST_F(BattleDrawListTest, TheHealthBarStandsOverTheObjectsAnchor) {
  struct TCase {
    uint16_t kind;
    uint8_t attackHit, ctrl;
    int32_t row;
    int32_t map;
    uint8_t itemKind;
    uint8_t height;
    int32_t health;
    bool bar;
    int32_t x, y;  // the bar's point
  };
  const std::vector<TCase> cases = {
      {45010, 1, 0, 20, 0, 0, 2, 20, true, 248, 288},
      {45010, 0, 1, 20, 0, 0, 0, 35, true, 248, 320},
      {45010, 0, 0, 20, 0, 0, 0, 35, false, 0, 0},
      {45019, 1, 0, 20, 0, 0, 1, 50, true, 168, 304},
      {45006, 1, 0, 20, 0, 0, 1, 5, true, 228, 304},
      {45002, 1, 0, 20, 0, 0, 1, 5, true, 248, 334},
      {45010, 1, 0, 95, 0, 0, 0, 5, false, 0, 0},  // the safe zone
      {45010, 1, 0, 20, 9606, 42, 0, 5, false, 0, 0},
      {45010, 1, 0, 20, 9606, 120, 0, 5, false, 0, 0},
      {45010, 1, 0, 20, 9606, 43, 0, 5, true, 248, 320},
      {45010, 1, 0, 20, 9601, 42, 0, 5, true, 248, 320},
  };
  for (const TCase& c : cases) {
    TVH_Fight& f = Battle(5, c.map);
    Zil_KDraw->VisibleItems.clear();
    zoneRecords_ = 0;
    TBattleObject& o = ZoneObject(f, 4, c.kind, c.row, 30, 200, 300);
    Zil_KBuildingNPC->RecordRef(TZil_KBuildingNPC::kShown, Zil_KDraw->VisibleItems.back().ZoneItem).Kind = c.itemKind;
    o.attackHit = c.attackHit;
    o.heightLevel = c.height;
    o.durability = c.health;
    f.gmViewFlag = c.ctrl;
    sink.Clear();
    VH->BuildDrawList();
    VH->DrawFighterList();
    const std::vector<TDrawCall> keyed = sink.Of("keyed");
    const std::string which = std::to_string(c.kind) + " row " + std::to_string(c.row) + " map " +
                              std::to_string(c.map) + " item " + std::to_string(c.itemKind);
    ASSERT_EQ(keyed.size(), c.bar ? 2u : 0u) << which;
    if (!c.bar) continue;
    const int32_t length = c.health > 35 ? 35 : c.health;
    EXPECT_EQ(keyed[0].Sheet, Sheet(kSlotBar1));
    EXPECT_EQ(keyed[0].Source, (TRect{0, 9, 46, 19}));
    EXPECT_EQ(keyed[0].X, c.x - 22) << which;
    EXPECT_EQ(keyed[0].Y, c.y - 115) << which;
    EXPECT_EQ(keyed[1].Source, (TRect{5, 0, 6 + length, 6})) << which;
    EXPECT_EQ(keyed[1].X, c.x - 17);
    EXPECT_EQ(keyed[1].Y, c.y - 113);
  }
}

TEST_F(BattleDrawListTest, RecordsPastTheZonesItemsAndObjectsPastTheTableAreSkipped) {
  TVH_Fight& f = Battle(11);
  ZoneObject(f, 0, 45010, 10, 10, 100, 100);
  Zil_KDraw->VisibleItems.resize(2501, Zil_KDraw->VisibleItems[0]);
  VH->BuildDrawList();
  ASSERT_EQ(f.sceneEntryCount, 2501);
  VH->DrawFighterList();
  ASSERT_EQ(Zil_KDraw->DrawnItems.size(), 2500u);
  EXPECT_EQ(Zil_KDraw->DrawnItems.back(), "2499 0 0");

  Zil_KDraw->VisibleItems = {{0, TVH_Fight::kObjects, 100}, {0, -1, 100}, {0, 0, 100}};
  Zil_KDraw->DrawnItems.clear();
  VH->BuildDrawList();
  VH->DrawFighterList();
  EXPECT_EQ(Zil_KDraw->DrawnItems, std::vector<std::string>{"2 0 0"});
}

TEST_F(BattleDrawListTest, ObjectsThatStandForSummonedFightersAreNotDrawnHere) {
  for (const uint16_t kind : {uint16_t{44003}, uint16_t{44007}, uint16_t{44009}, uint16_t{44999}, uint16_t{41391},
                              uint16_t{41399}, uint16_t{44008}, uint16_t{41390}}) {
    TVH_Fight& f = Battle(13);
    Zil_KDraw->VisibleItems.clear();
    Zil_KDraw->DrawnItems.clear();
    ZoneObject(f, 1, kind, 10, 10, 100, 100);
    VH->BuildDrawList();
    VH->DrawFighterList();
    const bool drawn = kind == 44008 || kind == 41390;
    EXPECT_EQ(Zil_KDraw->DrawnItems.size(), drawn ? 1u : 0u) << kind;
  }
}

}  // namespace battle_draw_list_test
