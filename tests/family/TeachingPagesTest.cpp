// The teaching pages of master and apprentice: the first build and the
// correction of the master's list, the refusals of a choice, the level
// caps, saving, undoing and closing, and the apprentice's page with its
// learnable list and its answers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "support/TextInputSteps.h"
#include "testkit/SkillTables.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Memo.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/arts/Tmek_WuGonTrain.h"
#include "windows/arts/Tmek_WuGonTrainInfo.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/TeachingLists.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace teaching_test {

using command_test::kOwnId;
using W = Tmek_WuGonTrain;
using I = Tmek_WuGonTrainInfo;

constexpr uint16_t kSect = 10;
constexpr uint16_t kSwordArt = 1201;     // power 10, teachable
constexpr uint16_t kStrongArt = 1202;    // power 60 at level 100
constexpr uint16_t kKindTwoArt = 1203;   // kind 2
constexpr uint16_t kBarredArt = 2709;    // on the barred list
constexpr uint16_t kPairArt = 4128;      // 4127..4130
constexpr uint16_t kMiddleArt = 1301;    // power 23
constexpr uint16_t kSelfMadeArt = 10023;
constexpr uint32_t kMaster = 7001;

struct TestArt {
  uint16_t id;
  float power;
  uint8_t kind;
};
const TestArt kArts[] = {{kSwordArt, 10, 3},  {kStrongArt, 60, 3}, {kKindTwoArt, 10, 2},
                         {kBarredArt, 10, 3}, {kPairArt, 10, 3},   {kMiddleArt, 23, 3}};

class TeachingPages : public command_test::CommandWorld {
 protected:
  TeachingPages() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    std::vector<testkit::SkillNameSpec> names;
    std::vector<testkit::SkillAttributeSpec> attributes;
    for (const TestArt& a : kArts) {
      names.push_back({a.id, "武" + std::to_string(a.id)});
      testkit::SkillAttributeSpec record;
      record.id = a.id;
      record.factor = 0;
      record.offset = a.power;  // a flat power at every level
      record.kind = a.kind;
      attributes.push_back(record);
    }
    CreateGlobal(ProgramLifetime(), KFManager, "KFManager");
    KFManager->LoadNameTable(testkit::EncodeSkillNames(names));
    KFManager->LoadAttributeTable(testkit::EncodeSkillAttributes(attributes));
    PlayerManager->AddPlayer(kOwnId);
    Role->SetProfession(kSect);
    for (TBasicSkill& b : Role->BasicSkills) b = {200, 0};
  }

  static void Learn(std::initializer_list<std::pair<uint16_t, uint16_t>> arts) {
    Role->Arts = {};
    size_t i = 0;
    for (auto [id, level] : arts) Role->Arts[i++] = {0, level, 0, id};
  }
  static W& OpenMaster() {
    CreateGlobalWindow(mek_WuGonTrain, "mek_WuGonTrain", false);
    mek_WuGonTrain->Open();
    return *mek_WuGonTrain;
  }
  // The notices since the last call with their colours.
  std::vector<std::pair<std::string, int>> ColouredNotices() {
    std::vector<std::pair<std::string, int>> out;
    const auto& all = NoteLog->SystemMessages;
    for (size_t i = seen_; i < all.size(); ++i) out.emplace_back(all[i].Text, all[i].Colour);
    seen_ = all.size();
    TakeNotices();
    return out;
  }
  static const TTeachingHalf& Entry(int32_t i) { return KFManager->TeachingList[static_cast<size_t>(i)].Current; }
  // The level prompt for entry `row` answered with `level`.
  static void SetLevel(W& w, int32_t row, int32_t level) {
    w.PickRightRow(row);
    ASSERT_TRUE(TextInputForm->Visible);
    EXPECT_EQ(TextInputForm->Prompt, "输入欲传授等级");
    testing_support::AnswerTextInput(*TextInputForm, true, std::to_string(level));
  }
  static std::string Pair(uint16_t id, uint16_t level) {
    return Request("[99 0C] + uint16 " + std::to_string(id) + " + uint16 " + std::to_string(level));
  }

  size_t seen_ = 0;
};

TEST_F(TeachingPages, NoSectCapRoundsHalvesToTheEvenNumber) {
  const std::pair<int32_t, int32_t> cases[] = {{10, 8}, {30, 26}, {0, 0}, {1, 1}, {2, 2}, {100, 85}, {150, 128}, {70, 60}};
  for (auto [level, cap] : cases) EXPECT_EQ(NoSectTeachingCap(level), cap) << level;
}

