// The map viewport: the draw list's order and capacity, the view's limits
// and following, and the passes over the list (classes per scene mode,
// objects removed during a frame, the carried ground item).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/MapDrawWorld.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/map/TMapObject.h"
#include "world/characters/Tqo_Car.h"

namespace character_test {
namespace {

// A map object that counts its draws.
class FakeObject : public TMapObject {
 public:
  FakeObject(TMapObjectClass tag, std::string label) : tag_(tag), label_(std::move(label)) {}
  TMapObjectClass ClassTag() const override { return tag_; }
  void DrawOnMap(int32_t, int32_t) override {
    ++draws;
    if (onDraw) onDraw();
  }
  void DrawOverlayStep(int32_t step, int32_t, int32_t) override { overlaySteps.push_back(step); }
  void DrawName(int32_t, int32_t) override { ++names; }
  const std::string& Label() const { return label_; }

  int draws = 0;
  int names = 0;
  std::vector<int32_t> overlaySteps;
  std::function<void()> onDraw;

 private:
  TMapObjectClass tag_;
  std::string label_;
};

// The list's order as labels: objects by label, scene elements as "e<index>".
std::vector<std::string> Order(const Tqo_MapCtrl& map) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < map.DrawCount; ++i) {
    const TDrawEntry& e = map.Entry(i);
    out.push_back(e.Object ? static_cast<FakeObject*>(e.Object)->Label() : "e" + std::to_string(e.SceneIndex));
  }
  return out;
}

struct TInsert {
  std::string label;  // "e<n>" inserts scene element n
  int32_t keyX, keyY;
};

struct TOrderCase {
  std::string name;
  std::vector<TInsert> inserts;
  std::vector<std::string> expected;
};

class DrawListTest : public MapDrawWorld {};

TEST_F(DrawListTest, InsertsKeepTheTableOrder) {
  const std::vector<TOrderCase> cases = {
      {"equal key Y sorts by key X", {{"a", 30, 10}, {"b", 10, 10}, {"c", 20, 10}}, {"b", "c", "a"}},
      {"a scene element comes after every object of its row",
       {{"e7", Tqo_MapCtrl::kElementKeyX, 10}, {"a", 500, 10}, {"b", 0, 10}, {"c", 0, 11}, {"d", 0, 9}},
       {"d", "b", "a", "e7", "c"}},
      {"an entry equal to entry 0 lands at index 1", {{"a", 5, 5}, {"b", 5, 5}}, {"a", "b"}},
      {"equal to entry 0 of a longer list", {{"a", 5, 5}, {"c", 9, 9}, {"b", 5, 5}}, {"a", "b", "c"}},
      {"equal to k2 of [k1, k2] lands before k2", {{"a", 1, 1}, {"b", 2, 2}, {"c", 2, 2}}, {"a", "c", "b"}},
      {"smaller than entry 0 goes first", {{"a", 5, 5}, {"b", 4, 5}}, {"b", "a"}},
      {"bisection in a longer list",
       {{"a", 0, 10}, {"b", 0, 20}, {"c", 0, 30}, {"d", 0, 40}, {"h", 0, 50}, {"f", 0, 35}, {"g", 0, 15}},
       {"a", "g", "b", "c", "f", "d", "h"}},
  };
  for (const TOrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::unique_ptr<FakeObject>> objects;
    MapCtrl->ClearDrawList();
    for (const TInsert& in : c.inserts) {
      if (in.label[0] == 'e') {
        MapCtrl->AddToDrawList(nullptr, std::stoi(in.label.substr(1)), in.keyX, in.keyY);
      } else {
        objects.push_back(std::make_unique<FakeObject>(TMapObjectClass::Man, in.label));
        MapCtrl->AddToDrawList(objects.back().get(), 0, in.keyX, in.keyY);
      }
    }
    EXPECT_EQ(Order(*MapCtrl), c.expected);
  }
  MapCtrl->ClearDrawList();
}

