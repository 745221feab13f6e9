// The activity message's frame and the sub-codes of no family: the
// sub-codes without a branch and the families not built yet change nothing
// and send nothing; the fixed replies send their bytes; the role, bar and
// session values, the notices, the player markers, the tournament pop-up's
// answers and the deletion notice. A message cut short, a value outside
// its table, a negative duration or a date outside the calendar changes
// nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/events/ActivityRoleMessages.h"
#include "handlers/MessageRoutines.h"
#include "net/RequestChecks.h"
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "testkit/SkillTables.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/contests/Trov_Pop_5.h"
#include "world/arts/LBW_KFManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace activity_messages_test {

using command_test::kOwnId;

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}
std::string Le16(uint16_t v) { return B({v & 0xFF, v >> 8}); }
std::string Le32(int64_t v) {
  const auto u = static_cast<uint32_t>(v);
  return B({static_cast<int>(u & 0xFF), static_cast<int>(u >> 8 & 0xFF), static_cast<int>(u >> 16 & 0xFF),
            static_cast<int>(u >> 24)});
}
std::string Date(double date) {
  std::string s(8, '\0');
  std::memcpy(s.data(), &date, 8);
  return s;
}
std::string Text(const std::string& t) { return B({static_cast<int>(t.size())}) + t; }

constexpr uint16_t kSword = 1201;
constexpr int32_t kKnown = 7001, kKnownToo = 7002, kStranger = 7999;

class ActivityMessages : public command_test::CommandWorld {
 protected:
  ActivityMessages() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    KFManager->LoadNameTable(testkit::EncodeSkillNames({{kSword, "华山剑法"}}));
    PlayerManager->AddPlayer(kKnown);
    PlayerManager->AddPlayer(kKnownToo);
    TakeRequests();
    TakeNotices();
  }
  ~ActivityMessages() override {
    if (Rov_Pop_5) Rov_Pop_5->Close();
    if (Dru_Form && Dru_Form->Shown) Dru_Form->Close();
  }
  static Tqo_Player* Player(int32_t id) { return PlayerManager->PlayerOfId(id); }

  // What a sub-code may change, to compare before and after.
  struct TState {
    uint16_t carry;
    uint8_t permit, effect, inMatch, units;
    uint16_t left, most;
    double deletion;
    uint8_t marker;
    bool operator==(const TState&) const = default;
  };
  static TState State() {
    return {Role->BattleCarryValue,       Role->SpecialSkillPermit, Role->ItemEffectInUse,
            Session->InMatch,             Session->CombatExperienceUnits, Role->UniqueSkillPointsLeft,
            ControlBarState->MaxMartialArts, CommandPanelState->DeletionDate, Player(kKnown)->MarkerByte};
  }
};

TEST_F(ActivityMessages, SubCodesWithoutABranchChangeNothing) {
  const TState before = State();
  const std::string body = B({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  for (int sub : {30, 73, 76, 80, 89, 111, 122, 124, 126, 129, 131, 200, 255}) {
    SCOPED_TRACE(sub);
    HandleActivityMessage(B({sub}) + body);
    HandleActivityMessage(B({sub}));
  }
  EXPECT_EQ(State(), before);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Rov_Pop_5, nullptr);
  EXPECT_FALSE(Dru_Form->Shown);
}

TEST_F(ActivityMessages, TheFixedRepliesSendTheirBytesAndNothingElse) {
  const TState before = State();
  const struct {
    int sub;
    std::string body;
    std::string notation;
  } cases[] = {
      {26, "", "[53 14]"},
      {27, "", "[12 F2]"},
      {28, "", "[26] + text \"" + std::string(kActivityTeamNameReply) + "\""},
      {29, "", "[16 00]"},
      {26, B({9, 9}), "[53 14]"},
      {82, B({2}), "[1F] + uint32 " + std::to_string(kActivityItemEffectReply)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sub);
    HandleActivityMessage(B({c.sub}) + c.body);
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request(c.notation)});
  }
  EXPECT_EQ(State(), before);
}

TEST_F(ActivityMessages, TheTeamNameReplyIsOneMessageOfNineBytes) {
  HandleActivityMessage(B({28}));
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 9u);
  EXPECT_EQ(sent[0][0], '\x26');
  for (char c : sent[0].substr(1)) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << c;
}

