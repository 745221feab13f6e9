// The housing controller: house-map arithmetic, the door lookup, the street
// list and its bounds, the plot menu of a click, the furnishing click, the
// current house and the street labels drawn through a recording sink.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "scene/TROV_KDraw.h"
#include "scene/TZil_KDraw.h"
#include "scene/TZil_objArray.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/MapDrawWorld.h"
#include "core/Lifetime.h"
#include "support/ScreenInput.h"
#include "ui/Tqo_MenuHandler.h"
#include "text/HomeTables.h"
#include "world/housing/HousingWindowHooks.h"
#include "world/pets/MercenaryWindowHooks.h"
#include "world/map/TMapClick.h"
#include "world/housing/Tmek_homeHandle.h"

namespace {

using character_test::kOwnId;
using StreetEntry = std::array<uint8_t, Tmek_homeHandle::kStreetEntryBytes>;

StreetEntry MakeEntry(int32_t owner, uint8_t plot, uint8_t style, const std::string& sign = "", int32_t tenant = 0,
                uint8_t signLength = 0xFF) {
  StreetEntry e{};
  for (int i = 0; i < 4; ++i) {
    e[static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(owner) >> (8 * i));
    e[static_cast<size_t>(4 + i)] = static_cast<uint8_t>(static_cast<uint32_t>(tenant) >> (8 * i));
  }
  e[8] = plot;
  e[9] = style;
  e[10] = 1;
  e[11] = 2;
  e[12] = sign.empty() ? 0 : 3;  // the signboard kind: an entry with a name has signboard 3
  e[13] = signLength == 0xFF ? static_cast<uint8_t>(sign.size()) : signLength;
  for (size_t i = 0; i < sign.size() && i < 16; ++i) e[14 + i] = static_cast<uint8_t>(sign[i]);
  return e;
}

class HousingController : public character_test::MapDrawWorld {
 protected:
  HousingController() {
    CreateGlobal(StageLifetime(), mek_homeHandle, "mek_homeHandle");
    HousingWindowHooks.ShowConfirmation.Set([this] { opened.push_back("confirm" + std::to_string(H().ConfirmPurpose)); });
    HousingWindowHooks.ShowChoiceMenu.Set([this] { opened.push_back("menu" + std::to_string(H().MenuKind)); });
    HousingWindowHooks.ShowInputDialog.Set([this] { opened.push_back("input" + std::to_string(H().InputPurpose)); });
    MercenaryWindowHooks.OfferHousePurchase.Set([this] { opened.push_back("building"); });
    SceneCtrl->SceneMode = 1;
    SceneCtrl->MapNumber = 21000;
    TakeQueued();
  }
  ~HousingController() override {
    HousingWindowHooks.Clear();
    MercenaryWindowHooks.Clear();
  }
  static Tmek_homeHandle& H() { return *mek_homeHandle; }
  size_t ErrorCount() const {
    const std::string text = logs.ErrorText();
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  }
  std::vector<std::string> opened;
};

TEST_F(HousingController, HouseMapNumbers) {
  struct Case {
    int16_t street;
    uint8_t door;
    uint16_t map;
  } cases[] = {{21005, 6, 23511}, {22006, 22, 24643}, {21000, 0, 23001}, {21000, 24, 23001},
               {21000, 1, 23001}, {21009, 23, 23945}, {22000, 1, 24001}};
  for (const Case& c : cases) EXPECT_EQ(Tmek_homeHandle::HouseMapNumber(c.street, c.door), c.map) << c.street << "/" << +c.door;
}

TEST_F(HousingController, EveryHouseMapDecodesToItsStreetAndDoor) {
  for (int32_t street = 21000; street <= 22006; ++street) {
    const bool village = street <= 21009, town = street >= 22000;
    if (!village && !town) continue;
    for (int door = 1; door <= (village ? 23 : 22); ++door) {
      const uint16_t ground = Tmek_homeHandle::HouseMapNumber(static_cast<int16_t>(street), static_cast<uint8_t>(door));
      for (uint16_t map : {ground, static_cast<uint16_t>(ground + 1)}) {
        H().CurrentStreet = 0;
        H().CurrentPlot = 0;
        H().DecodeHouseMap(map);
        ASSERT_EQ(H().CurrentStreet, street) << map;
        ASSERT_EQ(H().CurrentPlot, door) << map;
      }
    }
  }
  // A map of neither kind keeps the street.
  H().CurrentStreet = 21004;
  H().DecodeHouseMap(1234);
  EXPECT_EQ(H().CurrentStreet, 21004);
}

TEST_F(HousingController, LocateHouseDoor) {
  H().LayoutKind = 9;
  H().LayoutVariant = 9;
  H().DoorX = H().DoorY = -1;
  H().LocateHouseDoor(23512);
  EXPECT_EQ(H().LayoutKind, 9) << "an even map changes nothing";
  EXPECT_EQ(H().DoorX, -1);

  // Style 12 on town street 22003, door 4.
  H().ReplaceStreetList(22003, {MakeEntry(7, 4, 12)});
  H().LocateHouseDoor(24307);
  EXPECT_EQ(H().LayoutKind, 5);
  EXPECT_EQ(H().LayoutVariant, 1);
  EXPECT_EQ(H().DoorStreet, 22003);
  EXPECT_EQ(H().DoorX, 1736);
  EXPECT_EQ(H().DoorY, 885);

  // No record: kind and variant keep their values; the village door point.
  H().LocateHouseDoor(23101);
  EXPECT_EQ(H().LayoutKind, 5);
  EXPECT_EQ(H().LayoutVariant, 1);
  EXPECT_EQ(H().DoorX, 3058);
  EXPECT_EQ(H().DoorY, 311);
}

TEST_F(HousingController, ADoorOutsideItsStreetsTableKeepsTheDoorPoint) {
  struct Case {
    uint16_t map;
    const char* why;
  } cases[] = {{23047, "village door 24"}, {23099, "village door 50"}, {24045, "town door 23"}};
  // The error log folds repeats of one line's shape into a count: only the
  // first lookup adds a line.
  const size_t before = ErrorCount();
  for (const Case& c : cases) {
    H().DoorX = 11;
    H().DoorY = 12;
    H().LocateHouseDoor(c.map);
    EXPECT_EQ(H().DoorX, 11) << c.why;
    EXPECT_EQ(H().DoorY, 12) << c.why;
  }
  EXPECT_EQ(ErrorCount(), before + 1);
  EXPECT_NE(logs.ErrorText().find("Tmek_homeHandle.LocateHouseDoor"), std::string::npos);
}

TEST_F(HousingController, StreetListRecordsAndBounds) {
  H().ReplaceStreetList(21005, {MakeEntry(kOwnId, 6, 3, "天下第一"), MakeEntry(42, 9, 0, std::string(20, 'x'), 0, 20)});
  ASSERT_EQ(H().StreetList.size(), 2u);
  const Rmek_EmptySpace& house = H().StreetList[0];
  EXPECT_EQ(house.street, 21005);
  EXPECT_EQ(house.ownerId, kOwnId);
  EXPECT_EQ(house.groundFloorMap, 23511);
  EXPECT_EQ(house.upperFloorMap, 23512);
  EXPECT_EQ(house.ownerName, "天下第一");
  EXPECT_EQ(house.signboardText, "杂货店招牌") << "the name of signboard kind 3";
  EXPECT_EQ(house.groundFloorDoorState, 1);
  EXPECT_EQ(house.upperFloorDoorState, 2);
  EXPECT_EQ(house.thirdState, 3);
  EXPECT_EQ(H().StreetList[1].ownerName, std::string(16, 'x')) << "a length above 16 is cut to 16";
  EXPECT_EQ(H().StreetEntries.size(), 2u);
  EXPECT_TRUE(H().IsHouseMap(23511));
  EXPECT_FALSE(H().IsHouseMap(23517)) << "an empty plot";
  EXPECT_FALSE(H().IsHouseMap(23512)) << "an upper floor";
  EXPECT_EQ(H().FloorInfo(23511), 2);
  EXPECT_EQ(H().FloorInfo(23001), 0);

  std::vector<StreetEntry> many(300, MakeEntry(1, 1, 0));
  const size_t before = ErrorCount();
  H().ReplaceStreetList(21000, many);
  EXPECT_EQ(H().StreetList.size(), 255u);
  EXPECT_EQ(H().StreetEntries.size(), 255u);
  EXPECT_EQ(ErrorCount(), before + 1);
}

TEST_F(HousingController, MergingAnEntry) {
  H().ReplaceStreetList(21000, {MakeEntry(7, 1, 0), MakeEntry(8, 2, 0)});
  H().MergeStreetEntry(21000, MakeEntry(7, 1, 4));
  ASSERT_EQ(H().StreetList.size(), 2u);
  EXPECT_EQ(H().StreetList[0].houseStyle, 4) << "replaced in place";
  H().MergeStreetEntry(21000, MakeEntry(9, 3, 0));
  ASSERT_EQ(H().StreetList.size(), 3u);
  EXPECT_EQ(H().StreetList[2].plotNumber, 3) << "appended";
  H().MergeStreetEntry(21000, MakeEntry(0, 1, 0));
  ASSERT_EQ(H().StreetList.size(), 2u) << "owner 0 frees the plot";
  EXPECT_EQ(H().StreetList[0].plotNumber, 2);
  EXPECT_EQ(H().StreetEntries.size(), 2u);
  H().MergeStreetEntry(21000, MakeEntry(0, 5, 0));
  EXPECT_EQ(H().StreetList.size(), 2u) << "an unowned plot without a record";
}

TEST_F(HousingController, OwnPlotsAndTheThreePlotLimit) {
  using E = Tmek_homeHandle::TOwnPlotEntry;
  H().ReplaceOwnPlots({{21000, 3, 0}, {22006, 22, 12}});
  EXPECT_FALSE(H().OwnPlotsFull());
  EXPECT_TRUE(H().OwnPlotsHaveHouse());
  EXPECT_EQ(H().OwnPlots[1].groundFloorMap, 24643);
  EXPECT_EQ(H().OwnPlots[1].upperFloorMap, 24644);
  H().ReplaceOwnPlots({{21000, 3, 0}, {21000, 4, 0}, {21001, 1, 0}});
  EXPECT_TRUE(H().OwnPlotsFull());
  EXPECT_FALSE(H().OwnPlotsHaveHouse());
  const size_t before = ErrorCount();
  H().ReplaceOwnPlots(std::vector<E>(8, E{21000, 1, 0}));
  EXPECT_EQ(ErrorCount(), before + 1) << "only six are read";
  EXPECT_EQ(H().OwnPlots[5].plotNumber, 1);
}

TEST_F(HousingController, APlotClickByOwnership) {
  // Plot 1 of 21000: click area 2900, 120 - 3060, 180.
  H().ReplaceOwnPlots({{21000, 3, 0}, {21000, 4, 0}, {21001, 1, 0}});
  H().ClickPlot(2900, 120);
  EXPECT_EQ(H().SelectedTable, 1);
  EXPECT_EQ(H().SelectedPlot, 1);
  EXPECT_EQ(H().SelectedStreet, 21000);
  EXPECT_EQ(H().ClickConsumed, 1);
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"9E 18"}) << "a free plot asks for the own plots";
  EXPECT_EQ(opened, std::vector<std::string>{"confirm0"}) << "even with three plots recorded";

  struct Case {
    const char* what;
    int32_t owner;
    uint8_t style;
    std::vector<std::string> opened;
    const char* notice;
  } cases[] = {
      {"own empty plot", kOwnId, 0, {"menu5"}, nullptr},
      {"another player's empty plot", 42, 0, {}, "此空地不属于你的"},
      {"a plot with a house", kOwnId, 4, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    H().ReplaceStreetList(21000, {MakeEntry(c.owner, 1, c.style)});
    opened.clear();
    const size_t notices = NoteLog->SystemMessages.size();
    H().ClickPlot(3059, 179);
    EXPECT_EQ(opened, c.opened);
    EXPECT_TRUE(TakeQueued().empty());
    ASSERT_EQ(NoteLog->SystemMessages.size(), notices + (c.notice ? 1 : 0));
    if (c.notice) {
      EXPECT_EQ(NoteLog->SystemMessages.back().Text, c.notice);
    }
  }
}

