// The home interior view: the base scene and areas of each home map, the
// size class kept through style 0, the draw lists' order (depth key, then
// x key) and their limit, the editor's edge scrolling from the next frame,
// the clamp with its lower bound first, the arrow-key scrolling, the
// staircase of a closed upper floor and the furnishing labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "SceneWorld.h"
#include "core/Lifetime.h"
#include "scene/TROV_KBuildingNPC.h"
#include "scene/TROV_KDraw.h"
#include "support/RecordingSink.h"
#include "testkit/HomePictures.h"
#include "testkit/SceneMapWriter.h"
#include "world/housing/Tmek_homeHandle.h"

namespace {

struct HomeView : scene_test::SceneWorld {
  TROV_KDraw& View() {
    if (!view_) view_ = std::make_unique<TROV_KDraw>();
    return *view_;
  }
  // The view as the scene controller makes it, with the sample pictures
  // and the home scenes written first.
  TROV_KDraw& CreatedView() {
    std::string error;
    EXPECT_TRUE(testkit::WriteHomePictures(dir_.Path(), error)) << error;
    EXPECT_TRUE(testkit::WriteSampleSceneMap(dir_.Path(), error)) << error;
    Create();
    View().Create();
    return View();
  }
  Tmek_homeHandle& Homes() {
    if (!mek_homeHandle) CreateGlobal(StageLifetime(), mek_homeHandle, "mek_homeHandle");
    return *mek_homeHandle;
  }
  ~HomeView() override { view_.reset(); }