TEST_F(ActivityMessages, TheInMatchFlagFollowsValuesOneAndTwoOnly) {
  const struct {
    uint8_t before, value, after;
  } cases[] = {{0, 1, 1}, {1, 1, 1}, {1, 2, 0}, {0, 2, 0}, {1, 3, 1}, {0, 3, 0}, {1, 0, 1}, {0, 255, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " " + std::to_string(c.value));
    Session->InMatch = c.before;
    HandleActivityMessage(B({71, c.value}));
    EXPECT_EQ(Session->InMatch, c.after);
  }
  EXPECT_THROW(HandleActivityMessage(B({71})), TProtocolError);
}

TEST_F(ActivityMessages, TheAttributeNoticesAreNumberedOneToSix) {
  const char* const texts[] = {"设定成功", "属性点数已满", "属性种类已满", "属性点数不足", "属性点数相斥", "合成失败"};
  for (int v = 1; v <= 6; ++v) {
    HandleActivityMessage(B({78, v}));
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{texts[v - 1]}) << v;
  }
  for (int v : {0, 7, 255}) EXPECT_THROW(HandleActivityMessage(B({78, v})), TProtocolError) << v;
  EXPECT_THROW(HandleActivityMessage(B({78})), TProtocolError);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ActivityMessages, TheRoleValuesAreStored) {
  HandleActivityMessage(B({25}) + Le16(54321));
  EXPECT_EQ(Role->BattleCarryValue, 54321);
  HandleActivityMessage(B({42, 7}));
  EXPECT_EQ(Role->SpecialSkillPermit, 1);
  HandleActivityMessage(B({43, 10, 20, 30, 40, 80}));
  EXPECT_EQ(Role->UniqueSkillPoints, (std::array<uint8_t, 6>{0, 10, 20, 30, 40, 80}));
  HandleActivityMessage(B({44}) + Le16(210));
  EXPECT_EQ(Role->UniqueSkillPointsLeft, 210);
  HandleActivityMessage(B({70}) + Le16(50));
  EXPECT_EQ(ControlBarState->MaxMartialArts, 50);
  HandleActivityMessage(B({121, 3}));
  EXPECT_EQ(Session->CombatExperienceUnits, 3);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(ActivityMessages, CutOrOutOfRangeRoleValuesChangeNothing) {
  Role->UniqueSkillPoints = {0, 1, 1, 1, 1, 1};
  const TState before = State();
  for (const std::string& m : {B({25, 1}), B({43, 9, 9, 9, 9}), B({44}), B({70}) + Le16(51), B({70, 5}), B({121})}) {
    SCOPED_TRACE(testing::PrintToString(m));
    EXPECT_THROW(HandleActivityMessage(m), TProtocolError);
  }
  EXPECT_EQ(State(), before);
  EXPECT_EQ(Role->UniqueSkillPoints, (std::array<uint8_t, 6>{0, 1, 1, 1, 1, 1}));
  EXPECT_EQ(ControlBarState->MaxMartialArts, 16);
}

TEST_F(ActivityMessages, TheMartialArtRecordsAreReplacedOnlyWhole) {
  std::string block;
  for (int i = 0; i < Tqo_Role::kArts; ++i)
    block += B({i % 2}) + Le16(static_cast<uint16_t>(100 + i)) + Le32(1000 * i) + Le16(static_cast<uint16_t>(2000 + i));
  ASSERT_EQ(block.size(), 450u);
  HandleActivityMessage(B({24}) + block);
  EXPECT_EQ(Role->Arts[0].Level, 100);
  EXPECT_EQ(Role->Arts[0].SkillId, 2000);
  EXPECT_EQ(Role->Arts[49].Flag, 1);
  EXPECT_EQ(Role->Arts[49].Level, 149);
  EXPECT_EQ(Role->Arts[49].Exp, 49000);
  EXPECT_EQ(Role->Arts[49].SkillId, 2049);

  EXPECT_THROW(HandleActivityMessage(B({24}) + std::string(449, '\x07')), TProtocolError);
  EXPECT_EQ(Role->Arts[0].Level, 100);
  EXPECT_EQ(Role->Arts[49].SkillId, 2049);
}

TEST_F(ActivityMessages, TheItemEffectFlagNeedsTwelveHundredOnlineUnits) {
  Session->OnlineCounter = 1199;
  HandleActivityMessage(B({82, 1}));
  EXPECT_EQ(Role->ItemEffectInUse, 0);
  Session->OnlineCounter = 1200;
  HandleActivityMessage(B({82, 1}));
  EXPECT_EQ(Role->ItemEffectInUse, 1);
  for (int v : {0, 3, 255}) {
    Role->ItemEffectInUse = 1;
    HandleActivityMessage(B({82, v}));
    EXPECT_EQ(Role->ItemEffectInUse, 0) << v;
  }
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_THROW(HandleActivityMessage(B({82})), TProtocolError);
}

TEST_F(ActivityMessages, TheItemEffectsEndCancelsTheCurrentActionAsARightPress) {
  std::vector<std::string> cancels;
  const int32_t id = MenuHandler->AddCancelHandler([&cancels](uint8_t button, int32_t x, int32_t y, uint8_t shift) {
    cancels.push_back(std::to_string(button) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                      std::to_string(shift));
    return true;
  });
  HandleActivityMessage(B({82, 1}));
  HandleActivityMessage(B({82, 2}));
  EXPECT_TRUE(cancels.empty());
  HandleActivityMessage(B({82, 0}));
  HandleActivityMessage(B({82, 9}));
  MenuHandler->RemoveCancelHandler(id);
  EXPECT_EQ(cancels, (std::vector<std::string>{"1 0 0 16", "1 0 0 16"}));
}

TEST_F(ActivityMessages, TheMarkerBytesGoOnlyToKnownPlayers) {
  HandleActivityMessage(B({109}) + Le32(kKnown) + B({4}) + Le32(kStranger) + B({5}) + Le32(kKnownToo) + B({6}));
  EXPECT_EQ(Player(kKnown)->MarkerByte, 4);
  EXPECT_EQ(Player(kKnownToo)->MarkerByte, 6);
  EXPECT_EQ(PlayerManager->PlayerOfId(kStranger), nullptr);
  HandleActivityMessage(B({110}) + Le32(kKnownToo) + B({9}));
  EXPECT_EQ(Player(kKnownToo)->MarkerByte, 9);
  HandleActivityMessage(B({110}) + Le32(kStranger) + B({9}));
  EXPECT_EQ(PlayerManager->PlayerOfId(kStranger), nullptr);
  // A record cut short drops the whole message.
  EXPECT_THROW(HandleActivityMessage(B({109}) + Le32(kKnown) + B({1}) + Le32(kKnownToo)), TProtocolError);
  EXPECT_THROW(HandleActivityMessage(B({110}) + Le32(kKnown)), TProtocolError);
  EXPECT_EQ(Player(kKnown)->MarkerByte, 4);
  EXPECT_EQ(Player(kKnownToo)->MarkerByte, 9);
}

TEST_F(ActivityMessages, TheMartialArtGainsAreNotices) {
  HandleActivityMessage(B({117}) + Le16(kSword));
  HandleActivityMessage(B({118}) + Le16(kSword) + Le32(12345));
  HandleActivityMessage(B({118}) + Le16(kSword) + Le32(-5));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"获得武功:华山剑法", "得到:华山剑法  经验值:12345",
                                                     "得到:华山剑法  经验值:-5"}));
  EXPECT_THROW(HandleActivityMessage(B({118}) + Le16(kSword) + Le16(1)), TProtocolError);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ActivityMessages, AZeroDeletionDateIsStoredAndOpensNothing) {
  CommandPanelState->DeletionDate = 46000;
  HandleActivityMessage(B({123}) + Date(0));
  EXPECT_EQ(CommandPanelState->DeletionDate, 0);
  EXPECT_FALSE(Dru_Form->Shown);
}

