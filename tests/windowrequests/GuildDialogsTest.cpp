// The guild dialogs: each answer is checked against the players directory
// and the own membership, a refusal is a chat-log notice (the bad word a
// message box) and sends nothing, an accepted answer sends its request.
#include <gtest/gtest.h>

#include "core/NetCommon.h"
#include "media/CharacterSet.h"
#include "session/TNoteLog.h"
#include "support/RequestTestSupport.h"
#include "support/TextInputSteps.h"
#include "text/DGL_DirtyWord.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/organisations/Tqo_OrgRankForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/social/Tqo_OrgManager.h"

using request_test::HexList;
using request_test::SenderWorld;

namespace {

constexpr int32_t kOwnId = request_test::kOwnId;
constexpr uint16_t kOwnGuild = 7;

// The directory and the guild of each case: the own character (leader of
// guild 7), "Member" (guild 7, place 9), "Outsider" (guild 8), "Free" (no
// guild) and "Recruit" (guild 7, no place).
struct GuildWorld : SenderWorld {
  GuildWorld() {
    CreateGlobal(StageLifetime(), OrgManager, "OrgManager");
    CreateGlobal(ProgramLifetime(), MessageForm, "MessageForm");
    CreateGlobal(ProgramLifetime(), TextInputForm, "TextInputForm");
    InstallStandardDialogHooks();
    InstallOrgRankWindowHooks();
    CreateGlobal(ProgramLifetime(), DirtyWords, "DirtyWords");
    DirtyWords->Add("bad");
    Player(kOwnId, "Own", kOwnGuild);
    Player(101, "Member", kOwnGuild);
    Player(102, "Outsider", 8);
    Player(103, "Free", 0);
    Player(104, "Recruit", kOwnGuild);
    Tqo_Organization& g = *OrgManager->OrgAt(OrgManager->AddOrg(kOwnGuild));
    g.Places[0].PlayerId = kOwnId;
    g.Places[8].PlayerId = 101;
  }
  ~GuildWorld() { ChineseType = 0; }
  static void Player(int32_t id, const std::string& name, uint16_t guild) {
    Tqo_Player& p = *PlayerManager->PlayerAt(PlayerManager->AddPlayer(id));
    SetPlayerName(p, name);
    p.OrgId = guild;
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const TSystemMessage& m : NoteLog->SystemMessages) out.push_back(m.Text);
    return out;
  }
};

struct DialogCase {
  std::string label;
  std::function<void(Tqo_OrgManager&)> answer;
  std::string requests;              // notation; empty: nothing sent
  std::vector<std::string> notices;  // chat-log notices, in order
  std::string box = "";              // the message box's text, if one is shown
};

void RunDialogCases(const std::vector<DialogCase>& cases) {
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.label);
    GuildWorld world;
    c.answer(*OrgManager);
    EXPECT_EQ(HexList(world.TakeQueued()), HexList(SenderWorld::Expected(c.requests)));
    EXPECT_EQ(world.Notices(), c.notices);
    EXPECT_EQ(MessageForm->ShownCount, c.box.empty() ? 0 : 1);
    if (!c.box.empty()) {
      EXPECT_EQ(MessageForm->Text, c.box);
    }
  }
}

std::string Rank(const std::string& name, const std::string& rest) { return RankWindowText(name, rest); }

}  // namespace

TEST(GuildDialogs, NamedPlayers) {
  using O = Tqo_OrgManager;
  RunDialogCases({
      {"recommend a listed player", [](O& o) { o.OnRecommend(true, "member"); }, "[44] + uint32 101", {}},
      {"recommend an unlisted one", [](O& o) { o.OnRecommend(true, "Nobody"); }, "", {"此人目前不在线上"}},
      {"recommend cancelled", [](O& o) { o.OnRecommend(false, "Member"); }, "", {}},
      {"hand over", [](O& o) { o.OnHandOver(true, "Member"); }, "[47] + uint32 101", {}},
      {"hand over to oneself", [](O& o) { o.OnHandOver(true, "own"); }, "", {"你已经是帮主了"}},
      {"hand over to nobody", [](O& o) { o.OnHandOver(true, "x"); }, "", {"此人目前不在线上"}},
      {"recruit a player without a guild", [](O& o) { o.OnRecruit(true, "Free"); }, "[4E] + uint32 103",
       {"招收讯息已送出"}},
      {"recruit a player of a guild", [](O& o) { o.OnRecruit(true, "Outsider"); }, "", {"此人已被招收"}},
      {"recruit nobody", [](O& o) { o.OnRecruit(true, "Ghost"); }, "", {"此人目前不在线上"}},
      {"recruit cancelled", [](O& o) { o.OnRecruit(false, "Free"); }, "", {}},
  });
}

