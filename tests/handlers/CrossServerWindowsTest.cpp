// The cross-server and champion-king windows: the battle list's empty and
// unselected joins, its rows after a shrinking refresh and its server
// column, the create dialogs; the camp choice's squares, start refusals,
// status rule and a battle number outside the table; the standings' list,
// query page and query; the registration's refusals, row clicks and full
// teams; the prize box's rows, prompt and quantity check; the lobby click
// on map 15049; the contest messages' bad teams and entries.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/ProtocolError.h"
#include "handlers/contests/ContestEventMessages.h"
#include "net/Tqo_Commute.h"
#include "session/ChampionKingTables.h"
#include "session/CrossServerTables.h"
#include "session/TGameSession.h"
#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "testkit/EventScript.h"
#include "testkit/LittleEndian.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_Editor.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/events/Trov_EventWindows.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace cross_server_windows_test {

using testkit::Le16;
using testkit::Le32;
using Texts = std::vector<std::string>;

constexpr int32_t kGuest = 7002;

class CrossServerWindows : public command_test::CommandWorld {
 protected:
  CrossServerWindows() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    Session->CrossServerTables.Clear();
    Session->KingTeams.Clear();
    Session->KingPrizes.Clear();
    AddMan(kGuest, 140, 140, "李四");
    TakeNotices();
    TakeRequests();
  }
  ~CrossServerWindows() override {
    FreeGlobal(&Rov_WCGForm);
    FreeGlobal(&Rov_WCGSelParty);
    FreeGlobal(&Rov_WCGHistoryForm);
    FreeGlobal(&QV_KingForm);
    FreeGlobal(&QV_KingBox);
  }
  TCrossServerTables& Tables() { return Session->CrossServerTables; }
  // Battles 1..n by creators 9001.. (not on the map).
  void ListBattles(int n) {
    for (int i = 1; i <= n; ++i) {
      TCrossServerTable& t = Tables().Table(i);
      t.SetId(9000 + i);
      t.SetServerName("服" + std::to_string(i));
      t.SetGameName("局" + std::to_string(i));
      t.SetCounts(1, 16);
    }
  }
  TRov_WCGForm& List() {
    if (!Rov_WCGForm) CreateGlobalWindow(Rov_WCGForm, "Rov_WCGForm", true);
    Rov_WCGForm->Refresh();
    return *Rov_WCGForm;
  }
  // The own battle 1 created by `creator`, the own character in place 1
  // when it is the creator, else in place 3.
  TRov_WCGSelParty& Camp(int32_t creator) {
    TCrossServerTable& t = Tables().Table(1);
    t.SetId(creator);
    const int32_t ownPlace = creator == Own().Id ? 1 : 3;
    t.SetPlaceId(ownPlace, Own().Id);
    t.PlaceCamp(ownPlace) = 1;
    Own().CrossTableIndex = 1;
    CreateGlobalWindow(Rov_WCGSelParty, "Rov_WCGSelParty", false);
    Rov_WCGSelParty->Bind();
    Rov_WCGSelParty->LoadMembers();
    return *Rov_WCGSelParty;
  }
  // A click (x, y) pixels inside the window, shown, at that screen point,
  // a frame after what came before (a dialog answered has gone).
  static void ClickInWindow(Tqo_GrBasic& w, int32_t x, int32_t y) {
    MenuHandler->ProcessDeferred();
    MenuHandler->SetWindowVisible(&w, true);
    testing_support::ClickIn(w, x, y);
  }
  // A click on the camp square of place p.
  static void ClickCamp(TRov_WCGSelParty& w, int32_t p) {
    const int32_t i = (p - 1) % 8;
    ClickInWindow(w, p <= 8 ? 220 : 455, 60 + 40 * i + 5);
  }
  TKingTeam Team(const std::string& password, std::vector<std::string> members) {
    return TKingTeam::FromBytes(testkit::EventScript::KingTeamRecord(password, members));
  }
  TQV_KingForm& Kings() {
    CreateGlobalWindow(QV_KingForm, "QV_KingForm", false);
    QV_KingForm->Refresh();
    return *QV_KingForm;
  }
  // A click on row r of a list that starts 80 pixels down the window.
  static void ClickRow(Tqo_Form& w, int32_t r, int32_t x = 50) { ClickInWindow(w, x, 80 + 21 * r + 5); }
};

