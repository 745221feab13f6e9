// The cross-server battle's activity messages: the table list and the
// creation fill the first free tables, the own seat opens the seat window,
// the seat messages act only on the own table, the expelled seat's answer,
// the closing, the character records, the ranking and its window modes,
// the table chat's speakers and channels, and the other servers' skills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/ProtocolError.h"
#include "net/Tqo_Commute.h"
#include "handlers/MessageRoutines.h"
#include "session/CrossServerTables.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "testkit/LittleEndian.h"
#include "ui/StageWindows.h"
#include "windows/chat/Tqo_TalkerPop.h"
#include "windows/events/Trov_EventWindows.h"
#include "world/arts/LBW_KFManager.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace cross_server_messages_test {

using command_test::kOwnId;
using testkit::Le16;
using testkit::Le32;

constexpr int32_t kCreator = 7001, kGuest = 7002, kAway = 7999;

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// A text field: its length byte, then the text in room for `capacity`.
std::string Field(const std::string& text, size_t capacity) {
  std::string field(1, static_cast<char>(text.size()));
  field += text;
  field.resize(1 + capacity, '\0');
  return field;
}

std::string ListRecord(int32_t id, const std::string& server, const std::string& title, int first = 2, int second = 8) {
  return Le32(static_cast<uint32_t>(id)) + Field(server, 15) + Field(title, 16) + B({first, second});
}

std::string TableList(const std::vector<std::string>& records) {
  std::string m = B({57}) + Le16(static_cast<uint32_t>(records.size()));
  for (const std::string& r : records) m += r;
  return m;
}

std::string RankRecord(int32_t key, const std::string& name, int32_t rank) {
  std::string r = Le32(static_cast<uint32_t>(key)) + B({0, 0}) + Field("服", 15) + Le32(static_cast<uint32_t>(rank)) +
                  Field(name, 16) + Le32(3) + Le32(4) + std::string(8, '\0');
  return r;
}

class CrossServerMessages : public command_test::CommandWorld {
 protected:
  CrossServerMessages() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    Session->OwnId = kOwnId;
    AddMan(kCreator, 120, 120, "张三").ServerName = "天下第一服务器";
    AddMan(kGuest, 140, 140, "李四").ServerName = "江湖";
    TakeNotices();
    TakeRequests();
  }
  ~CrossServerMessages() override {
    if (Rov_WCGSelParty) Rov_WCGSelParty->Close();
    FreeGlobal(&Rov_WCGForm);
    FreeGlobal(&Rov_WCGHistoryForm);
    Frame();
  }
  static void Send(const std::string& m) { HandleActivityMessage(m); }
  static TCrossServerTables& Tables() { return Session->CrossServerTables; }
  // A table made by kCreator at table 1, and the own character seated at it
  // in seat 2 through the own-seat message.
  void SitAtCreatorsTable(int32_t creator = kCreator) {
    Send(TableList({ListRecord(creator, "天下", "大战")}));
    TCrossServerTable t = Tables().Table(1);
    t.SetPlaceId(1, creator);
    t.SetPlaceId(2, kOwnId);
    std::string bytes(t.Bytes.begin(), t.Bytes.end());
    Send(B({47}) + bytes);
    ASSERT_EQ(Own().CrossTableIndex, 1);
    TakeNotices();
  }
};

