// The notice message's rows of codes 5-11: numbered notices (the item
// notice 20, the silent 21, numbers past the table), skill gains, kinded
// notices (kind 4 ends after its number, notice 22 with a sect name), the
// kill-value board, the training-point exchange list, the sparring
// invitation with its countdown question and answer, and the battle
// countdown; cut messages change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/model/BattleClocks.h"
#include "battle/model/TVH_Fight.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/chat/NoticeMessages.h"
#include "handlers/chat/NoticeTable.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/LittleEndian.h"
#include "testkit/SkillTables.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Button.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/TRole_SyncInfo.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace notice_message_rows_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr uint16_t kSword = 1001, kMissingItem = 4321;
constexpr int32_t kSwordArt = 1201;
constexpr int32_t kInviter = 10002;
constexpr const char* kInviterName = "林月如";

struct Param {
  int32_t value;
  std::string text;
};

std::string Text16(const std::string& text) { return Le16(static_cast<uint32_t>(text.size())) + text; }
std::string Params(const std::vector<Param>& params) {
  std::string out = Byte(static_cast<int>(params.size()));
  for (const Param& p : params) out += Le32(static_cast<uint32_t>(p.value)) + Text16(p.text);
  return out;
}
std::string Numbered(uint16_t number, const std::vector<Param>& params = {}) {
  return Byte(5) + Le16(number) + Params(params);
}
std::string Kinded(uint8_t kind, uint16_t number, const std::vector<Param>& params = {}) {
  return Byte(7) + Byte(kind) + Le16(number) + Params(params);
}
std::string SkillGain(int32_t skill, int32_t gain) {
  return Byte(6) + Le32(static_cast<uint32_t>(skill)) + Le32(static_cast<uint32_t>(gain));
}
std::string Spar(int32_t inviter) { return Byte(10) + Byte(1) + Le32(static_cast<uint32_t>(inviter)) + Byte(0); }

class NoticeMessageRows : public command_test::CommandWorld {
 protected:
  NoticeMessageRows() {
    data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(kSword, "木剑"));
    LoadItemTable(0);
    BuildItemIdIndex();
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    KFManager->LoadNameTable(testkit::EncodeSkillNames({{kSwordArt, "华山剑法"}}));
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    Session->OwnId = command_test::kOwnId;
    const int32_t own = PlayerManager->AddPlayer(command_test::kOwnId);
    Own().Player = PlayerManager->PlayerAt(own);
    AddMan(kInviter, 400, 400, kInviterName);
    ClearNoticeParams();
    TakeNotices();
    TakeRequests();
  }
  // The newest chat-log line since the last call, empty when none came.
  std::string NewChatLine() {
    const size_t n = NoteLog->ChatLines.size();
    const std::string line = n > chatSeen_ ? NoteLog->ChatLines[n - 1].Text : std::string();
    chatSeen_ = n;
    return line;
  }
  std::string SparReply(uint8_t answer) const {
    return Request("[C1 07 02] + int32 " + std::to_string(kInviter) + " + uint8 " + std::to_string(answer));
  }
  // Frames a second apart until the countdown question is answered.
  void RunOutTheQuestion() {
    for (int second = 0; second <= 61 && Dru_OKCancelForm->Visible && Dru_OKCancelForm->Counting; ++second) {
      Frame();
      Wait(1000);
    }
    Frame();
  }

 private:
  size_t chatSeen_ = 0;
};

// --- Numbered notices ------------------------------------------------------------

TEST_F(NoticeMessageRows, NumberedNoticesShowTheirTextsAndTheItemNotice) {
  const std::string stillWorking = NoticeText(20);
  ASSERT_EQ(stillWorking, "药效还在,效用持续中");
  struct Case {
    const char* what;
    std::string message;
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {"20 with an item of the table", Numbered(20, {{kSword, ""}}), {"木剑" + stillWorking}},
      {"20 with a missing item", Numbered(20, {{kMissingItem, ""}}), {}},
      {"20 with an id past 16 bits", Numbered(20, {{0x10000 + kSword, ""}}), {}},
      {"20 without parameters", Numbered(20), {}},
      {"21", Numbered(21, {{kSword, "x"}}), {}},
      {"313", Numbered(313), {}},
      {"65535", Numbered(65535), {}},
      {"an empty entry", Numbered(0), {}},
      {"1", Numbered(1), {"门派生死场马上开始，请玩家做好准备"}},
  };
  for (const Case& c : cases) {
    HandleNoticeMessage(c.message);
    EXPECT_EQ(TakeNotices(), c.notices) << c.what;
  }
}

