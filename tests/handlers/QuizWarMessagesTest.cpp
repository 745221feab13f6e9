// The quiz event's and the famous-sect war's activity messages: the
// question, summary and score windows they fill, the answer reply, the
// prize notices, the registration money and the quiz flag; the war's lobby
// and status window, its members, battlefield and closing, the kill
// records, the spoils and the notices. A message cut short, a camp outside
// 1..3 or a negative id ends the reading with what was applied before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProtocolError.h"
#include "family/RewardWindowsWorld.h"
#include "handlers/MessageRoutines.h"
#include "handlers/events/QuizWarMessages.h"
#include "testkit/LittleEndian.h"
#include "ui/Tqo_Button.h"
#include "windows/contests/Trov_FamousFight.h"
#include "windows/events/Trov_Inquire_QA.h"
#include "windows/contests/Trov_SelFamousFight_Num.h"
#include "windows/events/Trov_StitchQA.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace quiz_war_messages_test {

using command_test::kOwnId;
using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr int32_t kSeated = 7001, kOther = 7002, kAway = 7999;

std::string Text(const std::string& t) { return Byte(static_cast<int>(t.size())) + t; }

class QuizWarMessages : public reward_windows_test::RewardWindowsWorld {
 protected:
  QuizWarMessages() {
    AddMan(kSeated, 120, 120, "张三");
    AddMan(kOther, 140, 140, "李四");
    TakeRequests();
    TakeNotices();
  }
  ~QuizWarMessages() override {
    if (Rov_StitchQA) Rov_StitchQA->Close();
    if (Rov_FamousFight) Rov_FamousFight->Leave();
    if (Rov_SelFamousFight_Num) Rov_SelFamousFight_Num->Close();
    Frame();
  }
  static void Send(const std::string& message) { HandleActivityMessage(message); }
  static std::string Question(const std::string& q, const std::string& a1 = "甲", const std::string& a2 = "乙",
                              const std::string& a3 = "丙", const std::string& a4 = "丁") {
    return Byte(12) + Text(q) + Text(a1) + Text(a2) + Text(a3) + Text(a4);
  }
  // A status window opened as opener of slot 4.
  void OpenAsOpener() {
    Send(Byte(32) + Byte(1) + Byte(4) + Le16(300));
    TakeNotices();
    TakeRequests();
  }
  // A status window opened as joiner of slot 5, without members.
  void OpenAsJoiner() {
    Send(Byte(33) + Byte(5) + Le16(120));
    TakeNotices();
    TakeRequests();
  }
  static int32_t SeatedIn(int32_t camp, int32_t id) {
    int32_t n = 0;
    for (const TFamousWarMember& m : Rov_FamousFight->Members[camp - 1]) n += m.Id == id;
    return n;
  }
};

// --- Quiz event ------------------------------------------------------------------

TEST_F(QuizWarMessages, AQuestionOpensTheWindowStopsTheOwnCharacterAndShowsFourAnswers) {
  Own().TargetX = Own().X() + 200;
  Send(Question("第一题", "一", "二", "三", "四"));
  ASSERT_NE(Rov_StitchQA, nullptr);
  EXPECT_TRUE(Rov_StitchQA->Visible);
  EXPECT_EQ(Own().TargetX, Own().X());
  EXPECT_EQ(Rov_StitchQA->Question, "第一题");
  EXPECT_EQ(Rov_StitchQA->Answers, (std::array<std::string, 4>{"一", "二", "三", "四"}));
  // The next question reuses the window.
  Trov_StitchQA* first = Rov_StitchQA;
  Send(Question("第二题"));
  EXPECT_EQ(Rov_StitchQA, first);
  EXPECT_EQ(Rov_StitchQA->Question, "第二题");
}

TEST_F(QuizWarMessages, QuestionTextsAreKeptToTheirRoomOnWholeCharacters) {
  const std::string longQuestion(120, 'q');
  // 31 bytes: 15 double-byte characters and one more lead byte's character.
  std::string longAnswer;
  for (int i = 0; i < 16; ++i) longAnswer += "字";
  Send(Question(longQuestion, longAnswer));
  EXPECT_EQ(Rov_StitchQA->Question, std::string(100, 'q'));
  EXPECT_EQ(Rov_StitchQA->Answers[0].size(), 30u);
}