// The insert rule on a plain vector, the way the rule reads: before the
// first entry that does not come before the new one, but never in front of
// an equal entry 0.
void ReferenceInsert(std::vector<TDrawEntry>& list, const TDrawEntry& entry) {
  size_t at = 0;
  while (at < list.size() && DrawsBefore(list[at], entry)) ++at;
  if (at == 0 && !list.empty() && !DrawsBefore(entry, list[0])) at = 1;
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), entry);
}

TEST_F(DrawListTest, MixedInsertsAgreeWithTheRuleAtEveryStep) {
  uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
  for (int round = 0; round < 3; ++round) {
    MapCtrl->ClearDrawList();
    std::vector<TDrawEntry> reference;
    for (int32_t i = 0; i < Tqo_MapCtrl::kDrawListSize; ++i) {
      // Few distinct keys, so equal keys are common; rounds lean to the
      // front, the back and the middle.
      const int32_t y = round == 0 ? 40 - i / 50 + static_cast<int32_t>(next() % 3)
                        : round == 1 ? i / 50 + static_cast<int32_t>(next() % 3)
                                     : static_cast<int32_t>(next() % 40);
      const TDrawEntry entry{static_cast<int32_t>(next() % 4), y, nullptr, i};
      MapCtrl->AddToDrawList(nullptr, entry.SceneIndex, entry.KeyX, entry.KeyY);
      ReferenceInsert(reference, entry);
    }
    ASSERT_EQ(MapCtrl->DrawCount, static_cast<int32_t>(reference.size()));
    for (int32_t i = 0; i < MapCtrl->DrawCount; ++i)
      ASSERT_EQ(MapCtrl->Entry(i).SceneIndex, reference[static_cast<size_t>(i)].SceneIndex) << "round " << round << " at " << i;
  }
  MapCtrl->ClearDrawList();
}

TEST_F(DrawListTest, TheInsertPastTheCapacityIsDroppedAndCounted) {
  FakeObject last(TMapObjectClass::Man, "last");
  // Descending keys: every insert goes to the front and moves the rest.
  for (int32_t i = 0; i < Tqo_MapCtrl::kDrawListSize; ++i)
    MapCtrl->AddToDrawList(nullptr, i, 0, Tqo_MapCtrl::kDrawListSize - i);
  EXPECT_EQ(MapCtrl->DrawCount, Tqo_MapCtrl::kDrawListSize);
  EXPECT_EQ(MapCtrl->DroppedThisFrame, 0);
  MapCtrl->AddToDrawList(&last, 0, 0, -1);
  MapCtrl->AddToDrawList(&last, 0, 0, 99999);
  EXPECT_EQ(MapCtrl->DrawCount, Tqo_MapCtrl::kDrawListSize);
  EXPECT_EQ(MapCtrl->DroppedThisFrame, 2);
  EXPECT_EQ(MapCtrl->DroppedTotal, 2);
  EXPECT_EQ(MapCtrl->Entry(0).KeyY, 1);
  EXPECT_EQ(MapCtrl->Entry(Tqo_MapCtrl::kDrawListSize - 1).KeyY, Tqo_MapCtrl::kDrawListSize);
  MapCtrl->ClearDrawList();
  EXPECT_EQ(MapCtrl->DroppedThisFrame, 0);
  EXPECT_EQ(MapCtrl->DroppedTotal, 2);
}

// --- The view ---------------------------------------------------------------------------

class MapViewTest : public MapDrawWorld {};

TEST_F(MapViewTest, CenterOnANarrowLowMapCentresItOnTheScreen) {
  MapCtrl->SetMapSize(1000, 500);
  MapCtrl->CenterOn(100, 100);
  EXPECT_EQ(MapCtrl->ViewLeft, 0);
  EXPECT_EQ(MapCtrl->ViewTop, -50);
  EXPECT_EQ(MapCtrl->ViewMinTop, -50);
  EXPECT_EQ(MapCtrl->ViewMaxTop, -50);
  EXPECT_EQ(MapCtrl->ViewMaxLeft, 200);
  // It never scrolls on the low axis.
  MapCtrl->FollowPointWith(900, 480, false, -1, 400, 300);
  EXPECT_EQ(MapCtrl->ViewLeft, 200);
  EXPECT_EQ(MapCtrl->ViewTop, -50);
}

