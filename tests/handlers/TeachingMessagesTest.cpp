// Message 185's teaching rows: the teaching list (sub-code 12) in each of
// the command panel's mentor modes and the master's introduction (15), with
// ragged and overlong lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "handlers/SecondLevelRoutines.h"
#include "handlers/WorldMessages.h"
#include "testkit/SkillTables.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/arts/TDru_StudyWugon.h"
#include "windows/arts/Tmek_WuGonTrain.h"
#include "windows/arts/Tmek_WuGonTrainInfo.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace teaching_messages_test {

using command_test::kOwnId;

constexpr uint16_t kSwordArt = 1201;
constexpr uint16_t kSelfMade = 10023;

std::string Pair(uint16_t id, uint16_t level) {
  return {static_cast<char>(id & 0xFF), static_cast<char>(id >> 8), static_cast<char>(level & 0xFF),
          static_cast<char>(level >> 8)};
}
std::string Message(uint8_t sub, const std::string& body = {}) { return std::string(1, static_cast<char>(sub)) + body; }

class TeachingMessages : public command_test::CommandWorld {
 protected:
  TeachingMessages() {
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    KFManager->LoadNameTable(testkit::EncodeSkillNames({{kSwordArt, "华山剑法"}}));
    PlayerManager->AddPlayer(kOwnId);
    TakeRequests();
  }
  ~TeachingMessages() override {
    FreeGlobal(&mek_WuGonTrain);
    FreeGlobal(&mek_WuGonTrainInfo);
    FreeGlobal(&Dru_StudyWugon);
  }
  static void Receive(const std::string& payload) { OnCartAndMentor(payload); }
};

TEST_F(TeachingMessages, AsAMasterTheListFillsBothHalvesAndIsReady) {
  Receive(Message(12, Pair(8001, 60) + Pair(kSwordArt, 40) + Pair(8015, 30)));
  const auto& list = KFManager->TeachingList;
  EXPECT_EQ(list[0].Current.Name, "基本刀法");
  EXPECT_EQ(list[1].Current.Name, "华山剑法");
  EXPECT_EQ(list[1].Current.Level, 40);
  EXPECT_EQ(list[2].Current.Name, "拆招卸力");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list[i].Backup.SkillId, list[i].Current.SkillId);
    EXPECT_EQ(list[i].Backup.Level, list[i].Current.Level);
    EXPECT_EQ(list[i].Backup.Name, list[i].Current.Name);
    EXPECT_EQ(list[i].Current.Changed, 0);
  }
  EXPECT_FALSE(list[3].InUse());
  EXPECT_EQ(KFManager->TeachingCount, 3);
  EXPECT_TRUE(KFManager->TeachingReady);
  ASSERT_NE(mek_WuGonTrain, nullptr);
  EXPECT_FALSE(mek_WuGonTrain->Visible) << "made for the master's choice, not shown";
  EXPECT_EQ(mek_WuGonTrain->RightBar->Count, 3);
  EXPECT_EQ(mek_WuGonTrainInfo, nullptr);
  // The introduction is kept, cut to 100 bytes.
  Receive(Message(15, std::string(120, 'a')));
  EXPECT_EQ(KFManager->TeachingIntro, std::string(100, 'a'));
}

TEST_F(TeachingMessages, ARaggedOrOverlongListKeepsItsWholePairsUpToSixtyFive) {
  Receive(Message(12, Pair(8001, 60) + "\x01"));
  EXPECT_EQ(KFManager->TeachingCount, 1);
  std::string many;
  for (int i = 0; i < 70; ++i) many += Pair(static_cast<uint16_t>(9000 + i), 1);
  Receive(Message(12, many));
  EXPECT_EQ(KFManager->TeachingCount, 65);
  EXPECT_EQ(KFManager->TeachingList[64].Current.SkillId, 9064);
  Receive(Message(12));
  EXPECT_EQ(KFManager->TeachingCount, 0);
  EXPECT_FALSE(KFManager->TeachingList[0].InUse());
}