TEST_F(CrossServerWindows, JoinWithoutBattlesOrWithoutAChoicePostsItsNotice) {
  TRov_WCGForm& list = List();
  list.JoinSelected();
  EXPECT_EQ(TakeNotices(), Texts{"请创立新游戏..."});
  ListBattles(2);
  list.Refresh();
  list.JoinSelected();
  EXPECT_EQ(TakeNotices(), Texts{"请选择欲加入的战役"});
  // A click below the last row chooses nothing; a row click chooses it.
  ClickRow(list, 5);
  EXPECT_EQ(list.Selected, -1);
  ClickRow(list, 1);
  EXPECT_EQ(list.Selected, 1);
  list.JoinSelected();
  EXPECT_EQ(TakeRequests(), Texts{Request("[31 21] + int32 9002")});
  EXPECT_EQ(list.Selected, -1);
  EXPECT_TRUE(TakeNotices().empty());
}

// A press reaches these windows at a screen point: each finds its rows by
// its own Left and Top once, so row 1 is where it is drawn, and the title
// above the list is no row.
TEST_F(CrossServerWindows, APressOnRowOneSelectsRowOneAndThePressOnTheTitleNothing) {
  ListBattles(3);
  Session->KingTeams.Team(1) = Team("", {"甲"});
  Session->KingTeams.Team(2) = Team("", {"乙"});
  Session->KingPrizes.Entries[1] = {5, 3, "金创药"};
  struct Case {
    const char* window;
    std::function<Tqo_Form&()> open;
    std::function<int32_t()> selected;  // the row chosen, -1 for none
    int32_t rowX;
  };
  const Case cases[] = {
      {"battle list", [&]() -> Tqo_Form& { return List(); }, [] { return Rov_WCGForm->Selected; }, 50},
      {"king registration",
       [&]() -> Tqo_Form& {
         Own().GroupId = 0;
         return Kings();
       },
       // Its row joins the row's team at once (and clears the choice).
       [&] {
         const Texts sent = TakeRequests();
         return sent == Texts{Request("[31 67 02]")} ? 1 : sent.empty() ? -1 : 99;
       },
       50},
      {"king prize box",
       [&]() -> Tqo_Form& {
         CreateGlobalWindow(QV_KingBox, "QV_KingBox", false);
         QV_KingBox->SetItemCount(5);
         return *QV_KingBox;
       },
       [] { return QV_KingBox->Selected; }, 50},
      {"standings query page",
       [&]() -> Tqo_Form& {
         CreateGlobalWindow(Rov_WCGHistoryForm, "Rov_WCGHistoryForm", false);
         Rov_WCGHistoryForm->ShowRanking(1, 1000);
         Rov_WCGHistoryForm->ServerList = {"天下", "江湖", "风云"};
         Rov_WCGHistoryForm->List.Refill(3);
         return *Rov_WCGHistoryForm;
       },
       [] { return Rov_WCGHistoryForm->Selected; }, 250},
  };
  for (const Case& c : cases) {
    Tqo_Form& w = c.open();
    ClickInWindow(w, c.rowX, 15);  // the title line
    EXPECT_EQ(c.selected(), -1) << c.window;
    ClickRow(w, 1, c.rowX);
    EXPECT_EQ(c.selected(), 1) << c.window;
    // A question the row asked is cancelled (a dialog already answered is
    // only waiting to hide).
    if (TextInputForm && TextInputForm->Visible && MenuHandler->ModalWindow == TextInputForm)
      testing_support::AnswerTextInput(*TextInputForm, false, "");
    TakeRequests();
    TakeNotices();
    MenuHandler->SetWindowVisible(&w, false);
  }
}