TEST_F(HousingController, AClickOutsideTheCurrentStreetsPlotsSelectsNothing) {
  // Inside town plot 1's area (2115, 199 - 2315, 259) but in no village area,
  // and on the right and bottom edges of village plot 1.
  for (TPoint p : {TPoint{2200, 220}, TPoint{3060, 150}, TPoint{2950, 180}}) {
    H().ClickConsumed = 0;
    H().ClickPlot(p.X, p.Y);
    EXPECT_EQ(H().SelectedPlot, 0) << p.X << "," << p.Y;
    EXPECT_EQ(H().SelectedTable, 0);
    EXPECT_EQ(H().ClickConsumed, 0);
  }
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(HousingController, OpeningTheHouseBuildingPopsTheFrontEffect) {
  SceneCtrl->ClearEffects();
  SceneCtrl->AddEffect(nullptr);
  ASSERT_EQ(SceneCtrl->EffectCount, 1);
  H().OpenHouseBuilding();
  EXPECT_EQ(opened, std::vector<std::string>{"building"});
  EXPECT_EQ(SceneCtrl->EffectCount, 0);
}

TEST_F(HousingController, TheFurnishingClick) {
  CreateGlobal(StageLifetime(), ROV_KDraw, "ROV_KDraw");
  struct Case {
    uint8_t code;
    int32_t kind;  // BuildingKind after the click
    const char* opened;
  } cases[] = {
      {1, 1, "menu3"},    {16, 4, "menu3"},   {17, 5, nullptr},   {25, 7, "input6"}, {32, 8, "input6"},
      {0, 8, "input6"},   {72, 18, nullptr},  {73, 19, nullptr},  {74, 19, nullptr}, {75, 20, nullptr},
      {76, 21, nullptr},  {77, 22, "input6"}, {78, 22, "input6"}, {255, 22, "input6"},
  };
  uint8_t index = 0;
  for (const Case& c : cases) {
    ROV_KDraw->FurnishingKinds[index] = c.code;
    opened.clear();
    H().ClickBuilding(index);
    EXPECT_EQ(H().BuildingKind, c.kind) << +c.code;
    EXPECT_EQ(H().ChosenFurnishing, index + 1) << +c.code;
    EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{}) << +c.code;
    ++index;
  }
  H().ClickBuilding(120);
  EXPECT_EQ(H().ChosenFurnishing, index) << "outside the list";
}