TEST_F(QuizWarMessages, AnEmptyOrCutQuestionShowsTheWindowAndKeepsThePreviousTexts) {
  Send(Question("旧题"));
  Rov_StitchQA->Visible = false;
  Send(Byte(12));
  EXPECT_TRUE(Rov_StitchQA->Visible);
  EXPECT_EQ(Rov_StitchQA->Question, "旧题");
  const std::string cut = Question("新题").substr(0, 8);
  EXPECT_THROW(Send(cut), TProtocolError);
  EXPECT_EQ(Rov_StitchQA->Question, "旧题");
  EXPECT_EQ(Rov_StitchQA->Answers[0], "甲");
}

TEST_F(QuizWarMessages, AnswerResultsPostTheirNoticesAndResultThreeSendsTheSixByteReply) {
  const struct {
    int result;
    std::vector<std::string> notices;
    std::vector<std::string> requests;
  } cases[] = {
      {1, {"答对了"}, {}},
      {2, {"答错了"}, {}},
      {3, {}, {Request("[11] + int32 " + std::to_string(kQuizAnswerReplyTarget) + " + [04]")}},
      {0, {}, {}},
      {4, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    Send(Byte(13) + Byte(c.result));
    EXPECT_EQ(TakeNotices(), c.notices);
    const std::vector<std::string> sent = TakeRequests();
    EXPECT_EQ(sent, c.requests);
    if (!sent.empty()) EXPECT_EQ(sent[0].size(), 6u);
  }
  EXPECT_THROW(Send(Byte(13)), TProtocolError);
}

TEST_F(QuizWarMessages, TheEndShowsTheSummaryWithTheRateOfRightAnswers) {
  const struct {
    uint16_t right, wrong;
    int32_t total;
    std::string rate;
  } cases[] = {
      {0, 0, 0, "本次活动答对率0_"},
      {3, 1, 9, "本次活动答对率75_"},
      {1, 2, 1, "本次活动答对率33_"},
      {65535, 65535, 70000, "本次活动答对率50_"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.right);
    Send(Question("题"));
    Rov_StitchQA->Visible = false;
    Send(Byte(14) + Le16(c.right) + Le16(c.wrong) + Le32(c.total) + Le32(0));
    EXPECT_TRUE(Rov_StitchQA->Visible);
    EXPECT_EQ(Rov_StitchQA->Finished, 1);
    EXPECT_EQ(Rov_StitchQA->Question, "「智力大挑战活动结束」");
    EXPECT_EQ(Rov_StitchQA->Answers[0], "累计答对" + std::to_string(c.total) + "题");
    EXPECT_EQ(Rov_StitchQA->Answers[1], "本次活动一共答对" + std::to_string(c.right) + "题");
    EXPECT_EQ(Rov_StitchQA->Answers[2], "本次活动一共答错" + std::to_string(c.wrong) + "题");
    EXPECT_EQ(Rov_StitchQA->Answers[3], c.rate);
    Rov_StitchQA->Close();
    Frame();
  }
}

TEST_F(QuizWarMessages, TheEndAndTheScoreWithoutTheirWindowsChangeNothing) {
  Send(Byte(14) + Le16(1) + Le16(1) + Le32(1) + Le32(0));
  EXPECT_EQ(Rov_StitchQA, nullptr);
  Send(Byte(15) + Le32(4) + Le32(500));
  EXPECT_EQ(Inquire_QA, nullptr);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(QuizWarMessages, TheScoreFillsTheOpenScoreWindow) {
  OpenInquireQA();
  ASSERT_NE(Inquire_QA, nullptr);
  TakeRequests();
  Send(Byte(15) + Le32(12) + Le32(500));
  EXPECT_EQ(Inquire_QA->RightAnswers, 12);
  EXPECT_EQ(Inquire_QA->Points, 500);
  EXPECT_THROW(Send(Byte(15) + Le32(13) + Le16(0)), TProtocolError);
  EXPECT_EQ(Inquire_QA->RightAnswers, 12);
}

TEST_F(QuizWarMessages, PrizeRecordsAreSummedPerItemInSixPlaces) {
  LoadItems({{48015, "金疮药"}, {48016, "甲"}, {48017, "乙"}, {48018, "丙"}, {48019, "丁"}, {48020, "戊"}, {48021, "己"}});
  auto record = [](uint16_t item, int count) { return Le16(item) + Le16(0) + Byte(0) + Byte(count); };
  Send(Byte(16) + record(48015, 2) + record(48015, 3));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"恭喜你兑换到『金疮药 X5』！"});
  std::string seven = Byte(16);
  for (uint16_t item = 48015; item <= 48021; ++item) seven += record(item, 1);
  Send(seven);
  const std::vector<std::string> notices = TakeNotices();
  ASSERT_EQ(notices.size(), 6u);
  EXPECT_EQ(notices[5], "恭喜你兑换到『戊 X1』！");
  // A record cut short drops the message before any notice.
  EXPECT_THROW(Send(Byte(16) + record(48015, 1) + Le16(48016)), TProtocolError);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(QuizWarMessages, RegistrationPostsItsNoticeAndTakesTheMoneyWhenItFollows) {
  const struct {
    std::string body;
    std::vector<std::string> notices;
    uint32_t money;
  } cases[] = {
      {Byte(1), {"「智力大挑战活动」，报名成功"}, 777},
      {Byte(2), {"非报名时间！"}, 777},
      {Byte(3) + Le32(1500), {"已经报名..."}, 1500},
      {Byte(9) + Le32(20), {}, 20},
  };
  for (const auto& c : cases) {
    Role->Money = 777;
    Send(Byte(17) + c.body);
    EXPECT_EQ(TakeNotices(), c.notices);
    EXPECT_EQ(Role->Money, c.money);
  }
  Role->Money = 777;
  EXPECT_THROW(Send(Byte(17) + Byte(1) + Le32(-5)), TProtocolError);
  EXPECT_THROW(Send(Byte(17) + Byte(1) + Le16(5)), TProtocolError);
  EXPECT_EQ(Role->Money, 777u);
}

TEST_F(QuizWarMessages, TheQuizFlagIsSetOnlyOnTheQuizMapsAndClearedByTwo) {
  const struct {
    uint16_t map;
    int value;
    uint8_t before, after;
  } cases[] = {
      {1301, 1, 0, 0}, {1300, 1, 0, 1}, {2800, 1, 0, 1}, {3300, 1, 0, 1},
      {8100, 1, 0, 1}, {1301, 2, 1, 0}, {1300, 3, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    Own().SetMapNo(c.map);
    Role->QuizRunning = c.before;
    Send(Byte(45) + Byte(c.value));
    EXPECT_EQ(Role->QuizRunning, c.after);
  }
}

// --- Famous-sect war -------------------------------------------------------------

TEST_F(QuizWarMessages, TheSlotListOpensTheLobbyOnceAndASecondListChangesNothing) {
  Send(Byte(31) + Byte(1) + Le32(kSeated) + Byte(2) + Byte(3) + Byte(0) + Byte(1));
  ASSERT_NE(Rov_SelFamousFight_Num, nullptr);
  EXPECT_EQ(Rov_SelFamousFight_Num->Slot(1).HeadCount, 5);
  Send(Byte(31) + Byte(1) + Le32(kOther) + Byte(1) + Byte(0) + Byte(0) + Byte(0));
  EXPECT_EQ(Rov_SelFamousFight_Num->Slot(1).OpenerId, kSeated);
  EXPECT_EQ(Rov_SelFamousFight_Num->Slot(1).HeadCount, 5);
}

TEST_F(QuizWarMessages, TheOpenResultOpensTheWindowAsOpenerOrPostsTheRefusal) {
  Send(Byte(32) + Byte(2));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"名门之战场次已满"});
  Send(Byte(32) + Byte(3));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"不合法"});
  EXPECT_EQ(Rov_FamousFight, nullptr);
  Send(Byte(32) + Byte(1) + Byte(4) + Le16(300));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"名门之战成功开启"});
  ASSERT_NE(Rov_FamousFight, nullptr);
  EXPECT_EQ(Rov_FamousFight->OpenerId, kOwnId);
  EXPECT_EQ(Rov_FamousFight->Slot, 4);
  EXPECT_EQ(Rov_FamousFight->SecondsToStart, 300);
  // With the window open the fields are not read.
  Send(Byte(32) + Byte(1));
  EXPECT_EQ(Rov_FamousFight->Slot, 4);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(QuizWarMessages, JoiningAsMemberSeatsTheMembersWithTheirNamesFromTheMap) {
  Send(Byte(33) + Byte(5) + Le16(120) + Le32(kSeated) + Byte(2) + Le32(kAway) + Byte(2) + Le32(kOther) + Byte(3));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请选择欲加入的阵营"});
  ASSERT_NE(Rov_FamousFight, nullptr);
  EXPECT_EQ(Rov_FamousFight->OpenerId, 0);
  EXPECT_EQ(Rov_FamousFight->Slot, 5);
  EXPECT_EQ(Rov_FamousFight->SecondsToStart, 120);
  EXPECT_EQ(Rov_FamousFight->Members[1][0].Id, kSeated);
  EXPECT_EQ(Rov_FamousFight->Members[1][0].Name, "张三");
  EXPECT_EQ(Rov_FamousFight->Members[1][1].Id, kAway);
  EXPECT_EQ(Rov_FamousFight->Members[1][1].Name, "");
  EXPECT_EQ(Rov_FamousFight->Members[2][0].Name, "李四");
}

