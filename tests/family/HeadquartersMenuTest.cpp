// The headquarters building's action menu: its opener, its painted frame
// (the background's two pieces, the entries and the highlighted one, the
// close box), the entries' rectangles, the six actions with their
// refusals and requests, the click on no entry, the line mode and the
// ring tables.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "HeadquartersWorld.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/headquarters/HeadquartersWindows.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/headquarters/Trov_NewHoly.h"
#include "windows/headquarters/Trov_WeapPowerAdd.h"
#include "windows/headquarters/Trov_ZoneCompound.h"
#include "windows/headquarters/Trov_ZoneCompound_Pop.h"
#include "world/housing/HeadquartersItems.h"
#include "world/role/Tqo_Role.h"

namespace headquarters_menu_test {

using namespace headquarters_world;
using point_windows::kConfirmBottomColour;
using point_windows::kConfirmTopColour;
using P = Trov_ZoneCompound_Pop;

constexpr int32_t kBuilding = 95;

class HeadquartersMenu : public HeadquartersWorld {
 protected:
  HeadquartersMenu() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    GoTo(9606);
  }
  P& Open(int32_t kind = kBuilding) {
    EXPECT_TRUE(OpenHeadquartersMenu(kind));
    MoveTo(0, 0);  // a frame with the mouse away from the menu
    return *rov_ZoneCompound_Pop;
  }
  // A point inside entry i (0-based), and a click on it.
  static TPoint EntryPoint(int32_t i) { return {P::kLeft + P::kEntryX + 4, P::kTop + P::kEntryY + P::kEntryPitch * i + 5}; }
  void ClickEntry(int32_t i) { ClickAt(EntryPoint(i).X, EntryPoint(i).Y); }
  static TGameSession::THeadquartersRecord& Record(size_t hq) { return Session->HeadquartersRecords[hq]; }
  // After the deferred work of a frame.
  bool MenuOpen() {
    Frame();
    return rov_ZoneCompound_Pop != nullptr;
  }
};

// --- Opening ---------------------------------------------------------------------------------

TEST_F(HeadquartersMenu, TheOpenerMakesTheMenuWithTheBuildingKindUnlessItOrTheBeastWindowIsOpen) {
  P& menu = Open(161);
  EXPECT_EQ(menu.BuildingKind, 161);
  EXPECT_EQ(menu.Mode, P::kActionMode);
  EXPECT_TRUE(MenuHandler->HasWindow(&menu));
  EXPECT_TRUE(menu.Visible);
  EXPECT_FALSE(OpenHeadquartersMenu(93));
  EXPECT_EQ(rov_ZoneCompound_Pop, &menu);
  EXPECT_EQ(menu.BuildingKind, 161);
  menu.Close();
  Frame();

  OpenHolyBeastWindow();
  EXPECT_FALSE(OpenHeadquartersMenu(93));
  EXPECT_EQ(rov_ZoneCompound_Pop, nullptr);
  rov_NewHoly->Close();
  Frame();
  EXPECT_TRUE(OpenHeadquartersMenu(93));
}

TEST_F(HeadquartersMenu, EveryPaintKeepsTheMenuFocusedAndModal) {
  P& menu = Open();
  EXPECT_EQ(MenuHandler->ModalWindow, &menu);
  EXPECT_EQ(MenuHandler->FocusWidget, &menu);
  MenuHandler->SetModal(false, nullptr);
  MenuHandler->SetFocus(nullptr);
  Frame();
  EXPECT_EQ(MenuHandler->ModalWindow, &menu);
  EXPECT_EQ(MenuHandler->FocusWidget, &menu);
}

// --- The painted frame -----------------------------------------------------------------------

TEST_F(HeadquartersMenu, TheFrameShowsTheBackgroundInTwoPiecesTheEntriesAndTheCloseBox) {
  Open();
  // "ash002" holds rows 0..159 of one colour and 160..239 of another: the
  // top 110 rows, then rows 130..239 from 110 px down.
  constexpr int32_t x = P::kLeft + 245;
  struct Row {
    int32_t y;
    uint16_t colour;
  } rows[] = {{0, kConfirmTopColour},   {109, kConfirmTopColour},    {110, kConfirmTopColour},
              {139, kConfirmTopColour}, {140, kConfirmBottomColour}, {219, kConfirmBottomColour}};
  for (const Row& r : rows) {
    SCOPED_TRACE("row " + std::to_string(r.y));
    EXPECT_EQ(PixelAt(x, P::kTop + r.y), r.colour);
  }
  EXPECT_NE(PixelAt(x, P::kTop + 220), kConfirmBottomColour);
  EXPECT_EQ(PixelAt(P::kLeft + 223 + 2, P::kTop + 5 + 2), kCloseBoxColour);
  for (int32_t i = 0; i < P::kEntries; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(TextShown(P::kLeft + 18, P::kTop + 45 + 25 * i, P::kEntryTexts[static_cast<size_t>(i)], P::kTextColour,
                          16, 4096));
  }
}