  std::unique_ptr<TROV_KDraw> view_;
};

TEST_F(HomeView, EachHomeMapLoadsItsBaseSceneAndArea) {
  const struct {
    int32_t map;
    uint8_t sizeClass;
    const char* scene;
    TCellArea area;
  } cases[] = {
      {23001, 1, "23001", {17, 18, 23, 25}}, {23003, 4, "23004", {17, 18, 23, 25}},
      {23012, 4, "23002", {17, 18, 23, 25}}, {23012, 7, "23002", {17, 18, 23, 25}},
      {23041, 4, "24004", {17, 19, 24, 25}}, {23041, 5, "24001", {16, 18, 23, 24}},
      {23040, 4, "24002", {17, 19, 24, 25}}, {23040, 1, "24002", {16, 18, 23, 24}},
      {23037, 1, "24001", {16, 18, 23, 24}}, {23036, 1, "23002", {17, 18, 23, 25}},
      {24005, 7, "23007", {18, 19, 27, 29}}, {24005, 5, "23005", {18, 19, 27, 29}},
      {24024, 7, "23006", {19, 19, 26, 29}}, {24025, 7, "24007", {17, 19, 27, 28}},
      {24025, 4, "24005", {17, 19, 27, 28}}, {24046, 1, "24006", {18, 21, 28, 28}},
  };
  for (const auto& c : cases) {
    const char* scene = nullptr;
    TCellArea area;
    ASSERT_TRUE(TROV_KDraw::HomeScene(c.map, c.sizeClass, scene, area)) << c.map;
    EXPECT_STREQ(scene, c.scene) << c.map << " size " << int(c.sizeClass);
    EXPECT_EQ(std::vector<int32_t>({area.FirstU, area.FirstV, area.LastU, area.LastV}),
              std::vector<int32_t>({c.area.FirstU, c.area.FirstV, c.area.LastU, c.area.LastV}))
        << c.map << " size " << int(c.sizeClass);
  }
  const char* scene = nullptr;
  TCellArea area;
  for (int32_t other : {21000, 22001, 9601, 25001, 1101}) EXPECT_FALSE(TROV_KDraw::HomeScene(other, 1, scene, area));
}

TEST_F(HomeView, HouseStylesGiveTheSizeClassesAndStyleZeroKeepsThePreviousOne) {
  const struct {
    uint8_t style, expected;
  } cases[] = {{1, 1}, {2, 1}, {3, 4}, {6, 4}, {7, 1}, {8, 1}, {9, 4}, {11, 4}, {12, 5}, {13, 5}, {14, 7},
               {16, 7}, {17, 5}, {18, 5}, {19, 7}, {20, 7}, {0, 9}, {21, 9}, {255, 9}};
  for (const auto& c : cases) EXPECT_EQ(TROV_KDraw::SizeClassOfStyle(c.style, 9), c.expected) << int(c.style);
}

TEST_F(HomeView, LoadHomeOf24005InSizeClass7LoadsScene23007AndKeepsTheClassThroughStyleZero) {
  TROV_KDraw& v = CreatedView();
  Homes().CurrentStyle = 14;  // size class 7
  v.LoadHome(24005);
  EXPECT_EQ(v.SizeClass, 7);
  EXPECT_EQ(SceneHandle->SceneName, "23007");
  EXPECT_EQ(v.OpenArea.FirstU, 18);
  EXPECT_EQ(v.OpenArea.FirstV, 19);
  EXPECT_EQ(v.OpenArea.LastU, 27);
  EXPECT_EQ(v.OpenArea.LastV, 29);
  EXPECT_EQ(v.EditArea.LastV, 29);
  // The room is 1200 x 800: 24 columns and 50 rows of half cells.
  EXPECT_EQ(v.SpanX, 48 * 24);
  EXPECT_EQ(v.SpanY, 16 * 50);
  // Inside the open area the floor is walkable, outside it is not.
  EXPECT_FALSE(v.IsCellBlocked(22, 24));
  EXPECT_TRUE(v.IsCellBlocked(10, 10));
  Homes().CurrentStyle = 0;
  v.LoadHome(24025);
  EXPECT_EQ(v.SizeClass, 7) << "style 0 keeps the size class of the home before";
  EXPECT_EQ(SceneHandle->SceneName, "24007");
}

// The cells of one depth row (u + v constant) share a depth key; their x
// keys grow with v - u.
TEST_F(HomeView, EntriesOfEqualDepthAreDrawnLeftToRightAndDeeperOnesLater) {
  TROV_KDraw& v = View();
  v.SetHomeSpan(1200, 800);
  const std::pair<int32_t, int32_t> cells[] = {{20, 22}, {22, 20}, {21, 21}, {19, 20}, {25, 25}, {18, 18}, {23, 19}};
  for (const auto& [u, w] : cells) v.AddDrawEntry(5, u, w, 1, 0);
  const std::vector<TRovDrawEntry>& list = v.List(1);
  ASSERT_EQ(list.size(), std::size(cells));
  for (size_t i = 1; i < list.size(); ++i) {
    EXPECT_LE(list[i - 1].DepthKey, list[i].DepthKey) << i;
    if (list[i - 1].DepthKey == list[i].DepthKey) {
      EXPECT_LT(list[i - 1].XKey, list[i].XKey) << i;
    }
  }
  // (22, 20), (21, 21) and (20, 22) share depth row 42: left to right.
  auto at = [&](int32_t u, int32_t w) {
    return std::find_if(list.begin(), list.end(), [&](const TRovDrawEntry& e) { return e.U == u && e.V == w; }) -
           list.begin();
  };
  EXPECT_LT(at(22, 20), at(21, 21));
  EXPECT_LT(at(21, 21), at(20, 22));
  EXPECT_GT(at(25, 25), at(20, 22)) << "a larger depth key is drawn later";
  EXPECT_LT(at(18, 18), at(19, 20));
}

// In-place insertion gives the order the re-sort of the whole list gives.
TEST_F(HomeView, InsertionKeepsTheListInTheOrderOfAFullSort) {
  TROV_KDraw& v = View();
  v.SetHomeSpan(1200, 800);
  std::mt19937 random(138);
  std::uniform_int_distribution<int32_t> cell(0, 40);
  for (int i = 0; i < 600; ++i) v.AddDrawEntry(static_cast<uint16_t>(1 + i), cell(random), cell(random), 0, i % 120);
  std::vector<TRovDrawEntry> sorted = v.List(0);
  std::stable_sort(sorted.begin(), sorted.end(), [](const TRovDrawEntry& a, const TRovDrawEntry& b) {
    return a.DepthKey != b.DepthKey ? a.DepthKey < b.DepthKey : a.XKey < b.XKey;
  });
  ASSERT_EQ(sorted.size(), v.List(0).size());
  for (size_t i = 0; i < sorted.size(); ++i) {
    EXPECT_EQ(sorted[i].DepthKey, v.List(0)[i].DepthKey) << i;
    EXPECT_EQ(sorted[i].XKey, v.List(0)[i].XKey) << i;
  }
}

TEST_F(HomeView, AFullListTakesNoMoreParts) {
  TROV_KDraw& v = View();
  v.SetHomeSpan(1200, 800);
  for (int32_t i = 0; i < TROV_KDraw::kListSize; ++i) v.AddDrawEntry(7, i % 50, i / 50, 2, 0);
  ASSERT_EQ(v.Count(2), TROV_KDraw::kListSize);
  v.AddDrawEntry(9, 0, 0, 2, 1);
  EXPECT_EQ(v.Count(2), TROV_KDraw::kListSize);
  EXPECT_TRUE(std::none_of(v.List(2).begin(), v.List(2).end(), [](const TRovDrawEntry& e) { return e.Id == 9; }));
  // Other lists and other layers are not touched.
  v.AddDrawEntry(9, 0, 0, 3, 1);
  v.AddDrawEntry(9, 0, 0, -1, 1);
  EXPECT_EQ(v.Count(0) + v.Count(1), 0);
}

TEST_F(HomeView, TheMouseAtTheLeftEdgeScrollsTheEditorFromTheNextFrameUntilViewXIsZero) {
  TROV_KDraw& v = View();
  v.SetHomeSpan(2400, 1600);
  v.SetMousePos(3, 300);
  int32_t x = 300;
  const int32_t expected[] = {204, 108, 12, 0, 0};
  for (int32_t e : expected) {
    v.DrawEditor(x, 64);
    // The frame itself was drawn from the origin it was given.
    EXPECT_EQ(v.ViewCorner, v.ViewCornerCell(x, 64));
    EXPECT_EQ(v.ViewX, e);
    EXPECT_EQ(v.ViewY, 64);
    x = v.ViewX;
  }
  // The other edges: right beyond 794, top at 5, bottom beyond 506.
  const struct {
    int32_t mx, my, dx, dy;
  } edges[] = {{795, 300, 96, 0}, {794, 300, 0, 0}, {400, 5, 0, -32}, {400, 6, 0, 0}, {400, 507, 0, 32},
               {400, 506, 0, 0}, {0, 0, -96, -32}};
  for (const auto& c : edges) {
    v.SetMousePos(c.mx, c.my);
    v.DrawEditor(480, 320);
    EXPECT_EQ(v.ViewX, 480 + c.dx) << c.mx << "," << c.my;
    EXPECT_EQ(v.ViewY, 320 + c.dy) << c.mx << "," << c.my;
  }
}

TEST_F(HomeView, TheClampRaisesToZeroFirstSoANarrowSpanLeavesANegativeOrigin) {
  TROV_KDraw& v = View();
  v.SetHomeSpan(480, 320);  // SpanX 480, SpanY 320
  v.ViewX = -50;
  v.ViewY = 40;
  v.ClampView();
  EXPECT_EQ(v.ViewX, 480 - 800);
  EXPECT_EQ(v.ViewY, 320 - 512);
  v.SetHomeSpan(2400, 1600);
  v.ViewX = 5000;
  v.ViewY = -3;
  v.ClampView();
  EXPECT_EQ(v.ViewX, v.SpanX - 800);
  EXPECT_EQ(v.ViewY, 0);
}

TEST_F(HomeView, ArrowKeysScrollByACellAndAreClamped) {
  TROV_KDraw& v = View();
  v.SetHomeSpan(2400, 1600);
  const struct {
    int32_t direction, dx, dy;
  } cases[] = {{1, 0, -32}, {2, 0, 32}, {3, -96, 0}, {4, 96, 0}, {0, 0, 0}, {5, 0, 0}};
  for (const auto& c : cases) {
    v.ViewX = 500;
    v.ViewY = 300;
    v.ScrollView(c.direction);
    EXPECT_EQ(v.ViewX, 500 + c.dx) << c.direction;
    EXPECT_EQ(v.ViewY, 300 + c.dy) << c.direction;
  }
  v.ViewX = 10;
  v.ScrollView(3);
  EXPECT_EQ(v.ViewX, 0);
}

TEST_F(HomeView, EveryKindHasItsLabelAndOffsets) {
  const struct {
    int32_t kind;
    const char* text;
    int32_t dx, dy;
  } cases[] = {
      {1, "大型置物柜", 80, 100}, {2, "大型置物柜", 0, 100}, {3, "大型置物柜", 80, 100}, {4, "大型置物柜", 0, 100},
      {6, "小型木柜", 10, 80},    {10, "大型书柜", -10, 110}, {15, "书架", 50, 130},    {18, "收购摊", 10, 90},
      {22, "贩卖摊", 20, 110},    {26, "雕花木纹床", 0, 70},  {29, "木板床", 30, 60},   {32, "木板床", 0, 70},
      {35, "桧木装饰柜", 70, 150}, {38, "武器装饰柜", 20, 100}, {43, "锦缎屏风", 80, 120}, {46, "木制屏风", -30, 120},
      {49, "红桧木桌", 50, 70},   {52, "红桧木桌", 15, 65},   {54, "杉松木桌", 15, 65}, {57, "红桧木椅", 30, 80},
      {58, "红桧木椅", 30, 80},   {59, "红桧木椅", 30, 70},   {60, "红桧木椅", 30, 70}, {63, "杉松木椅", 30, 70},
      {65, "镜子", 0, 100},       {66, "镜子", 30, 100},      {67, "镜子", 30, 100},    {68, "镜子", 0, 100},
      {71, "熊皮地毯", 0, 100},   {74, "格纹地毯", 0, 100},   {75, "翠绿瓷器", 32, 100}, {76, "柳树春秋", 30, 110},
      {77, "围棋盘", 24, 58},     {0, "", 0, 0},              {78, "", 0, 0},           {-1, "", 0, 0},
  };
  for (const auto& c : cases) {
    const TROV_KDraw::TLabel l = TROV_KDraw::LabelOfKind(c.kind);
    EXPECT_STREQ(l.Text, c.text) << c.kind;
    EXPECT_EQ(l.Dx, c.dx) << c.kind;
    EXPECT_EQ(l.Dy, c.dy) << c.kind;
  }
}

TEST_F(HomeView, TheHoveredGoBoardIsLabelledAboveAndLeftOfItsCell) {
  TROV_KDraw& v = View();
  v.SetHomeSpan(1200, 800);
  TROV_KBuildingNPC store;
  ROV_KBuildingNPC = &store;
  store.CurrentSlot = TROV_KBuildingNPC::SlotOfMap(23001);
  store.Slot(store.CurrentSlot)[3] = {77, 20, 22, 1, 0, 1, 1};
  store.Slot(store.CurrentSlot)[4] = {26, 21, 22, 1, 0, 2, 1};
  v.ViewX = 100;
  v.ViewY = -20;
  character_test::RecordingSink sink;
  {
    TScopedDrawSink scoped(sink);
    v.DrawFurnitureLabel(3);
    v.DrawFurnitureLabel(4);
    v.DrawFurnitureLabel(120);  // no such furnishing
    v.DrawFurnitureLabel(-1);
  }
  ROV_KBuildingNPC = nullptr;
  ASSERT_EQ(sink.calls.size(), 2u);
  const TPathPoint board = v.CellToPoint(20, 22), bed = v.CellToPoint(21, 22);
  EXPECT_EQ(sink.calls[0].Text, "围棋盘");
  EXPECT_EQ(sink.calls[0].X, board.X - 24 - 100);
  EXPECT_EQ(sink.calls[0].Y, board.Y - 58 + 20);
  EXPECT_EQ(sink.calls[0].Colour, 0xFFE0);
  EXPECT_EQ(sink.calls[0].LineHeight, 20);
  EXPECT_EQ(sink.calls[0].Wrap, 300);
  EXPECT_EQ(sink.calls[1].Text, "雕花木纹床");
  EXPECT_EQ(sink.calls[1].X, bed.X - 0 - 100);
  EXPECT_EQ(sink.calls[1].Y, bed.Y - 70 + 20);
}

TEST_F(HomeView, AClosedUpperFloorDrawsTheStaircaseOfTheHouseStyle) {
  TROV_KDraw& v = CreatedView();
  const struct {
    uint8_t style;
    int32_t map;
    uint8_t door;
    const char* stairs;
    int32_t x, y;
  } cases[] = {{1, 23001, 2, "210902", 685, 210}, {8, 23003, 2, "210906", 64, 198}, {12, 24001, 2, "210904", 847, 61},
               {18, 24003, 2, "210903", 180, 47}, {1, 23001, 1, nullptr, 0, 0},     {1, 23002, 2, nullptr, 0, 0},
               {3, 23001, 2, nullptr, 0, 0}};
  for (const auto& c : cases) {
    Homes().CurrentStyle = c.style;
    v.MapNumber = c.map;
    v.DoorState = c.door;
    character_test::RecordingSink sink;
    {
      TScopedDrawSink scoped(sink);
      v.DrawGround(40, 30);
    }
    if (!c.stairs) {
      EXPECT_EQ(v.StaircaseDrawn, nullptr) << int(c.style) << " " << c.map << " " << int(c.door);
      continue;
    }
    ASSERT_NE(v.StaircaseDrawn, nullptr) << int(c.style);
    EXPECT_STREQ(v.StaircaseDrawn, c.stairs);
    const auto keyed = std::find_if(sink.calls.begin(), sink.calls.end(), [&](const character_test::TDrawCall& d) {
      return d.Routine == "keyed" && d.X == c.x - 40 && d.Y == c.y - 30;
    });
    EXPECT_NE(keyed, sink.calls.end()) << c.stairs;
  }
}

TEST_F(HomeView, TheGroundReturnsTheStandingEntriesInListOrder) {
  TROV_KDraw& v = View();
  v.SetHomeSpan(1200, 800);
  v.AddDrawEntry(3, 22, 22, 1, 0);
  v.AddDrawEntry(3, 20, 20, 1, 1);
  v.AddDrawEntry(3, 21, 20, 0, 2);
  v.AddDrawEntry(3, 21, 21, 1, 2);
  v.AddDrawEntry(3, 21, 21, 2, 2);
  const std::vector<int32_t>& standing = v.DrawGround(0, 0);
  EXPECT_EQ(standing, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(v.List(1)[0].Owner, 1);
  EXPECT_EQ(v.List(1)[2].Owner, 0);
}

}  // namespace

namespace {

TEST_F(HomeView, LoadHomeRebuildsTheDrawListsAndWalkMaskFromTheStoredLayout) {
  std::string error;
  ASSERT_TRUE(testkit::WriteHomeCatalogues(dir_.Path(), error)) << error;
  TROV_KDraw& v = CreatedView();
  ASSERT_NE(ROV_KBuildingNPC, nullptr);
  Homes().CurrentStyle = 1;
  TROV_KBuildingNPC::TSlot& slot = ROV_KBuildingNPC->Slot(TROV_KBuildingNPC::SlotOfMap(23001));
  slot[0] = {testkit::kHomeWardrobeKind, 20, 22, 1, 0, 2, 1};
  slot[2] = {testkit::kHomeRugKind, 22, 20, 0, 0, 2, 2};
  slot[5] = {testkit::kHomeGoBoardKind, 18, 24, 1, 0, 1, 1};
  v.AddDrawEntry(1, 5, 5, 1, 7);  // the home before: replaced
  v.LoadHome(23001);
  EXPECT_EQ(ROV_KBuildingNPC->SlotCounts[0], 3);
  ASSERT_EQ(v.Count(1), 3);
  ASSERT_EQ(v.Count(0), 1);
  EXPECT_EQ(v.Count(2), 0);
  EXPECT_EQ(v.List(0)[0].Owner, 2);
  EXPECT_EQ(v.List(0)[0].Id, testkit::kHomeRugPart);
  // The wardrobe's parts stand on (20, 22) and (19, 22); the board on (18, 24).
  int wardrobe = 0, board = 0;
  for (const TRovDrawEntry& e : v.List(1)) {
    if (e.Owner == 0) {
      ++wardrobe;
      EXPECT_TRUE((e.U == 20 || e.U == 19) && e.V == 22);
    }
    if (e.Owner == 5) {
      ++board;
      EXPECT_EQ(e.Id, testkit::kHomeGoBoardPart);
    }
  }
  EXPECT_EQ(wardrobe, 2);
  EXPECT_EQ(board, 1);
  EXPECT_TRUE(v.IsCellBlocked(20, 22));
  EXPECT_TRUE(v.IsCellBlocked(19, 22));
  EXPECT_TRUE(v.IsCellBlocked(18, 24));
  EXPECT_FALSE(v.IsCellBlocked(22, 20)) << "a floor part never blocks";
  EXPECT_FALSE(v.IsCellBlocked(21, 19));
}

}  // namespace
