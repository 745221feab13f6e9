// The sect sub-codes of message 191 through the receive dispatcher: the
// founding and its votes, membership, leaders, officers, the merge vote,
// the dissolution, and the name prompt's answers.
#include <gtest/gtest.h>

#include "FamilyWorld.h"
#include "core/Lifetime.h"
#include "handlers/organisations/SectMessages.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/StageWindows.h"
#include "windows/FamilyWindows.h"
#include "windows/sects/TDru_MyFactionForm.h"
#include "windows/sects/TDru_FactionRule.h"
#include "windows/sects/TDru_MyFactionMember.h"
#include "windows/sects/TDru_MyFactionFeature.h"
#include "windows/sects/TDru_MyFactionRecord.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/role/Tqo_Role.h"

using namespace family_test;

namespace {

constexpr uint16_t kSect = 300;

class SectMessages : public FamilyWorld {
 protected:
  void Sect(uint8_t sub, const std::string& body) { Send(191, B(sub) + body); }
  // A sect of the directory led by `leader`, with the own character in it.
  void OwnSectLedBy(int32_t leader) {
    FactionManager->SetFaction(leader, kSect, "Iron");
    Own().SectId = kSect;
  }
  // The 104-byte merge block with its member count, agree votes and state.
  static std::string MergeBlock(uint16_t members, uint16_t votes, uint16_t state) {
    std::string b(TDru_MyFactionForm::kMergeBlockBytes, '\0');
    b.replace(65, 2, Le16(members));
    b.replace(96, 2, Le16(votes));
    b.replace(100, 2, Le16(state));
    return b;
  }
};

TEST_F(SectMessages, TheFounderPaysAndSeesTheFeatureWindowOthersAreCongratulated) {
  const struct {
    uint32_t money;
    uint32_t left;
  } cases[] = {{5000000, 0}, {4999999, 0}, {5000001, 1}};
  for (const auto& c : cases) {
    Role->Money = c.money;
    FreeGlobal(&Dru_MyFactionFeature);
    Sect(1, Le32(kOwnId) + Le16(kSect) + B(7) + "Iron");
    EXPECT_EQ(Role->Money, c.left) << c.money;
    ASSERT_TRUE(WindowOpen(Dru_MyFactionFeature));
    // Founding kind 7 starts from its preset row: medicine 20, poison -50.
    EXPECT_EQ(Dru_MyFactionFeature->Value(2), 20);
    EXPECT_EQ(Dru_MyFactionFeature->Value(1), -50);
    EXPECT_EQ(Dru_MyFactionFeature->FreePoints, 10);
    EXPECT_TRUE(Notices().empty());
  }
  EXPECT_EQ(Own().SectId, kSect);
  EXPECT_EQ(Own().SectName, "Iron");
  EXPECT_EQ(FactionManager->LeaderOf(kSect), kOwnId);

  Tqo_Player& lin = KnowPlayer(6001, "Lin");
  Sect(1, Le32(6001) + Le16(301) + B(0) + "Moonlight-Hall");
  EXPECT_EQ(Notices(), Lines{"恭贺Lin创立了「Moonlight-Hall」门派"});
  EXPECT_EQ(lin.SectName, "Moonligh");  // the nickname keeps 8 bytes
  Sect(1, Le32(6002) + Le16(302) + B(0) + "Nobody");  // an unknown founder: no notice
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(FactionManager->NameOf(302), "Nobody");
  Sect(1, Le32(0xFFFFFFFF) + Le16(303) + B(0) + "Bad");  // a negative founder ends the message
  EXPECT_EQ(FactionManager->IndexOfId(303), -1);
}

TEST_F(SectMessages, TenFoundingVotesAskForTheNameNineRefuse) {
  Sect(39, Le16(9));
  EXPECT_EQ(Notices(), Lines{"同意你的票数不足，无法创派"});
  EXPECT_FALSE(TextInputForm->Visible);
  Sect(39, Le16(10));
  EXPECT_EQ(Notices(), Lines{"同意你的票数有10票，恭喜你可以创派了"});
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要创立门派的名字");
}

TEST_F(SectMessages, TheNamePromptRefusesAndSendsACutName) {
  Stage().OnNewSectName(true, "");
  EXPECT_EQ(Notices(), Lines{"门派名称不能空白"});
  EXPECT_TRUE(TextInputForm->Visible);  // asked again
  Stage().OnNewSectName(true, " 少林派 ");
  EXPECT_EQ(Notices(), Lines{"请输入适用名称"});
  EXPECT_TRUE(world.TakeQueued().empty());
  Stage().OnNewSectName(false, "Iron");
  EXPECT_TRUE(world.TakeQueued().empty());
  // Nine bytes whose last character is double-byte: the cut keeps 7.
  Stage().OnNewSectName(true, "abcdefg门");
  EXPECT_EQ(world.TakeQueuedHex(), Lines{testing_support::ToHex("\xA1\x01" "abcdefg")});
}

TEST_F(SectMessages, ASupportQuestionIsAnsweredWithTheFounderAndTheChoice) {
  Sect(38, Le32(6001));  // unknown: no question
  EXPECT_FALSE(Dru_OKCancelForm->Visible);
  KnowPlayer(6001, "Lin");
  Sect(38, Le32(6001));
  ASSERT_TRUE(Dru_OKCancelForm->Visible);
  EXPECT_EQ(Dru_OKCancelForm->IntTag, 6001);
  Dru_OKCancelForm->Confirm();
  EXPECT_EQ(world.TakeQueuedHex(), Lines{"A1 20 71 17 00 00 01"});
}

TEST_F(SectMessages, TheMergeVoteNeedsHalfTheMembersAndTheWholeBlock) {
  const struct {
    uint16_t members, votes, state;
    const char* notice;
    bool applies;
  } cases[] = {{10, 5, 1, "并派审核中...", true},
               {9, 4, 1, "同意票未达半数 无法并派", false},
               {0, 0, 1, "同意票未达半数 无法并派", false},
               {10, 10, 0, "无并派状态", false}};
  for (const auto& c : cases) {
    CreateGlobalWindow(Dru_MyFactionForm, "Dru_MyFactionForm", true, 1);
    Dru_MyFactionForm->WaitsForMerge = true;
    Sect(7, MergeBlock(c.members, c.votes, c.state) + "tail");
    EXPECT_EQ(Notices(), Lines{c.notice}) << c.members << "/" << c.votes;
    EXPECT_EQ(world.TakeQueuedHex(), c.applies ? Lines{"9E 3D"} : Lines{}) << c.members << "/" << c.votes;
    EXPECT_EQ(Dru_MyFactionForm, nullptr);
    EXPECT_EQ(CommandForm->SectWindowMode, 1);
  }
  // A block cut short changes nothing.
  CreateGlobalWindow(Dru_MyFactionForm, "Dru_MyFactionForm", true, 1);
  Dru_MyFactionForm->WaitsForMerge = true;
  const uint32_t failed = Stage().FailedMessages;
  Sect(7, MergeBlock(10, 5, 1).substr(0, 103));
  EXPECT_EQ(Stage().FailedMessages, failed + 1);
  ASSERT_NE(Dru_MyFactionForm, nullptr);
  EXPECT_EQ(Dru_MyFactionForm->MergeBlock[65], 0);
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(world.TakeQueued().empty());
  EXPECT_FALSE(MergeVotesReached(0, 0));
  EXPECT_TRUE(MergeVotesReached(65535, 65535));
}

TEST_F(SectMessages, MemberDataOpensTheMemberWindowOnTheLeadersPageOnlyForTheLeader) {
  OwnSectLedBy(kOwnId);
  CommandForm->SectWindowMode = 1;
  // A status record naming the sect "one", then one naming it "two".
  const auto status = [](const std::string& name) {
    std::string record(40, '\0');
    return record + static_cast<char>(name.size()) + name;
  };
  Sect(7, status("one"));
  ASSERT_NE(Dru_MyFactionMember, nullptr);
  EXPECT_EQ(Dru_MyFactionMember->Mode, 1);
  EXPECT_EQ(Dru_MyFactionMember->Status.SectName, "one");
  Sect(7, status("two"));  // open: kept
  EXPECT_EQ(Dru_MyFactionMember->Status.SectName, "one");
  FreeGlobal(&Dru_MyFactionMember);
  FactionManager->FactionOfId(kSect)->LeaderId = 6001;
  Sect(7, "members");
  EXPECT_EQ(Dru_MyFactionMember->Mode, 2);
}

TEST_F(SectMessages, TheRulesAnswerOpensTheRulesWindowOnceInTheOwnRole) {
  OwnSectLedBy(kOwnId);
  std::string rules(1570, '\0');
  rules[0] = 3;
  rules.replace(1, 3, "one");
  Sect(6, rules);
  ASSERT_NE(Dru_FactionRule, nullptr);
  EXPECT_EQ(Dru_FactionRule->Mode, TDru_FactionRule::kLeader);
  EXPECT_EQ(Dru_FactionRule->Texts[1], "one");
  Sect(6, std::string(1570, '\0'));  // open: kept
  EXPECT_EQ(Dru_FactionRule->Texts[1], "one");
  FreeGlobal(&Dru_FactionRule);
  FactionManager->FactionOfId(kSect)->LeaderId = 6001;
  Sect(6, rules);
  ASSERT_NE(Dru_FactionRule, nullptr);
  EXPECT_EQ(Dru_FactionRule->Mode, TDru_FactionRule::kMember);
  FreeGlobal(&Dru_FactionRule);
}

TEST_F(SectMessages, TenOfficerIdsFillTheEightSlots) {
  OwnSectLedBy(kOwnId);
  std::string ids;
  for (int32_t i = 0; i < 10; ++i) {
    KnowPlayer(6001 + i, "m").SectId = kSect;
    ids += Le32(static_cast<uint32_t>(6001 + i));
  }
  Sect(46, ids);
  const Tqo_Faction& f = *FactionManager->FactionOfId(kSect);
  for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(f.Officers[static_cast<size_t>(i)], 6001 + i);
  // A partial id after whole ones: those before it are set.
  const uint32_t failed = Stage().FailedMessages;
  Sect(46, Le32(6009) + "\x01\x02");
  EXPECT_EQ(Stage().FailedMessages, failed + 1);
  EXPECT_EQ(f.Officers[0], 6009);
}

TEST_F(SectMessages, ADeposedLeaderKeepsTheSectADissolutionRemovesIt) {
  OwnSectLedBy(6001);
  Sect(21, Le16(kSect) + B(1));
  EXPECT_EQ(Notices(), Lines{"掌门人被罢免成功"});
  ASSERT_NE(FactionManager->FactionOfId(kSect), nullptr);
  EXPECT_EQ(FactionManager->FactionOfId(kSect)->LeaderId, 0);
  EXPECT_EQ(Own().SectId, kSect);
  Sect(21, Le16(kSect) + B(3));
  EXPECT_EQ(Notices(), Lines{"门派被解散，因为门下无弟子"});
  EXPECT_EQ(FactionManager->FactionOfId(kSect), nullptr);
  EXPECT_EQ(Own().SectId, 0);
}

TEST_F(SectMessages, LeadersJoiningAndCommandsAreAnnouncedByWhatIsKnown) {
  FactionManager->SetFaction(6001, kSect, "Iron");
  Sect(34, Le32(6002) + Le16(kSect));  // unknown new leader: the sect's name alone
  EXPECT_EQ(Notices(), Lines{"Iron"});
  EXPECT_EQ(FactionManager->LeaderOf(kSect), 6002);
  KnowPlayer(6002, "Wu");
  Sect(34, Le32(6002) + Le16(kSect));
  EXPECT_EQ(Notices(), Lines{"恭贺Wu接掌Iron门派"});
  // Command indices outside 1..15 show nothing.
  Sect(5, Le32(6002) + B(0) + B(1));
  Sect(5, Le32(6002) + B(16) + B(1));
  EXPECT_TRUE(Notices().empty());
  Sect(5, Le32(6002) + B(15) + B(1));
  Sect(5, Le32(6002) + B(1) + B(0));
  EXPECT_EQ(Notices(), (Lines{"Wu被授权使用指令「并派投票_", "Wu被取消使用指令「位阶封号_"}));
  // Joining on probation, then formally.
  Sect(10, Le32(kOwnId) + Le16(kSect));
  EXPECT_EQ(Notices(), Lines{"own已经成为Iron门派"});
  EXPECT_EQ(Own().SectId, kSect);
  EXPECT_EQ(FactionManager->OwnSectState[0], 1);
  Sect(35, Le32(kOwnId) + Le16(kSect));
  EXPECT_EQ(Notices(), Lines{"own正式加入Iron门派"});
  EXPECT_EQ(FactionManager->OwnSectState[0], 0);
  // A voter the directory does not hold is not shown.
  Sect(41, Le32(6003) + B(2) + Le16(4));
  EXPECT_TRUE(Notices().empty());
  Sect(41, Le32(6002) + B(2) + Le16(4));
  EXPECT_EQ(Notices(), Lines{"Wu同意你创派，目前累积票数：4"});
}

TEST_F(SectMessages, ExpelledRecordsAreAppliedUpToACutOne) {
  Tqo_Player& lin = KnowPlayer(6001, "Lin");
  lin.SectId = kSect;
  Tqo_Player& wu = KnowPlayer(6002, "Wu");
  wu.SectId = kSect;
  const uint32_t failed = Stage().FailedMessages;
  Sect(45, Le32(6001) + B(3) + "Lin" + Le32(6002) + B(2) + "W");
  EXPECT_EQ(Stage().FailedMessages, failed + 1);
  EXPECT_EQ(Notices(), Lines{"Lin已经被门派开除"});
  EXPECT_EQ(lin.SectId, 0);
  EXPECT_EQ(wu.SectId, kSect);
  // A violation outside the table ends the message.
  Sect(23, B(6) + B(3));
  Sect(23, B(2) + B(3));
  EXPECT_EQ(Notices(), Lines{"你被门派以违反规定处罚同门相残，尚余3分钟"});
}

}  // namespace