TEST_F(HousingController, TheCurrentHouse) {
  H().InstalmentsLeft = 4;
  H().ReplaceStreetList(21005, {MakeEntry(8, 2, 0), MakeEntry(kOwnId, 6, 15, "sign", 77)});
  SceneCtrl->MapNumber = 23512;
  H().LoadCurrentHouse();
  EXPECT_EQ(H().CurrentRecord, 1);
  EXPECT_EQ(H().CurrentStreet, 21005);
  EXPECT_EQ(H().CurrentPlot, 6);
  EXPECT_EQ(H().CurrentOwnerId, kOwnId);
  EXPECT_EQ(H().CurrentTenantId, 77);
  EXPECT_EQ(H().CurrentStyle, 15);
  EXPECT_EQ(H().CurrentStyleName, "城镇小房子");
  EXPECT_EQ(H().CurrentLoanInstalment, 1400000);
  EXPECT_EQ(H().CurrentAddress, "天禄村6号");
  EXPECT_EQ(H().CurrentSignboard, "杂货店招牌");
  EXPECT_EQ(H().StreetList[1].instalmentsLeft, 4);
  // A map no record holds leaves the fields.
  SceneCtrl->MapNumber = 23001;
  H().LoadCurrentHouse();
  EXPECT_EQ(H().CurrentPlot, 6);

  H().MarkRented(23511, kOwnId);
  EXPECT_EQ(H().StreetList[1].tenantId, kOwnId);
  EXPECT_EQ(H().StreetList[1].instalmentsLeft, 0);
  EXPECT_EQ(H().StreetList[0].tenantId, 0);
}

