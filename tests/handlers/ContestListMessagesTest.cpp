// The contest family's lists and boxes (opcode 169): the First Guild
// ranking and notices (149, 215), the champion-king teams and prize box
// (170-176), the storage boxes (177-179), the prize and flag codes (151)
// and the card market (105-108).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "handlers/contests/ContestEventMessages.h"
#include "session/StageFeatureRecords.h"
#include "session/TGameSession.h"
#include "shell/ServerClock.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "media/Tqo_PlainPic.h"
#include "support/ScreenInput.h"
#include "support/WindowFrame.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/contests/TQV_KingBox.h"
#include "windows/contests/TQV_KingForm.h"
#include "windows/shops/Trov_MonthCard_info_type.h"
#include "world/FeatureListHooks.h"
#include "world/items/ItemTable.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace contest_list_messages_test {
namespace {

using command_test::kOwnId;
using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr uint16_t kSword = 3001, kHerb = 3002, kStone = 3003;
constexpr uint16_t kOwnOrg = 9, kOtherOrg = 12;

std::string Sub(int sub, const std::string& fields = {}) { return Byte(sub) + fields; }
std::string Short(const std::string& text, size_t room) {
  std::string s = Byte(static_cast<int>(text.size())) + text;
  s.resize(room + 1, '\0');
  return s;
}
// The 7-byte item record of the storage messages.
std::string Item7(uint16_t item, uint16_t extra, uint8_t key, uint16_t count) {
  return Le16(item) + Le16(extra) + Byte(key) + Le16(count);
}
std::string Team(const std::string& name, const std::vector<std::string>& members) {
  std::string t = Short(name, 8);
  for (size_t m = 0; m < 10; ++m) t += Short(m < members.size() ? members[m] : std::string(), 16);
  return t;
}

class ContestLists : public command_test::CommandWorld {
 protected:
  ContestLists() {
    data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(kSword, "木剑") +
                                      testkit::ItemFileRecord(kHerb, "草药") + testkit::ItemFileRecord(kStone, "石头"));
    LoadItemTable(0);
    BuildItemIdIndex();
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    Session->OwnId = kOwnId;
    if (!OwnPlayer()) PlayerManager->AddPlayer(kOwnId);
    FeatureListHooks.Fill.Set([this](int32_t, int32_t kind, const std::string& data) { filled.push_back({kind, data}); });
    StageFeatureRecords = {};
    TakeNotices();
  }
  ~ContestLists() override { FeatureListHooks.Clear(); }

  void AddOrg(uint16_t id, const std::string& name) {
    OrgManager->AddOrg(id);
    OrgManager->OrgOfId(id)->Name = name;
  }

  struct Filled {
    int32_t Kind;
    std::string Data;
  };
  std::vector<Filled> filled;
};

// --- The First Guild contest ---------------------------------------------------------------

TEST_F(ContestLists, TheRankingByNameShowsThreePlacesAndTheOwnOrganisation) {
  AddOrg(kOwnOrg, "青龙帮");
  ASSERT_NE(OwnPlayer(), nullptr);
  OwnPlayer()->OrgId = kOwnOrg;
  OnContestEvent(Sub(149, Byte(1) + Le32(77) + Byte(1) + Le32(500) + Byte(4) + "天地" + Byte(2) + Le32(300) + Byte(0) +
                              Byte(3) + Le32(20) + Byte(2) + "AB"));
  ASSERT_TRUE(Dru_Form->Visible);
  EXPECT_EQ(Dru_Form->Title, "天下第一帮 - 举荐值排名");
  EXPECT_EQ(Dru_Form->SubTitle, "   名次      举荐值  组织名称");
  EXPECT_EQ(Dru_Form->SubTitleColor, 0xF800);
  EXPECT_EQ(Dru_Form->LineColor, 2113);
  EXPECT_EQ(Dru_Form->BackPicture, "amuse21");
  EXPECT_EQ(Dru_Form->Mode, 1);
  EXPECT_TRUE(Dru_Form->LargeTitle);
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"   1         500     天地", "   2         300     -",
                                                        "   3         20      AB", "   所属组织  77      青龙帮"}));
}