TEST(GuildDialogs, FoundingAGuild) {
  using O = Tqo_OrgManager;
  const std::string wideBlank = "　";
  RunDialogCases({
      {"a good name goes as typed", [](O& o) { o.OnFoundGuild(true, " 长风 "); }, "[45] + text \" 长风 \"", {}},
      {"sixteen bytes pass", [](O& o) { o.OnFoundGuild(true, std::string(16, 'g')); },
       "[45] + text \"gggggggggggggggg\"", {}},
      {"a bad word", [](O& o) { o.OnFoundGuild(true, "a bad one"); }, "", {}, "请输入正确名称"},
      {"only wide blanks", [wideBlank](O& o) { o.OnFoundGuild(true, wideBlank + wideBlank + " "); }, "",
       {"组织名字不能空白"}},
      {"empty", [](O& o) { o.OnFoundGuild(true, ""); }, "", {"组织名字不能空白"}},
      {"seventeen bytes", [](O& o) { o.OnFoundGuild(true, std::string(17, 'g')); }, "", {"名字不能超过8个字"}},
      {"cancelled", [](O& o) { o.OnFoundGuild(false, "ok"); }, "", {}},
  });
  EXPECT_EQ(TrimWideBlanks(wideBlank + "a" + wideBlank), "a");
  // A wide blank is a whole character: A1 A1 inside two others is not one.
  const std::string inside = testing_support::Bytes({0xB0, 0xA1, 0xA1, 0xB0});
  EXPECT_EQ(TrimWideBlanks(inside), inside);
}

TEST(GuildDialogs, SettingARank) {
  using O = Tqo_OrgManager;
  RunDialogCases({
      {"a member of the own guild", [](O& o) { o.OnSetRank(true, Rank("Member", " 3 ")); },
       "[48] + uint32 101 + uint8 3", {}},
      {"rank 5 passes", [](O& o) { o.OnSetRank(true, Rank("Recruit", "5")); }, "[48] + uint32 104 + uint8 5", {}},
      {"rank 1 is refused", [](O& o) { o.OnSetRank(true, Rank("Member", "1")); }, "", {"请输入2~5数字"}},
      {"rank 6 is refused", [](O& o) { o.OnSetRank(true, Rank("Member", "6")); }, "", {"请输入2~5数字"}},
      {"no name", [](O& o) { o.OnSetRank(true, Rank("", "3")); }, "", {"姓名不能空白"}},
      {"no rank", [](O& o) { o.OnSetRank(true, Rank("Member", "  ")); }, "", {"位阶不能空白"}},
      {"oneself", [](O& o) { o.OnSetRank(true, Rank("Own", "2")); }, "", {"帮主可以让位，位阶不能改变"}},
      {"another guild's member", [](O& o) { o.OnSetRank(true, Rank("Outsider", "2")); }, "", {"此人不是帮内人"}},
      {"an unlisted name goes by name",
       [](O& o) {
         o.OnSetRank(true, Rank("Absent", "4"));
         EXPECT_EQ(SceneCtrl->PendingName, "Absent");
       },
       "[48] + uint32 0 + uint8 4 + text \"Absent\"", {}},
      {"cancelled", [](O& o) { o.OnSetRank(false, Rank("Member", "3")); }, "", {}},
      // The length before the separator is no number, too large, or the
      // separator is missing: only the bytes present are taken.
      {"no number", [](O& o) { o.OnSetRank(true, "x@#@Member3"); }, "", {"姓名不能空白"}},
      {"a length past the end", [](O& o) { o.OnSetRank(true, "99@#@Member"); }, "", {"位阶不能空白"}},
      {"no separator", [](O& o) { o.OnSetRank(true, "6Member3"); }, "", {"姓名不能空白"}},
      {"a negative length", [](O& o) { o.OnSetRank(true, "-3@#@Member3"); }, "", {"姓名不能空白"}},
  });
}

TEST(GuildDialogs, BestowingATitle) {
  using O = Tqo_OrgManager;
  RunDialogCases({
      {"a placed member", [](O& o) { o.OnBestowTitle(true, Rank("Member", " Sage ")); },
       "[4D] + uint32 101 + text \" Sage \"", {}},
      {"a member without a place", [](O& o) { o.OnBestowTitle(true, Rank("Recruit", "Sage")); }, "",
       {"此人位阶太低，不足封号"}},
      {"another guild's member", [](O& o) { o.OnBestowTitle(true, Rank("Outsider", "Sage")); }, "",
       {"此人不是帮内人"}},
      {"nobody", [](O& o) { o.OnBestowTitle(true, Rank("Nobody", "Sage")); }, "", {"此人目前不在线上"}},
      {"no name", [](O& o) { o.OnBestowTitle(true, Rank("", "Sage")); }, "", {"姓名不能空白"}},
      {"a name over 16 bytes", [](O& o) { o.OnBestowTitle(true, Rank(std::string(17, 'n'), "Sage")); }, "",
       {"不可超过八个字"}},
      {"no title", [](O& o) { o.OnBestowTitle(true, Rank("Member", " ")); }, "", {"封号不能空白"}},
      {"cancelled", [](O& o) { o.OnBestowTitle(false, Rank("Member", "Sage")); }, "", {}},
  });
}