TEST_F(CrossServerMessages, TheTableListFillsFreeTablesAndARepeatedListAddsItsTablesAgain) {
  const std::string list = TableList({ListRecord(11, "甲服", "第一桌"), ListRecord(12, "乙服", "第二桌", 5, 6)});
  Send(list);
  EXPECT_EQ(Tables().UsedCount(), 2);
  EXPECT_EQ(Tables().Table(2).Id(), 12);
  EXPECT_EQ(Tables().Table(2).ServerName(), "乙服");
  EXPECT_EQ(Tables().Table(2).GameName(), "第二桌");
  EXPECT_EQ(Tables().Table(2).HeadCount(), 5);
  EXPECT_EQ(Tables().Table(2).Capacity(), 6);
  Send(list);
  EXPECT_EQ(Tables().UsedCount(), 4);
  EXPECT_EQ(Tables().Table(3).Id(), 11);
  // A freed table is taken again first.
  Send(B({55}) + Le32(11));
  EXPECT_FALSE(Tables().Table(1).InUse());
  Send(TableList({ListRecord(13, "丙服", "x")}));
  EXPECT_EQ(Tables().Table(1).Id(), 13);
  // A length byte past the room reads the room, cut on a whole character:
  // the title's room ends in the first byte of a character.
  std::string title = std::string("x一二三四五六七八");
  std::string record = Le32(16) + Field("丙服", 15) + char(20) + title.substr(0, 16) + B({1, 1});
  Send(B({57}) + Le16(1) + record);
  EXPECT_EQ(Tables().Table(Tables().FirstWithId(16)).GameName(), "x一二三四五六七");
  // A record cut short ends the list; those before it stay.
  std::string cut = TableList({ListRecord(14, "a", "b"), ListRecord(15, "c", "d")});
  cut.pop_back();
  EXPECT_THROW(Send(cut), TProtocolError);
  EXPECT_EQ(Tables().Table(6).Id(), 14);
  EXPECT_EQ(Tables().FirstWithId(15), 0);
}

TEST_F(CrossServerMessages, RecordsArrivingWhenAllTablesAreUsedAreDropped) {
  for (int32_t n = 1; n <= TCrossServerTables::kTables; ++n) Tables().Table(n).SetId(100 + n);
  Send(TableList({ListRecord(9, "a", "b")}));
  Send(B({54}) + Le32(kCreator) + B({1}) + "桌");
  EXPECT_EQ(Tables().FirstWithId(9), 0);
  EXPECT_EQ(Tables().FirstWithId(kCreator), 0);
}