TEST_F(HousingController, SoldLabelsAndSignboards) {
  H().ReplaceStreetList(21000, {MakeEntry(8, 1, 0), MakeEntry(9, 2, 3, "天下第一")});
  H().PlaceLabels();
  H().PlaceSignboards();
  EXPECT_EQ(H().StreetList[0].labelX, 2900);
  EXPECT_EQ(H().StreetList[0].labelY, 120);
  EXPECT_EQ(H().StreetList[1].signboardX, 960 + 25);
  EXPECT_EQ(H().StreetList[1].signboardY, 311 - 218);
  sink.calls.clear();
  H().DrawSoldLabels(2000, 100);
  ASSERT_EQ(sink.calls.size(), 1u) << "only the plot without a house";
  EXPECT_EQ(sink.calls[0].Text, "此空地已售出");
  EXPECT_EQ(sink.calls[0].X, 2900 + 30 - 2000);
  EXPECT_EQ(sink.calls[0].Y, 120 + 20 - 100);
  EXPECT_EQ(sink.calls[0].Colour, 0xFFFF);
  EXPECT_EQ(sink.calls[0].Wrap, 168);
  sink.calls.clear();
  H().DrawSignboards(100, 50);
  ASSERT_EQ(sink.calls.size(), 1u);
  EXPECT_EQ(sink.calls[0].Text, "杂货店招牌");
  EXPECT_EQ(sink.calls[0].X, 985 - 100);
  EXPECT_EQ(sink.calls[0].Y, 93 - 50);
  EXPECT_EQ(sink.calls[0].Wrap, 16);
  EXPECT_EQ(sink.calls[0].Colour, 0xFFE0);
}