TEST_F(HeadquartersMenu, TheEntryUnderTheMouseIsDrawnInItsHighlight) {
  Open();
  MoveTo(EntryPoint(4).X, EntryPoint(4).Y);
  EXPECT_TRUE(TextShown(P::kLeft + 18, P::kTop + 145, "5. 领取总坛戒指", P::kHighlightColour, 16, 4096, P::kHighlightBack));
  EXPECT_TRUE(TextShown(P::kLeft + 18, P::kTop + 120, "4. 圣兽养成", P::kTextColour, 16, 4096));
  EXPECT_FALSE(TextShown(P::kLeft + 18, P::kTop + 120, "4. 圣兽养成", P::kHighlightColour, 16, 4096, P::kHighlightBack));
}

// --- The rectangles --------------------------------------------------------------------------

TEST_F(HeadquartersMenu, TheRectanglesRunTwelvePixelsABytePastTheWindowsLeft) {
  P& menu = Open();
  const int32_t l = P::kLeft, t = P::kTop;
  struct Case {
    int32_t x, y;
    int32_t hovered, clicked;
  } cases[] = {
      {l + 18, t + 45, 0, 0},   {l + 17, t + 50, -1, -1},  // left edge
      {l + 179, t + 50, 0, 0},  {l + 180, t + 50, -1, -1},  // 15 bytes: right edge 180 outside
      {l + 30, t + 42, -1, 0},  {l + 30, t + 44, -1, 0},    // the click rectangle starts 3 px higher
      {l + 30, t + 60, 0, 0},   {l + 30, t + 61, -1, -1},   // bottom edge outside
      {l + 131, t + 75, 1, 1},  {l + 132, t + 75, -1, -1},  // "2. 升级装备": 11 bytes
      {l + 30, t + 67, -1, 1},  {l + 30, t + 70, 1, 1},     // entry 1's click rectangle from 67
      {l + 30, t + 66, -1, -1}, {l + 30, t + 62, -1, -1},   // between the entries
      {l + 179, t + 150, 4, 4}, {l + 131, t + 175, 5, 5},   {l + 132, t + 175, -1, -1},
      {l + 30, t + 190, -1, -1},                            // below the last entry
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x - l) + ", " + std::to_string(c.y - t));
    EXPECT_EQ(menu.HoveredEntry(c.x, c.y), c.hovered);
    EXPECT_EQ(menu.ClickedEntry(c.x, c.y), c.clicked);
  }
}

// --- Clicks on no entry ----------------------------------------------------------------------

TEST_F(HeadquartersMenu, AClickOnTheFreeAreaClosesTheMenuWithoutARequest) {
  const TPoint points[] = {{P::kLeft + 200, P::kTop + 150}, {P::kLeft + 100, P::kTop + 220}, {P::kLeft + 5, P::kTop + 5}};
  for (const TPoint& p : points) {
    SCOPED_TRACE(std::to_string(p.X) + ", " + std::to_string(p.Y));
    Open();
    ClickAt(p.X, p.Y);
    EXPECT_FALSE(MenuOpen());
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Notices().empty());
  }
}

TEST_F(HeadquartersMenu, TheCloseBoxClosesTheMenu) {
  Open();
  ClickAt(P::kLeft + 223 + 4, P::kTop + 5 + 4);
  EXPECT_FALSE(MenuOpen());
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_TRUE(Sent().empty());
}

// --- Entry 1: crafting -----------------------------------------------------------------------

TEST_F(HeadquartersMenu, CraftingOpensTheRecipeWindowForTheBuildingKindModal) {
  Open(160);
  ClickEntry(0);
  EXPECT_FALSE(MenuOpen());
  ASSERT_NE(Zil_ComChooseForm2, nullptr);
  EXPECT_EQ(Zil_ComChooseForm2->Kind, 160);
  EXPECT_TRUE(Zil_ComChooseForm2->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, Zil_ComChooseForm2);
  EXPECT_TRUE(Sent().empty());
}

// --- Entry 2: the necklace window -------------------------------------------------------------