TEST_F(ActivityMessages, ADeletionDateOffersItsTwoLinesAndLineFourCancels) {
  HandleActivityMessage(B({123}) + Date(46389.75));  // 2027-01-02 18:00
  EXPECT_EQ(CommandPanelState->DeletionDate, 46389.75);
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "您的角色将于下列时间被删除");
  EXPECT_EQ(Dru_Form->SubTitle, "2027-1-2");
  EXPECT_EQ(Dru_Form->SubTitleLeft, 295 / 2 - 4 * 8);
  EXPECT_EQ(Dru_Form->SubTitleTop, 90);
  EXPECT_EQ(Dru_Form->TitleTop, 60);
  EXPECT_EQ(Dru_Form->TitleColor, 2113);
  EXPECT_EQ(Dru_Form->BackPicture, "cwugon2");
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{"", "", "1.我已了解角色即将被删除", "2.我要取消删角设定", "", ""}));
  ASSERT_TRUE(Dru_Form->OnLineClick);
  for (int line : {1, 2, 3, 5, 6, 0}) Dru_Form->OnLineClick(line);
  EXPECT_TRUE(TakeRequests().empty());
  Dru_Form->OnLineClick(4);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 C3]")});
}

TEST_F(ActivityMessages, DatesOutsideTheCalendarAreRefused) {
  CommandPanelState->DeletionDate = 1;
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), -693594.0, 2958466.0, 1e300}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(HandleActivityMessage(B({123}) + Date(bad)), TProtocolError);
    EXPECT_THROW(HandleActivityMessage(B({86, 1}) + Date(bad) + "x"), TProtocolError);
  }
  EXPECT_THROW(HandleActivityMessage(B({123}) + Date(46000).substr(0, 7)), TProtocolError);
  EXPECT_EQ(CommandPanelState->DeletionDate, 1);
  EXPECT_FALSE(Dru_Form->Shown);
  EXPECT_EQ(Rov_Pop_5, nullptr);
}