TEST_F(CrossServerMessages, TheOwnTableMessagesWithoutAnOwnTableChangeNothing) {
  Send(TableList({ListRecord(kCreator, "天下", "大战")}));
  const TCrossServerTable before = Tables().Table(1);
  Own().CrossTableIndex = 0;
  const std::vector<std::string> messages = {
      B({48}) + Le32(kGuest) + B({3}), B({49}) + Le32(kGuest) + B({3}), B({50}) + Le32(0) + B({3, 7}),
      B({51, 3, 2}),                   B({52}) + Le32(kGuest) + B({3}), B({53, 9}),
      B({60}) + Le32(0) + B({3}),      B({61}) + Le32(0) + B({3})};
  for (const std::string& m : messages) {
    Send(m);
    EXPECT_EQ(Tables().Table(1).Bytes, before.Bytes) << "sub-code " << int(m[0]);
  }
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(CrossServerMessages, SeatsOutsideOneToSixteenAreProtocolErrors) {
  SitAtCreatorsTable();
  for (int seat : {0, 17}) {
    EXPECT_THROW(Send(B({48}) + Le32(kGuest) + B({seat})), TProtocolError);
    EXPECT_THROW(Send(B({51, seat, 2})), TProtocolError);
    EXPECT_THROW(Send(B({60}) + Le32(0) + B({seat})), TProtocolError);
  }
  // A cut seat record too.
  EXPECT_THROW(Send(B({47}) + std::string(100, '\0')), TProtocolError);
}

TEST_F(CrossServerMessages, TheOwnSeatOpensTheSeatWindowAndHidesTheList) {
  CreateGlobalWindow(Rov_WCGForm, "Rov_WCGForm", true);
  // A seat record for a table the client does not know changes nothing.
  TCrossServerTable unknown;
  unknown.SetId(4242);
  Send(B({47}) + std::string(unknown.Bytes.begin(), unknown.Bytes.end()));
  EXPECT_EQ(Rov_WCGSelParty, nullptr);
  EXPECT_EQ(Own().CrossTableIndex, 0);

  Send(TableList({ListRecord(kGuest, "x", "y"), ListRecord(kCreator, "天下", "大战")}));
  TCrossServerTable t = Tables().Table(2);
  t.SetPlaceId(1, kCreator);
  t.SetPlaceId(3, kOwnId);
  t.PlaceClosed(1) = 1;
  t.SetMode(4);
  Send(B({47}) + std::string(t.Bytes.begin(), t.Bytes.end()));
  EXPECT_EQ(Own().CrossTableIndex, 2);
  EXPECT_EQ(Tables().Table(2).Bytes, t.Bytes);
  ASSERT_NE(Rov_WCGSelParty, nullptr);
  EXPECT_TRUE(Rov_WCGSelParty->Visible);
  EXPECT_FALSE(Rov_WCGForm->Visible);
  EXPECT_EQ(Rov_WCGSelParty->Mode, 4);
  EXPECT_EQ(Rov_WCGSelParty->Cells[1].Name, "张三");
  EXPECT_EQ(Rov_WCGSelParty->Cells[1].ShortServerName, "天下第一服务");
  EXPECT_EQ(Rov_WCGSelParty->Cells[1].Closed, 1);
  EXPECT_EQ(Rov_WCGSelParty->Cells[2].Name, "");
}

TEST_F(CrossServerMessages, SeatTakenReadyAndLeftFollowTheOwnTable) {
  SitAtCreatorsTable();
  CreateGlobalWindow(Rov_WCGForm, "Rov_WCGForm", false);
  ManOfId(kGuest)->CrossServerValue = {6, 2, 11};
  Send(B({48}) + Le32(kGuest) + B({5}));
  EXPECT_EQ(Tables().Table(1).PlaceId(5), kGuest);
  EXPECT_EQ(Tables().Table(1).PlaceCamp(5), 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"李四加入了此桌"});
  const TWCGMemberCell& line = Rov_WCGSelParty->Cells[5];
  EXPECT_EQ(line.Name, "李四");
  EXPECT_EQ(line.Wins, 6);
  EXPECT_EQ(line.Rank, 11);
  EXPECT_EQ(line.ShortServerName, "江湖");
  // A player not on the map takes the seat without a notice.
  Send(B({48}) + Le32(kAway) + B({6}));
  EXPECT_EQ(Tables().Table(1).PlaceId(6), kAway);
  EXPECT_TRUE(TakeNotices().empty());

  struct Case {
    int v;
    uint8_t ready;
  };
  for (const Case c : {Case{2, 1}, Case{3, 1}, Case{1, 0}, Case{0, 0}, Case{2, 1}}) {
    Send(B({51, 5, c.v}));
    EXPECT_EQ(Tables().Table(1).PlaceClosed(5), c.ready) << "v " << c.v;
    EXPECT_EQ(Rov_WCGSelParty->Cells[5].Closed, c.ready) << "v " << c.v;
  }
  Send(B({60}) + Le32(0) + B({5}));
  EXPECT_EQ(Tables().Table(1).PlaceConfirmed(5), 1);
  Send(B({50}) + Le32(0) + B({5, 9}));
  EXPECT_EQ(Tables().Table(1).PlaceCamp(5), 9);
  Send(B({53, 7}));
  EXPECT_EQ(Tables().Table(1).Mode(), 7);
  EXPECT_EQ(Rov_WCGSelParty->Mode, 7);

  Send(B({49}) + Le32(kGuest) + B({5}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"李四已离开此桌"});
  EXPECT_EQ(Tables().Table(1).PlaceId(5), 0);
  EXPECT_EQ(Tables().Table(1).PlaceCamp(5), 1);
  EXPECT_EQ(Tables().Table(1).PlaceConfirmed(5), 0);
  EXPECT_EQ(Rov_WCGSelParty->Cells[5].Name, "");
  // The own id leaving closes the window, ends the own table and shows the list again.
  Send(B({49}) + Le32(kOwnId) + B({2}));
  EXPECT_EQ(Rov_WCGSelParty, nullptr);
  EXPECT_EQ(Own().CrossTableIndex, 0);
  EXPECT_TRUE(Rov_WCGForm->Visible);
  EXPECT_EQ(Rov_WCGForm->CreatorIds.size(), 1u);
}

