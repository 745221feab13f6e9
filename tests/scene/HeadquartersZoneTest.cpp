// The headquarters zone: the category rules and their special pairs, the
// walk mask of the zone maps (open area, fixed rows, gates, peaceful-time
// openings), the view clamp, the placed-item store (index agreement, full
// lists, fixed items that are not doubled, the editor's undo), the click
// actions of beds and cabinets, the wall joining, the pictures of damaged
// items in and out of a war and the see-through drawing behind a tall item.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneWorld.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TKZil_CachePic.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "scene/TZil_ZoneCells.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "support/RecordingSink.h"
#include "support/RequestTestSupport.h"
#include "testkit/FurnishingCatalogueWriter.h"
#include "testkit/MrgWriter.h"
#include "world/StandardDialogHooks.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace headquarters_zone_test {
namespace {

// The catalogue: every kind 0..162 one part (picture 500) on a 1 x 1
// footprint of class 0 (standing), with these exceptions.
std::vector<testkit::TKindRecordParts> Kinds() {
  std::vector<testkit::TKindRecordParts> kinds(163);
  for (size_t k = 1; k < kinds.size(); ++k) kinds[k].Parts = {{500, 0, 0, 0}};
  kinds[0].Parts.clear();
  kinds[1].Parts = kinds[2].Parts = {};     // walls: their picture is chosen at random
  kinds[93].Parts = {{1001, 0, 0, 0}};      // a seat: the beast figure
  kinds[93].ExtentU = kinds[93].ExtentV = 1;
  kinds[100].Parts = {{305, 0, 0, 0}};      // a tower
  kinds[100].ExtentU = kinds[100].ExtentV = 2;
  kinds[42].Class = 6;                      // the banner lies on the ground
  return kinds;
}

struct Zone : scene_test::SceneWorld {
  Zone() {
    std::string error;
    EXPECT_TRUE(testkit::WriteFurnishingCatalogue(dir_.Path(), TCatalogueConfig::Headquarters,
                                                  {{500, 1, 0, 0}, {305, 1, 0, 0}}, Kinds(), error))
        << error;
    testkit::MrgWriter pictures;
    // A tall picture for the see-through test; the others small.
    pictures.Add("t00500", scene_test::SolidPicture(100, 200, 0x1234));
    for (int p : {305, 312, 319, 916, 7, 1, 2, 3, 8, 9, 10, 357})
      pictures.Add(TKZil_CachePic::EntryName(static_cast<uint16_t>(p)), scene_test::SolidPicture(8, 8, 0x4321));
    Archive("pic/KComMrg.Mrg", pictures);
    // Two flame effects of 2 x 2 frames of 231 x 143.
    testkit::MrgWriter effects;
    effects.Add("37", scene_test::SolidPicture(462, 286, 0x0821));
    effects.Add("38", scene_test::SolidPicture(462, 286, 0x0842));
    Archive("pic/Tenth.mrg", effects);
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    SceneCtrl->SceneMode = 6;
    CreateGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw");
    Zil_KDraw->Create();
    Zil_KDraw->SetZoneSpan(0, 0, 3900, 1900);
  }
  TZil_KDraw& Draw() { return *Zil_KDraw; }
  TZil_KBuildingNPC& Store() { return *Zil_KBuildingNPC; }
  // The zone of `map` without a scene: its rectangles and its slot shown.
  void Enter(int32_t map) { Draw().LoadZone(map); }
  void War(uint8_t kind, int32_t map) {
    if (!VH_Fight) CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
    VH_Fight->warKind = kind;
    VH_Fight->battleMapId = map;
  }
  int32_t CountOf(int32_t slot, int32_t kind) const {
    int32_t n = 0;
    for (int32_t i = 0; i < TZil_KBuildingNPC::kRecords; ++i) n += Zil_KBuildingNPC->Record(slot, i).Kind == kind;
    return n;
  }
  int32_t Used(int32_t list) const {
    int32_t n = 0;
    for (int32_t i = 0; i < TZil_KBuildingNPC::kRecords; ++i) n += Zil_KBuildingNPC->Record(list, i).Kind != 0;
    return n;
  }
};

TEST_F(Zone, TheSpecialPairsSelectTheirCategoryRows) {
  const struct {
    int32_t map, kind, category;
  } cases[] = {
      {9601, 35, 3},  {9601, 80, 72}, {9601, 3, 3},   {9601, 1, 1},    {9601, 43, 42},  {9601, 44, 0},
      {9701, 35, 3},  {9701, 80, 72}, {9701, 91, 91}, {9701, 74, 73},  {9701, 8, 8},    {9606, 155, 98},
      {9606, 156, 99}, {9606, 100, 100}, {9606, 35, 0}, {9606, 78, 78}, {1001, 35, 0},
  };
  for (const auto& c : cases) {
    Enter(c.map);
    Draw().SelectItemKind(c.kind);
    EXPECT_EQ(Draw().CurrentCategory, c.category) << c.map << " kind " << c.kind;
    EXPECT_EQ(Draw().CategoryOf(c.kind), c.category) << c.map << " kind " << c.kind;
  }
  // Kind 91 is on rows 14 and 18 of the halls: row 14 is found.
  Enter(9701);
  EXPECT_STREQ(Draw().CategoryRow(91)->Name, "茶几");
  // A war on any map uses the grounds' rows.
  War(11, 9606);
  EXPECT_EQ(Draw().CategoryOf(35), 3);
}

TEST_F(Zone, TheZoneSlotAndTheWarTestFollowTheMapsAndTheBattleKinds) {
  Enter(9605);
  EXPECT_EQ(ShownZoneSlot(), 10);
  Enter(9713);
  EXPECT_EQ(ShownZoneSlot(), 27);
  Enter(9714);
  EXPECT_EQ(ShownZoneSlot(), -1) << "no slot above 27";
  Enter(1001);
  EXPECT_EQ(ShownZoneSlot(), 0);
  War(12, 9604);
  EXPECT_FALSE(HeadquartersWar()) << "kind 12 only on 9601..9603";
  War(12, 9603);
  EXPECT_TRUE(HeadquartersWar());
  EXPECT_EQ(ShownZoneSlot(), 6);
  War(5, 9607);
  EXPECT_FALSE(HeadquartersWar());
}

TEST_F(Zone, MaterialIdsAndHeightRowsOfTheKinds) {
  const struct {
    int32_t kind, material, height;
  } cases[] = {{1, 45001, 6},   {3, 45004, 0},   {9, 0, 0},       {13, 45007, 12}, {35, 45004, 0},
               {79, 46001, 1},  {86, 0, 1},      {93, 44003, 7},  {96, 44006, 8},  {97, 44007, 7},
               {100, 45025, 0}, {120, 0, 0},     {155, 45028, 0}, {160, 41391, 8}, {162, 41393, 7},
               {0, -1, 0},      {163, -1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(MaterialIdOfKind(c.kind), c.material) << c.kind;
    EXPECT_EQ(HeightRowsOfKind(c.kind), c.height) << c.kind;
  }
}

TEST_F(Zone, TheNamedZonesTakeWalkableCellsOnlyFromTheirRowsGatesAndPeacefulOpenings) {
  Enter(9606);
  Store().ClearAll();
  Draw().RebuildWalkMask();
  EXPECT_TRUE(Draw().IsCellBlocked(30, 60)) << "the grounds' open area is not cleared on 9606";
  EXPECT_FALSE(Draw().IsCellBlocked(74, 87)) << "the first row";
  EXPECT_FALSE(Draw().IsCellBlocked(148, 87));
  EXPECT_TRUE(Draw().IsCellBlocked(149, 87));
  EXPECT_FALSE(Draw().IsCellBlocked(120, 122)) << "the last row";
  EXPECT_TRUE(Draw().IsCellBlocked(84, 103)) << "blocked after the rows";
  EXPECT_TRUE(Draw().IsCellBlocked(94, 92));
  EXPECT_FALSE(Draw().IsCellBlocked(70, 100)) << "the peaceful-time opening";
  EXPECT_TRUE(Draw().IsCellBlocked(68, 101)) << "blocked again inside the opening";
  // After a battle on the map (the battle model still there) the openings
  // stay shut.
  CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  Draw().RebuildWalkMask();
  EXPECT_TRUE(Draw().IsCellBlocked(70, 100));
  EXPECT_FALSE(Draw().IsCellBlocked(74, 87));
  // Our row lists have the counts of the zone maps.
  const struct {
    int32_t map;
    size_t rows;
  } counts[] = {{9606, 36}, {9607, 32}, {9608, 38}, {9609, 28}, {9610, 28}, {9611, 28}, {9612, 38}, {9613, 28}};
  for (const auto& c : counts) EXPECT_EQ(FixedZoneRows(c.map).size(), c.rows) << c.map;
}

TEST_F(Zone, GroundsOpenTheirAreaAndGatesOpenTheirPassages) {
  Enter(9602);
  EXPECT_FALSE(Draw().IsCellBlocked(20, 45));
  EXPECT_FALSE(Draw().IsCellBlocked(93, 84));
  EXPECT_TRUE(Draw().IsCellBlocked(94, 84));
  Store().ClearAll();
  for (int32_t u = 40; u <= 55; ++u) Store().PlaceItem(1, u, 58);  // a wall along row 58
  Store().PlaceItem(76, 50, 60);
  Draw().RebuildWalkMask();
  EXPECT_FALSE(Draw().IsCellBlocked(50, 58)) << "the wooden gate's passage";
  EXPECT_TRUE(Draw().IsCellBlocked(49, 58));
  Store().PlaceItem(78, 50, 60);
  Draw().RebuildWalkMask();
  for (int32_t u = 47; u <= 50; ++u) EXPECT_FALSE(Draw().IsCellBlocked(u, 58)) << u;
  EXPECT_TRUE(Draw().IsCellBlocked(46, 58));
}

TEST_F(Zone, ClearingTheBlockedCellsOpensTheWholeGridAndNothingOutside) {
  Draw().BlockAll();
  Draw().ClearBlocked();
  for (const int32_t u : {0, 7, 8, 150, 295, 296, 299})
    for (const int32_t v : {0, 1, 150, 298, 299}) EXPECT_FALSE(Draw().IsCellBlocked(u, v)) << u << "," << v;
  EXPECT_TRUE(Draw().IsCellBlocked(300, 0));
  EXPECT_TRUE(Draw().IsCellBlocked(0, 300));
  EXPECT_TRUE(Draw().IsCellBlocked(-1, 5));
}

TEST_F(Zone, TheViewClampsWithTheLowerBoundFirst) {
  Draw().SpanX = 2000;
  Draw().SpanY = 1000;
  Draw().ViewX = 1900;
  Draw().ScrollByKey(4);
  EXPECT_EQ(Draw().ViewX, 1200);
  Draw().ViewY = 0;
  Draw().ScrollByKey(1);
  EXPECT_EQ(Draw().ViewY, 0);
  Draw().SpanX = 500;  // narrower than the screen
  Draw().ScrollByKey(3);
  EXPECT_EQ(Draw().ViewX, -300);
  Draw().SpanX = 2000;
  Draw().ViewX = 600;
  Draw().SetMouse(3, 300);
  Draw().ScrollAtEdges();
  EXPECT_EQ(Draw().ViewX, 504);
  Draw().SetMouse(400, 507);
  Draw().ScrollAtEdges();
  EXPECT_EQ(Draw().ViewY, 32);
}

TEST_F(Zone, TheShownListAndTheSlotShareEveryIndex) {
  Enter(9601);
  Store().ClearAll();
  ASSERT_TRUE(Store().PlaceItem(3, 40, 50));
  ASSERT_TRUE(Store().PlaceItem(93, 32, 64));
  for (int32_t i = 0; i < 2; ++i) {
    const TZil_Item& shown = Store().Record(TZil_KBuildingNPC::kShown, i);
    const TZil_Item& slot = Store().Record(2, i);
    EXPECT_EQ(shown.Kind, slot.Kind) << i;
    EXPECT_EQ(shown.U, slot.U) << i;
  }
  EXPECT_EQ(Store().Record(2, 0).MaterialId, 45004);
  // The seat's footprint is its own in the shown list, the catalogue's in
  // the slot.
  EXPECT_EQ(Store().Record(TZil_KBuildingNPC::kShown, 1).ExtentU, 3);
  EXPECT_EQ(Store().Record(TZil_KBuildingNPC::kShown, 1).ExtentV, 2);
  EXPECT_EQ(Store().Record(2, 1).ExtentU, 1);
  // A state reaches both lists.
  Store().SetItemState(1, 3);
  EXPECT_EQ(Store().Record(2, 1).State, 3);
  EXPECT_EQ(Store().Record(TZil_KBuildingNPC::kShown, 1).State, 3);
  // The hit test of the shown list finds the seat by its own footprint.
  Store().HitTestShown(30, 63);
  EXPECT_EQ(Draw().HitCount, 1);
  EXPECT_EQ(Draw().HitList[0], 1);
  EXPECT_EQ(Draw().HitList[1], -1);
}

TEST_F(Zone, BadValuesAddNothingAndAFullSlotAnswersZero) {
  Enter(9601);
  Store().ClearAll();
  struct {
    int32_t kind, u, v;
  } bad[] = {{0, 1, 1}, {163, 1, 1}, {-4, 1, 1}, {3, 70000, 1}, {3, 1, -1}};
  for (const auto& b : bad) {
    EXPECT_EQ(Store().AddItem(b.kind, b.u, b.v, 1, 1, 1), 0);
    EXPECT_FALSE(Store().Added) << b.kind;
  }
  EXPECT_EQ(Used(2), 0);
  EXPECT_EQ(Used(TZil_KBuildingNPC::kShown), 0);
  Enter(9720);  // no slot
  EXPECT_EQ(Store().AddItem(3, 1, 1, 1, 1, 1), 0);
  EXPECT_FALSE(Store().Added);
  Enter(9601);
  Store().ClearAll();
  for (int32_t i = 0; i < TZil_KBuildingNPC::kRecords; ++i) Store().AddItem(3, i % 200, i / 200, 1, 1, 1);
  const int32_t layer1 = Draw().LayerCount(1);
  EXPECT_EQ(Store().AddItem(3, 5, 5, 1, 1, 1), 0);
  EXPECT_FALSE(Store().Added);
  EXPECT_FALSE(Store().PlaceItem(3, 5, 5)) << "a full slot adds no pieces";
  EXPECT_EQ(Draw().LayerCount(1), layer1);
  // A full editor list gives the notice and adds nothing.
  for (int32_t i = 0; i < TZil_KBuildingNPC::kEditorRecords; ++i) Store().AddEditorItem(3, i % 200, i / 200, 1, 1, 1);
  EXPECT_EQ(Store().AddEditorItem(3, 1, 1, 1, 1, 1), 0);
  EXPECT_FALSE(Store().Added);
  EXPECT_EQ(Store().Counts[TZil_KBuildingNPC::kEditor], TZil_KBuildingNPC::kEditorRecords);
}

TEST_F(Zone, ReShowingASlotAddsNoDuplicateFixedItems) {
  for (int32_t map : {9601, 9606, 9611}) {
    Enter(map);
    Store().ClearAll();
    Store().PlaceFixedItems();  // a layout of no entries
    const int32_t slot = ShownZoneSlot();
    const int32_t fixed = Used(slot);
    EXPECT_GT(fixed, 0) << map;
    Store().ShowZoneSlot();
    Store().ShowZoneSlot();
    EXPECT_EQ(Used(slot), fixed) << map;
    EXPECT_EQ(Store().Counts[static_cast<size_t>(slot)], fixed) << map;
    EXPECT_EQ(Store().Counts[TZil_KBuildingNPC::kShown], fixed) << map;
  }
  // 9601: eight banners at u 90 and the seat.
  Enter(9601);
  EXPECT_EQ(CountOf(2, 42), 8);
  EXPECT_EQ(CountOf(2, 93), 1);
  // 9612's kind 135 stands at (161, 128), 9608's at (95, 128).
  const auto at = [](int32_t map) {
    for (const auto& f : TZil_KBuildingNPC::FixedItems(map % 100 * 2, map, false))
      if (f.Kind == 135) return std::make_pair<int32_t, int32_t>(f.U, f.V);
    return std::make_pair(0, 0);
  };
  EXPECT_EQ(at(9612), std::make_pair(161, 128));
  EXPECT_EQ(at(9608), std::make_pair(95, 128));
  // During a war no banners.
  EXPECT_EQ(TZil_KBuildingNPC::FixedItems(2, 9601, true).size(), 1u);
}

TEST_F(Zone, RemovingThenSwappingTwiceReturnsTheRemovedState) {
  Enter(9701);
  Store().ClearAll();
  Draw().SelectItemKind(3);
  ASSERT_TRUE(Draw().AddEditorItemAt(70, 70));
  Draw().SelectItemKind(65);
  ASSERT_TRUE(Draw().AddEditorItemAt(71, 70));
  Store().BackupEditorList();
  TZilCategory* bed = Draw().CategoryRow(3);
  ASSERT_NE(bed, nullptr);
  const int16_t stock = bed->Stock;
  Store().RemoveEditorItem(0);
  EXPECT_EQ(bed->Stock, stock + 1) << "the removal gives the stock back";
  const int32_t removedCount = Store().Counts[TZil_KBuildingNPC::kEditor];
  Store().SwapWithBackup();
  EXPECT_EQ(Store().Record(TZil_KBuildingNPC::kEditor, 0).Kind, 3) << "the backup holds the bed";
  Store().SwapWithBackup();
  EXPECT_EQ(Store().Record(TZil_KBuildingNPC::kEditor, 0).Kind, 0);
  EXPECT_EQ(Store().Record(TZil_KBuildingNPC::kEditor, 1).Kind, 65);
  EXPECT_EQ(Store().Counts[TZil_KBuildingNPC::kEditor], removedCount);
  EXPECT_EQ(bed->Stock, stock + 1) << "the swaps leave the stock alone";
}

// The click actions, in the request builders' world.
struct ZoneClicks : ::testing::Test {
  ZoneClicks() {
    CreateGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw");
    Zil_KDraw->Create();
  }
  ~ZoneClicks() override { StandardDialogHooks.AskYesNo.Clear(); }
  request_test::SenderWorld world;
};

TEST_F(ZoneClicks, BedsAskToRestAndCabinetsSendTheirBoxByte) {
  using request_test::SenderWorld;
  TZil_KBuildingNPC& store = *Zil_KBuildingNPC;
  std::string asked;
  TYesNoAnswer answer;
  StandardDialogHooks.AskYesNo.Set([&](int32_t, const std::string& prompt, TYesNoAnswer a, TDialogOwner) {
    asked = prompt;
    answer = std::move(a);
  });
  for (int16_t bed : {3, 35}) {
    asked.clear();
    answer = nullptr;
    store.OnTargetClicked(*store.ClickTarget(bed));
    EXPECT_EQ(asked, "是否要休息？") << bed;
    ASSERT_TRUE(answer);
    EXPECT_TRUE(world.TakeQueued().empty()) << "nothing before the answer";
    answer(false, 0);
    EXPECT_TRUE(world.TakeQueued().empty()) << "no sends nothing";
    answer(true, 0);
    EXPECT_EQ(world.TakeQueued(), SenderWorld::Expected("[94 06]")) << bed;
  }
  const struct {
    int16_t kind;
    const char* request;
    uint8_t locked;
  } boxes[] = {{80, "[93 09 00]", 1}, {72, "[93 09 00]", 1}, {74, "[93 09 01]", 0}, {73, "[93 09 01]", 0}};
  for (const auto& b : boxes) {
    store.OnTargetClicked(*store.ClickTarget(b.kind));
    EXPECT_EQ(world.TakeQueued(), SenderWorld::Expected(b.request)) << b.kind;
    EXPECT_EQ(Zil_KDraw->BoxIsLocked, b.locked) << b.kind;
  }
  EXPECT_EQ(store.ClickTarget(42), nullptr);
  EXPECT_EQ(store.ClickTarget(200), nullptr);
}

TEST_F(Zone, WallsJoinWithTheirNeighbours) {
  Enter(9601);
  Store().ClearAll();
  Store().PlaceItem(1, 40, 50);
  const uint16_t p = Draw().CellPicture(40, 50, 1);
  ASSERT_GE(p, 1);
  ASSERT_LE(p, 3);
  EXPECT_EQ(Draw().JoinedWall(p, 40, 50, 1).size(), 1u);
  EXPECT_EQ(Draw().JoinedWall(p, 40, 50, 1)[0].Picture, 7) << "a single wall";
  Store().PlaceItem(1, 41, 50);
  const auto run = Draw().JoinedWall(p, 40, 50, 1);
  ASSERT_EQ(run.size(), 2u);
  EXPECT_EQ(run[0].Picture, p);
  EXPECT_EQ(run[1].Picture, p + 7);
  EXPECT_EQ(run[1].Raise, 160);
  // In a battle a destroyed neighbour (state 2) no longer joins.
  ASSERT_NE(SceneCtrl, nullptr);
  SceneCtrl->SceneMode = 2;
  Store().SetItemState(1, 2);
  EXPECT_EQ(Draw().JoinedWall(p, 40, 50, 1)[0].Picture, 7);
  SceneCtrl->SceneMode = 6;
  // A wooden run along u, along v, and a corner.
  Store().ClearAll();
  for (int32_t u : {60, 61, 62}) Store().PlaceItem(2, u, 50);
  const uint16_t w = Draw().CellPicture(61, 50, 1);
  EXPECT_EQ(Draw().JoinedWall(w, 61, 50, 1)[0].Picture, w + 7);
  EXPECT_EQ(Draw().JoinedWall(w, 62, 50, 1)[0].Picture, 17);
}

TEST_F(Zone, DamagedItemsDrawByStateInAndOutOfAWar) {
  character_test::RecordingSink sink;
  TScopedDrawSink installed{sink};
  Enter(9601);
  Store().ClearAll();
  Draw().ViewX = Draw().ViewY = 0;
  ASSERT_TRUE(Store().PlaceItem(100, 40, 50));
  ASSERT_EQ(Draw().LayerCount(1), 1);
  const TZilPiece piece = Draw().Layer(1)[0];
  const TPathPoint c = Draw().CellToPoint(40, 50);
  const int32_t vx = c.X - 400, vy = c.Y - 300;
  const struct {
    uint8_t state;
    uint16_t picture;
  } peace[] = {{0, 305}, {3, 312}, {4, 319}, {1, 916}, {2, 916}, {5, 0}};
  for (const auto& s : peace) {
    Store().SetItemState(piece.Owner, s.state);
    KZil_CachePic->LastPicture = 0;
    Draw().DrawItem(vx, vy, 0, 0, 0);
    EXPECT_EQ(KZil_CachePic->LastPicture, s.picture) << "state " << int(s.state);
  }
  EXPECT_EQ(TZil_KDraw::StatePicture(45024, 366, 3).Picture, 369);
  EXPECT_EQ(TZil_KDraw::StatePicture(45024, 366, 4).Picture, 372);
  EXPECT_EQ(TZil_KDraw::StatePicture(45029, 27, 4).Picture, 0) << "a wooden pillar badly damaged draws nothing";
  // During a war on 9601 (slot 2): a damaged item is not drawn, a
  // destroyed one shows the ruins.
  War(11, 9601);
  const struct {
    uint8_t state;
    uint16_t picture;
  } war[] = {{3, 0}, {4, 0}, {1, 916}, {2, 916}, {0, 305}};
  for (const auto& s : war) {
    Store().SetItemState(piece.Owner, s.state);
    KZil_CachePic->LastPicture = 0;
    Draw().DrawItem(vx, vy, 0, 0, 0);
    EXPECT_EQ(KZil_CachePic->LastPicture, s.picture) << "war state " << int(s.state);
  }
  // Out of view nothing is drawn.
  FreeGlobal(&VH_Fight);
  Store().SetItemState(piece.Owner, 0);
  KZil_CachePic->LastPicture = 0;
  Draw().DrawItem(c.X + 2000, vy, 0, 0, 0);
  EXPECT_EQ(KZil_CachePic->LastPicture, 0);
}

TEST_F(Zone, StandingBehindATallItemDrawsItSeeThrough) {
  character_test::RecordingSink sink;
  TScopedDrawSink installed{sink};
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(7));
  Tqo_Man& own = *qo_Mans->MyRole;
  own.SetMapNo(9601);
  Enter(9601);
  Store().ClearAll();
  ASSERT_TRUE(Store().PlaceItem(3, 40, 50));  // picture 500, 100 x 200, alignment 1
  const TPathPoint c = Draw().CellToPoint(40, 50);
  const int32_t vx = c.X - 400, vy = c.Y - 300;
  // The picture spans x 350..449 and y 116..315 on the screen.
  own.SetX(vx + 400);
  own.SetY(vy + 200);
  Draw().DrawGround(vx, vy);
  Draw().DrawItem(vx, vy, 0, 0, 0);
  EXPECT_TRUE(KZil_CachePic->LastSeeThrough);
  EXPECT_FALSE(sink.Of("checkerHit").empty());
  // Away from it the item is drawn plainly, with its click target.
  own.SetX(vx + 700);
  Draw().DrawGround(vx, vy);  // the next frame
  sink.Clear();
  Draw().DrawItem(vx, vy, 0, 0, 0);
  EXPECT_FALSE(KZil_CachePic->LastSeeThrough);
  ASSERT_EQ(sink.Of("keyedHit").size(), 1u);
  EXPECT_EQ(sink.Of("keyedHit")[0].Object, static_cast<const void*>(static_cast<Tqo_HoverObject*>(Store().ClickTarget(3))));
}

TEST_F(Zone, HighlightCodesTintPlainlyOrThroughTheCheckerboard) {
  character_test::RecordingSink sink;
  TScopedDrawSink installed{sink};
  SceneCtrl->SceneMode = 7;
  const struct {
    int32_t first, second;
    const char* routine;
    uint16_t colour;
  } cases[] = {
      {0, 0, "keyed", 0},           {0, 3, "tinted", 0x0014},          {0, 9, "tinted", 0x0C80},
      {1, 0, "checkerHit", 0},      {1, 2, "checkerTinted", 0x0640},   {1, 3, "checkerTinted", 0x0014},
      {1, 4, "checkerTinted", 0x5640}, {1, 5, "checkerTinted", 0x5014}, {1, 6, "checkerTinted", 0x194A},
      {1, 7, "checkerTinted", 0x5294}, {1, 9, "checkerTinted", 0x0C80}, {1, 1, "checkerTinted", 0x5000},
      {1, 8, "checkerTinted", 0x5000}, {2, 2, "tinted", 0x5000},       {0, 1, "tinted", 0x5000},
  };
  for (const auto& c : cases) {
    sink.Clear();
    KZil_CachePic->Draw(0, 0, c.first, c.second, 305, 1, 0, 40, 50);
    ASSERT_EQ(sink.calls.size(), 1u) << c.first * 10 + c.second;
    EXPECT_EQ(sink.calls[0].Routine, c.routine) << c.first * 10 + c.second;
    EXPECT_EQ(sink.calls[0].Colour, c.colour) << c.first * 10 + c.second;
  }
}

TEST_F(Zone, WarEffectsFollowTheSwitchTheBattleKindAndTheirCounters) {
  character_test::RecordingSink sink;
  TScopedDrawSink installed{sink};
  CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  GameSet->SetDefaults();
  ASSERT_EQ(GameSet->Option(Tqo_GameSet::kHeadquartersEffectsSwitch), 1) << "on by default";
  const auto flames = [&](uint16_t picture) {
    sink.Clear();
    KZil_CachePic->Draw(0, 0, 0, 0, picture, 1, -1, 40, 50);
    return sink.Of("additive");
  };
  // No battle, or a battle of another kind: no flames.
  EXPECT_TRUE(flames(357).empty());
  War(13, 9601);
  EXPECT_TRUE(flames(357).empty());
  War(5, 9606);
  auto drawn = flames(357);
  ASSERT_EQ(drawn.size(), 8u);
  const int32_t x = KZil_CachePic->LastX, y = KZil_CachePic->LastY;
  EXPECT_EQ(drawn[0].X, x - 201);
  EXPECT_EQ(drawn[0].Y, y + 101);
  EXPECT_EQ(drawn[7].X, x + 82);
  EXPECT_EQ(drawn[7].Y, y + 291);
  EXPECT_EQ(drawn[0].Source, (TRect{0, 0, 231, 143}));
  EXPECT_EQ(drawn[4].Sheet, static_cast<const void*>(Zil_KDraw->EffectPictures[37 - 7].get()));
  EXPECT_EQ(drawn[0].Sheet, static_cast<const void*>(Zil_KDraw->EffectPictures[38 - 7].get()));
  // 80 ms are not enough for a step; 81 are.
  Advance(80);
  EXPECT_EQ(flames(360)[0].Source, (TRect{0, 0, 231, 143}));
  Advance(1);
  drawn = flames(360);
  ASSERT_EQ(drawn.size(), 8u);
  EXPECT_EQ(drawn[0].Source, (TRect{231, 0, 462, 143}));
  EXPECT_EQ(KZil_CachePic->EffectFrames, (std::array<int32_t, 3>{1, 1, 1}));
  // A frame the effect picture does not hold whole is left out; the
  // counters wrap at 54 and 17 frames.
  KZil_CachePic->EffectFrames = {1, 53, 16};
  Advance(81);
  drawn = flames(357);
  ASSERT_EQ(drawn.size(), 8u);
  EXPECT_EQ(drawn[0].Source, (TRect{0, 143, 231, 286}));
  EXPECT_EQ(drawn[4].Source, (TRect{0, 0, 231, 143}));
  EXPECT_EQ(KZil_CachePic->EffectFrames, (std::array<int32_t, 3>{2, 0, 0}));
  Advance(81);
  EXPECT_EQ(flames(357)[0].Source, (TRect{231, 143, 462, 286}));
  Advance(81);
  EXPECT_EQ(flames(357).size(), 4u) << "frame 4 of effect 38 lies below its picture";
  // Other pictures have no flames; the switch off draws none.
  EXPECT_TRUE(flames(305).empty());
  GameSet->OptionSwitches[Tqo_GameSet::kHeadquartersEffectsSwitch - 1] = 0;
  EXPECT_TRUE(flames(357).empty());
}

TEST_F(Zone, TheBeastLabelFollowsItsStatusAndLevel) {
  character_test::RecordingSink sink;
  TScopedDrawSink installed{sink};
  CreateGlobal(ProgramLifetime(), Session, "Session");
  Store().FigureX = 500;
  Store().FigureY = 400;
  const struct {
    int16_t kind;
    int32_t record;
    uint8_t status, level;
    const char* routine;
    int32_t x, y;
    uint16_t colour;
  } cases[] = {
      {93, 0, 0, 3, "text", 500 - 47, 400 - 121, 0xFFE0},       // status 0: the last column
      {93, 0, 1, 1, "textLarge", 500 - 60, 400 - 160, 0xF800},
      {96, 4, 2, 4, "textLarge", 500 - 87, 400 - 340, 0xFFFF},
      {160, 5, 3, 2, "textLarge", 500 - 67, 400 - 301, 0x001F},  // as 96
      {97, 3, 1, 9, "textLarge", 500 - 37, 400 - 192, 0xF800},   // a level past the table: the last column
  };
  for (const auto& c : cases) {
    auto& r = Session->HeadquartersRecords[static_cast<size_t>(c.record + 1)];
    r.GuardianStatus = c.status;
    r.Level = c.level;
    sink.Clear();
    Store().ClickTarget(c.kind)->DrawLabel();
    const auto drawn = sink.Of(c.routine);
    ASSERT_EQ(drawn.size(), 1u) << c.kind;
    EXPECT_EQ(drawn[0].X, c.x) << c.kind;
    EXPECT_EQ(drawn[0].Y, c.y) << c.kind;
    EXPECT_EQ(drawn[0].Colour, c.colour) << c.kind;
  }
  // A status outside the table draws nothing; a bed has no label.
  Session->HeadquartersRecords[1].GuardianStatus = 4;
  sink.Clear();
  Store().ClickTarget(93)->DrawLabel();
  Store().ClickTarget(3)->DrawLabel();
  EXPECT_TRUE(sink.calls.empty());
}

TEST_F(Zone, TheBattleCopiesASlotAndDrawsTheOwnersTopPiece) {
  Enter(9602);  // slot 4
  Store().ClearAll();
  ASSERT_TRUE(Store().PlaceItem(3, 40, 50));
  Enter(9601);  // slot 2: the shown list is now 9601's
  EXPECT_NE(Store().Record(TZil_KBuildingNPC::kShown, 0).Kind, 3);
  Store().LoadZoneSlot(4);
  EXPECT_EQ(Store().Record(TZil_KBuildingNPC::kShown, 0).Kind, 3) << "the battle's copy of slot 4";
  Store().LoadZoneSlot(28);  // not a zone slot: nothing changes
  EXPECT_EQ(Store().Record(TZil_KBuildingNPC::kShown, 0).Kind, 3);
  // The battle's copy: its damage reaches the copied slot while the copy
  // lasts, though the zone shown is 9601's; showing a zone ends it.
  ZilBattleItems::LoadZoneSlot(4);
  ZilBattleItems::SetItemState(0, 2);
  EXPECT_EQ(Store().Record(4, 0).State, 2);
  EXPECT_EQ(Store().Record(TZil_KBuildingNPC::kShown, 0).State, 2);
  Enter(9601);
  ZilBattleItems::SetItemState(0, 3);
  EXPECT_EQ(Store().Record(4, 0).State, 2) << "the copy has ended";
  // The owner's last layer-2 piece at the caller's cell, and nothing for
  // an owner without one.
  Store().ClearAll();
  Draw().AddPiece(500, 40, 50, true, 7, 2);
  Draw().AddPiece(305, 41, 50, true, 7, 2);
  KZil_CachePic->LastPicture = 0;
  Draw().DrawOwnerTop(0, 0, 0, 0, 8, 60, 60);
  EXPECT_EQ(KZil_CachePic->LastPicture, 0);
  Draw().DrawOwnerTop(0, 0, 0, 0, 7, 60, 60);
  EXPECT_NE(KZil_CachePic->LastPicture, 0);
}

}  // namespace
}  // namespace headquarters_zone_test