TEST_F(MapViewTest, WithoutFreeViewThePointStaysAtTheScreenCentreExceptWhereClamped) {
  struct TCase {
    int32_t x, y, viewLeft, viewTop;
  };
  const TCase cases[] = {{2000, 1500, 1600, 1200}, {2420, 1333, 2020, 1033}, {100, 1500, 0, 1200},
                         {4700, 3500, 4000, 3000}, {399, 299, 0, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    MapCtrl->FollowPointWith(c.x, c.y, false, 3, 400, 300);
    EXPECT_EQ(MapCtrl->ViewLeft, c.viewLeft);
    EXPECT_EQ(MapCtrl->ViewTop, c.viewTop);
  }
}

TEST_F(MapViewTest, FreeViewKeepsTheDeadZoneAndLeavesRoomAhead) {
  struct TCase {
    int32_t direction;
    int32_t screenX;
  };
  // The point at screen X 30: walking right (6) or standing keeps it at 40,
  // walking left (2) gives it 100 pixels of room.
  const TCase cases[] = {{6, 40}, {-1, 40}, {5, 40}, {2, 100}, {0, 100}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.direction);
    MapCtrl->ViewLeft = 1000;
    MapCtrl->ViewTop = 1000;
    MapCtrl->FollowPointWith(1030, 1300, true, c.direction, 400, 300);
    EXPECT_EQ(1030 - MapCtrl->ViewLeft, c.screenX);
    EXPECT_EQ(MapCtrl->ViewTop, 1000);  // inside the vertical dead zone
  }
}

TEST_F(MapViewTest, HoldingTheLeftArrowScrollsUntilThePointIs720FromTheLeftEdge) {
  MapCtrl->KeyScroll = Tqo_MapCtrl::kScrollLeft;
  MapCtrl->ViewLeft = 1600;
  std::vector<int32_t> seen;
  for (int frame = 0; frame < 14; ++frame) {
    MapCtrl->FollowPointWith(2000, 1300, true, -1, 400, 300);
    seen.push_back(2000 - MapCtrl->ViewLeft);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{432, 464, 496, 528, 560, 592, 624, 656, 688, 720, 720, 720, 720, 720}));
  // Near the map's left edge the view stops at its limit.
  MapCtrl->ViewLeft = 64;
  for (int frame = 0; frame < 4; ++frame) MapCtrl->FollowPointWith(300, 1300, true, -1, 400, 300);
  EXPECT_EQ(MapCtrl->ViewLeft, 0);
  // Without free view the arrow does nothing.
  MapCtrl->FollowPointWith(2000, 1300, false, -1, 400, 300);
  EXPECT_EQ(MapCtrl->ViewLeft, 1600);
}

TEST_F(MapViewTest, TheMouseAtTheScreenEdgeScrollsWithFreeView) {
  MapCtrl->ViewLeft = 1600;
  MapCtrl->ViewTop = 1200;
  MapCtrl->FollowPointWith(2000, 1500, true, -1, 797, 2);
  EXPECT_EQ(MapCtrl->ViewLeft, 1632);
  EXPECT_EQ(MapCtrl->ViewTop, 1168);
}

// --- Passes -----------------------------------------------------------------------------

class MapPassTest : public MapDrawWorld {};

