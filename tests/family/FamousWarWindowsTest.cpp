// The famous-sect war's windows: the lobby's slot records, rows and close;
// the status window's opener and joiner layouts, camps, battlefield choice,
// blink, countdown, join, start and leave; the hiring window's pages,
// balance check and request; the shop's selection, balance check, shortcut
// and request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadquartersWorld.h"
#include "testkit/WorldTableWriters.h"
#include "core/Lifetime.h"
#include "net/TPayloadReader.h"
#include "session/Tqo_GameSet.h"
#include "text/StringTables.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_PopForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"
#include "windows/contests/Trov_FamousFight.h"
#include "windows/contests/Trov_FamousSelNpc.h"
#include "windows/contests/Trov_Famous_BuyItem.h"
#include "windows/contests/Trov_SelFamousFight_Num.h"

namespace famous_war_windows_test {

using namespace headquarters_world;
using Lines = std::vector<std::string>;
using Lobby = Trov_SelFamousFight_Num;
using Fight = Trov_FamousFight;
using Rows = std::array<int32_t, Trov_FamousSelNpc::kRowsPerPage>;

constexpr int32_t kOwnId = 5000;

// One slot list entry: slot, opener id, three counts, state.
std::string Entry(uint8_t slot, int32_t opener, uint8_t a, uint8_t b, uint8_t c, uint8_t state) {
  std::string e{static_cast<char>(slot)};
  for (int i = 0; i < 4; ++i) e += static_cast<char>((static_cast<uint32_t>(opener) >> (8 * i)) & 0xFF);
  e += {static_cast<char>(a), static_cast<char>(b), static_cast<char>(c), static_cast<char>(state)};
  return e;
}

class FamousWarWindows : public HeadquartersWorld {
 protected:
  FamousWarWindows() {
    std::string items = testkit::ItemFileHeader();
    for (uint16_t id : {28055, 28056, 28168, 28173, 28170, 28202, 28171, 28172})
      items += testkit::ItemFileRecord(id, "物" + std::to_string(id), 5);
    data_.Write("Dat\\Item3.dat", items);
    LoadItemTable(0);
    BuildItemIdIndex();
    if (!StringTables) CreateGlobal(StageLifetime(), StringTables, "StringTables");
    for (int32_t i = 0; i < kFamousNpcMartialCount; ++i) {
      StringTables->FamousNpcMartials[static_cast<size_t>(i)].Name = "名" + std::to_string(i + 1);
      StringTables->FamousNpcMartials[static_cast<size_t>(i)].Skill = "招" + std::to_string(i + 1);
    }
    GameSet->ShortcutSlots.fill(0);
    Sent();
    Notices();
  }
  ~FamousWarWindows() override {
    if (Rov_SelFamousFight_Num) Rov_SelFamousFight_Num->Close();
    if (Rov_FamousFight) FreeGlobal(&Rov_FamousFight);
    if (FamousSelNpc) FamousSelNpc->Close();
    if (Famous_BuyItem) Famous_BuyItem->Close();
    Frame();
  }
  Lobby& OpenLobby(const std::string& entries) {
    payload_ = entries;
    const TPayloadReader r(payload_);
    EXPECT_TRUE(OpenFamousWarLobby(r, 0));
    EXPECT_NE(Rov_SelFamousFight_Num, nullptr);
    return *Rov_SelFamousFight_Num;
  }
  void ClickButton(const Tqo_GrBasic* b) { ClickAt(b->ScreenPos().X + 2, b->ScreenPos().Y + 2); }
  // The opener's or a joiner's window for slot 4, shown and drawn once.
  Fight& OpenFight(bool opener, int32_t seconds = 120) {
    Fight* w = OpenFamousFight(4, seconds);
    EXPECT_NE(w, nullptr);
    if (opener) w->OpenerId = kOwnId;
    w->Show();
    Frame();
    return *w;
  }
  static bool Gone(const Tqo_GrBasic* b) { return !b->Visible && b->Width == 0 && b->Height == 0; }
  std::string payload_;
};

// --- The lobby --------------------------------------------------------------

TEST_F(FamousWarWindows, TheSlotListSumsTheCountsAndNamesTheOpenersOnTheMap) {
  AddMan(1000, 10, 10, "开启者");
  Lobby& w = OpenLobby(Entry(1, 1000, 2, 3, 0, 1) + Entry(7, 1234, 1, 0, 0, 0));
  EXPECT_EQ(w.Slot(1).OpenerId, 1000);
  EXPECT_EQ(w.Slot(1).OpenerName, "开启者");
  EXPECT_EQ(w.Slot(1).HeadCount, 5);
  EXPECT_EQ(w.Slot(1).State, 1);
  EXPECT_EQ(w.Slot(7).OpenerId, 1234);
  EXPECT_EQ(w.Slot(7).OpenerName, "") << "the opener is not on this map";
  EXPECT_EQ(w.Slot(2).OpenerId, 0);
  EXPECT_EQ(w.SelectedSlot(), 1);
  EXPECT_EQ(w.Slot(0).OpenerId, 0);
  EXPECT_EQ(w.Slot(11).OpenerId, 0);
}

TEST_F(FamousWarWindows, ABadOrCutEntryEndsTheReadingAndTheEntriesReadStay) {
  const struct {
    const char* what;
    std::string bad;
  } cases[] = {
      {"slot 0", Entry(0, 1, 1, 0, 0, 0)},
      {"slot 11", Entry(11, 1, 1, 0, 0, 0)},
      {"negative id", Entry(3, -1, 1, 0, 0, 0)},
      {"counts above 255", Entry(3, 1, 200, 50, 6, 0)},
      {"cut entry", Entry(3, 1, 1, 0, 0, 0).substr(0, 8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A cut entry can only be the last one.
    payload_ = Entry(2, 77, 1, 1, 1, 0) + c.bad + (c.bad.size() < Lobby::kEntryBytes ? "" : Entry(5, 88, 1, 0, 0, 0));
    Lobby w;
    const TPayloadReader r(payload_);
    EXPECT_FALSE(w.LoadSlots(r, 0));
    EXPECT_EQ(w.Slot(2).OpenerId, 77);
    EXPECT_EQ(w.Slot(2).HeadCount, 3);
    EXPECT_EQ(w.Slot(3).OpenerId, 0);
    EXPECT_EQ(w.Slot(5).OpenerId, 0) << "the rest is dropped";
  }
  payload_ = Entry(3, 1, 255, 0, 0, 0);
  Lobby w;
  const TPayloadReader r(payload_);
  EXPECT_TRUE(w.LoadSlots(r, 0)) << "255 in sum is allowed";
  EXPECT_EQ(w.Slot(3).HeadCount, 255);
}

TEST_F(FamousWarWindows, ASecondSlotListWhileTheLobbyIsOpenChangesNothing) {
  Lobby& w = OpenLobby(Entry(1, 1000, 2, 3, 0, 1));
  payload_ = Entry(1, 2000, 1, 0, 0, 0);
  const TPayloadReader r(payload_);
  EXPECT_FALSE(OpenFamousWarLobby(r, 0));
  EXPECT_EQ(Rov_SelFamousFight_Num, &w);
  EXPECT_EQ(w.Slot(1).OpenerId, 1000);
  EXPECT_EQ(w.Slot(1).HeadCount, 5);
}

TEST_F(FamousWarWindows, RowTwoWithoutAnOpenerNameIsRefusedAndTheLobbyStays) {
  Lobby& w = OpenLobby(Entry(1, 1234, 1, 0, 0, 0));
  Frame();
  ClickAt(Lobby::kLeft + 20, Lobby::kTop + 40 + 18 + 4);
  EXPECT_EQ(Notices(), Lines{"尚未有人开启名门之战！"});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Rov_SelFamousFight_Num, &w);
}

TEST_F(FamousWarWindows, RowTwoJoinsTheSelectedSlotAndRowOneOpensAWar) {
  AddMan(1000, 10, 10, "开启者");
  Lobby& w = OpenLobby(Entry(3, 1000, 1, 0, 0, 0));
  w.SelectSlot(3);
  w.SelectSlot(11);  // outside 1..10: kept
  EXPECT_EQ(w.SelectedSlot(), 3);
  Frame();
  ClickAt(Lobby::kLeft + 20, Lobby::kTop + 40 + 18 + 4);
  EXPECT_EQ(Sent(), Lines{Request("[31 17 03]")});
  EXPECT_EQ(Rov_SelFamousFight_Num, nullptr) << "the global is cleared at once";
  Frame();
  OpenLobby("");
  Frame();
  ClickAt(Lobby::kLeft + 20, Lobby::kTop + 40 + 4);
  EXPECT_EQ(Sent(), Lines{Request("[31 16]")});
  EXPECT_EQ(Rov_SelFamousFight_Num, nullptr);
  Frame();
}

TEST_F(FamousWarWindows, TheRowRectanglesEndAtTenPixelsAByte) {
  Lobby w;
  // Row 1 is 19 bytes: it ends at Left + 190.
  EXPECT_EQ(w.RowAt(Lobby::kLeft + 189, Lobby::kTop + 41), 1);
  EXPECT_EQ(w.RowAt(Lobby::kLeft + 190, Lobby::kTop + 41), 0);
  EXPECT_EQ(w.RowAt(Lobby::kLeft + 17, Lobby::kTop + 41), 0);
  // The rows overlap from Top + 58 to Top + 56 + 0: the later row wins.
  EXPECT_EQ(w.RowAt(Lobby::kLeft + 30, Lobby::kTop + 58), 2);
  EXPECT_EQ(w.RowAt(Lobby::kLeft + 30, Lobby::kTop + 74), 0);
}

TEST_F(FamousWarWindows, TheCloseBoxClosesTheLobbyQuietly) {
  Lobby& w = OpenLobby("");
  Frame();
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  ClickButton(w.CloseBox);
  Frame();
  EXPECT_EQ(Rov_SelFamousFight_Num, nullptr);
  EXPECT_NE(MenuHandler->ModalWindow, &w);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FamousWarWindows, TheDropDownMakesTheSlotListOnceAndTheLobbysCloseFreesIt) {
  int32_t made = 0;
  Lobby* seen = nullptr;
  MakeFamousSlotList.Set([&](Lobby* lobby) -> Tqo_PopForm* {
    ++made;
    seen = lobby;
    auto* list = new Tqo_PopForm;
    list->SetBounds(310, 266, 40, 220);
    return list;
  });
  Lobby& w = OpenLobby("");
  Frame();
  ClickButton(w.DropButton);
  Frame();
  ASSERT_NE(w.RankPop, nullptr);
  EXPECT_EQ(seen, &w);
  EXPECT_TRUE(MenuHandler->HasWindow(w.RankPop));
  EXPECT_EQ(MenuHandler->Popup, w.RankPop);
  MenuHandler->SetPopup(nullptr);
  Wait(1000);
  ClickButton(w.DropButton);
  Frame();
  EXPECT_EQ(made, 1) << "the list is made once";
  EXPECT_EQ(MenuHandler->Popup, w.RankPop);
  Tqo_GrBasic* list = w.RankPop;
  w.Close();
  EXPECT_EQ(MenuHandler->Popup, nullptr);
  Frame();
  EXPECT_FALSE(MenuHandler->HasWindow(list)) << "freed with the lobby";
  EXPECT_EQ(Rov_SelFamousFight_Num, nullptr);
  MakeFamousSlotList.Clear();
}

TEST_F(FamousWarWindows, WithoutASlotListMakerTheDropDownOpensNothing) {
  MakeFamousSlotList.Clear();
  Lobby& w = OpenLobby("");
  Frame();
  ClickButton(w.DropButton);
  Frame();
  EXPECT_EQ(w.RankPop, nullptr);
  EXPECT_EQ(MenuHandler->Popup, nullptr);
}

// --- The status window ------------------------------------------------------

TEST_F(FamousWarWindows, TheOpenersWindowMarksCampOneAndHasNoJoinButtonNorCampsTwoAndThree) {
  Fight& w = OpenFight(true);
  EXPECT_EQ(w.ChosenCamp, 1);
  EXPECT_TRUE(Gone(w.JoinButton));
  EXPECT_TRUE(Gone(w.CampButtons[1]));
  EXPECT_TRUE(Gone(w.CampButtons[2]));
  EXPECT_TRUE(w.CampButtons[0]->Visible);
  EXPECT_TRUE(w.StartButton->Visible);
  EXPECT_TRUE(w.CampMarker->Visible);
  EXPECT_EQ(w.CampMarker->Left, 20);
  EXPECT_EQ(w.CampMarker->Top, 107 + 29);
  EXPECT_EQ(w.CampMarker->Width, 18);
  ClickButton(w.CampButtons[0]);
  Frame();
  EXPECT_EQ(w.ChosenCamp, 1);
  EXPECT_EQ(OpenFamousFight(5, 10), nullptr) << "one is open";
  EXPECT_EQ(w.Slot, 4);
}

TEST_F(FamousWarWindows, AJoinersWindowHasNoStartNorBattlefieldButtonsAndChoosesACamp) {
  Fight& w = OpenFight(false);
  EXPECT_TRUE(Gone(w.StartButton));
  EXPECT_TRUE(Gone(w.FieldButtons[0]));
  EXPECT_TRUE(Gone(w.FieldButtons[1]));
  EXPECT_FALSE(w.CampMarker->Visible);
  EXPECT_EQ(w.ChosenCamp, 0);
  ClickButton(w.CampButtons[2]);
  Frame();
  EXPECT_EQ(w.ChosenCamp, 3);
  EXPECT_EQ(w.CampMarker->Top, 3 * 107 + 29);
  ClickButton(w.CampButtons[1]);
  Frame();
  EXPECT_EQ(w.ChosenCamp, 2);
  ClickButton(w.JoinButton);
  EXPECT_EQ(Sent(), Lines{Request("[31 18 04 02]")});
  EXPECT_EQ(Rov_FamousFight, &w) << "joining keeps the window";
}

TEST_F(FamousWarWindows, JoiningWithoutACampSendsCampZero) {
  Fight& w = OpenFight(false);
  w.Join();
  EXPECT_EQ(Sent(), Lines{Request("[31 18 04 00]")});
}

TEST_F(FamousWarWindows, OnlyTheOpenerSwitchesTheBattlefieldAndOnlyToAnotherOne) {
  Fight& w = OpenFight(true);
  w.ChooseBattlefield(1);
  EXPECT_TRUE(Sent().empty()) << "field 1 is the battlefield already";
  w.ChooseBattlefield(2);
  EXPECT_EQ(Sent(), Lines{Request("[31 1A 04 D7 06]")});
  EXPECT_EQ(w.Battlefield, 1) << "the battlefield changes when the server says so";
  ClickButton(w.FieldButtons[1]);
  EXPECT_EQ(Sent(), Lines{Request("[31 1A 04 D7 06]")});
  EXPECT_TRUE(w.SetBattlefieldMap(1751));
  EXPECT_EQ(w.Battlefield, 2);
  w.ChooseBattlefield(1);
  EXPECT_EQ(Sent(), Lines{Request("[31 1A 04 D6 06]")});
  EXPECT_FALSE(w.SetBattlefieldMap(1752));
  EXPECT_EQ(w.Battlefield, 2);
  w.OpenerId = 0;
  w.ChooseBattlefield(1);
  EXPECT_TRUE(Sent().empty()) << "a joiner does not switch";
}

TEST_F(FamousWarWindows, TheCountdownReadsMinutesAndSecondsGreenThenWhiteOnRedBelowAMinute) {
  EXPECT_EQ(Fight::CountdownText(61), "离开战时间剩余:1分1秒");
  EXPECT_EQ(Fight::CountdownText(0), "离开战时间剩余:0分0秒");
  Fight& w = OpenFight(false, 61);
  EXPECT_TRUE(TextShown(550, 450, Fight::CountdownText(61), 31, 16, 360, 2016));
  Wait(1000);
  Frame();
  EXPECT_EQ(w.SecondsToStart, 61) << "1000 ms is not more than a second";
  Wait(1);
  Frame();
  EXPECT_EQ(w.SecondsToStart, 60);
  EXPECT_TRUE(TextShown(550, 450, Fight::CountdownText(60), 31, 16, 360, 2016));
  Wait(1001);
  Frame();
  EXPECT_EQ(w.SecondsToStart, 59);
  EXPECT_TRUE(TextShown(550, 450, Fight::CountdownText(59), 65535, 16, 360, 63488));
  w.SecondsToStart = 1;
  Wait(1001);
  Frame();
  Wait(1001);
  Frame();
  EXPECT_EQ(w.SecondsToStart, 0) << "it stops at 0";
}

TEST_F(FamousWarWindows, TheCampLabelsBlinkTwoSecondsShownAndOneHidden) {
  Fight& w = OpenFight(false);
  const uint32_t base = w.BlinkBase;
  EXPECT_TRUE(TextShown(5, 165, "《阵营一》", 31, 16, 300, 2016));
  Wait(2000);
  Frame();
  EXPECT_TRUE(TextShown(5, 270, "《阵营二》", 31, 16, 300, 2016));
  Wait(1);
  Frame();
  EXPECT_FALSE(TextShown(5, 270, "《阵营二》", 31, 16, 300, 2016));
  Wait(999);
  Frame();
  EXPECT_EQ(w.BlinkBase, base) << "3000 ms is not past the cycle";
  Wait(1);
  Frame();
  EXPECT_EQ(w.BlinkBase, base + 3001);
  Frame();
  EXPECT_TRUE(TextShown(5, 375, "《阵营三》", 31, 16, 300, 2016));
  w.ChooseCamp(1);
  Frame();
  EXPECT_FALSE(TextShown(5, 375, "《阵营三》", 31, 16, 300, 2016)) << "no labels with a camp chosen";
}

TEST_F(FamousWarWindows, MembersTakeTheFirstFreePlaceAndAFullCampSeatsNobody) {
  AddMan(700, 10, 10, "甲");
  Fight& w = OpenFight(false);
  const TFamousWarMember* m = w.Seat(700, 2);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Name, "甲");
  EXPECT_EQ(w.Members[1][0].Id, 700);
  for (int32_t id = 701; id < 708; ++id) EXPECT_NE(w.Seat(id, 2), nullptr);
  EXPECT_EQ(w.Members[1][7].Id, 707);
  EXPECT_EQ(w.Members[1][7].Name, "") << "not on the map";
  EXPECT_EQ(w.Seat(708, 2), nullptr);
  EXPECT_EQ(w.Seat(709, 0), nullptr);
  EXPECT_EQ(w.Seat(709, 4), nullptr);
  Frame();
  EXPECT_TRUE(TextShown(90, 143 + 106, "甲", 63488, 24, 200, 0, 1));
}

TEST_F(FamousWarWindows, AnIdSeatedInTwoCampsLeavesBoth) {
  AddMan(700, 10, 10, "甲");
  Fight& w = OpenFight(false);
  w.Seat(701, 1);
  w.Seat(700, 1);
  w.Seat(700, 3);
  EXPECT_EQ(w.Unseat(700), (Lines{"甲", "甲"}));
  EXPECT_EQ(w.Members[0][1].Id, 0);
  EXPECT_EQ(w.Members[0][1].Name, "");
  EXPECT_EQ(w.Members[2][0].Id, 0);
  EXPECT_EQ(w.Members[0][0].Id, 701);
  EXPECT_TRUE(w.Unseat(700).empty());
  EXPECT_TRUE(w.Unseat(0).empty()) << "free places are not members";
}

TEST_F(FamousWarWindows, TheOwnJoinLeavesOnlyTheJoinedCampsButton) {
  Fight& w = OpenFight(false);
  w.ChooseCamp(2);
  w.KeepOnlyCamp(2);
  EXPECT_TRUE(Gone(w.CampButtons[0]));
  EXPECT_TRUE(Gone(w.CampButtons[2]));
  EXPECT_TRUE(Gone(w.JoinButton));
  EXPECT_TRUE(w.CampButtons[1]->Visible);
  EXPECT_TRUE(w.QuitButton->Visible);
}

TEST_F(FamousWarWindows, StartNeedsAMemberInCampTwoOrThree) {
  Fight& w = OpenFight(true);
  w.Seat(kOwnId, 1);
  ClickButton(w.StartButton);
  EXPECT_EQ(Notices(), Lines{"其他阵营人数不足"});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Rov_FamousFight, &w);
  w.Seat(900, 3);
  Wait(1000);  // the button takes no second press while it is drawn pressed
  ClickButton(w.StartButton);
  EXPECT_EQ(Sent(), Lines{Request("[31 1B 04 02]")});
  EXPECT_EQ(Rov_FamousFight, nullptr);
  EXPECT_NE(MenuHandler->ModalWindow, static_cast<Tqo_GrBasic*>(&w));
  Frame();
}