TEST_F(ContestLists, TheRankingByIdNamesOnlyHeldOrganisations) {
  AddOrg(kOtherOrg, "白虎");
  OnContestEvent(Sub(215, Byte(1) + Le32(kOtherOrg) + Le32(900) + Le32(0) + Le32(800) + Le32(4444) + Le32(700) +
                              Le32(5)));
  ASSERT_TRUE(Dru_Form->Visible);
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"   1         900     白虎", "   2         800     -",
                                                        "   3         700     -", "   所属组织  5       -"}))
      << "an id 0, one the table does not hold and no own organisation read -";
}

TEST_F(ContestLists, AShortRankingChangesNoList) {
  EXPECT_ANY_THROW(OnContestEvent(Sub(215, Byte(1) + Le32(kOtherOrg) + Le32(900))));
  EXPECT_ANY_THROW(OnContestEvent(Sub(149, Byte(1) + Le32(1) + Byte(1) + Le32(5) + Byte(9) + "ab")));
  EXPECT_FALSE(Dru_Form->Visible);
  EXPECT_TRUE(Dru_Form->Lines.empty());
}

TEST_F(ContestLists, TheContestNoticesFollowTheirForms) {
  struct Case {
    std::string payload;
    std::vector<std::string> notices;
  };
  const std::vector<Case> cases = {
      {Sub(215, Byte(2) + Byte(0)), {"没有组织不能使用"}},
      {Sub(215, Byte(2) + Byte(1) + Byte(35)), {"使用成功，当前组织举荐值为：35"}},
      {Sub(215, Byte(2) + Byte(2)), {"不是投票时间"}},
      {Sub(215, Byte(2) + Byte(3)), {}},
      {Sub(215, Byte(3) + Byte(0)), {"不是排名前三的组织"}},
      {Sub(215, Byte(3) + Byte(5)), {"不能组队"}},
      {Sub(215, Byte(3) + Byte(10)), {"参战失败！"}},
      {Sub(215, Byte(3) + Byte(11)), {}},
      {Sub(215, Byte(3)), {}},
      {Sub(215, Byte(4) + Byte(0)), {"战斗还有10分钟结束"}},
      {Sub(215, Byte(4) + Byte(1)), {"战斗还有5分钟结束"}},
      {Sub(215, Byte(4) + Byte(2)), {"战斗结束，接下来发送获胜组织的奖励"}},
      {Sub(215, Byte(4) + Byte(3)), {}},
      {Sub(215, Byte(5) + Byte(0)), {}},
      // Sub-code 149 knows forms 0 and 1 only.
      {Sub(149, Byte(2) + Byte(0)), {}},
      {Sub(149, Byte(4) + Byte(1)), {}},
  };
  for (const Case& c : cases) {
    OnContestEvent(c.payload);
    EXPECT_EQ(TakeNotices(), c.notices) << int(c.payload[0]) << " form " << int(c.payload[1]);
  }
  EXPECT_FALSE(Dru_Form->Visible);
}

// --- Champion king ------------------------------------------------------------------------

TEST_F(ContestLists, TheTeamTableTakesTheTeamsPresentAndOpensTheWindow) {
  std::string teams;
  for (int t = 1; t <= 3; ++t) teams += Team("T" + std::to_string(t), {"cap" + std::to_string(t)});
  Session->KingTeams.Team(10) = TKingTeam::FromBytes(Team("old", {"x"}));
  OnContestEvent(Sub(170, teams));
  ASSERT_NE(QV_KingForm, nullptr);
  EXPECT_TRUE(QV_KingForm->Visible);
  EXPECT_EQ(Session->KingTeams.Team(3).Captain(), "cap3");
  EXPECT_TRUE(Session->KingTeams.Team(10).Free()) << "the places not sent stay cleared";
}