TEST_F(CrossServerWindows, APressOnTheOwnCampSquareSendsTheCampChange) {
  TRov_WCGSelParty& w = Camp(kGuest);
  ClickInWindow(w, 220, 60 + 40 * 2 + 5);  // place 3, the own one
  EXPECT_EQ(TakeRequests(), Texts{Request("[31 23 02 03]")});
  ClickInWindow(w, 220, 60 + 40 * 2 - 10);  // between two squares
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(CrossServerWindows, ARefreshThatShrinksTheListDrawsOnlyTheRowsLeft) {
  ListBattles(20);
  TRov_WCGForm& list = List();
  EXPECT_EQ(list.List.VisibleRows, 14);
  for (int i = 0; i < 10; ++i) list.ScrollDown();
  EXPECT_EQ(list.List.Position, 6) << "down stops at count - 14";
  for (int n = 16; n <= 20; ++n) Tables().Table(n).Clear();
  list.Refresh();
  EXPECT_EQ(list.List.VisibleRows, 9) << "rows for the indices 6 to 14";
  // The creator not on the map shows the server name.
  EXPECT_EQ(list.CreatorNames[0], "服1");
}

TEST_F(CrossServerWindows, TheServerColumnStopsAtTheBracketOrKeepsNineBytesOfWholeCharacters) {
  struct Case {
    const char* name;
    const char* shown;
  };
  for (const Case c : {Case{"天下(一)", "天下"}, Case{"abcdefghijk", "abcdefghi"}, Case{"江湖风云录服务器", "江湖风云"},
                       Case{"a江湖风云录", "a江湖风云"}, Case{"群英", "群英"}})
    EXPECT_EQ(TRov_WCGForm::ServerColumn(c.name), c.shown) << c.name;
}

TEST_F(CrossServerWindows, CreatingAsksTheConfirmationAndSendsTheName) {
  TRov_WCGForm& list = List();
  list.GameNameEntered(true, "Arena");
  EXPECT_FALSE(list.Visible);
  ASSERT_NE(OKCancelForm, nullptr);
  EXPECT_EQ(OKCancelForm->TextTag, "Arena");
  OKCancelForm->Confirm();
  EXPECT_TRUE(list.Visible);
  EXPECT_EQ(TakeRequests(), Texts{Request("[31 27] + text \"Arena\"")});
  // Past 16 bytes, empty or cancelled: nothing at all.
  list.GameNameEntered(true, "一二三四五六七八A");
  list.GameNameEntered(true, "");
  list.GameNameEntered(false, "Arena");
  EXPECT_TRUE(list.Visible);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(CrossServerWindows, TheCreatorsCampSquaresChangeTheOwnCampOrManageThePlace) {
  TRov_WCGSelParty& w = Camp(Own().Id);
  ASSERT_TRUE(w.CreatorFlag);
  ClickCamp(w, 1);
  EXPECT_EQ(TakeRequests(), Texts{Request("[31 23 02 01]")});
  ClickCamp(w, 2);
  EXPECT_EQ(TakeRequests(), Texts{Request("[31 24 02 02]")});
  Tables().Table(1).SetPlaceId(9, kGuest);
  ClickCamp(w, 9);
  EXPECT_EQ(TakeRequests(), Texts{Request("[31 25] + int32 7002 + uint8 9")});
  w.Cells[16].Closed = 1;
  ClickCamp(w, 16);
  EXPECT_EQ(TakeRequests(), Texts{Request("[31 24 01 10]")});
  // The own confirm box confirms, then withdraws.
  ClickInWindow(w, 30, 60);
  Tables().Table(1).PlaceConfirmed(1) = 1;
  ClickInWindow(w, 30, 60);
  EXPECT_EQ(TakeRequests(), (Texts{Request("[31 2C 01]"), Request("[31 2D 01]")}));
}

TEST_F(CrossServerWindows, AMemberReachesOnlyTheOwnPlace) {
  TRov_WCGSelParty& w = Camp(kGuest);
  EXPECT_FALSE(w.CreatorFlag);
  ClickCamp(w, 2);
  w.StartBattle();
  EXPECT_TRUE(TakeRequests().empty());
  Tables().Table(1).PlaceCamp(3) = 2;
  ClickCamp(w, 3);
  w.LeaveBattle();
  EXPECT_EQ(TakeRequests(), (Texts{Request("[31 23 01 03]"), Request("[31 22 03]")}));
}

TEST_F(CrossServerWindows, StartNeedsBothCampsAndEveryConfirmation) {
  TRov_WCGSelParty& w = Camp(Own().Id);
  w.StartBattle();
  EXPECT_EQ(TakeNotices(), Texts{"《阵营二》尚未有玩家加入.."});
  Tables().Table(1).SetPlaceId(1, 0);
  w.StartBattle();
  EXPECT_EQ(TakeNotices(), Texts{"《阵营二》尚未有玩家加入.."}) << "nobody at all";
  Tables().Table(1).SetPlaceId(1, Own().Id);
  Tables().Table(1).SetPlaceId(2, kGuest);
  Tables().Table(1).PlaceCamp(2) = 2;
  w.StartBattle();
  EXPECT_EQ(TakeNotices(), Texts{"尚有人未确认,无法开启战役"});
  Tables().Table(1).PlaceConfirmed(1) = Tables().Table(1).PlaceConfirmed(2) = 1;
  w.StartBattle();
  w.LeaveBattle();
  EXPECT_EQ(TakeRequests(), (Texts{Request("[31 29]"), Request("[31 28]")}));
}

TEST_F(CrossServerWindows, TheMapSizeCyclesAndTheStatusTextToggles) {
  TRov_WCGSelParty& w = Camp(Own().Id);
  for (const auto [mode, next] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 0}, std::pair{12, 10}}) {
    Tables().Table(1).SetMode(static_cast<uint8_t>(mode));
    w.CycleMapSize();
    EXPECT_EQ(TakeRequests(), Texts{Request("[31 26] + uint8 " + std::to_string(next))}) << mode;
  }
  for (const auto [mode, next] : {std::pair{2, 12}, std::pair{12, 2}}) {
    w.Mode = static_cast<uint8_t>(mode);
    ClickInWindow(w, 150, 410);
    EXPECT_EQ(TakeRequests(), Texts{Request("[31 26] + uint8 " + std::to_string(next))}) << mode;
  }
}