TEST_F(FamousWarWindows, StartByAJoinerDoesNothing) {
  Fight& w = OpenFight(false);
  w.Seat(900, 3);
  w.Start();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(Rov_FamousFight, &w);
}

TEST_F(FamousWarWindows, LeavingClosesTheWarForTheOpenerAndLeavesItForAJoinerWithACamp) {
  const struct {
    const char* what;
    bool opener;
    int32_t camp;
    Lines sent;
  } cases[] = {
      {"opener", true, 0, {Request("[31 1B 04 01]")}},
      {"joiner with a camp", false, 3, {Request("[31 19 04]")}},
      {"joiner without a camp", false, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fight& w = OpenFight(c.opener);
    if (c.camp) w.ChooseCamp(c.camp);
    ClickButton(w.QuitButton);
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(Rov_FamousFight, nullptr);
    EXPECT_NE(MenuHandler->ModalWindow, &w);
    Frame();
  }
  Fight& w = OpenFight(false);
  w.ChooseCamp(1);
  ClickButton(w.CloseBox);
  EXPECT_EQ(Sent(), Lines{Request("[31 19 04]")});
  EXPECT_EQ(Rov_FamousFight, nullptr);
  Frame();
}

TEST_F(FamousWarWindows, WithoutAnOwnIdAJoinerIsNeverTakenForTheOpener) {
  Fight& w = OpenFight(false);
  w.Seat(900, 2);
  Tqo_Man* const own = qo_Mans->MyRole;
  qo_Mans->MyRole = nullptr;  // own id 0, the joiner's opener id 0
  w.ChooseBattlefield(2);
  w.Start();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Rov_FamousFight, &w);
  w.Leave();
  EXPECT_TRUE(Sent().empty()) << "no camp chosen: nothing, and never the opener's close";
  qo_Mans->MyRole = own;
  Frame();
}