TEST_F(ContestLists, NamesAreKeptCutToTheirRoom) {
  std::string team = Team("", {"abc"});
  team[0] = 20;  // a team name length past its 8 bytes
  team[9] = 30;  // a member name length past its 16 bytes
  OnContestEvent(Sub(171, Byte(4) + team));
  EXPECT_EQ(Session->KingTeams.Team(4).Bytes[0], 8);
  EXPECT_EQ(Session->KingTeams.Team(4).Bytes[9], 16);
}

TEST_F(ContestLists, ClearingAPlaceEmptiesOnlyItAndNeverOpensTheWindow) {
  for (int t = 4; t <= 6; ++t) OnContestEvent(Sub(171, Byte(t) + Team("T", {"cap"})));
  EXPECT_EQ(QV_KingForm, nullptr) << "a changed team opens no window";
  OnContestEvent(Sub(172, Byte(5)));
  EXPECT_EQ(QV_KingForm, nullptr);
  EXPECT_TRUE(Session->KingTeams.Team(5).Free());
  EXPECT_FALSE(Session->KingTeams.Team(4).Free());
  EXPECT_FALSE(Session->KingTeams.Team(6).Free());
  for (int place : {0, 21}) {
    EXPECT_ANY_THROW(OnContestEvent(Sub(171, Byte(place) + Team("T", {"cap"}))));
    EXPECT_ANY_THROW(OnContestEvent(Sub(172, Byte(place))));
  }
  EXPECT_EQ(Session->KingTeams.RegisteredCount(), 2);
  // With the window open, a cleared place refreshes it.
  OnContestEvent(Sub(170, Team("T", {"cap"})));
  ASSERT_NE(QV_KingForm, nullptr);
  QV_KingForm->List.VisibleRows = 0;
  OnContestEvent(Sub(172, Byte(1)));
  EXPECT_EQ(QV_KingForm->List.VisibleRows, 14);
}

TEST_F(ContestLists, APrizeListPast599IsStoredAndToldAt599) {
  std::string prizes;
  for (int i = 0; i < 600; ++i) prizes += Le16(kSword) + Le16(static_cast<uint32_t>(i + 1));
  OnContestEvent(Sub(175, prizes));
  ASSERT_NE(QV_KingBox, nullptr);
  EXPECT_EQ(QV_KingBox->List.Count, 599);
  EXPECT_EQ(Session->KingPrizes.Entries[598].Count, 599);
  EXPECT_EQ(Session->KingPrizes.Entries[599].ItemId, 0) << "the 600th record is counted only";
  EXPECT_EQ(Session->KingPrizes.Entries[0].Name, "木剑");
  OnContestEvent(Sub(176));
  MenuHandler->ProcessDeferred();
  EXPECT_EQ(QV_KingBox, nullptr);
}

TEST_F(ContestLists, NoPrizesClearTheListButLeaveTheBoxAlone) {
  Session->KingPrizes.Entries[0].ItemId = kSword;
  OnContestEvent(Sub(175));
  EXPECT_EQ(Session->KingPrizes.Entries[0].ItemId, 0);
  EXPECT_EQ(QV_KingBox, nullptr);
}

// --- Storage boxes -------------------------------------------------------------------------