// Typed names and titles go out as typed with either character set: the
// GB-to-BIG5 scan runs with its switch on only for the font renderer.
TEST(GuildDialogs, TypedNamesAndTitlesGoOutAsTypedWithEitherCharacterSet) {
  GuildWorld world;
  const std::string typed = "林";
  GuildWorld::Player(105, typed, kOwnGuild);
  OrgManager->OrgAt(OrgManager->IndexOfId(kOwnGuild))->Places[10].PlayerId = 105;
  for (int32_t type : {0, 1}) {
    SCOPED_TRACE(type);
    ChineseType = type;
    OrgManager->OnBestowTitle(true, Rank(typed, "长老"));
    EXPECT_EQ(HexList(world.TakeQueued()), HexList({std::string("\x4D") + Int32ToBytes(105) + "长老"}));
  }
}

TEST(GuildDialogs, MoneyBidsInvitationsAndListButtons) {
  using O = Tqo_OrgManager;
  RunDialogCases({
      {"withdraw", [](O& o) { o.WithdrawMoney(true, 500); }, "[49 01] + uint32 500", {}},
      {"withdraw cancelled", [](O& o) { o.WithdrawMoney(false, 500); }, "", {}},
      {"donate", [](O& o) { o.DonateMoney(true, 70); }, "[49 02] + uint32 70", {}},
      {"bid", [](O& o) {
         o.SiteChoice = 9;
         o.OnBidPrice(true, 5000000000LL);
       },
       "[92 02] + uint8 9 + int64 5000000000", {}},
      {"bid nothing", [](O& o) { o.OnBidPrice(true, 0); }, "", {}},
      {"bid for no site", [](O& o) {
         o.SiteChoice = 10;
         o.OnBidPrice(true, 10);
       },
       "", {}},
      {"join: yes", [](O& o) { o.OnJoinAnswer(true, "Outsider"); }, "[4F] + uint8 1 + uint32 102", {}},
      {"join: no", [](O& o) { o.OnJoinAnswer(false, "outsider"); }, "[4F] + uint8 0 + uint32 102", {}},
      {"join: the inviter is gone", [](O& o) { o.OnJoinAnswer(true, "Gone"); }, "", {}},
      {"rules: the rank list", [](O& o) { o.OnRulesButton("ViewRank"); }, "[51] + uint8 2", {}},
      {"rules: edit", [](O& o) { o.OnRulesButton("EditRule"); }, "", {}},
      {"rank list: the rules", [](O& o) { o.OnRankListButton("ViewRule"); }, "[51] + uint8 3", {}},
      {"rank list: the rules at most five times a second",
       [](O& o) {
         for (int i = 0; i < 7; ++i) o.OnRankListButton("ViewRule");
       },
       "[51] + uint8 3; [51] + uint8 3; [51] + uint8 3; [51] + uint8 3; [51] + uint8 3", {}},
  });
}

TEST(GuildDialogs, TheRankWindowAnswersTheSetRankCallback) {
  GuildWorld world;
  OrgManager->OnRankListButton("ChangeRank");
  ASSERT_NE(OrgRankForm, nullptr);
  EXPECT_EQ(OrgRankForm->Mode, Tqo_OrgRankForm::kRankMode);
  EXPECT_EQ(MenuHandler->ModalWindow, OrgRankForm);
  OrgRankForm->Answer(true, RankWindowText("Member", "2"));
  EXPECT_EQ(HexList(world.TakeQueued()), HexList(SenderWorld::Expected("[48] + uint32 101 + uint8 2")));
  // Answered, the window is closed and nothing is modal.
  EXPECT_EQ(OrgRankForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);

  OrgManager->OpenRankWindow(Tqo_OrgRankForm::kTitleMode);
  ASSERT_NE(OrgRankForm, nullptr);
  EXPECT_EQ(OrgRankForm->Mode, Tqo_OrgRankForm::kTitleMode);
  OrgRankForm->Answer(true, RankWindowText("Member", "Sage"));
  EXPECT_EQ(HexList(world.TakeQueued()), HexList(SenderWorld::Expected("[4D] + uint32 101 + text \"Sage\"")));
}

TEST(GuildDialogs, TheQuestionsAnswerTheirCallbacks) {
  struct Case {
    void (Tqo_OrgManager::*ask)();
    const char* question;
    const char* answer;
    const char* requests;
  } cases[] = {
      {&Tqo_OrgManager::AskRecommend, Tqo_OrgManager::kRecommendQuestion, "Member", "[44] + uint32 101"},
      {&Tqo_OrgManager::AskFoundGuild, Tqo_OrgManager::kFoundQuestion, "New", "[45] + text \"New\""},
      {&Tqo_OrgManager::AskHandOver, Tqo_OrgManager::kHandOverQuestion, "Member", "[47] + uint32 101"},
      {&Tqo_OrgManager::AskRecruit, Tqo_OrgManager::kRecruitQuestion, "Free", "[4E] + uint32 103"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    GuildWorld world;
    (OrgManager->*c.ask)();
    EXPECT_EQ(TextInputForm->Question, c.question);
    testing_support::AnswerTextInput(*TextInputForm, true, c.answer);
    EXPECT_EQ(HexList(world.TakeQueued()), HexList(SenderWorld::Expected(c.requests)));
  }
}