TEST_F(HeadquartersMenu, TheSecondEntryOpensTheNecklaceWindowOnceAndCloses) {
  Open();
  ClickEntry(1);
  EXPECT_FALSE(MenuOpen());
  ASSERT_NE(rov_ZoneCompound, nullptr);
  Trov_ZoneCompound* const necklace = rov_ZoneCompound;
  EXPECT_TRUE(necklace->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, necklace);

  // While it is open the entry only closes the menu.
  Open();
  ClickEntry(1);
  EXPECT_FALSE(MenuOpen());
  EXPECT_EQ(rov_ZoneCompound, necklace);
  EXPECT_TRUE(Sent().empty());
}

// --- Entry 3: the line upgrade ---------------------------------------------------------------

TEST_F(HeadquartersMenu, TheLeadersLineUpgradeSendsTheLineAndKeepsTheMenuOpen) {
  Join(1);
  P& menu = Open();
  ClickEntry(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{Request("[9B 1F 03]")});
  EXPECT_TRUE(MenuOpen());
  EXPECT_EQ(rov_ZoneCompound_Pop, &menu);
  EXPECT_EQ(MenuHandler->ModalWindow, &menu);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(HeadquartersMenu, AnyoneButTheLeaderIsRefusedAndTheMenuCloses) {
  for (int32_t rank : {0, 2, 4}) {
    SCOPED_TRACE("rank " + std::to_string(rank));
    Join(rank);
    Open();
    ClickEntry(2);
    EXPECT_EQ(Notices(), std::vector<std::string>{"您不是帮主,无法使用此指令"});
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(MenuOpen());
  }
}

// --- Entry 4: the holy beast -----------------------------------------------------------------

TEST_F(HeadquartersMenu, TheBeastEntryOffTheHeadquartersMapsDoesNothingAndTheMenuStays) {
  Record(1).BeastLine = 1;
  for (int32_t map : {100, 9600, 9614, 9701, 9706}) {
    SCOPED_TRACE(map);
    GoTo(map);
    P& menu = Open();
    ClickEntry(3);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Notices().empty());
    EXPECT_TRUE(MenuOpen());
    EXPECT_EQ(MenuHandler->ModalWindow, &menu);
    EXPECT_EQ(rov_NewHoly, nullptr);
    menu.Close();
    Frame();
  }
}