TEST_F(ContestLists, TheContentsAreSortedByItemWithEqualIdsInArrivalOrder) {
  OnContestEvent(Sub(177, Byte(2) + Item7(kStone, 0, 1, 5) + Item7(kSword, 1, 1, 2) + Item7(kHerb, 0, 0, 9) +
                              Item7(kSword, 2, 3, 4)));
  const auto& c = StageFeatureRecords.Logistics;
  const std::vector<std::pair<uint16_t, uint16_t>> expected = {{kSword, 1}, {kSword, 2}, {kHerb, 0}, {kStone, 0}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(RecordWord(c[i].data(), 0), expected[i].first) << i;
    EXPECT_EQ(RecordWord(c[i].data(), 2), expected[i].second) << i;
  }
  EXPECT_EQ(RecordWord(c[1].data(), 5), 4);
  EXPECT_EQ(c[1][4], 3);
  EXPECT_EQ(RecordName(c[2].data(), 7, c[2].size()), "草药");
  ASSERT_TRUE(Dru_Form->Visible);
  EXPECT_EQ(Dru_Form->Title, "按右键可输入数量");
  EXPECT_EQ(Dru_Form->SubTitle, "特大型置物箱");
  EXPECT_EQ(Dru_Form->Footer, "目前已存放4种物品");
  EXPECT_EQ(Dru_Form->Mode, 2);
  EXPECT_EQ(Dru_Form->UserValue1, 2);
  EXPECT_FALSE(Dru_Form->CloseOnClick);
  EXPECT_FALSE(Dru_Form->CloseOnRightClick);
  ASSERT_EQ(Dru_Form->Lines.size(), 4u);
  EXPECT_EQ(Dru_Form->Lines[0], "木剑                    x 2");
  EXPECT_EQ(Dru_Form->Tags1, (std::vector<int32_t>{kSword, kSword, kHerb, kStone}));
}

TEST_F(ContestLists, AnEmptyLargeBoxShowsNoCountLine) {
  OnContestEvent(Sub(177, Byte(1)));
  ASSERT_TRUE(Dru_Form->Visible);
  EXPECT_EQ(Dru_Form->SubTitle, "大型置物箱");
  EXPECT_TRUE(Dru_Form->Footer.empty());
  EXPECT_TRUE(Dru_Form->Lines.empty());
}

TEST_F(ContestLists, ABoxKindPastTwoStoresTheContentsButShowsNothing) {
  OnContestEvent(Sub(177, Byte(3) + Item7(kHerb, 0, 0, 9)));
  EXPECT_EQ(RecordWord(StageFeatureRecords.Logistics[0].data(), 0), kHerb);
  EXPECT_FALSE(Dru_Form->Visible);
}

TEST_F(ContestLists, A101stRecordEndsTheContents) {
  std::string records;
  for (int i = 0; i < 101; ++i) records += Item7(kHerb, static_cast<uint16_t>(i), 0, 1);
  OnContestEvent(Sub(177, Byte(0) + records));
  EXPECT_EQ(RecordWord(StageFeatureRecords.Logistics[99].data(), 2), 99);
  EXPECT_FALSE(Dru_Form->Visible);
}