TEST_F(QuizWarMessages, ABadMemberRecordEndsTheReadingAndTheMembersBeforeItStay) {
  const struct {
    const char* what;
    std::string bad;
  } cases[] = {
      {"camp 0", Le32(kOther) + Byte(0)},
      {"camp 4", Le32(kOther) + Byte(4)},
      {"negative id", Le32(-3) + Byte(1)},
      {"cut record", Le32(kOther)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(Send(Byte(33) + Byte(5) + Le16(120) + Le32(kSeated) + Byte(1) + c.bad + Le32(kAway) + Byte(1)),
                 TProtocolError);
    ASSERT_NE(Rov_FamousFight, nullptr);
    EXPECT_EQ(SeatedIn(1, kSeated), 1);
    EXPECT_EQ(SeatedIn(1, kAway), 0);
    EXPECT_EQ(SeatedIn(1, kOther) + SeatedIn(2, kOther) + SeatedIn(3, kOther), 0);
    // Sub-code 34 ends the same way, before seating anyone.
    Send(Byte(34) + Byte(1) + Le32(kOther) + Byte(2));
    EXPECT_EQ(SeatedIn(2, kOther), 1);
    EXPECT_THROW(Send(Byte(34) + Byte(1) + Le32(kAway) + Byte(4)), TProtocolError);
    EXPECT_THROW(Send(Byte(34) + Byte(1) + Le32(-1) + Byte(2)), TProtocolError);
    EXPECT_EQ(SeatedIn(2, -1) + SeatedIn(2, kAway), 0);
    Rov_FamousFight->Leave();
    Frame();
  }
}

TEST_F(QuizWarMessages, AMemberJoiningAFullCampIsNeitherSeatedNorAnnounced) {
  OpenAsJoiner();
  for (int32_t i = 0; i < 8; ++i) Send(Byte(34) + Byte(1) + Le32(9000 + i) + Byte(3));
  EXPECT_EQ(TakeNotices().size(), 8u);
  Send(Byte(34) + Byte(1) + Le32(kSeated) + Byte(3));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(SeatedIn(3, kSeated), 0);
  // The own id still keeps only its camp.
  Send(Byte(34) + Byte(1) + Le32(kOwnId) + Byte(3));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Rov_FamousFight->JoinButton->Width, 0);
  EXPECT_FALSE(Rov_FamousFight->JoinButton->Visible);
  EXPECT_EQ(Rov_FamousFight->CampButtons[0]->Width, 0);
  EXPECT_EQ(Rov_FamousFight->CampButtons[1]->Width, 0);
  EXPECT_NE(Rov_FamousFight->CampButtons[2]->Width, 0);
}