TEST_F(ActivityMessages, TheNextMatchTextHasItsPattern) {
  EXPECT_EQ(NextMatchText(46451.0 + (14 * 3600 + 5 * 60 + 9) / 86400.0), "2027/3/5 , 14:05:09");
  EXPECT_EQ(NextMatchText(-693593.0), "0001/1/1 , 00:00:00");
}

TEST_F(ActivityMessages, TheTournamentAnswersFillThePopUp) {
  HandleActivityMessage(B({86, 1}) + Date(46451.5) + "华山派");
  ASSERT_NE(Rov_Pop_5, nullptr);
  EXPECT_EQ(Rov_Pop_5->Kind, 252);
  EXPECT_EQ(Rov_Pop_5->RowCount, 0);
  EXPECT_EQ(Rov_Pop_5->NextMatchTime, "2027/3/5 , 12:00:00");
  EXPECT_EQ(Rov_Pop_5->InfoLines, std::vector<std::string>{"华山派"});

  HandleActivityMessage(B({86, 2}) + Text("one") + Text("") + Text("three"));
  EXPECT_EQ(Rov_Pop_5->Kind, 253);
  EXPECT_EQ(Rov_Pop_5->InfoLines, (std::vector<std::string>{"one", "", "three"}));
  HandleActivityMessage(B({86, 2}));
  EXPECT_TRUE(Rov_Pop_5->InfoLines.empty());

  HandleActivityMessage(B({86, 3}) + Le16(12) + Le16(11) + Text("first") + Text("second"));
  EXPECT_EQ(Rov_Pop_5->Kind, 254);
  EXPECT_EQ(Rov_Pop_5->EditionsHeld, 12);
  EXPECT_EQ(Rov_Pop_5->EditionShown, 11);
  EXPECT_EQ(Rov_Pop_5->InfoLines,
            (std::vector<std::string>{"比赛已举办 12 届", " 第 11 届 比赛成绩", "   1 first", "   2 second"}));

  for (int s : {0, 4}) {
    HandleActivityMessage(B({86, s}) + "ignored");
    EXPECT_EQ(Rov_Pop_5->Kind, 251 + s);
    EXPECT_EQ(Rov_Pop_5->InfoLines.size(), 4u) << "only shown";
  }
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(ActivityMessages, ABadTournamentAnswerMakesNoPopUp) {
  for (const std::string& m : {B({86}), B({86, 5}), B({86, 255}), B({86, 2}) + Text("ok") + B({3, 'a'}),
                               B({86, 3}) + Le16(1) + B({1}), B({86, 3}) + Le16(1) + Le16(1) + B({9}),
                               B({86, 1}) + Date(46000).substr(0, 5)}) {
    SCOPED_TRACE(testing::PrintToString(m));
    EXPECT_THROW(HandleActivityMessage(m), TProtocolError);
    EXPECT_EQ(Rov_Pop_5, nullptr);
  }
  HandleActivityMessage(B({86, 2}) + Text("kept"));
  ASSERT_NE(Rov_Pop_5, nullptr);
  EXPECT_THROW(HandleActivityMessage(B({86, 2}) + Text("new") + B({200})), TProtocolError);
  EXPECT_EQ(Rov_Pop_5->InfoLines, std::vector<std::string>{"kept"});
}

}  // namespace activity_messages_test