TEST_F(NoticeMessageRows, EveryParameterIsReadAndTheFirstFiveAreKept) {
  std::vector<Param> seven;
  for (int32_t i = 1; i <= 7; ++i) seven.push_back({i * 10, "p" + std::to_string(i)});
  // A sixth and seventh parameter are read (the message's end follows),
  // only five are kept.
  HandleNoticeMessage(Numbered(21, seven));
  for (size_t i = 0; i < kNoticeParamCount; ++i) {
    EXPECT_EQ(NoticeParams[i].Value, static_cast<int32_t>(i + 1) * 10) << i;
    EXPECT_EQ(NoticeParams[i].Text, "p" + std::to_string(i + 1)) << i;
  }
  // The next notice clears the list before storing its own.
  HandleNoticeMessage(Numbered(21, {{7, "seven"}}));
  EXPECT_EQ(NoticeParams[0].Value, 7);
  EXPECT_EQ(NoticeParams[1].Value, 0);
  EXPECT_EQ(NoticeParams[1].Text, "");
  // The same with a kinded notice.
  HandleNoticeMessage(Kinded(1, 0, seven));
  EXPECT_EQ(NoticeParams[4].Text, "p5");
}

TEST_F(NoticeMessageRows, ACutNumberedOrKindedNoticeChangesNothing) {
  HandleNoticeMessage(Numbered(21, {{3, "kept"}}));
  const std::string cutCount = Numbered(1, {{kSword, "a"}, {kSword, "b"}});
  const std::vector<std::string> cut = {
      cutCount.substr(0, cutCount.size() - 3),  // the second text cut
      Numbered(1).substr(0, 3),                 // no count
      Byte(5) + Byte(1),                        // half a number
      Kinded(1, 1, {{1, "abc"}}).substr(0, 9),  // the text's length past the end
      Byte(7) + Byte(4) + Byte(1),              // kind 4 with half a number
  };
  for (const std::string& message : cut) {
    EXPECT_THROW(HandleNoticeMessage(message), TProtocolError) << message.size();
    EXPECT_EQ(NoticeParams[0].Text, "kept");
  }
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(NewChatLine(), "");
}

// --- Skill gains -------------------------------------------------------------------

TEST_F(NoticeMessageRows, ASkillGainNamesTheArtAndItsProficiency) {
  struct Case {
    int32_t skill, gain;
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {kSwordArt, 5, {"武功<华山剑法>获得熟练度5"}},
      {kSwordArt, 0, {}},
      {kSwordArt, -3, {}},
      {0, 5, {}},
      {-kSwordArt, 5, {}},
      {9999, 5, {}},  // no name
  };
  for (const Case& c : cases) {
    HandleNoticeMessage(SkillGain(c.skill, c.gain));
    EXPECT_EQ(TakeNotices(), c.notices) << c.skill << " " << c.gain;
  }
  EXPECT_THROW(HandleNoticeMessage(SkillGain(kSwordArt, 5).substr(0, 8)), TProtocolError);
  EXPECT_TRUE(TakeNotices().empty());
}

// --- Kinded notices ----------------------------------------------------------------

TEST_F(NoticeMessageRows, KindedNoticesGoWhereTheirKindSends) {
  ASSERT_FALSE(NoticeText(2).empty());
  ASSERT_FALSE(NoticeText(22).empty());
  NewChatLine();
  // Kind 4 reads nothing after the number, shows nothing and keeps the
  // parameter list.
  HandleNoticeMessage(Numbered(21, {{9, "kept"}}));
  HandleNoticeMessage(Byte(7) + Byte(4) + Le16(2));
  EXPECT_EQ(NewChatLine(), "");
  EXPECT_EQ(NoticeParams[0].Text, "kept");

  HandleNoticeMessage(Kinded(1, 2));
  EXPECT_EQ(NewChatLine(), "每日公告: " + NoticeText(2));
  HandleNoticeMessage(Kinded(3, 22, {{10, ""}}));
  EXPECT_EQ(NewChatLine(), "系统讯息: <少林派>" + NoticeText(22));
  // No sect of that code: the brackets stay empty.
  HandleNoticeMessage(Kinded(3, 22, {{999, ""}}));
  EXPECT_EQ(NewChatLine(), "系统讯息: <>" + NoticeText(22));
  // An empty text shows nothing, nor does a kind with no place.
  HandleNoticeMessage(Kinded(1, 0));
  HandleNoticeMessage(Kinded(1, 313));
  HandleNoticeMessage(Kinded(99, 2));
  EXPECT_EQ(NewChatLine(), "");
  EXPECT_TRUE(TakeNotices().empty());
}

// --- Kill-value board ---------------------------------------------------------------