// --- The hiring window ------------------------------------------------------

TEST_F(FamousWarWindows, TheFighterTableHoldsTheRowsValues) {
  const struct {
    int32_t row, hp, cost, look, skill;
  } cases[] = {{1, 30000, 200, 10023, 2316}, {10, 20000, 120, 10086, 3865}, {19, 35000, 250, 10178, 3913},
               {20, 25000, 150, 10134, 2205}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const TFamousFighter* f = FamousFighter(c.row);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Hp, c.hp);
    EXPECT_EQ(f->Cost, c.cost);
    EXPECT_EQ(f->Look, c.look);
    EXPECT_EQ(f->SkillId, c.skill);
  }
  EXPECT_EQ(FamousFighter(0), nullptr);
  EXPECT_EQ(FamousFighter(21), nullptr);
}

TEST_F(FamousWarWindows, PreviousOnPageOneShowsPageThreeWithRows19And20) {
  OpenFamousSelNpc();
  ASSERT_NE(FamousSelNpc, nullptr);
  Trov_FamousSelNpc& w = *FamousSelNpc;
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  Frame();
  ClickAt(Trov_FamousSelNpc::kArrowX + 5, Trov_FamousSelNpc::kUpArrowY + 5);
  EXPECT_EQ(w.Page, 3);
  EXPECT_EQ(w.ShownRows(), (Rows{19, 20, 0, 0, 0, 0, 0, 0, 0}));
  ClickAt(Trov_FamousSelNpc::kLeft + 84, Trov_FamousSelNpc::kTop + 80 + 50 + 5);
  EXPECT_EQ(w.SelectedRow, 20);
  ClickAt(Trov_FamousSelNpc::kArrowX + 5, Trov_FamousSelNpc::kDownArrowY + 5);
  EXPECT_EQ(w.Page, 1);
  EXPECT_EQ(w.SelectedRow, 20);
  OpenFamousSelNpc();
  EXPECT_EQ(FamousSelNpc, &w) << "an open one stays";
}

