// Message 185's master-and-apprentice rows besides the teaching list
// (answers, offers, dismissals and warning letters, expulsion, teaching
// levels, master and apprentice lists, limits, sect traits, the study
// result) and the memorised points (31-33, 48).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "handlers/SecondLevelRoutines.h"
#include "handlers/WorldMessages.h"
#include "session/TGameSession.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace mentor_messages_test {

using command_test::kOwnId;
using Lines = std::vector<std::string>;

std::string Le16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string Le32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return Le16(static_cast<uint16_t>(u & 0xFFFF)) + Le16(static_cast<uint16_t>(u >> 16));
}
std::string Byte(uint8_t b) { return std::string(1, static_cast<char>(b)); }
std::string Message(uint8_t sub, const std::string& body = {}) { return Byte(sub) + body; }

class MentorMessages : public command_test::CommandWorld {
 protected:
  MentorMessages() {
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    TakeNotices();
  }
  static void Receive(const std::string& payload) { OnCartAndMentor(payload); }
};

TEST_F(MentorMessages, AnswersAndLettersAreToldByTheirByte) {
  const struct Case {
    uint8_t sub, value;
    Lines notices;
  } cases[] = {
      {13, 1, {"对方愿意收你为徒"}},
      {13, 5, {"对方已经达到收徒上限"}},
      {13, 6, {}},
      {14, 3, {"对方师徒关系未打开 不能拜师"}},
      {14, 4, {"对方已经有门派或师承"}},
      {18, 2, {"寄给该徒弟的警告函未达3封,开除徒弟失败"}},
      {18, 3, {}},
      {20, 2, {"你今天已经寄过警告函给该徒弟了,寄发警告函失败"}},
      {20, 5, {"对方物品已满 寄发警告函失败"}},
      {21, 2, {"你的师父寄警告函给你  目前你已经收到2封警告函了"}},
      {22, 0, {"取消警告函成功"}},
      {23, 0, {"你的师父寄取消警告函给你"}},
      {31, 1, {"已成功记忆这个地点"}},
      {31, 2, {"无法记忆这个地点"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sub) + "/" + std::to_string(c.value));
    Receive(Message(c.sub, Byte(c.value)));
    EXPECT_EQ(TakeNotices(), c.notices);
  }
}

TEST_F(MentorMessages, AMastersOfferSetsTraineeModeAndKeepsTheMaster) {
  AddMan(7001, 50, 50, "师父甲");
  Receive(Message(17, Le32(7001)));
  EXPECT_EQ(CommandForm->MentorInvitePending, 1);
  EXPECT_EQ(Session->MentorId, 7001u);
  EXPECT_EQ(Session->MentorName, "师父甲");
}

TEST_F(MentorMessages, AnExpelledFullMemberKeepsFourFifthsOfEachLevel) {
  Role->SetProfession(10);
  FactionManager->OwnSectState[0] = 2;
  Role->MasterId = 7001;
  Role->ApprenticeFlag = 1;
  const uint16_t levels[] = {45, 5, 3, 13};
  for (size_t i = 0; i < 4; ++i) Role->Arts[i].Level = levels[i];
  Role->BasicSkills[0].Level = 45;
  Receive(Message(19));
  EXPECT_EQ(TakeNotices(), Lines{"你的师父已经把你开除了"});
  EXPECT_EQ(Role->MasterId, 0);
  EXPECT_EQ(Role->ApprenticeFlag, 0);
  const uint16_t expected[] = {36, 4, 2, 10};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Role->Arts[i].Level, expected[i]) << levels[i];
  EXPECT_EQ(Role->BasicSkills[0].Level, 36);
  // A probationary member keeps his levels.
  FactionManager->OwnSectState[0] = 1;
  Receive(Message(19));
  EXPECT_EQ(Role->Arts[0].Level, 36);
  FactionManager->OwnSectState[0] = 0;
}