TEST_F(NoticeMessageRows, TheKillBoardSetsOnlyTheRanksItNames) {
  TRoleRanking& board = Role->Rankings[1];
  board.Entries[1] = {"old", 7};
  HandleNoticeMessage(Byte(8) + Byte(1) + Le16(54321));
  EXPECT_EQ(board.OwnValue, 54321);

  const auto player = [](uint8_t rank, int32_t value, const std::string& name) {
    return Byte(rank) + Le32(static_cast<uint32_t>(value)) + Text16(name);
  };
  HandleNoticeMessage(Byte(8) + Byte(2) + Byte(4) + player(3, 30, "三") + player(1, 70000, "一") +
                      player(6, 60, "六") + player(0, 1, "零"));
  EXPECT_EQ(board.Entries[0].Name, "一");
  EXPECT_EQ(board.Entries[0].Value, 65535) << "kept within the 16-bit field";
  EXPECT_EQ(board.Entries[1].Name, "old") << "rank 2 not named";
  EXPECT_EQ(board.Entries[1].Value, 7);
  EXPECT_EQ(board.Entries[2].Name, "三");
  EXPECT_EQ(board.Entries[2].Value, 30);
  EXPECT_EQ(board.Entries[3].Value, 0);
  EXPECT_EQ(board.Entries[4].Value, 0);

  const auto sect = [](uint8_t rank, int32_t value, uint8_t code) {
    return Byte(rank) + Le32(static_cast<uint32_t>(value)) + Byte(code);
  };
  HandleNoticeMessage(Byte(8) + Byte(3) + Byte(3) + sect(5, 40, 11) + sect(2, -5, 10) + sect(7, 9, 12));
  EXPECT_EQ(Role->SectRanking[4].SectCode, 11);
  EXPECT_EQ(Role->SectRanking[4].Value, 40);
  EXPECT_EQ(Role->SectRanking[1].SectCode, 10);
  EXPECT_EQ(Role->SectRanking[1].Value, 0) << "a negative value is kept at 0";
  EXPECT_EQ(Role->SectRanking[0].SectCode, 0);

  // A count beyond the body changes no rank.
  EXPECT_THROW(HandleNoticeMessage(Byte(8) + Byte(2) + Byte(2) + player(4, 5, "四")), TProtocolError);
  EXPECT_EQ(board.Entries[3].Value, 0);
  EXPECT_THROW(HandleNoticeMessage(Byte(8) + Byte(3) + Byte(1) + sect(1, 5, 10).substr(0, 5)), TProtocolError);
  EXPECT_EQ(Role->SectRanking[0].SectCode, 0);
  EXPECT_THROW(HandleNoticeMessage(Byte(8) + Byte(1) + Byte(1)), TProtocolError);
  EXPECT_EQ(board.OwnValue, 54321);
}

// --- Training-point exchange list ---------------------------------------------------

TEST_F(NoticeMessageRows, TheExchangeListIsStoredAndShown) {
  ASSERT_NE(Role->SyncInfo, nullptr);
  HandleNoticeMessage(Byte(9) + Byte(1) + Le16(2) + Le16(kSword) + Le16(300) + Le16(kMissingItem) + Le16(50));
  ASSERT_EQ(ExchangeList.size(), 2u);
  EXPECT_EQ(ExchangeList[0].ItemId, kSword);
  EXPECT_EQ(ExchangeList[0].Points, 300);
  EXPECT_EQ(Role->SyncInfo->ExchangeReady, 1);
  EXPECT_TRUE(Dru_Form->Visible);
  EXPECT_EQ(Dru_Form->Title, "娱乐币兑换");

  // A count beyond the body keeps the old list.
  Dru_Form->Close();
  EXPECT_THROW(HandleNoticeMessage(Byte(9) + Byte(1) + Le16(3) + Le16(kSword) + Le16(1)), TProtocolError);
  EXPECT_EQ(ExchangeList.size(), 2u);
  EXPECT_FALSE(Dru_Form->Visible);
}

// --- Sparring invitation --------------------------------------------------------------