TEST_F(CrossServerMessages, TheCreatorAnswersAnExpelledSeatThatWasNotReady) {
  Own().ServerName = "本服";
  Send(B({54}) + Le32(kOwnId) + B({1}) + "我的桌");
  ASSERT_EQ(Tables().Table(1).Id(), kOwnId);
  TCrossServerTable t = Tables().Table(1);
  t.SetPlaceId(4, kGuest);
  t.PlaceClosed(4) = 1;
  t.SetPlaceId(5, kAway);
  Send(B({47}) + std::string(t.Bytes.begin(), t.Bytes.end()));
  TakeNotices();
  // Seat 4 was ready: nothing is sent.
  Send(B({52}) + Le32(kGuest) + B({4}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"李四已被逐出此桌"});
  EXPECT_TRUE(TakeRequests().empty());
  Send(B({52}) + Le32(kAway) + B({5}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已被逐出此桌"});
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 24 02 05]")});
}

TEST_F(CrossServerMessages, AGuestsExpelledSeatSendsNothing) {
  SitAtCreatorsTable();
  Send(B({52}) + Le32(kGuest) + B({7}));
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(CrossServerMessages, TheCreationFillsTheFirstFreeTable) {
  CreateGlobalWindow(Rov_WCGForm, "Rov_WCGForm", true);
  Send(TableList({ListRecord(11, "a", "b")}));
  // A title past 16 bytes is cut on a whole character.
  Send(B({54}) + Le32(kCreator) + B({1}) + "x" + "一二三四五六七八九");
  TCrossServerTable& t = Tables().Table(2);
  EXPECT_EQ(t.Id(), kCreator);
  EXPECT_EQ(t.GameName(), "x一二三四五六七");
  EXPECT_EQ(t.HeadCount(), 1);
  EXPECT_EQ(t.Capacity(), 16);
  EXPECT_EQ(t.ServerName(), "天下第一服务器");
  EXPECT_EQ(t.PlaceId(1), kCreator);
  EXPECT_EQ(t.PlaceCamp(1), 1);
  EXPECT_EQ(Rov_WCGForm->CreatorIds, (std::vector<int32_t>{11, kCreator}));
  // A creator not on the map, or another result, makes no table.
  Send(B({54}) + Le32(kAway) + B({1}) + "t");
  Send(B({54}) + Le32(kGuest) + B({3}) + "t");
  EXPECT_EQ(Tables().UsedCount(), 2);
  Send(B({54}) + Le32(kGuest) + B({2}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"创立游戏失败..."});
  // The values of a table by its id.
  Send(B({65}) + Le32(kCreator) + B({3, 12}));
  EXPECT_EQ(t.HeadCount(), 3);
  EXPECT_EQ(t.Capacity(), 12);
}

TEST_F(CrossServerMessages, ClosingTheOwnTableNamesItsCreatorAndEndsTheSeat) {
  SitAtCreatorsTable();
  Send(TableList({ListRecord(kGuest, "a", "b")}));
  // Another table is only cleared.
  Send(B({55}) + Le32(kGuest));
  EXPECT_FALSE(Tables().Table(2).InUse());
  EXPECT_TRUE(TakeNotices().empty());
  Send(B({55}) + Le32(kCreator));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"天下-张三关闭了此桌或战役已开始"});
  EXPECT_EQ(Rov_WCGSelParty, nullptr);
  EXPECT_EQ(Own().CrossTableIndex, 0);
  EXPECT_EQ(Tables().Table(1).Bytes, TCrossServerTable{}.Bytes);
  // A creator not on the map.
  SitAtCreatorsTable(kAway);
  Send(B({55}) + Le32(kAway));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此战役已关闭"});
}