TEST_F(HousingController, TheHoveredHousesLabel) {
  PlayerManager->AddPlayer(10002);
  SetPlayerName(*PlayerManager->PlayerOfId(10002), "Lin");
  H().ReplaceStreetList(21000, {MakeEntry(10002, 1, 3), MakeEntry(10003, 2, 3), MakeEntry(10003, 3, 0),
                                MakeEntry(10002, 4, 0)});
  H().PlaceLabels();
  struct Case {
    int16_t map;
    const char* label;
  } cases[] = {{23001, "Lin的家"}, {23003, "主人不在家"}, {23005, ""}, {23007, "Lin的空地"}};
  for (const Case& c : cases) {
    H().HoveredHouseMap = c.map;
    sink.calls.clear();
    H().DrawPlotLabels(0, 0);
    ASSERT_EQ(sink.calls.size(), 2u) << c.map;
    EXPECT_EQ(sink.calls[0].Routine, "textLarge");
    EXPECT_EQ(sink.calls[0].Text, c.label);
    EXPECT_EQ(sink.calls[1].Text, FindBuiltInPlot(21000, (c.map - 23000 + 1) / 2)->plotName);
    const PlotRect& area = FindBuiltInPlot(21000, (c.map - 23000 + 1) / 2)->clickArea;
    EXPECT_EQ(sink.calls[0].X, area.left + 30);
    EXPECT_EQ(sink.calls[0].Y, area.top - 30);
    EXPECT_EQ(sink.calls[1].Y, area.top);
  }
  Role->GmFlag = 1;
  H().HoveredHouseMap = 23001;
  sink.calls.clear();
  H().DrawPlotLabels(10, 20);
  ASSERT_EQ(sink.calls.size(), 3u);
  EXPECT_EQ(sink.calls[0].Text, "10002");
  EXPECT_EQ(sink.calls[0].X, 2900 + 30 - 10);
  EXPECT_EQ(sink.calls[0].Y, 120 - 60 - 20);
  H().HoveredHouseMap = 23009;
  sink.calls.clear();
  H().DrawPlotLabels(0, 0);
  EXPECT_TRUE(sink.calls.empty()) << "no record for the hovered map";
}

// The scene's label passes: sold labels and signboards on a street, the
// hovered door's label while the hit test marks it, in scene modes 0, 1, 6
// and 8 only; the update clears the door-hovered flag.
TEST_F(HousingController, TheScenesLabelPasses) {
  H().ReplaceStreetList(21000, {MakeEntry(8, 1, 0, "sign"), MakeEntry(9, 2, 3)});
  H().PlaceLabels();
  H().PlaceSignboards();
  struct Case {
    uint8_t mode;
    uint8_t onStreet, hovered;
    size_t texts;
  } cases[] = {{1, 1, 0, 2}, {1, 1, 1, 4}, {0, 0, 1, 2}, {6, 1, 0, 2}, {8, 0, 0, 0}, {2, 1, 1, 0}, {3, 1, 1, 0}};
  for (const Case& c : cases) {
    SceneCtrl->SceneMode = c.mode;
    H().OnStreet = c.onStreet;
    H().DoorHovered = c.hovered;
    H().HoveredHouseMap = 23003;
    sink.calls.clear();
    SceneCtrl->DrawHousingLabels();
    EXPECT_EQ(sink.calls.size(), c.texts) << +c.mode << " " << +c.onStreet << " " << +c.hovered;
  }
  H().DoorHovered = 1;
  SceneCtrl->Update();
  EXPECT_EQ(H().DoorHovered, 0);
}