TEST_F(NoticeMessageRows, AnInviterOutsideTheDirectoryOpensAndSendsNothing) {
  CommandForm->ChallengeKind = 2;
  HandleNoticeMessage(Spar(777));
  EXPECT_FALSE(Dru_OKCancelForm->Visible);
  EXPECT_EQ(Session->ChallengeDialogOpen, 0);
  EXPECT_EQ(CommandForm->ChallengeKind, 2);
  RunOutTheQuestion();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(NoticeMessageRows, AMerchantSeesNoQuestionAndSendsNoAnswer) {
  for (uint8_t status : {11, 12, 18, 138, 145}) {
    Own().SetPlayerBattleLook(status);
    CommandForm->ChallengeKind = 1;
    HandleNoticeMessage(Spar(kInviter));
    EXPECT_FALSE(Dru_OKCancelForm->Visible) << int(status);
    EXPECT_EQ(Session->ChallengeDialogOpen, 0) << int(status);
    EXPECT_EQ(CommandForm->ChallengeKind, 0) << int(status);
  }
  RunOutTheQuestion();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(NoticeMessageRows, TheQuestionCountsSixtySecondsAndItsTimeOutRefuses) {
  Own().SetPlayerBattleLook(19);  // next to the merchants' bytes
  Dru_Form->ShowList(1);
  ASSERT_TRUE(Dru_Form->Visible);
  CommandForm->ChallengeKind = 2;
  HandleNoticeMessage(Spar(kInviter));
  ASSERT_TRUE(Dru_OKCancelForm->Visible);
  EXPECT_EQ(Dru_OKCancelForm->Prompt, std::string(kInviterName) + "邀请你单人切磋，需扣除一张比武帖");
  EXPECT_EQ(Dru_OKCancelForm->RemainingSeconds, 60);
  EXPECT_EQ(Dru_OKCancelForm->Counting, 1);
  EXPECT_EQ(Dru_OKCancelForm->IntTag, kInviter);
  EXPECT_EQ(Dru_OKCancelForm->CancelButton->Left, 100);
  EXPECT_EQ(Session->ChallengeDialogOpen, 1);
  EXPECT_EQ(CommandForm->ChallengeKind, 0);
  EXPECT_FALSE(Dru_Form->Visible) << "the list dialog closes";

  Frame();
  Wait(30000);
  Frame();
  EXPECT_EQ(Dru_OKCancelForm->RemainingSeconds, 30);
  EXPECT_TRUE(TakeRequests().empty());
  RunOutTheQuestion();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{SparReply(2)});
  EXPECT_EQ(Session->ChallengeDialogOpen, 0);
}

TEST_F(NoticeMessageRows, YesAcceptsExceptOnTheMapsWithoutSparring) {
  struct Case {
    uint16_t map;
    uint8_t answer;
  };
  for (const Case& c : {Case{command_test::kHomeMap, 1}, Case{1206, 2}, Case{17108, 2}, Case{4385, 2}}) {
    SceneCtrl->MapNumber = c.map;
    HandleNoticeMessage(Spar(kInviter));
    ASSERT_TRUE(Dru_OKCancelForm->Visible) << c.map;
    Dru_OKCancelForm->Confirm();
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{SparReply(c.answer)}) << c.map;
    EXPECT_EQ(Session->ChallengeDialogOpen, 0);
    Frame();
  }
}

TEST_F(NoticeMessageRows, AnAnswerToTheOwnIdIsRefusedWhileTheOwnStatusByteIsAMerchants) {
  const auto reply = [this](uint8_t answer) {
    return Request("[C1 07 02] + int32 " + std::to_string(command_test::kOwnId) + " + uint8 " + std::to_string(answer));
  };
  Own().SetPlayerBattleLook(140);
  Tqo_StageCtrl::AnswerCardSparringInvite(true, command_test::kOwnId);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{reply(2)});
  Own().SetPlayerBattleLook(0);
  Tqo_StageCtrl::AnswerCardSparringInvite(true, command_test::kOwnId);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{reply(1)});
  // Another inviter's answer is not barred by the own status byte.
  Own().SetPlayerBattleLook(140);
  Tqo_StageCtrl::AnswerCardSparringInvite(true, kInviter);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{SparReply(1)});
}

TEST_F(NoticeMessageRows, ACutInvitationAsksNothing) {
  EXPECT_THROW(HandleNoticeMessage(Spar(kInviter).substr(0, 6)), TProtocolError);
  EXPECT_FALSE(Dru_OKCancelForm->Visible);
  EXPECT_EQ(Session->ChallengeDialogOpen, 0);
}

// --- Battle countdown ---------------------------------------------------------------

TEST_F(NoticeMessageRows, TheBattleCountdownStartsOnlyInABattle) {
  const std::string countdown = Byte(11) + Byte(1) + Byte(1) + Le32(30);
  ASSERT_EQ(VH_Fight, nullptr);
  HandleNoticeMessage(countdown);  // outside a battle: nothing to start
  CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  ASSERT_NE(VH_Fight->jumpText, nullptr);
  EXPECT_EQ(VH_Fight->jumpText->active, 0);
  EXPECT_THROW(HandleNoticeMessage(countdown.substr(0, 5)), TProtocolError);
  EXPECT_EQ(VH_Fight->jumpText->active, 0);
  HandleNoticeMessage(countdown);
  EXPECT_EQ(VH_Fight->jumpText->active, 1);
  EXPECT_EQ(VH_Fight->jumpText->kind, 1);
  EXPECT_EQ(VH_Fight->jumpText->seconds, 30);
  EXPECT_TRUE(VH_Fight->jumpText->IsShowing());
  FreeGlobal(&VH_Fight);
}

}  // namespace notice_message_rows_test