TEST_F(CrossServerWindows, ABattleNumberOutsideTheTableReadsNoRecord) {
  for (const uint16_t n : {uint16_t{0}, uint16_t{501}}) {
    Tables().Table(1).SetId(Own().Id);
    Own().CrossTableIndex = n;
    CreateGlobalWindow(Rov_WCGSelParty, "Rov_WCGSelParty", false);
    Rov_WCGSelParty->Bind();
    Rov_WCGSelParty->LoadMembers();
    EXPECT_FALSE(Rov_WCGSelParty->CreatorFlag) << n;
    EXPECT_EQ(Rov_WCGSelParty->Record(), nullptr) << n;
    ClickCamp(*Rov_WCGSelParty, 1);
    Rov_WCGSelParty->LeaveBattle();
    Frame();
    EXPECT_TRUE(TakeRequests().empty()) << n;
  }
}

TEST_F(CrossServerWindows, TheStandingsListAHundredRowsOrTheQueryPage) {
  for (int i = 1; i <= 200; ++i) {
    std::string server = std::string(1, 4) + "天下", name = "p" + std::to_string(i);
    server.resize(16, '\0');
    name = std::string(1, static_cast<char>(name.size())) + name;
    name.resize(17, '\0');
    std::string r = Le32(static_cast<uint32_t>(i)) + Le16(0) + server + Le32(static_cast<uint32_t>(500 - i)) + name;
    r += Le32(static_cast<uint32_t>(i)) + Le32(1) + std::string(8, '\0');
    Session->CrossServerRanking.Record(i) = TCrossServerRankRecord::FromBytes(r);
  }
  for (int i = 151; i <= 200; ++i) Session->CrossServerRanking.Record(i).Bytes = {};
  CreateGlobalWindow(Rov_WCGHistoryForm, "Rov_WCGHistoryForm", false);
  TRov_WCGHistoryForm& w = *Rov_WCGHistoryForm;
  w.ShowRanking(0, 100);
  ASSERT_EQ(w.Lines.size(), 100u);
  EXPECT_EQ(w.Ranks.front(), 1);
  EXPECT_EQ(w.Ranks.back(), 100);
  EXPECT_EQ(w.Lines[0], "天下  p1");
  EXPECT_EQ(w.List.VisibleRows, 14);
  w.ShowRanking(1, 1000);
  EXPECT_EQ(w.Mode, 1);
  EXPECT_EQ(w.List.RowLimit, 8);
  EXPECT_EQ(w.Lines.size(), 150u);
  EXPECT_TRUE(w.ServerList.empty()) << "no server.ini here";
  // The query needs a server and a name; a hit clears both.
  w.ServerList = {"天下", "江湖"};
  w.Query();
  EXPECT_EQ(TakeNotices(), Texts{"请选择伺服器"});
  w.Selected = 0;
  w.Query();
  EXPECT_EQ(TakeNotices(), Texts{"请输入正确名称"});
  ASSERT_NE(w.NameEditor, nullptr);
  w.NameEditor->SetText("p7");
  w.Query();
  EXPECT_EQ(w.Result, 6);
  EXPECT_EQ(w.Selected, -1);
  EXPECT_EQ(w.NameEditor->Text, "");
  w.Query();
  EXPECT_EQ(TakeNotices(), Texts{"请选择伺服器"});
  w.Selected = 1;
  w.NameEditor->SetText("p7");
  w.Query();
  EXPECT_EQ(w.Result, TRov_WCGHistoryForm::kNotFound);
  // Back to a list: the query page's limit stays.
  w.ShowRecords(3, std::string(59 * 2, '\0'));
  EXPECT_EQ(w.Mode, 2);
  EXPECT_EQ(w.Lines.size(), 2u) << "only the whole records present";
  EXPECT_EQ(w.List.RowLimit, 8);
}