TEST_F(TeachingPages, FirstOpenListsBasicArtsAboveLevelTwoAtHalfTheirLevel) {
  for (TBasicSkill& b : Role->BasicSkills) b = {0, 0};
  Role->BasicSkills[0].Level = 2;
  Role->BasicSkills[1].Level = 3;
  Role->BasicSkills[13].Level = 100;
  W& w = OpenMaster();
  EXPECT_TRUE(KFManager->TeachingReady);
  EXPECT_EQ(KFManager->TeachingCount, 2);
  EXPECT_EQ(Entry(0).Name, "基本枪法");
  EXPECT_EQ(Entry(0).SkillId, 8002);
  EXPECT_EQ(Entry(0).Level, 1);
  EXPECT_EQ(Entry(1).Name, "拆招卸力");
  EXPECT_EQ(Entry(1).SkillId, 8015);
  EXPECT_EQ(Entry(1).Level, 50);
  EXPECT_FALSE(KFManager->TeachingList[2].InUse());
  EXPECT_EQ(w.RightBar->Count, 2);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_TRUE(TakeRequests().empty()) << "a fresh list needs no correction";
  w.Close();
}

TEST_F(TeachingPages, OpenCorrectsEveryEntryAndSendsEachCorrectionAlone) {
  KFManager->TeachingReady = true;
  LoadTeachingList({{8001, 150}, {8002, 20}, {kSwordArt, 90}, {8003, 80}});
  Role->BasicSkills[0].Level = 100;  // 150 above the level: 100
  Role->BasicSkills[1].Level = 100;  // 20 below half: 50
  Role->BasicSkills[2].Level = 100;  // 80 stays
  Learn({{kSwordArt, 60}});          // 90 above the level: 60
  W& w = OpenMaster();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Pair(8001, 100), Pair(8002, 50), Pair(kSwordArt, 60)}));
  EXPECT_EQ(Entry(3).Level, 80);
  // Without a sect the cap is 0.85 of the level.
  w.Close();
  Role->SetProfession(0);
  Role->BasicSkills[2].Level = 90;  // round(76.5) = 76 < 80
  OpenMaster();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Pair(8001, 85), Pair(kSwordArt, 51), Pair(8003, 76)}));
  mek_WuGonTrain->Close();
}

TEST_F(TeachingPages, TheRefusalsOfAChoiceUseColourTwo) {
  Learn({{kStrongArt, 100}, {kKindTwoArt, 100}, {kBarredArt, 100}, {kPairArt, 100}, {kSwordArt, 100}, {kSelfMadeArt, 100}});
  KFManager->SelfMadeArtTable[0] = {kSelfMadeArt, 32};
  Role->BasicSkills[4].Level = 0;
  KFManager->TeachingReady = true;
  W& w = OpenMaster();
  TakeRequests();
  ColouredNotices();
  w.PickLeftRow(4);
  EXPECT_EQ(ColouredNotices(), (std::vector<std::pair<std::string, int>>{{"此基本武功0级 无法传授", 2}}));
  w.SelectTab(2);
  const std::pair<int32_t, const char*> cases[] = {{0, "武功威力过大 无法传授"}, {1, "此武功无法传授"}, {2, "此武功无法传授"},
                                                   {3, "此武功无法传授"}};
  for (auto [row, notice] : cases) {
    w.PickLeftRow(row);
    EXPECT_EQ(ColouredNotices(), (std::vector<std::pair<std::string, int>>{{notice, 2}})) << row;
  }
  Role->SetProfession(0);
  w.PickLeftRow(4);
  EXPECT_EQ(ColouredNotices(), (std::vector<std::pair<std::string, int>>{{"你尚无门派 只能传授基本武功和自创武功", 2}}));
  w.PickLeftRow(5);
  EXPECT_EQ(ColouredNotices(), (std::vector<std::pair<std::string, int>>{{"自创武功威力过大 无法传授", 2}}));
  for (int32_t i = 0; i < teaching::kEntries; ++i) EXPECT_FALSE(KFManager->TeachingList[static_cast<size_t>(i)].InUse());
  EXPECT_TRUE(TakeRequests().empty());
  w.Close();
}