TEST_F(ContestLists, AWithdrawalAddsEachUnitAndLowersTheChosenEntry) {
  OnContestEvent(Sub(177, Byte(1) + Item7(kSword, 0, 1, 3) + Item7(kHerb, 0, 0, 9)));
  StageFeatureRecords.LogisticsLine = 1;
  OnContestEvent(Sub(178, Byte(0) + Item7(kSword, 0, 1, 3)));
  EXPECT_EQ(Role->SlotCountOfItem(kSword), 3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已成功提领出:木剑x 3"});
  EXPECT_EQ(RecordWord(StageFeatureRecords.Logistics[0].data(), 5), 0) << "the entry stays with count 0";
  EXPECT_EQ(Dru_Form->Lines[0], "木剑                    x 0");
  EXPECT_EQ(Dru_Form->UserValue2, 1);
  EXPECT_EQ(Dru_Form->Footer, "目前已存放1种物品");
  // Taking part of the herbs changes their line only; a count never goes below 0.
  StageFeatureRecords.LogisticsLine = 2;
  OnContestEvent(Sub(178, Byte(0) + Item7(kHerb, 0, 0, 12)));
  EXPECT_EQ(RecordWord(StageFeatureRecords.Logistics[1].data(), 5), 0);
  EXPECT_EQ(Dru_Form->Footer, "目前已存放0种物品");
}

TEST_F(ContestLists, AFullBagTakesFewerUnits) {
  OnContestEvent(Sub(177, Byte(1) + Item7(kSword, 0, 1, 3)));
  StageFeatureRecords.LogisticsLine = 1;
  Role->TotalItemCount = Tqo_Role::kMaxItems - 1;
  OnContestEvent(Sub(178, Byte(0) + Item7(kSword, 0, 1, 3)));
  EXPECT_EQ(Role->SlotCountOfItem(kSword), 1);
  EXPECT_EQ(RecordWord(StageFeatureRecords.Logistics[0].data(), 5), 0);
}

TEST_F(ContestLists, AWithdrawalWithoutAChosenEntryOnlyAddsTheItems) {
  OnContestEvent(Sub(177, Byte(1) + Item7(kSword, 0, 1, 3)));
  for (int32_t line : {0, 101}) {
    StageFeatureRecords.LogisticsLine = line;
    OnContestEvent(Sub(178, Byte(0) + Item7(kSword, 0, 1, 1)));
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已成功提领出:x 1"}) << line;
  }
  EXPECT_EQ(Role->SlotCountOfItem(kSword), 2);
  EXPECT_EQ(RecordWord(StageFeatureRecords.Logistics[0].data(), 5), 3);
  EXPECT_EQ(Dru_Form->Lines[0], "木剑                    x 3");
  EXPECT_EQ(Dru_Form->Footer, "目前已存放1种物品");
}

TEST_F(ContestLists, TheWithdrawalNoticeCutsOnWholeCharacters) {
  // An entry of a 20-byte name: "已成功提领出:" (13 bytes) and the name reach
  // 33 bytes; the notice ends at 35, before the count.
  const std::string name = "一二三四五六七八九十";
  auto& entry = StageFeatureRecords.Logistics[0];
  entry[7] = static_cast<uint8_t>(name.size());
  std::copy(name.begin(), name.end(), entry.begin() + 8);
  StageFeatureRecords.LogisticsLine = 1;
  OnContestEvent(Sub(178, Byte(0) + Item7(kSword, 0, 1, 12)));
  const std::vector<std::string> notices = TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], "已成功提领出:" + name + "x ");
}

TEST_F(ContestLists, ItemChangesTakeTheItemsOutOfTheBags) {
  for (int i = 0; i < 3; ++i) Role->AddItem(kHerb, 4, 0, 2);
  OnContestEvent(Sub(179, Byte(0) + Item7(kHerb, 4, 2, 2)));
  EXPECT_EQ(Role->SlotCountOfItem(kHerb), 1);
}

// --- Prize and flag codes (151) -------------------------------------------------------------

TEST_F(ContestLists, TheFlagSetsLoadWholeOrNotAtAll) {
  OnContestEvent(Sub(151, Byte(46) + std::string("\x01\x02\x03\x04\x05", 5)));
  EXPECT_EQ(Session->SwitchBits, (std::array<uint8_t, 5>{1, 2, 3, 4, 5}));
  OnContestEvent(Sub(151, Byte(48) + Byte(5) + Le16(300) + std::string(12, '\x01')));
  EXPECT_EQ(Session->FindKeyedValue(5).Value, 300);
  OnContestEvent(Sub(151, Byte(52) + std::string(800, '\x0F')));
  EXPECT_EQ(Session->CardFlagBits[799], 0x0F);
  OnContestEvent(Sub(151, Byte(54) + std::string(50, '\x33') + "rest"));
  EXPECT_EQ(Session->RewardFlagBits[0], 0x33);
  OnContestEvent(Sub(151, Byte(57) + std::string("ABCDEFG")));
  EXPECT_EQ(Session->PrizeCodeBytes[6], 'G');
  ASSERT_EQ(filled.size(), 5u);
  EXPECT_EQ(filled[3].Kind, 54);
  EXPECT_EQ(filled[3].Data, "rest");
  // Every bulk load cut short loads nothing and fills no list.
  filled.clear();
  const std::vector<std::pair<int, size_t>> loads = {{46, 5}, {48, 15}, {52, 800}, {54, 50}, {57, 7}};
  for (const auto& [code, bytes] : loads) {
    const auto switches = Session->SwitchBits;
    const auto keyed = Session->KeyedValues;
    const auto cards = Session->CardFlagBits;
    const auto claims = Session->RewardFlagBits;
    const auto stored = Session->PrizeCodeBytes;
    OnContestEvent(Sub(151, Byte(code) + std::string(bytes - 1, '\x7F')));
    EXPECT_EQ(Session->SwitchBits, switches) << code;
    EXPECT_EQ(Session->KeyedValues, keyed) << code;
    EXPECT_EQ(Session->CardFlagBits, cards) << code;
    EXPECT_EQ(Session->RewardFlagBits, claims) << code;
    EXPECT_EQ(Session->PrizeCodeBytes, stored) << code;
  }
  EXPECT_TRUE(filled.empty());
}