TEST_F(CrossServerMessages, CharacterRecordsKeepTheServerNumberOutsideOneToTwoHundred) {
  Tqo_Man& man = *ManOfId(kGuest);
  man.ServerIndex = 9;
  for (uint32_t server : {0u, 201u}) {
    Send(B({56}) + Le16(1) + Le32(kGuest) + Le32(4) + Le32(5) + Le32(6) + Le16(server) + Field("远方", 15));
    EXPECT_EQ(man.ServerIndex, 9);
    EXPECT_EQ(man.ServerName, "远方");
    EXPECT_EQ(man.CrossServerValue, (std::array<int32_t, 3>{4, 5, 6}));
  }
  // 58: 14-byte records for the characters on the map.
  Send(B({58}) + Le32(kGuest) + Le32(10) + Le32(11) + Le16(12) + Le32(kAway) + Le32(1) + Le32(1) + Le16(1));
  EXPECT_EQ(man.CrossServerValue, (std::array<int32_t, 3>{10, 11, 12}));
  EXPECT_THROW(Send(B({58}) + Le32(kGuest) + Le32(20) + Le32(21) + Le16(22) + Le32(kGuest)), TProtocolError);
  EXPECT_EQ(man.CrossServerValue, (std::array<int32_t, 3>{20, 21, 22}));
}

TEST_F(CrossServerMessages, TheRankingShowsInModeOneFromTwoHundredRecords) {
  struct Case {
    int n;
    int mode;
    size_t rows;
  };
  for (const Case c : {Case{199, 0, 100}, Case{200, 1, 200}, Case{3, 0, 3}}) {
    std::string m = B({59}) + Le16(static_cast<uint32_t>(c.n));
    for (int i = 1; i <= c.n; ++i) m += RankRecord(i, "名" + std::to_string(i), i == 2 ? 0 : i);
    Send(m);
    ASSERT_NE(Rov_WCGHistoryForm, nullptr);
    EXPECT_EQ(Rov_WCGHistoryForm->Mode, c.mode) << c.n;
    EXPECT_EQ(Rov_WCGHistoryForm->Lines.size(), c.rows) << c.n;
  }
  // The ranking was replaced as a whole.
  EXPECT_TRUE(Session->CrossServerRanking.Record(4).Empty());
  EXPECT_EQ(Session->CrossServerRanking.Record(3).PlayerName(), "名3");
  EXPECT_EQ(Session->CrossServerRanking.Record(3).Wins(), 3);
  EXPECT_EQ(CrossServerRankText(Session->CrossServerRanking.Record(2).Rank()), "并未排上名次");
  // A 1001st record abandons the message before the window.
  FreeGlobal(&Rov_WCGHistoryForm);
  std::string m = B({59}) + Le16(1001);
  for (int i = 1; i <= 1001; ++i) m += RankRecord(i, "n", i);
  EXPECT_THROW(Send(m), TProtocolError);
  EXPECT_EQ(Rov_WCGHistoryForm, nullptr);
  EXPECT_EQ(Session->CrossServerRanking.Record(1000).Key(), 1000);
  // The search result keeps its whole records.
  Send(B({68}) + Le16(2) + RankRecord(5, "甲", 1) + RankRecord(6, "乙", 2).substr(0, 30));
  ASSERT_NE(Rov_WCGHistoryForm, nullptr);
  EXPECT_EQ(Rov_WCGHistoryForm->Mode, 2);
  ASSERT_EQ(Rov_WCGHistoryForm->Lines.size(), 1u);
  EXPECT_EQ(Rov_WCGHistoryForm->Lines[0], "服  甲");
}