TEST_F(QuizWarMessages, AMemberJoiningIsAnnouncedWithItsNameAndTheRefusalsPostTheirNotices) {
  OpenAsJoiner();
  Send(Byte(34) + Byte(1) + Le32(kSeated) + Byte(1));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"张三已加入"});
  Send(Byte(34) + Byte(1) + Le32(kAway) + Byte(1));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已加入"});
  Send(Byte(34) + Byte(2));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此阵营人数已满"});
  Send(Byte(34) + Byte(3));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此场次已开战"});
}

TEST_F(QuizWarMessages, TheWindowMessagesWithoutTheStatusWindowChangeNothing) {
  for (const std::string& m : {Byte(34) + Byte(1) + Le32(kSeated) + Byte(1), Byte(35) + Le32(kSeated),
                               Byte(36) + Le16(1751)})
    Send(m);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Rov_FamousFight, nullptr);
}

TEST_F(QuizWarMessages, AMemberLeavingFreesItsPlaceInEveryCamp) {
  OpenAsJoiner();
  Send(Byte(34) + Byte(1) + Le32(kSeated) + Byte(1));
  Send(Byte(34) + Byte(1) + Le32(kSeated) + Byte(3));
  TakeNotices();
  Send(Byte(35) + Le32(kSeated));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"张三已离开", "张三已离开"}));
  EXPECT_EQ(SeatedIn(1, kSeated) + SeatedIn(3, kSeated), 0);
  EXPECT_EQ(Rov_FamousFight->Members[0][0].Name, "");
}