TEST_F(HeadquartersMenu, TheBeastEntryReadsTheRecordOfTheMapsHeadquarters) {
  const struct Case {
    int32_t map;
    size_t hq;
  } cases[] = {{9601, 1}, {9603, 3}, {9605, 5}, {9606, 1}, {9608, 3}, {9610, 5}, {9611, 6}, {9613, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    Session->HeadquartersRecords = {};
    Record(c.hq).BeastLine = 2;
    GoTo(c.map);
    Open();
    ClickEntry(3);
    EXPECT_EQ(Sent(), std::vector<std::string>{Request("[9B 21]")});
    EXPECT_TRUE(Notices().empty());
    EXPECT_FALSE(MenuOpen());
    ASSERT_NE(rov_NewHoly, nullptr);
    EXPECT_TRUE(rov_NewHoly->Visible);
    EXPECT_EQ(MenuHandler->ModalWindow, rov_NewHoly);
    rov_NewHoly->Close();
    Frame();
  }
}

TEST_F(HeadquartersMenu, ABeastNotUpgradedIsToldAndTheMenuCloses) {
  Record(2).BeastLine = 1;  // another headquarters' beast
  GoTo(9608);
  Open();
  ClickEntry(3);
  EXPECT_EQ(Notices(), std::vector<std::string>{"圣兽尚未升级"});
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(MenuOpen());
  EXPECT_EQ(rov_NewHoly, nullptr);
}

// --- Entry 5: the headquarters ring ----------------------------------------------------------

TEST_F(HeadquartersMenu, TheRingIsClaimedOnlyWhenNoneOfTheHeadquartersRingsIsHeld) {
  const std::string claim = Request("[94 14]");
  struct Case {
    const char* name;
    int32_t map;
    uint8_t level;
    std::vector<uint16_t> carried;
    bool sent;
    bool told;  // "已领过总坛戒指"
  } cases[] = {
      {"no ring", 9606, 1, {}, true, false},
      {"the first of the two", 9606, 1, {23057}, false, true},
      {"the second of the two", 9606, 3, {23060}, false, true},
      {"another headquarters' ring", 9606, 1, {23055, 23062}, true, false},
      {"level 5, only a ring of the pair", 9606, 5, {23057}, true, false},
      {"level 5, its single ring", 9606, 5, {23060}, false, true},
      {"the last headquarters", 9613, 2, {23106}, false, true},
      {"the last headquarters, level 5", 9613, 5, {23109}, false, true},
      {"the last headquarters, level 5, its pair's first", 9613, 5, {23106}, true, false},
      {"map 9603: below the first", 9603, 1, {}, false, false},
      {"map 9605: below the first", 9605, 1, {}, false, false},
      {"map 9614: past the last", 9614, 1, {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Role->ClearBags();
    for (uint16_t ring : c.carried) Carry(2, ring);
    GoTo(c.map);
    Session->HeadquartersRecords = {};
    for (auto& record : Session->HeadquartersRecords) record.Level = c.level;
    Open();
    ClickEntry(4);
    EXPECT_EQ(Sent(), c.sent ? std::vector<std::string>{claim} : std::vector<std::string>{});
    EXPECT_EQ(Notices(), c.told ? std::vector<std::string>{"已领过总坛戒指"} : std::vector<std::string>{});
    EXPECT_FALSE(MenuOpen());
  }
}

TEST_F(HeadquartersMenu, NoRingIsClaimedInABattleOrWhileTheLayoutEditorIsOpen) {
  GoTo(9607);
  const uint8_t mapMode = SceneCtrl->SceneMode;
  SceneCtrl->SceneMode = Tqo_SceneCtrl::kBattleMode;
  Open();
  ClickEntry(4);
  EXPECT_FALSE(MenuOpen());
  SceneCtrl->SceneMode = mapMode;

  CreateGlobalWindow(Zil_ZoneWorkForm, "Zil_ZoneWorkForm", false);
  Open();
  ClickEntry(4);
  EXPECT_FALSE(MenuOpen());
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notices().empty());
  FreeGlobal(&Zil_ZoneWorkForm);

  Open();
  ClickEntry(4);
  EXPECT_EQ(Sent(), std::vector<std::string>{Request("[94 14]")});
}

TEST(HeadquartersRings, EachHeadquartersHasItsSingleRingAndItsPair) {
  struct Row {
    int32_t h;
    uint16_t single, first, second;
  } rows[] = {{1, 23060, 23057, 23060}, {2, 23062, 23055, 23062}, {3, 23059, 23058, 23059},
              {4, 23063, 23056, 23063}, {5, 23061, 23054, 23061}, {6, 23107, 23104, 23107},
              {7, 23108, 23105, 23108}, {8, 23109, 23106, 23109}, {0, 0, 0, 0},
              {9, 0, 0, 0},             {-1, 0, 0, 0},            {100, 0, 0, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.h);
    EXPECT_EQ(HeadquartersSingleRing(r.h), r.single);
    EXPECT_EQ(HeadquartersRingPair(r.h), (std::array<uint16_t, 2>{r.first, r.second}));
  }
}

// --- Entry 6: the ancient weapon -------------------------------------------------------------

TEST_F(HeadquartersMenu, TheLastEntryOpensTheWeaponUpgradeOnceAndCloses) {
  Open();
  ClickEntry(5);
  EXPECT_FALSE(MenuOpen());
  ASSERT_NE(rov_WeapPowerAdd, nullptr);
  Trov_WeapPowerAdd* const weapon = rov_WeapPowerAdd;
  EXPECT_TRUE(weapon->Visible);
  EXPECT_TRUE(MenuHandler->HasWindow(weapon));
  Open();
  ClickEntry(5);
  EXPECT_FALSE(MenuOpen());
  EXPECT_EQ(rov_WeapPowerAdd, weapon);
  EXPECT_TRUE(Sent().empty());
}

// --- The line mode ---------------------------------------------------------------------------

TEST_F(HeadquartersMenu, TheLineModeDrawsItsTitleAndSendsThePickedLine) {
  for (int32_t line = 1; line <= 3; ++line) {
    SCOPED_TRACE(line);
    P& menu = Open();
    menu.Mode = P::kLineMode;
    MoveTo(0, 0);
    EXPECT_EQ(menu.EntryCount(), 3);
    EXPECT_TRUE(TextShown(P::kLeft + 18, P::kTop + 20, "请选择圣兽升级系别", P::kTextColour, 16, 4096));
    EXPECT_TRUE(TextShown(P::kLeft + 18, P::kTop + 45 + 25 * (line - 1), P::kLineTexts[static_cast<size_t>(line - 1)],
                          P::kTextColour, 16, 4096));
    EXPECT_EQ(menu.ClickedEntry(EntryPoint(3).X, EntryPoint(3).Y), -1);  // no fourth entry
    ClickEntry(line - 1);
    EXPECT_EQ(Sent(), std::vector<std::string>{Request("[9B 1F] + uint8 " + std::to_string(line))});
    EXPECT_FALSE(MenuOpen());
  }
  P& menu = Open();
  menu.Mode = P::kLineMode;
  ClickEntry(3);  // where the action menu's fourth entry lies
  EXPECT_FALSE(MenuOpen());
  EXPECT_TRUE(Sent().empty());
}

}  // namespace headquarters_menu_test