TEST_F(TeachingPages, ChoosingAddsAnEntryOnceAndASelfMadeArtAtItsCap) {
  Learn({{kSwordArt, 100}, {kSelfMadeArt, 30}});
  KFManager->SelfMadeArtTable[0] = {kSelfMadeArt, 20};
  KFManager->TeachingReady = true;
  W& w = OpenMaster();
  w.PickLeftRow(2);
  EXPECT_EQ(Entry(0).Name, "基本剑法");
  EXPECT_EQ(Entry(0).SkillId, 8003);
  EXPECT_EQ(Entry(0).Changed, 1);
  EXPECT_EQ(KFManager->TeachingCount, 1);
  EXPECT_FALSE(w.Saved);
  w.PickLeftRow(2);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"此武功已经列入传授栏"}));
  w.SelectTab(2);
  EXPECT_EQ(w.LeftBar->Count, 2);
  w.PickLeftRow(0);
  w.PickLeftRow(1);
  EXPECT_EQ(Entry(1).SkillId, kSwordArt);
  EXPECT_EQ(Entry(1).Level, 0);
  EXPECT_EQ(Entry(2).SkillId, kSelfMadeArt);
  EXPECT_EQ(Entry(2).Level, 26);  // round(30 x 0.85)
  EXPECT_EQ(w.RightBar->Count, 3);
  EXPECT_TRUE(TakeNotices().empty());
  w.Close();
}

TEST_F(TeachingPages, BasicArtCapsAndTheMastersOwnLevel) {
  KFManager->TeachingReady = true;
  W& w = OpenMaster();
  w.PickLeftRow(8);   // 8009
  w.PickLeftRow(9);   // 8010
  w.PickLeftRow(0);   // 8001
  struct Case {
    int32_t row;
    int32_t level;
    const char* notice;  // nullptr: accepted
  };
  const Case cases[] = {{0, 121, "此基本武功传授不能超过120级"}, {0, 120, nullptr}, {1, 121, "此基本武功传授不能超过120级"},
                        {1, 120, nullptr}, {2, 141, "此基本武功传授不能超过140级"}, {2, 140, nullptr}};
  ColouredNotices();
  for (const Case& c : cases) {
    SetLevel(w, c.row, c.level);
    if (c.notice) {
      EXPECT_EQ(ColouredNotices(), (std::vector<std::pair<std::string, int>>{{c.notice, 1}})) << c.row << " " << c.level;
      EXPECT_NE(Entry(c.row).Level, c.level);
    } else {
      EXPECT_TRUE(ColouredNotices().empty()) << c.row << " " << c.level;
      EXPECT_EQ(Entry(c.row).Level, c.level);
      EXPECT_EQ(Entry(c.row).Changed, 1);
    }
  }
  // A master of level 100 cannot teach more than his own level.
  Role->BasicSkills[0].Level = 100;
  SetLevel(w, 2, 101);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"要传授的武功等级大于此武功的等级 请重新输入"}));
  w.Close();
}

TEST_F(TeachingPages, WithoutASectABasicArtOfLevelTenTakesFiveToEight) {
  Role->SetProfession(0);
  for (TBasicSkill& b : Role->BasicSkills) b = {0, 0};
  Role->BasicSkills[0].Level = 10;
  KFManager->TeachingReady = true;
  W& w = OpenMaster();
  w.PickLeftRow(0);
  for (int32_t level : {5, 6, 7, 8}) {
    SetLevel(w, 0, level);
    EXPECT_EQ(Entry(0).Level, level);
  }
  EXPECT_TRUE(TakeNotices().empty());
  SetLevel(w, 0, 9);
  SetLevel(w, 0, 4);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{
                               "设定此武功等级不能超过8级  无门派只能要传授武功等级的80% 请重新输入",
                               "设定此武功等级至少要超过5级  基本武功传授等级至少要传授此基本武功等级的一半 请重新输入"}));
  EXPECT_EQ(Entry(0).Level, 8);
  w.Close();
}

TEST_F(TeachingPages, AnOwnArtIsCappedByItsLevelOrWithoutASectByItsRoundedShare) {
  Learn({{kSelfMadeArt, 30}});
  KFManager->TeachingReady = true;
  W& w = OpenMaster();
  w.SelectTab(2);
  w.PickLeftRow(0);
  SetLevel(w, 0, 31);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"要传授的武功等级大于此武功的等级 请重新输入"}));
  SetLevel(w, 0, 30);
  EXPECT_EQ(Entry(0).Level, 30);
  Role->SetProfession(0);
  SetLevel(w, 0, 27);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"设定此武功等级不能超过26级  无门派只能要传授武功等级的80% 请重新输入"}));
  // Cancelling the prompt changes nothing.
  w.PickRightRow(0);
  testing_support::AnswerTextInput(*TextInputForm, false, "1");
  EXPECT_EQ(Entry(0).Level, 30);
  w.Close();
}