TEST_F(FamousWarWindows, HiringChecksTheBalanceAndSendsTheRowsCode) {
  const struct {
    int32_t row, balance;
    Lines sent, notices;
  } cases[] = {
      {2, 200, {Request("[31 1C 02 91 E2]")}, {}},
      {1, 199, {}, {"战利金金额不足"}},
      {1, 200, {Request("[31 1C 02 90 E2]")}, {}},
      {20, 150, {Request("[31 1C 02 A3 E2]")}, {}},
      {19, -5, {}, {"战利金金额不足"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    Role->FamousWarSpoils = c.balance;
    OpenFamousSelNpc();
    ASSERT_NE(FamousSelNpc, nullptr);
    Trov_FamousSelNpc& w = *FamousSelNpc;
    w.SelectedRow = static_cast<uint8_t>(c.row);
    Frame();
    ClickButton(w.OkButton);
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(Notices(), c.notices);
    EXPECT_EQ(FamousSelNpc == nullptr, c.notices.empty());
    if (FamousSelNpc) FamousSelNpc->Close();
    Frame();
  }
}

TEST_F(FamousWarWindows, CancelClosesTheHiringWindowQuietly) {
  OpenFamousSelNpc();
  Frame();
  ClickButton(FamousSelNpc->CancelButton);
  EXPECT_EQ(FamousSelNpc, nullptr);
  Frame();
  EXPECT_TRUE(Sent().empty());
}

// --- The shop ---------------------------------------------------------------

TEST_F(FamousWarWindows, TheShopCopiesTheNamesAndSelectsTheClickedEntry) {
  OpenFamousBuyItem();
  ASSERT_NE(Famous_BuyItem, nullptr);
  Trov_Famous_BuyItem& w = *Famous_BuyItem;
  EXPECT_EQ(w.Names[0], "物28055");
  EXPECT_EQ(w.Names[7], "物28172");
  EXPECT_EQ(w.Selected, -1);
  EXPECT_EQ(FamousWarItem(6)->ItemId, 28202);
  EXPECT_EQ(FamousWarItem(6)->Price, 300);
  EXPECT_EQ(FamousWarItem(9), nullptr);
  Frame();
  // Entry 6 is entry 2 of the right column.
  ClickAt(Trov_Famous_BuyItem::kLeft + 270, Trov_Famous_BuyItem::kTop + 53 + 70 + 4);
  EXPECT_EQ(w.Selected, 6);
  ClickAt(Trov_Famous_BuyItem::kLeft + 70, Trov_Famous_BuyItem::kTop + 53 + 35 + 4);
  EXPECT_EQ(w.Selected, 1);
  ClickAt(Trov_Famous_BuyItem::kLeft + 10, Trov_Famous_BuyItem::kTop + 10);
  EXPECT_EQ(w.Selected, 1) << "a click beside the entries keeps the selection";
}

TEST_F(FamousWarWindows, TheFirstPurchaseSendsTheItemAndFillsTheFirstEmptyShortcut) {
  Role->FamousWarSpoils = 50;
  OpenFamousBuyItem();
  Trov_Famous_BuyItem& w = *Famous_BuyItem;
  Frame();
  ClickButton(w.OkButton);
  EXPECT_TRUE(Sent().empty()) << "nothing selected";
  EXPECT_EQ(Famous_BuyItem, &w);
  w.Selected = 2;
  Role->FamousWarSpoils = 49;
  Wait(1000);  // the button takes no second press while it is drawn pressed
  ClickButton(w.OkButton);
  Frame();
  EXPECT_EQ(Notices(), Lines{"战利金金额不足"});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(GameSet->ShortcutSlots[0], 0);
  w.Selected = 1;
  Role->FamousWarSpoils = 50;
  Wait(1000);
  ClickButton(w.OkButton);
  EXPECT_EQ(Sent(), Lines{Request("[31 1C 03 97 6D]")});
  EXPECT_EQ(GameSet->ShortcutSlots[0] | GameSet->ShortcutSlots[1] << 8, 28055);
  EXPECT_EQ(Famous_BuyItem, nullptr);
  Frame();
}

TEST_F(FamousWarWindows, BeforeASelectionTheHoveredEntryIsDescribedAfterwardsOnlyTheSelectedOne) {
  OpenFamousBuyItem();
  Trov_Famous_BuyItem& w = *Famous_BuyItem;
  EXPECT_EQ(w.DescribedEntry(3), 3);
  EXPECT_EQ(w.DescribedEntry(0), 0);
  const int32_t x = Trov_Famous_BuyItem::kLeft, y = Trov_Famous_BuyItem::kTop;
  MoveTo(x + 70, y + 53 + 105 + 4);  // entry 3
  Frame();
  EXPECT_TRUE(TextShown(x + 50, y + 220, "物品说明:", 31, 16, 200));
  EXPECT_TRUE(TextShown(x + 68, y + 53 + 105, w.Names[2], 31, 16, 16 * 7, 2016));
  w.Selected = 5;
  EXPECT_EQ(w.DescribedEntry(3), 5);
  Frame();
  EXPECT_TRUE(TextShown(x + 268, y + 53 + 35, w.Names[4], 2016, 16, 16 * 7, 63488));
  MoveTo(x + 10, y + 10);
  Frame();
  EXPECT_TRUE(TextShown(x + 50, y + 220, "物品说明:", 31, 16, 200)) << "the selected entry is always described";
}

}  // namespace famous_war_windows_test