TEST_F(MapPassTest, ClassesNotListedForTheSceneModeStayInTheListUndrawn) {
  struct TCase {
    uint8_t mode;
    TMapObjectClass tag;
    bool drawn;
  };
  const TCase cases[] = {
      {0, TMapObjectClass::Horse, true},      {1, TMapObjectClass::Horse, false},
      {1, TMapObjectClass::Npc, true},        {6, TMapObjectClass::Npc, false},
      {8, TMapObjectClass::Pet, true},        {0, TMapObjectClass::SeaZoneEqu, false},
      {0, TMapObjectClass::WishLight, false}, {6, TMapObjectClass::Boat, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    EXPECT_EQ(Tqo_MapCtrl::ClassDrawnInMode(c.tag, c.mode), c.drawn);
  }
  SceneCtrl->MapNumber = 9857;
  EXPECT_TRUE(Tqo_MapCtrl::ClassDrawnInMode(TMapObjectClass::SeaZoneEqu, 0));
}

TEST_F(MapPassTest, TheFrameDrawsTheGroundAndTheCharactersInDepthOrder) {
  Tqo_Man& near = Placed(10002, 1100, 1100);
  Tqo_Man& far = Placed(10003, 1000, 900);
  Placed(10004, 4000, 3000);  // outside the view
  Tqo_Man& elsewhere = Placed(10005, 1050, 1000);
  elsewhere.MapNo = 2002;
  MapCtrl->DrawMap();
  ASSERT_EQ(MapCtrl->DrawCount, 3);
  EXPECT_EQ(MapCtrl->Entry(0).Object, &far);
  EXPECT_EQ(MapCtrl->Entry(1).Object, &Own());
  EXPECT_EQ(MapCtrl->Entry(2).Object, &near);
  const auto figures = sink.Of("layers");
  ASSERT_EQ(figures.size(), 3u);
  EXPECT_EQ(figures[0].Object, static_cast<const Tqo_HoverObject*>(&far));
  EXPECT_EQ(figures[2].X, 1100 - ViewLeft());
  EXPECT_EQ(figures[2].Y, 1100 - ViewTop());
  // The flat ground comes first: the whole screen, then the 48-pixel grid.
  ASSERT_FALSE(sink.calls.empty());
  EXPECT_EQ(sink.calls[0].Routine, "fill");
  EXPECT_EQ(sink.calls[0].Dest, (TRect{0, 0, 800, 600}));
}

TEST_F(MapPassTest, FlyingCharactersSortByTheirHeightAndOthersBoatsAreLeftToTheCrew) {
  Tqo_Man& low = Placed(10002, 1000, 1000);
  low.EffectMarks = Tqo_Man::kFlyingCircle;
  low.FlightVisible = 1;
  low.FlightHeight = 5;
  Tqo_Man& high = Placed(10003, 1010, 1000);
  high.EffectMarks = Tqo_Man::kFlyingCircle;
  high.FlightHeight = 40;
  Tqo_Man& aboard = Placed(10004, 1020, 1000);
  aboard.AboardBoat = 1;
  aboard.BoatOwnerId = 10002;
  Tqo_Man& hidden = Placed(10005, 1030, 1000);
  hidden.Shown = 0;
  MapCtrl->DrawMap();
  ASSERT_EQ(MapCtrl->DrawCount, 3);
  EXPECT_EQ(MapCtrl->Entry(0).Object, &low);
  EXPECT_EQ(MapCtrl->Entry(0).KeyY, 970);
  EXPECT_EQ(MapCtrl->Entry(1).Object, &Own());
  EXPECT_EQ(MapCtrl->Entry(2).Object, &high);
  EXPECT_EQ(MapCtrl->Entry(2).KeyY, 1040);
  // The pass rectangle of tile maps: 45 pixels beyond the left edge, none
  // above the top.
  Placed(10006, ViewLeft() - 45, 1000);
  Placed(10007, ViewLeft() - 46, 1000);
  Placed(10008, 1000, ViewTop() - 1);
  MapCtrl->DrawMap();
  EXPECT_EQ(MapCtrl->DrawCount, 4);
}

TEST_F(MapPassTest, AnObjectRemovedDuringTheFrameIsNeverDrawnAfterwards) {
  auto first = std::make_unique<FakeObject>(TMapObjectClass::Npc, "first");
  auto second = std::make_unique<FakeObject>(TMapObjectClass::Npc, "second");
  MapCtrl->AddToDrawList(first.get(), 0, 0, 10);
  MapCtrl->AddToDrawList(second.get(), 0, 0, 20);
  second.reset();
  EXPECT_EQ(MapCtrl->Entry(1).Object, nullptr);
  EXPECT_EQ(MapCtrl->Entry(1).SceneIndex, -1);
  GameSet->OptionSwitches[4] = 1;  // names
  MapCtrl->DrawOverlays();
  EXPECT_EQ(first->overlaySteps, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(first->names, 1);

  // A character leaving between the map and the overlays shows no name.
  Placed(10002, 1100, 1100);
  MapCtrl->DrawMap();
  ASSERT_EQ(MapCtrl->DrawCount, 2);
  qo_Mans->RemoveMan(10002);
  sink.Clear();
  MapCtrl->DrawOverlays();
  MapCtrl->DrawBattleMarks();
  for (const std::string& text : sink.Texts()) EXPECT_EQ(text.find("10002"), std::string::npos);
  EXPECT_EQ(sink.Texts().size(), 2u);  // the own second name and name
}

TEST_F(MapPassTest, TheNameStepNamesCharactersNpcsChildrenMonstersHorsesAndShipsOnly) {
  const struct {
    TMapObjectClass tag;
    int names;
  } cases[] = {{TMapObjectClass::Man, 1},      {TMapObjectClass::Npc, 1},        {TMapObjectClass::Child, 1},
               {TMapObjectClass::Hunter, 1},   {TMapObjectClass::Horse, 1},      {TMapObjectClass::Boat, 1},
               {TMapObjectClass::NpcBoat, 1},  {TMapObjectClass::Car, 0},        {TMapObjectClass::GroundItem, 0},
               {TMapObjectClass::Pet, 0},      {TMapObjectClass::Body, 0},       {TMapObjectClass::ItemNpc, 0},
               {TMapObjectClass::Cart, 0},     {TMapObjectClass::GushItem, 0},   {TMapObjectClass::WishLight, 0}};
  std::vector<std::unique_ptr<FakeObject>> objects;
  for (const auto& c : cases) {
    objects.push_back(std::make_unique<FakeObject>(c.tag, "o"));
    MapCtrl->AddToDrawList(objects.back().get(), 0, 0, static_cast<int32_t>(objects.size()));
  }
  GameSet->OptionSwitches[4] = 0;
  MapCtrl->DrawOverlays();
  for (const auto& object : objects) EXPECT_EQ(object->names, 0) << "no names without the option";
  GameSet->OptionSwitches[4] = 1;  // names
  MapCtrl->DrawOverlays();
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(objects[i]->names, cases[i].names) << static_cast<int>(cases[i].tag);
}

TEST_F(MapPassTest, TheCarriedGroundItemIsDrawnOnceMoreAndForgotten) {
  FakeObject item(TMapObjectClass::GroundItem, "item");
  MapCtrl->HoverGroundItem = &item;
  MapCtrl->DrawMap();
  EXPECT_EQ(item.draws, 1);
  EXPECT_EQ(MapCtrl->HoverGroundItem, nullptr);
  MapCtrl->DrawMap();
  EXPECT_EQ(item.draws, 1);

  auto gone = std::make_unique<FakeObject>(TMapObjectClass::GroundItem, "gone");
  MapCtrl->HoverGroundItem = gone.get();
  gone.reset();
  EXPECT_EQ(MapCtrl->HoverGroundItem, nullptr);
  MapCtrl->DrawMap();
}

TEST_F(MapPassTest, BattleMarksAreDrawnForTheCharactersOfTheList) {
  Tqo_Man& other = Placed(10002, 1100, 1100);
  other.BattleMarkOn = 1;
  other.BattleMarkStart = Now();
  other.BattleMarkPicture = 40;
  MapCtrl->DrawMap();
  sink.Clear();
  MapCtrl->DrawBattleMarks();
  const auto marks = sink.Of("pictureRect");
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].Picture, 40);
  EXPECT_EQ(marks[0].X, 1100 - ViewLeft() - 40);
}