TEST_F(CrossServerWindows, RegisteringNeedsALeaderOfFour) {
  TQV_KingForm& w = Kings();
  w.FormTeam();
  EXPECT_EQ(TakeNotices(), Texts{"你尚未组队无法报名"});
  auto* group = new Tqo_Group(Own().Id, "队");
  ASSERT_NE(GroupManager, nullptr);
  GroupManager->OwnGroup = group;
  group->AddMember(&Own());
  for (int32_t id : {7101, 7102}) group->AddMember(&AddMan(id, 150, 150));
  ASSERT_EQ(group->Count, 3);
  w.FormTeam();
  EXPECT_EQ(TakeNotices(), Texts{"人数不对"});
  Own().GroupLeader = 0;
  w.FormTeam();
  EXPECT_TRUE(TakeNotices().empty()) << "a member who is not the leader gets no answer";
  Own().GroupLeader = 1;
  group->AddMember(&AddMan(7103, 150, 150));
  w.FormTeam();
  ASSERT_NE(TextInputForm, nullptr);
  EXPECT_EQ(TextInputForm->Editor->MaxLength, 8);
  testing_support::AnswerTextInput(*TextInputForm, true, "");
  EXPECT_EQ(TextInputForm->Editor->MaxLength, 16);
  EXPECT_EQ(TakeRequests(), Texts{Request("[31 66]")});
  // Inside a party every row click is refused.
  Session->KingTeams.Team(1) = Team("", {"甲"});
  ClickRow(w, 0);
  EXPECT_EQ(TakeNotices(), Texts{"组队状况下,不能使用此指令"});
  // Twenty registered teams are full.
  for (int t = 1; t <= 20; ++t) Session->KingTeams.Team(t) = Team("", {"队长" + std::to_string(t)});
  w.FormTeam();
  EXPECT_EQ(TakeNotices(), Texts{"队伍已满"});
  GroupManager->OwnGroup = nullptr;
  delete group;
}

TEST_F(CrossServerWindows, OutsideAPartyARowJoinsAsksThePasswordOrDoesNothing) {
  Own().GroupId = 0;
  Session->KingTeams.Team(1) = Team("", {"甲", "乙"});
  Session->KingTeams.Team(2) = Team("pw", {"丙"});
  Session->KingTeams.Team(4) = Team("", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  TQV_KingForm& w = Kings();
  ClickRow(w, 2);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeRequests().empty()) << "a free team's row does nothing";
  ClickRow(w, 0);
  EXPECT_EQ(TakeRequests(), Texts{Request("[31 67 01]")});
  ClickRow(w, 1);
  ASSERT_NE(TextInputForm, nullptr);
  EXPECT_EQ(TextInputForm->Prompt, "请输入密码");
  testing_support::AnswerTextInput(*TextInputForm, true, "pw");
  EXPECT_EQ(TakeRequests(), Texts{Request("[31 67 02] + text \"pw\"")});
  ClickRow(w, 3);
  EXPECT_EQ(TakeNotices(), Texts{"队伍已满"});
  // The captain's name: the higher-numbered of two teams.
  Session->KingTeams.Team(7) = Team("", {"甲"});
  w.CaptainNameEntered(true, "甲");
  w.CaptainNameEntered(true, "无名");
  EXPECT_EQ(TakeRequests(), Texts{Request("[31 67 07]")});
  EXPECT_EQ(TakeNotices(), Texts{"无此队伍,请输入正确的队长名称"});
}