TEST_F(QuizWarMessages, TheBattlefieldFollowsItsMap) {
  OpenAsOpener();
  const struct {
    uint16_t map;
    std::vector<std::string> notices;
    uint8_t field;
  } cases[] = {
      {1751, {"开启人将战场变更为冰 原"}, 2},
      {1752, {}, 2},
      {1750, {"开启人将战场变更为三叉林"}, 1},
  };
  for (const auto& c : cases) {
    Send(Byte(36) + Le16(c.map));
    EXPECT_EQ(TakeNotices(), c.notices);
    EXPECT_EQ(Rov_FamousFight->Battlefield, c.field);
  }
}

TEST_F(QuizWarMessages, TheSlotClosingLeavesTheWar) {
  Send(Byte(37));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"场次关闭"});
  // The opener's leaving closes the war; a joiner without a camp sends
  // nothing.
  OpenAsOpener();
  Send(Byte(37));
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 1B 04 01]")});
  Frame();
  EXPECT_EQ(Rov_FamousFight, nullptr);
  OpenAsJoiner();
  Send(Byte(37));
  EXPECT_TRUE(TakeRequests().empty());
  Frame();
  EXPECT_EQ(Rov_FamousFight, nullptr);
}

TEST_F(QuizWarMessages, KillRecordsUpdateTheirPlaceOrTakeAFreeOneAndANinthIdIsDropped) {
  std::string eight = Byte(38) + Le32(kSeated) + Le16(3);
  for (int32_t i = 1; i < 8; ++i) eight += Le32(9000 + i) + Le16(1);
  Send(eight);
  EXPECT_EQ(Role->FamousWarKills[1].PlayerId, kSeated);
  EXPECT_EQ(Role->FamousWarKills[1].Kills, 3);
  EXPECT_EQ(Role->FamousWarKills[1].Name, "张三");
  Send(Byte(38) + Le32(kSeated) + Le16(4) + Le32(kOther) + Le16(9));
  EXPECT_EQ(Role->FamousWarKills[1].Kills, 4);
  for (size_t i = 1; i <= 8; ++i) EXPECT_NE(Role->FamousWarKills[i].PlayerId, kOther);
  // A record cut short keeps the ones before it.
  EXPECT_THROW(Send(Byte(38) + Le32(kSeated) + Le16(6) + Le32(9001)), TProtocolError);
  EXPECT_EQ(Role->FamousWarKills[1].Kills, 6);
}

TEST_F(QuizWarMessages, SpoilsLeaveAndTheNoticesOfTheWar) {
  Send(Byte(39) + Le16(65535));
  EXPECT_EQ(Role->FamousWarSpoils, 65535);
  Send(Byte(40) + Le32(kSeated));
  Send(Byte(40) + Le32(kAway));
  Send(Byte(41));
  Send(Byte(46) + Byte(1));
  Send(Byte(46) + Byte(2));
  Send(Byte(46) + Byte(3));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"张三离开战斗", "人数不足，或不合理", "此战役上限人数已满",
                                                     "此场次已开战"}));
  EXPECT_THROW(Send(Byte(39) + Byte(1)), TProtocolError);
  EXPECT_EQ(Role->FamousWarSpoils, 65535);
}

}  // namespace quiz_war_messages_test