// --- Stall sign -------------------------------------------------------------------------

TEST_F(MapPassTest, TheStallSignShowsItsLinesInTurnAndNothingWhenAllAreEmpty) {
  Tqo_Man& seller = Placed(10002, 1100, 1100);
  seller.EffectMarks = Tqo_Man::kStallSign;
  seller.TitleLineCount = 3;
  seller.TitleLines = {"", "first", "", "second", ""};
  seller.SignX = 1100;
  seller.SignY = 1100;
  seller.SignClock = Now();
  seller.SignLine = 1;
  Session->VendorSignPicture1 = 31;
  Session->VendorSignPicture2 = 32;
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    sink.Clear();
    DrawStallSign(seller, ViewLeft(), ViewTop());
    ASSERT_EQ(sink.Texts().size(), 1u);
    shown.push_back(sink.Texts()[0]);
    Advance(3001);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"first", "second", "first", "second"}));
  // Right half of the screen: "vendor03" left of the sign point.
  const auto board = sink.Of("picture");
  ASSERT_EQ(board.size(), 1u);
  EXPECT_EQ(board[0].Picture, 31);
  EXPECT_EQ(board[0].X, 1100 - ViewLeft() - 135);
  EXPECT_EQ(board[0].Y, 1100 - ViewTop() - 140);

  seller.TitleLines = {};
  sink.Clear();
  DrawStallSign(seller, ViewLeft(), ViewTop());
  EXPECT_TRUE(sink.Texts().empty());
  EXPECT_EQ(NextSignLine(seller, 2), -1);
  seller.TitleLines[2] = "only";
  EXPECT_EQ(NextSignLine(seller, 2), 2);
  EXPECT_EQ(NextSignLine(seller, 4), 2);
}

}  // namespace
}  // namespace character_test