// A scene change: a street sets the on-street flag and closes the attribute
// window; a house map clears the flag and loads the current house.
TEST_F(HousingController, SceneChangesSetTheStreetFlagAndLoadTheHouse) {
  int closes = 0;
  HousingWindowHooks.CloseAttributeWindow.Set([&closes] { ++closes; });
  H().ReplaceStreetList(21005, {MakeEntry(kOwnId, 6, 3)});
  SceneCtrl->ChangeScene(21005);
  EXPECT_EQ(H().OnStreet, 1);
  EXPECT_EQ(closes, 1);
  SceneCtrl->ChangeScene(23512);
  EXPECT_EQ(SceneCtrl->SceneMode, 8);
  EXPECT_EQ(H().OnStreet, 0);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(H().CurrentPlot, 6);
  EXPECT_EQ(H().CurrentOwnerId, kOwnId);
  EXPECT_EQ(H().CurrentAddress, "天禄村6号");
}

// Entering a home interior loads the object pack of the house's style and
// floor (odd map the ground floor), not the pack of the map's own number; a
// style of 0 or above 20 loads pack 0. The return from a battle loads none.
TEST_F(HousingController, AHomeInteriorLoadsTheObjectPackOfItsStyleAndFloor) {
  CreateGlobal(StageLifetime(), Zil_objArray, "Zil_objArray");
  const struct {
    uint8_t style;
    uint16_t map;
    uint16_t pack;
  } cases[] = {{5, 23511, 23004}, {5, 23512, 23002}, {1, 23511, 23001}, {8, 23511, 23037}, {10, 23512, 23038},
               {12, 23511, 24001}, {15, 23511, 24003}, {15, 23512, 24002}, {18, 23511, 24025},
               {20, 23511, 24007}, {19, 23512, 24026}, {0, 23511, 0}, {21, 23511, 0}};
  for (const auto& c : cases) {
    H().ReplaceStreetList(21005, {MakeEntry(kOwnId, 6, c.style)});
    SceneCtrl->ChangeScene(21005);
    SceneCtrl->ChangeScene(c.map);
    EXPECT_EQ(SceneCtrl->SceneMode, 8);
    EXPECT_EQ(Zil_objArray->LoadedMap, c.pack) << +c.style << " " << c.map;
  }
  const int32_t loads = Zil_objArray->Loads;
  SceneCtrl->ReturnFromBattle();
  EXPECT_EQ(Zil_objArray->Loads, loads) << "no object pack after a battle";
}

// The map click in scene mode 1 on a street: the plot areas get the mouse
// point plus the view origin; the walk the point with its cell pairing.
TEST_F(HousingController, TheStreetClickSelectsAPlotInsteadOfWalking) {
  // The window manager hands the map its presses.
  if (!MenuHandler) CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
  CreateGlobal(StageLifetime(), MapClick, "MapClick");
  testing_support::ScopedMapPresses presses;
  // The player's click on map point (x, y), the view scrolled to `left`.
  const auto click = [](int32_t left, int32_t x, int32_t y) {
    MapCtrl->ViewLeft = left;
    MapCtrl->ViewTop = 100;
    testing_support::ClickMapPoint(x, y);
  };
  // (3059, 120): inside village plot 1; x + y is odd, and the raised x 3060
  // would lie on the area's right edge, outside it.
  // The own character stands in the clicked cell: a walk would go straight
  // to the point.
  Own().PlaceAt(3065, 125, 4);
  TakeQueued();
  click(2600, 3059, 120);
  EXPECT_EQ(H().SelectedPlot, 1);
  EXPECT_EQ(H().ClickConsumed, 0) << "cleared by the map click";
  EXPECT_EQ(opened, std::vector<std::string>{"confirm0"});
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"9E 18"}) << "no walk";
  EXPECT_EQ(Own().TargetX, 3065);

  // (2201, 220): inside town plot 1's area only: nothing is selected and the
  // character walks to the raised point.
  opened.clear();
  Own().PlaceAt(2210, 225, 4);
  click(2000, 2201, 220);
  EXPECT_EQ(H().SelectedPlot, 0);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(Own().TargetX, 2202);
  EXPECT_EQ(Own().TargetY, 220);

  // Another scene mode or a map that is no street: no plot click.
  for (auto [mode, map] : {std::pair<uint8_t, uint16_t>{0, 21000}, {1, 21010}}) {
    SceneCtrl->SceneMode = mode;
    SceneCtrl->MapNumber = map;
    click(2600, 3059, 120);
    EXPECT_EQ(H().SelectedPlot, 0) << +mode << "/" << map;
    EXPECT_TRUE(opened.empty());
  }
}

}  // namespace