TEST_F(TeachingPages, SaveSendsTheChangedPairsAndTheIntroductionWithoutItsLineEnd) {
  KFManager->TeachingReady = true;
  W& w = OpenMaster();
  w.PickLeftRow(0);
  SetLevel(w, 0, 120);
  w.PickLeftRow(1);
  SetLevel(w, 1, 110);
  w.Memo->SetText("诚收弟子");
  ColouredNotices();
  w.Save();
  EXPECT_EQ(TakeRequests(),
            (std::vector<std::string>{Request("[99 0C] + uint16 8001 + uint16 120 + uint16 8002 + uint16 110"),
                                      Request("[99 0D] + text \"诚收弟子\"")}));
  EXPECT_EQ(ColouredNotices(), (std::vector<std::pair<std::string, int>>{{"你要传授的武功等级已经设定成功", 1}}));
  EXPECT_EQ(KFManager->TeachingIntro, "诚收弟子\r\n");
  EXPECT_EQ(KFManager->TeachingList[0].Backup.Level, 120);
  EXPECT_EQ(Entry(0).Changed, 0);
  EXPECT_TRUE(w.Saved);
  // Nothing changed: nothing goes out.
  w.Save();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
  // Only the entry changed since is sent.
  SetLevel(w, 1, 100);
  w.Save();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Pair(8002, 100)}));
  w.Close();
}

TEST_F(TeachingPages, EntriesPastThirtyOneAreShownButNeverSaved) {
  KFManager->TeachingReady = true;
  for (int32_t i = 0; i < 32; ++i) AddTeachingEntry("武" + std::to_string(i), static_cast<uint16_t>(9000 + i), 1);
  KFManager->TeachingCount = 32;
  W& w = OpenMaster();
  w.Save();
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 2u + 31u * 4u);
  EXPECT_EQ(Entry(31).Changed, 1);
  w.Close();
}

TEST_F(TeachingPages, UndoAndAnUnsavedCloseRemoveWhatWasAddedSinceTheSave) {
  KFManager->TeachingReady = true;
  W& w = OpenMaster();
  w.PickLeftRow(0);
  SetLevel(w, 0, 100);
  w.Save();
  TakeRequests();
  SetLevel(w, 0, 110);
  w.PickLeftRow(1);
  EXPECT_EQ(KFManager->TeachingCount, 2);
  w.Cancel();
  EXPECT_EQ(Entry(0).Level, 100);
  EXPECT_FALSE(KFManager->TeachingList[1].InUse());
  EXPECT_EQ(w.RightBar->Count, 1);
  EXPECT_EQ(KFManager->TeachingCount, 1);
  EXPECT_TRUE(w.Saved);
  // Closing without saving does the same.
  w.PickLeftRow(2);
  EXPECT_EQ(KFManager->TeachingCount, 2);
  w.Close();
  EXPECT_EQ(mek_WuGonTrain, nullptr);
  EXPECT_FALSE(KFManager->TeachingList[1].InUse());
  EXPECT_EQ(KFManager->TeachingCount, 1);
  EXPECT_TRUE(TakeRequests().empty());
  Frame();
}

TEST_F(TeachingPages, RowsClickThroughTheWindowAndTheirTexts) {
  KFManager->TeachingReady = true;
  W& w = OpenMaster();
  EXPECT_EQ(W::RowText("基本刀法", 7), std::string("基本刀法") + std::string(20, ' ') + "  7");
  EXPECT_EQ(w.BasicRowText(0), W::RowText("基本刀法", 200));
  // A click on the third left row lists 基本剑法; a click beside the rows
  // does nothing.
  testing_support::ClickAt(W::kLeft + W::kLeftListLeft + 5, W::kTop + W::kRowTop + 2 * W::kRowStep + 3);
  EXPECT_EQ(Entry(0).Name, "基本剑法");
  testing_support::ClickAt(W::kLeft + W::kLeftListRight + 1, W::kTop + W::kRowTop + 3);
  testing_support::ClickAt(W::kLeft + W::kLeftListLeft + 5, W::kTop + W::kRowTop + W::kRowStep - 2);
  EXPECT_FALSE(KFManager->TeachingList[1].InUse());
  // The right row asks for its level; a row past the entries does not.
  testing_support::ClickAt(W::kLeft + W::kRightListLeft + 5, W::kTop + W::kRowTop + W::kRowStep + 3);
  EXPECT_FALSE(TextInputForm->Visible);
  testing_support::ClickAt(W::kLeft + W::kRightListLeft + 5, W::kTop + W::kRowTop + 3);
  EXPECT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(Entry(0).Selected, 1);
  testing_support::AnswerTextInput(*TextInputForm, false, "");
  EXPECT_EQ(w.TaughtRowText(0), W::RowText("基本剑法", 0));
  Frame();
  w.Close();
}