TEST_F(CrossServerMessages, TheTableChatLinesBySpeakerAndChannel) {
  CreateGlobalWindow(TalkerPop, "TalkerPop", false);
  GameSet->IgnoreIds = {std::to_string(kAway)};
  AddMan(kAway, 160, 160, "王五");
  Role->GmFlag = 1;  // the detail display shows the names
  struct Case {
    int32_t speaker;
    int channel;
    bool added;
    std::string line;
    int kind;  // an empty line shows no row: its kind reads 0
  };
  const std::vector<Case> cases = {
      {kOwnId, 2, false, "", 0},
      {5, 2, true, "<桌>GM:GM5: 你好", 7},
      {400, 1, true, "<全>GM:GM400: 你好", 1},
      {kAway, 2, false, "", 0},
      {8888, 2, false, "", 0},  // not in the directory
      {kGuest, 1, true, "<全>江湖 李四: 你好", 1},
      {kGuest, 3, true, "<队>江湖 李四: 你好", 5},
      {kGuest, 4, true, "<密>江湖 李四: 你好", 3},
      {kGuest, 9, true, "", 0},
  };
  for (const Case& c : cases) {
    const size_t before = NoteLog->ChatLines.size();
    Send(B({62}) + Le32(static_cast<uint32_t>(c.speaker)) + B({c.channel}) + "你好");
    const bool added = NoteLog->ChatLines.size() > before;
    ASSERT_EQ(added, c.added) << c.speaker << " channel " << c.channel;
    if (!added) continue;
    EXPECT_EQ(NoteLog->ChatLines.back().Text, c.line) << c.speaker << " channel " << c.channel;
    EXPECT_EQ(NoteLog->ChatLines.back().Kind, c.kind) << c.speaker << " channel " << c.channel;
    EXPECT_EQ(NoteLog->ChatLines.back().Sender, c.kind == 0 ? -1 : c.speaker);
  }
  EXPECT_EQ(TalkerPop->TalkerIds[0], kGuest);
  // Without the detail display the name is not shown.
  Role->GmFlag = 0;
  Send(B({62}) + Le32(5) + B({2}) + "hi");
  EXPECT_EQ(NoteLog->ChatLines.back().Text, "<桌>GM:: hi");
}

TEST_F(CrossServerMessages, OtherServersSkillsAreStoredFrom10001To12400) {
  CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
  auto skill = [](uint32_t id, const std::string& name) { return Le16(id) + std::string(7, '\0') + Field(name, 14); };
  Send(B({64}) + Le16(7) + Le16(0) + skill(10000, "跳过") + skill(10001, "一式") + skill(12400, "末式"));
  EXPECT_EQ(KFManager->SkillName(10001, 7), "一式");
  EXPECT_EQ(KFManager->SkillName(12400, 7), "末式");
  EXPECT_EQ(KFManager->SkillName(10000, 7), "");
  EXPECT_EQ(KFManager->SkillName(10001, 8), "");
  // Past 12400 abandons the rest; the records before stay.
  EXPECT_THROW(Send(B({64}) + Le16(7) + Le16(0) + skill(10002, "二式") + skill(12401, "x") + skill(10003, "三式")),
               TProtocolError);
  EXPECT_EQ(KFManager->SkillName(10002, 7), "二式");
  EXPECT_EQ(KFManager->SkillName(10003, 7), "");
  EXPECT_THROW(Send(B({64}) + Le16(201) + Le16(0) + skill(10005, "x")), TProtocolError);
  EXPECT_THROW(Send(B({64}) + Le16(7) + Le16(0) + skill(10005, "x").substr(0, 20)), TProtocolError);
  // Organisations past 240 abandon 63 likewise.
  std::string names = B({63}) + Le16(7) + Le16(0);
  for (int i = 0; i < 141; ++i) names += Field("派", 8);
  EXPECT_THROW(Send(names), TProtocolError);
  FreeGlobal(&KFManager);
}

TEST_F(CrossServerMessages, TheMoveToTheBattleServerClearsTheTimedEffects) {
  CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
  mek_HighLevelSkill->Pills[3].ItemId = 900;
  mek_HighLevelSkill->Pills[16].Active = 5;
  Send(B({66}));
  for (const Tmek_HighLevelSkill::TPillRecord& r : mek_HighLevelSkill->Pills) {
    EXPECT_EQ(r.ItemId, 0);
    EXPECT_EQ(r.Active, 0);
  }
  Commute->WcgMode = 0;
  Commute->UseAlternate = false;
}

}  // namespace cross_server_messages_test