TEST_F(TeachingMessages, ViewingAnOfferFillsTheApprenticesPageAndTheIntroductionOpensIt) {
  for (int mode = 0; mode < 2; ++mode) {
    CommandForm->MentorViewPending = mode == 0;
    CommandForm->MentorInvitePending = mode == 1;
    Receive(Message(12, Pair(8006, 50) + Pair(kSwordArt, 40)));
    ASSERT_NE(mek_WuGonTrainInfo, nullptr);
    EXPECT_EQ(mek_WuGonTrainInfo->Invitation, mode == 1);
    EXPECT_FALSE(mek_WuGonTrainInfo->Visible);
    EXPECT_EQ(OfferedCount(), 2);
    EXPECT_EQ(KFManager->OfferedList[1].Name, "华山剑法");
    EXPECT_EQ(mek_WuGonTrainInfo->OfferedBar->Count, 2);
    EXPECT_FALSE(KFManager->TeachingReady) << "the own list is untouched";
    Receive(Message(15, "诚收弟子"));
    EXPECT_TRUE(mek_WuGonTrainInfo->Visible);
    EXPECT_EQ(mek_WuGonTrainInfo->Intro, "诚收弟子");
    EXPECT_EQ(MenuHandler->ModalWindow, mek_WuGonTrainInfo);
    EXPECT_EQ(mek_WuGonTrainInfo->LearnableCount, 2);
    EXPECT_TRUE(KFManager->TeachingIntro.empty());
    mek_WuGonTrainInfo->Decline();
    TakeRequests();
    Frame();
  }
}

TEST_F(TeachingMessages, StudyingFromTheMasterOpensTheStudyWindow) {
  CommandForm->MentorStudyPending = 1;
  Role->MasterName = "老师";
  Receive(Message(12, Pair(8001, 60) + Pair(kSwordArt, 40)));
  ASSERT_NE(Dru_StudyWugon, nullptr);
  EXPECT_EQ(Dru_StudyWugon->Mode, 1);
  EXPECT_EQ(Dru_StudyWugon->TeacherName, "老师");
  EXPECT_EQ(Dru_StudyWugon->TeacherNames, (std::vector<std::string>{"基本刀法", "华山剑法"}));
  EXPECT_EQ(Dru_StudyWugon->TeacherSkillIds, (std::vector<int32_t>{8001, kSwordArt}));
  EXPECT_EQ(Dru_StudyWugon->TeacherMaxLevels, (std::vector<int32_t>{60, 40}));
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[24 05 02]")}));
  EXPECT_EQ(mek_WuGonTrain, nullptr);
  EXPECT_EQ(mek_WuGonTrainInfo, nullptr);
  // The introduction means nothing while studying.
  Receive(Message(15, "x"));
  EXPECT_EQ(mek_WuGonTrainInfo, nullptr);
  EXPECT_TRUE(KFManager->TeachingIntro.empty());
}

TEST_F(TeachingMessages, AProbationerWithASectSkipsASelfMadeArtLimitedAboveThirtyOne) {
  CommandForm->MentorStudyPending = 1;
  Role->SetProfession(10);
  FactionManager->OwnSectState[0] = 1;
  for (uint8_t limit : {32, 31}) {
    KFManager->ApprenticeLimits[0] = {kSelfMade, limit};
    Receive(Message(12, Pair(8001, 60) + Pair(kSelfMade, 20)));
    ASSERT_NE(Dru_StudyWugon, nullptr);
    EXPECT_EQ(Dru_StudyWugon->TeacherSkillIds.size(), limit == 32 ? 1u : 2u) << int(limit);
  }
  // A full member studies it at any limit.
  FactionManager->OwnSectState[0] = 2;
  KFManager->ApprenticeLimits[0] = {kSelfMade, 32};
  Receive(Message(12, Pair(8001, 60) + Pair(kSelfMade, 20)));
  EXPECT_EQ(Dru_StudyWugon->TeacherSkillIds.size(), 2u);
  FactionManager->OwnSectState[0] = 0;
}

}  // namespace teaching_messages_test