class ApprenticePage : public TeachingPages {
 protected:
  ApprenticePage() {
    Session->MentorId = kMaster;
    CommandForm->ChosenPlayerId = static_cast<int32_t>(kMaster);
    AddMan(static_cast<int32_t>(kMaster), 300, 300, "师父甲");
  }
  static I& OpenPage(const std::string& intro = "介绍") {
    CreateGlobalWindow(mek_WuGonTrainInfo, "mek_WuGonTrainInfo", false);
    mek_WuGonTrainInfo->Open(intro);
    return *mek_WuGonTrainInfo;
  }
  static std::string Answer(int answer) {
    return Request("[99 11] + uint32 " + std::to_string(kMaster) + " + uint8 " + std::to_string(answer));
  }
};

TEST_F(ApprenticePage, ClosingAViewThatWasNoInvitationSendsTheDecline) {
  LoadOfferedList({{8001, 60}});
  I& page = OpenPage();
  EXPECT_EQ(page.AcceptButton, nullptr);
  EXPECT_EQ(page.DeclineButton, nullptr);
  EXPECT_EQ(page.MasterName, "师父甲");
  EXPECT_EQ(MenuHandler->ModalWindow, &page);
  Session->SectTraitsKnown = true;
  page.Close();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Answer(2)}));
  EXPECT_FALSE(Session->SectTraitsKnown);
  EXPECT_EQ(mek_WuGonTrainInfo, nullptr);
  Frame();
}

TEST_F(ApprenticePage, AnInvitationAnswersOnceAndClears) {
  for (int answer : {1, 2}) {
    CommandForm->MentorInvitePending = 1;
    I& page = OpenPage();
    ASSERT_NE(page.AcceptButton, nullptr);
    ASSERT_NE(page.DeclineButton, nullptr);
    if (answer == 1) page.Accept();
    else page.Decline();
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Answer(answer)})) << answer;
    EXPECT_EQ(CommandForm->MentorInvitePending, 0);
    EXPECT_EQ(mek_WuGonTrainInfo, nullptr);
    Frame();
  }
}

TEST_F(ApprenticePage, TheLearnableListWeighsPowerAgainstCombatExperience) {
  Learn({{kSwordArt, 33}});
  Role->BasicSkills[5].Level = 44;
  KFManager->SelfMadeArtTable[0] = {kSelfMadeArt, 35};
  LoadOfferedList({{kSwordArt, 50}, {8006, 60}, {kMiddleArt, 40}, {kSelfMadeArt, 20}, {kStrongArt, 30}});
  struct Case {
    uint32_t combatExp;
    std::vector<std::pair<std::string, uint16_t>> rows;
  };
  const Case cases[] = {
      {2000000, {{"武1201", 33}, {"基本内功", 44}}},
      {2000001, {{"武1201", 33}, {"基本内功", 44}, {"武1301", 0}}},
      {8000001, {{"武1201", 33}, {"基本内功", 44}, {"武1301", 0}, {"", 0}, {"武1202", 0}}},
  };
  for (const Case& c : cases) {
    Role->CombatExp = c.combatExp;
    I& page = OpenPage();
    std::vector<std::pair<std::string, uint16_t>> rows;
    for (const Rmek_LearnableTransWugon& art : page.Learnable) rows.emplace_back(art.Name, art.Level);
    EXPECT_EQ(rows, c.rows) << c.combatExp;
    EXPECT_EQ(page.LearnableBar->Count, static_cast<int32_t>(c.rows.size()));
    EXPECT_EQ(page.OfferedBar->Count, 5);
    page.Accept();
    TakeRequests();
    Frame();
  }
}

TEST_F(ApprenticePage, AtMostThirtyOneArtsAreLearnable) {
  std::vector<std::pair<uint16_t, uint16_t>> offer;
  for (int32_t i = 0; i < 40; ++i) offer.emplace_back(static_cast<uint16_t>(kSwordArt), static_cast<uint16_t>(i + 1));
  LoadOfferedList(offer);
  I& page = OpenPage();
  EXPECT_EQ(page.LearnableCount, 31);
  EXPECT_EQ(page.OfferedBar->Count, 40);
  EXPECT_EQ(page.TaughtRowText(39), W::RowText("武1201", 40));
  EXPECT_EQ(page.TaughtRowText(40), "");
  Frame();
  page.Decline();
  TakeRequests();
  Frame();
}

}  // namespace teaching_test