TEST_F(MentorMessages, TeachingLevelsGoIntoTheFirstFreeRecordOrTheFirst) {
  auto& records = KFManager->LearnConditionTable;
  records[0].SkillId = 1201;
  Receive(Message(24, Le16(1301) + Byte(3) + Le32(70) + Byte(26) + Le32(5) + Byte(25) + Le32(-1)));
  EXPECT_EQ(records[1].SkillId, 1301);
  EXPECT_EQ(records[1].Values[3], 70);
  EXPECT_EQ(records[1].Values[25], -1);
  EXPECT_EQ(records[0].Values[3], 0);
  for (auto& record : records)
    if (record.SkillId == 0) record.SkillId = 999;
  Receive(Message(24, Le16(1401) + Byte(0) + Le32(8)));
  EXPECT_EQ(records[0].SkillId, 1201) << "the first record keeps its skill";
  EXPECT_EQ(records[0].Values[0], 8);
}

TEST_F(MentorMessages, TheMasterAndTheApprenticeListCutNamesOnWholeCharacters) {
  Role->MasterNpcId = 41000;
  Receive(Message(25, Le32(7001) + "一二三四五六七八九"));
  EXPECT_EQ(Role->MasterId, 7001);
  EXPECT_EQ(Role->MasterName, "一二三四五六七八");
  EXPECT_EQ(Role->MasterNpcId, 0);

  Role->Apprentices[2] = {9, "旧"};
  const std::string longName = "a一二三四五六七八";  // 17 bytes: the last character does not fit
  Receive(Message(26, Le32(8001) + Byte(2) + "ab" + Le32(8002) + Byte(static_cast<uint8_t>(longName.size())) + longName));
  EXPECT_EQ(Role->Apprentices[0].PlayerId, 8001);
  EXPECT_EQ(Role->Apprentices[0].Name, "ab");
  EXPECT_EQ(Role->Apprentices[1].Name, "a一二三四五六七");
  EXPECT_EQ(Role->Apprentices[2].PlayerId, 0) << "the list is cleared first";
}

TEST_F(MentorMessages, TheApprenticeListStopsAtAHundred) {
  std::string body;
  for (int32_t i = 0; i < 102; ++i) body += Le32(9000 + i) + Byte(1) + "x";
  Receive(Message(26, body));
  EXPECT_EQ(Role->Apprentices[99].PlayerId, 9099);
}

TEST_F(MentorMessages, LimitsAndTraitsStopAtTheirCapacities) {
  std::string limits;
  for (uint16_t i = 0; i < 18; ++i) limits += Le16(static_cast<uint16_t>(10000 + i)) + Byte(static_cast<uint8_t>(i));
  Receive(Message(27, limits));
  EXPECT_EQ(KFManager->ApprenticeLimits[15].SkillId, 10015);
  EXPECT_EQ(KFManager->ApprenticeLimits[15].LevelLimit, 15);

  Receive(Message(28, Byte(90) + Byte(100) + Byte(255) + std::string(9, '\x65')));
  EXPECT_TRUE(Session->SectTraitsKnown);
  EXPECT_EQ(Session->SectTraits[0], -10);
  EXPECT_EQ(Session->SectTraits[1], 0);
  EXPECT_EQ(Session->SectTraits[2], 155);
  EXPECT_EQ(Session->SectTraits[9], 1);
}

TEST_F(MentorMessages, AMemorisedPointAsksForTheTeleport) {
  Receive(Message(32, Le16(1000) + Le16(5) + Byte(6)));
  EXPECT_FALSE(OKCancelForm->Visible) << "five bytes are not enough";
  Receive(Message(32, Le16(0) + Le16(5) + Le16(6)));
  EXPECT_EQ(TakeNotices(), Lines{"无记忆任何点"});
  EXPECT_FALSE(OKCancelForm->Visible);
  Receive(Message(32, Le16(54321) + Le16(5) + Le16(6)));
  ASSERT_TRUE(OKCancelForm->Visible);
  EXPECT_EQ(OKCancelForm->Prompt, "确定要传送到上一个记忆点吗？");
  EXPECT_EQ(OKCancelForm->IntTag, 2);
  TakeRequests();
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests().size(), 1u) << "yes asks the server to travel";
}

}  // namespace mentor_messages_test