TEST_F(ContestLists, SingleBitsAndKeyedValuesAreSet) {
  OnContestEvent(Sub(151, Byte(47) + Le16(10) + Byte(1)));
  EXPECT_TRUE(Session->TestSwitchBit(10));
  OnContestEvent(Sub(151, Byte(47) + Le16(10) + Byte(0)));
  EXPECT_FALSE(Session->TestSwitchBit(10));
  OnContestEvent(Sub(151, Byte(53) + Le16(17)));
  EXPECT_TRUE(Session->TestFlagBit(17));
  OnContestEvent(Sub(151, Byte(55) + Le16(3)));
  EXPECT_TRUE(Session->TestClaimBit(3));
  OnContestEvent(Sub(151, Byte(49) + Byte(2) + Byte(7) + Le16(1234)));
  EXPECT_EQ(Session->KeyedValues[1], (TGameSession::TKeyedValue{7, 1234}));
  ASSERT_EQ(filled.size(), 5u);
  EXPECT_EQ(filled[0].Data, Byte(1)) << "the on byte stays at the front";
  EXPECT_EQ(filled[4].Data, Le16(1234)) << "the value stays at the front";
  // An index outside 1-5 changes nothing and fills no list.
  const auto before = Session->KeyedValues;
  OnContestEvent(Sub(151, Byte(49) + Byte(6) + Byte(7) + Le16(99)));
  EXPECT_EQ(Session->KeyedValues, before);
  EXPECT_EQ(filled.size(), 5u);
}

TEST_F(ContestLists, ClearingTheSwitchesKeepsSwitch8And33To39) {
  Session->SwitchBits.fill(0xFF);
  OnContestEvent(Sub(151, Byte(51)));
  std::vector<int32_t> on;
  for (int32_t n = 1; n <= TGameSession::kSwitchBits; ++n)
    if (Session->TestSwitchBit(n)) on.push_back(n);
  EXPECT_EQ(on, (std::vector<int32_t>{8, 33, 34, 35, 36, 37, 38, 39}));
  ASSERT_EQ(filled.size(), 1u);
  EXPECT_EQ(filled[0].Kind, 51);
}

TEST_F(ContestLists, NoticesAndListKindsOfTheCodes) {
  OnContestEvent(Sub(151, Byte(50) + Byte(0)));
  EXPECT_TRUE(TakeNotices().empty());
  OnContestEvent(Sub(151, Byte(50) + Byte(1)));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你已经拿过了!!"});
  OnContestEvent(Sub(151, Byte(56) + Byte(0)));
  OnContestEvent(Sub(151, Byte(59) + Byte(0)));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"领取成功", "使用成功"}));
  OnContestEvent(Sub(151, Byte(30) + "xy"));
  ASSERT_EQ(filled.size(), 5u);
  EXPECT_EQ(filled[0].Kind, 50);
  EXPECT_EQ(filled[0].Data, Byte(0));
  EXPECT_EQ(filled[4].Kind, 30);
  EXPECT_EQ(filled[4].Data, Byte(30) + "xy") << "another code keeps its byte in front";
}