namespace character_test {
namespace {

TEST(MapScrollKeys, ArrowKeysSetTheScrollWithFreeViewAndAnyReleaseClearsIt) {
  testing_support::ScopedFakeClock clock;
  CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
  CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
  auto press = [](uint16_t key) { MenuHandler->KeyDown(key, 0); };
  auto release = [](uint16_t key) { MenuHandler->KeyUp(key, 0); };
  press(37);
  EXPECT_EQ(MapCtrl->KeyScroll, 0u);  // free view off
  GameSet->OptionSwitches[29] = 1;
  const std::pair<uint16_t, uint32_t> keys[] = {{37, 4}, {38, 3}, {39, 2}, {40, 1}};
  for (const auto& [key, scroll] : keys) {
    press(key);
    EXPECT_EQ(MapCtrl->KeyScroll, scroll);
  }
  release(38);
  EXPECT_EQ(MapCtrl->KeyScroll, 0u);
  press(65);
  EXPECT_EQ(MapCtrl->KeyScroll, 0u);
  EndAllLifetimes();
}

}  // namespace
}  // namespace character_test

namespace character_test {
namespace {

TEST_F(MapPassTest, TheCartUnderTheMouseShowsItsNameAndKind56322ItsOwnPalette) {
  CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
  Tqo_Man& walker = Placed(10002, 1100, 1100);
  walker.AttachCar(47061);
  ASSERT_NE(walker.Car, nullptr);
  Tqo_Car& cart = *walker.Car;
  cart.X = 1100, cart.Y = 1100;
  MapCtrl->DrawOverlays();
  for (const std::string& text : sink.Texts()) EXPECT_NE(text, "到大理的镖车大队");
  MenuHandler->HoverObject = &cart;
  sink.Clear();
  MapCtrl->DrawOverlays();
  const std::vector<std::string> texts = sink.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "到大理的镖车大队"), texts.end());
  MenuHandler->HoverObject = nullptr;

  // Kind 56322 is drawn with extra value 10, every other kind with 0 (the
  // alternating classes show their mapped figure in odd seconds).
  SceneCtrl->SceneMode = 0;
  if ((Now() / 1000) % 2 == 0) Advance(1000);
  for (int32_t kind : {56322, 56323, 47085}) {
    SCOPED_TRACE(kind);
    Tqo_Car figure(&walker);
    figure.SetKind(kind);
    sink.Clear();
    figure.Draw(ViewLeft(), ViewTop());
    ASSERT_EQ(sink.calls.size(), 1u);
    EXPECT_EQ(sink.calls[0].Routine, "mapped");
    EXPECT_EQ(sink.calls[0].Extra, kind == 56322 ? 10 : 0);
  }
}

}  // namespace
}  // namespace character_test