TEST_F(CrossServerWindows, ThePrizeBoxRowsPromptAndQuantity) {
  CreateGlobalWindow(QV_KingBox, "QV_KingBox", false);
  TQV_KingBox& box = *QV_KingBox;
  box.SetItemCount(7);
  EXPECT_EQ(box.List.VisibleRows, 7);
  box.ScrollDown();
  EXPECT_EQ(box.List.Position, 0);
  box.SetItemCount(25);
  for (int i = 0; i < 20; ++i) box.ScrollDown();
  EXPECT_EQ(box.List.Position, 15);
  for (int i = 0; i < 20; ++i) box.ScrollUp();
  EXPECT_EQ(box.List.Position, 0);
  Session->KingPrizes.Entries[0] = {5, 12, "金创药"};
  Session->KingPrizes.Entries[1] = {5, 3, "金创药"};
  ClickRow(box, 1);
  ASSERT_NE(TextInputForm, nullptr);
  EXPECT_EQ(TextInputForm->Prompt, "  请输入数量 1..3");
  testing_support::AnswerTextInput(*TextInputForm, true, "4");
  EXPECT_EQ(TakeRequests(), Texts{Request("[31 6A 01] + uint16 5 + uint16 4")}) << "the first entry of the item counts";
  // Answered by its OK button alone, the dialog is still up over row 0.
  MenuHandler->SetWindowVisible(TextInputForm, false);
  ClickRow(box, 0);
  EXPECT_EQ(TextInputForm->Prompt, "  请输入数量 1..12");
  EXPECT_EQ(TextInputForm->Editor->MaxLength, 3);
  testing_support::AnswerTextInput(*TextInputForm, true, "0");
  EXPECT_EQ(TextInputForm->Editor->MaxLength, 16);
  box.QuantityEntered(true, 13);
  EXPECT_EQ(TakeNotices(), (Texts{"请输入正确数字", "请输入正确数字"}));
  box.QuantityEntered(true, 12);
  EXPECT_EQ(TakeRequests(), Texts{Request("[31 6A 01] + uint16 5 + uint16 12")});
}

TEST_F(CrossServerWindows, TheLobbyClickOnTheRequestMapOnlySends) {
  Own().SetMapNo(kWcgRequestMap);
  ClickCrossServerNpc(kWcgListNpcKind);
  EXPECT_EQ(TakeRequests(), Texts{Request("[31 61]")});
  EXPECT_EQ(Rov_WCGForm, nullptr);
  Own().SetMapNo(kWcgLobbyMap);
  ClickCrossServerNpc(kWcgListNpcKind);
  ASSERT_NE(Rov_WCGForm, nullptr);
  EXPECT_TRUE(Rov_WCGForm->Visible);
  TRov_WCGForm* first = Rov_WCGForm;
  ClickCrossServerNpc(kWcgListNpcKind);
  EXPECT_EQ(Rov_WCGForm, first) << "nothing while the list exists";
}

TEST_F(CrossServerWindows, ContestMessagesFillTheTablesAndRefuseBadTeams) {
  std::string teams(1, static_cast<char>(170));
  teams += testkit::EventScript::KingTeamRecord("abc", {"甲"});
  teams.resize(1 + 179 * 20, '\0');
  OnContestEvent(teams);
  ASSERT_NE(QV_KingForm, nullptr);
  EXPECT_TRUE(Session->KingTeams.Team(1).Locked());
  EXPECT_EQ(QV_KingForm->List.VisibleRows, 14);
  for (const int t : {0, 21}) {
    EXPECT_THROW(OnContestEvent(std::string{static_cast<char>(171), static_cast<char>(t)} + std::string(179, '\0')),
                 TProtocolError);
    EXPECT_THROW(OnContestEvent(std::string{static_cast<char>(172), static_cast<char>(t)}), TProtocolError);
  }
  OnContestEvent(std::string{static_cast<char>(172), 1});
  EXPECT_TRUE(Session->KingTeams.Team(1).Free());
  // A table cut short takes its whole teams; the places after them are cleared.
  Session->KingTeams.Team(5) = TKingTeam::FromBytes(testkit::EventScript::KingTeamRecord("", {"乙"}));
  OnContestEvent(teams.substr(0, 500));
  EXPECT_TRUE(Session->KingTeams.Team(1).Locked());
  EXPECT_TRUE(Session->KingTeams.Team(5).Free());
  // Prizes: whole entries only; the box opens with the count received.
  EXPECT_THROW(OnContestEvent(std::string(1, static_cast<char>(175)) + Le16(1) + Le16(2) + "x"), TProtocolError);
  EXPECT_EQ(QV_KingBox, nullptr);
  OnContestEvent(std::string(1, static_cast<char>(175)) + Le16(1) + Le16(2) + Le16(3) + Le16(4));
  ASSERT_NE(QV_KingBox, nullptr);
  EXPECT_EQ(QV_KingBox->List.Count, 2);
  EXPECT_EQ(Session->KingPrizes.Entries[1].ItemId, 3);
  EXPECT_EQ(Session->KingPrizes.Entries[1].Count, 4);
  OnContestEvent(std::string(1, static_cast<char>(176)));
  EXPECT_EQ(QV_KingBox, nullptr);
}

}  // namespace cross_server_windows_test