TEST_F(ContestLists, TrueMartialSlotsAndTheServerDate) {
  OnContestEvent(Sub(151, Byte(45) + Byte(3) + Le16(200)));
  EXPECT_EQ(Role->TrueMartialValues[3], 200);
  EXPECT_TRUE(filled.empty());
  OnContestEvent(Sub(151, Byte(45) + Byte(7) + Le16(70)));
  EXPECT_EQ(Role->TrueMartialValues[7], 70);
  ASSERT_EQ(filled.size(), 1u);
  EXPECT_EQ(filled[0].Kind, 45);
  const double date = 45000.5;
  std::string bytes(8, '\0');
  std::memcpy(bytes.data(), &date, 8);
  OnContestEvent(Sub(151, Byte(60) + bytes));
  EXPECT_DOUBLE_EQ(ServerDateTime, 45000.5);
  EXPECT_EQ(ServerDateTimeMark, GameClockMs());
  ServerDateTime = 0;
}

// --- The card market -----------------------------------------------------------------------

std::string Offer(int32_t seller, const std::string& name) {
  return Le32(static_cast<uint32_t>(seller)) + Le16(100) + Le16(30) + Le32(5000) + Le16(0) + Le16(0) + Le16(0) + Byte(0) +
         Short(name, 16) + Byte(0);
}

TEST_F(ContestLists, ASecondListingReplacesTheFirst) {
  OnContestEvent(Sub(105, Offer(7001, "甲") + Offer(7002, "乙")));
  ASSERT_NE(MonthCard_info_type, nullptr);
  EXPECT_EQ(MonthCard_info_type->OfferCount, 2);
  OnContestEvent(Sub(105, Offer(7003, "丙")));
  EXPECT_EQ(MonthCard_info_type->OfferCount, 1);
  EXPECT_EQ(MonthCard_info_type->SellerNames, std::vector<std::string>{"丙"});
  OnContestEvent(Sub(105, std::string(36, '\x01')));
  EXPECT_EQ(MonthCard_info_type->OfferCount, 0);
  EXPECT_TRUE(MonthCard_info_type->Visible);
}

TEST_F(ContestLists, TheCardResultsShowTheirTexts) {
  struct Case {
    int sub, result;
    std::vector<std::string> notices;
  };
  const std::vector<Case> cases = {
      {106, 1, {"储值卡贩卖成功"}},   {106, 2, {"帐号或密码错误"}}, {106, 3, {"卡号已用过"}},
      {106, 5, {"卖卡数量超过1张"}}, {106, 0, {}},                 {106, 6, {}},
      {107, 1, {"取消贩卖储值卡成功"}}, {107, 2, {"取消贩卖储值卡失败"}}, {107, 3, {}},
      {108, 1, {"购买储值卡成功"}},   {108, 2, {"购买储值卡失败"}}, {108, 3, {}},
  };
  for (const Case& c : cases) {
    OnContestEvent(Sub(c.sub, Byte(c.result)));
    EXPECT_EQ(TakeNotices(), c.notices) << c.sub << " " << c.result;
  }
}

// The mouse over a line of the storage box's contents shows that item's
// card with the stored extra; off the lines no card opens.
TEST_F(ContestLists, TheMouseOverAStoredLineShowsItsItemCard) {
  CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
  OnContestEvent(Sub(177, Byte(2) + Item7(kStone, 0, 1, 5) + Item7(kSword, 7, 1, 2)));
  ASSERT_TRUE(Dru_Form->Visible);
  Tqo_PlainPic frame(800, 600);
  testing_support::MoveMouseTo(Dru_Form->Left + 2, Dru_Form->Top + 2);
  testing_support::WindowsFrame(frame);
  MenuHandler->ProcessDeferred();
  EXPECT_FALSE(ItemInfoForm->Visible);
  const TLineBox box = Dru_Form->LineBoxOf(0);
  testing_support::MoveMouseTo(box.Left + 4, box.Top + 4);
  testing_support::WindowsFrame(frame);
  MenuHandler->ProcessDeferred();
  EXPECT_EQ(Dru_Form->HoveredLine, 0);
  ASSERT_TRUE(ItemInfoForm->Visible);
  EXPECT_EQ(ItemInfoForm->ItemNumber, kSword);
}

}  // namespace
}  // namespace contest_list_messages_test
