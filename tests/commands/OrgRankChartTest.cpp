// The organisation rank chart: the entries read from the payload and the
// holder labels they fill by rank group, the header figures and their
// places, the feeding line and its requests at creation, and the three
// ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrgWindowWorld.h"
#include "core/TextUtils.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "testkit/LittleEndian.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Label.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/organisations/Tqo_OrgRankForm.h"
#include "windows/organisations/Tqo_ViewOrgRankForm.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/role/Tqo_Role.h"

namespace org_windows_test {
namespace {

using testkit::Byte;
using V = Tqo_ViewOrgRankForm;

std::string Entry(const std::string& name, uint8_t group, const std::string& hint = {}) {
  return Byte(static_cast<uint8_t>(name.size())) + name + Byte(group) + Byte(static_cast<uint8_t>(hint.size())) + hint;
}

class RankChart : public OrgWindowWorld {
 protected:
  // The chart made as the opcode-88 handler makes it, with its answers
  // recorded (and handed to the organisation table's callback, as the
  // handler does).
  V& Open(const std::string& entries, uint16_t first = 3, int64_t amount = 4294967296123LL, uint16_t third = 7) {
    CreateGlobalWindow(ViewOrgRankForm, "ViewOrgRankForm", false);
    ViewOrgRankForm->FirstValue = first;
    ViewOrgRankForm->SecondValue = amount;
    ViewOrgRankForm->ThirdValue = third;
    ViewOrgRankForm->ShowRanks(entries, [this](bool ok, const std::string& text) {
      answers_.push_back((ok ? "true " : "false ") + text);
      if (OrgManager) OrgManager->OnRankListButton(text);
    });
    MoveTo(5, 5);
    return *ViewOrgRankForm;
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    for (const TDru_Label* label : ViewOrgRankForm->HolderLabels) out.push_back(label->Caption);
    return out;
  }
  std::vector<std::string> answers_;
};

TEST_F(RankChart, EntriesFillTheFirstFreeLabelsOfTheirGroupInOrder) {
  V& w = Open(Entry("AAAA", 4, "four") + Entry("BBBB", 1, "one") + Entry("CCCC", 4));
  ASSERT_EQ(w.Entries.size(), 3u);
  const std::string pad(6, ' ');  // ((140 - 32) / 2) / 8
  std::vector<std::string> expected(15);
  expected[7] = pad + "AAAA";
  expected[0] = pad + "BBBB";
  expected[8] = pad + "CCCC";
  EXPECT_EQ(Captions(), expected);
  EXPECT_EQ(w.HolderLabels[7]->Hint, "four");
  EXPECT_EQ(w.HolderLabels[0]->Hint, "one");
  EXPECT_TRUE(w.HolderLabels[7]->HasHint);
  EXPECT_FALSE(w.HolderLabels[8]->HasHint);  // no hint, no box
  EXPECT_FALSE(w.HolderLabels[1]->HasHint);
  // The labels stand where the tree puts them.
  EXPECT_EQ(w.HolderLabels[0]->ScreenPos(), (TPoint{V::kLeft + V::kBorder + 266, V::kTop + V::kBorder + 128}));
  EXPECT_EQ(w.HolderLabels[14]->ScreenPos(), (TPoint{V::kLeft + V::kBorder + 498, V::kTop + V::kBorder + 392}));
  EXPECT_EQ(MenuHandler->ModalWindow, ViewOrgRankForm);
}

TEST_F(RankChart, SurplusOtherGroupAndNamelessEntriesAreNotShownAndLongNamesAreCut) {
  std::string entries = Entry("L1", 1) + Entry("L2", 1) + Entry("X", 7) + Entry("", 2);
  for (const char* name : {"a", "b", "c"}) entries += Entry(name, 2);
  Open(entries);
  std::vector<std::string> captions = Captions();
  EXPECT_EQ(TrimText(captions[0]), "L1");
  EXPECT_EQ(TrimText(captions[1]), "a");
  EXPECT_EQ(TrimText(captions[2]), "b");
  for (size_t i = 3; i < captions.size(); ++i) EXPECT_EQ(captions[i], "") << i;

  // 18 bytes (144 pixels): no prefix, and the label shows the first 17
  // bytes, here eight characters and a byte.
  const std::string eighteen = "甲乙丙丁戊己庚辛x" "y";
  ASSERT_EQ(eighteen.size(), 18u);
  EXPECT_EQ(V::CentredName(eighteen), eighteen);
  EXPECT_EQ(V::CentredName(std::string(17, 'n')), std::string(17, 'n'));  // 136 < 140, but (4 / 2) / 8 = 0
  EXPECT_EQ(V::CentredName(""), std::string(8, ' '));
  FreeGlobal(&ViewOrgRankForm);
  V& again = Open(Entry("甲乙丙丁戊己庚辛壬", 1));
  EXPECT_EQ(again.HolderLabels[0]->Caption, "甲乙丙丁戊己庚辛");
  EXPECT_EQ(again.HolderLabels[1]->Caption, "");
}

TEST_F(RankChart, AnEntryCutShortEndsTheListAndFifteenAreRead) {
  struct Case {
    const char* what;
    std::string tail;
  } cases[] = {
      {"the name runs past the end", Byte(9) + "abc"},
      {"no group byte", Byte(3) + "abc"},
      {"no hint length", Byte(3) + "abc" + Byte(2)},
      {"the hint runs past the end", Byte(3) + "abc" + Byte(2) + Byte(5) + "hi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V& w = Open(Entry("first", 1) + c.tail);
    ASSERT_EQ(w.Entries.size(), 1u);
    EXPECT_EQ(TrimText(w.HolderLabels[0]->Caption), "first");
    FreeGlobal(&ViewOrgRankForm);
  }
  std::string many;
  for (int i = 0; i < 17; ++i) many += Entry("m" + std::to_string(i), 4);
  EXPECT_EQ(Open(many).Entries.size(), 15u);
}

TEST_F(RankChart, TheFiguresEndAtX615AndTheAmountIsShownInFull) {
  V& w = Open(Entry("A", 1), 3, 4294967296123LL, 7);
  EXPECT_EQ(w.FigureLabels[0]->Caption, "3");
  EXPECT_EQ(w.FigureLabels[1]->Caption, "4294967296123");
  EXPECT_EQ(w.FigureLabels[2]->Caption, "7");
  EXPECT_EQ(w.FigureLabels[0]->Left, 615 - 8);
  EXPECT_EQ(w.FigureLabels[1]->Left, 615 - 8 * 13);
  EXPECT_EQ(w.FigureLabels[1]->Top, 80);
  // The name label is centred over "长风" (4 bytes): 266 + (144 - 32) / 2.
  EXPECT_EQ(w.NameLabel->Caption, "长风");
  EXPECT_EQ(w.NameLabel->Left, 266 + 56);
  EXPECT_EQ(V::FigureLeft("-9223372036854775808"), 615 - 160);
}

TEST_F(RankChart, AnEighteenByteOrMissingOrganisationName) {
  OrgManager->OrgOfId(kGuild)->Name = std::string(18, 'g');
  EXPECT_EQ(Open(Entry("A", 1)).NameLabel->Left, 266);
  FreeGlobal(&ViewOrgRankForm);
  Role->SetOrgId(99);  // not in the table
  V& w = Open(Entry("A", 1));
  Frame();
  EXPECT_EQ(w.NameLabel->Caption, "");
  EXPECT_EQ(w.NameLabel->Left, 266 + 72);
}

TEST_F(RankChart, TheNameIsReadAnewEveryFrame) {
  V& w = Open(Entry("A", 1));
  OrgManager->OrgOfId(kGuild)->Name = "新名";
  Frame();
  EXPECT_EQ(w.NameLabel->Caption, "新名");
}

TEST_F(RankChart, HoldingAHeadquartersSiteAsksForTheFeedingFigureAndDrawsTheLine) {
  const int32_t lineTop = V::kTop + V::kFeedingCaptionDy;
  // Without a site: nothing asked, nothing drawn.
  Open(Entry("A", 1));
  EXPECT_FALSE(ViewOrgRankForm->FeedingShown);
  EXPECT_TRUE(TakeRequests().empty());
  const int unlit = LitPixels(V::kFeedingCaptionX, lineTop, 160, 36);
  FreeGlobal(&ViewOrgRankForm);

  OrgManager->SiteHolders[3] = kGuild;
  OrgManager->SiteHolders[5] = kGuild;
  Session->LastFeedContribution = 1234;
  Open(Entry("A", 1));
  EXPECT_TRUE(ViewOrgRankForm->FeedingShown);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 21]")});
  EXPECT_GT(LitPixels(V::kFeedingCaptionX, lineTop, 160, 36), unlit + 100);
  // The figure ends at x 688: its four digits from x 656.
  EXPECT_GT(LitPixels(656, V::kTop + V::kFeedingFigureDy, 32, 15), 0);
  EXPECT_GT(LitPixels(V::kFeedingUnitX, V::kTop + V::kFeedingFigureDy, 16, 15), 0);
  Frame();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(RankChart, TheSeaSiteAsksForTheSeaFeedingValueWhileItIsUnknown) {
  struct Case {
    int32_t seaValue;
    uint16_t holder9;
    std::vector<std::string> requests;
  } cases[] = {
      {-1, kGuild, {Request("[A6 04]")}},
      {0, kGuild, {}},
      {-1, 0, {}},
      {-1, 55, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seaValue);
    Session->SeaBeastFeedingValue = c.seaValue;
    OrgManager->SiteHolders[9] = c.holder9;
    V& w = Open(Entry("A", 1));
    EXPECT_EQ(TakeRequests(), c.requests);
    EXPECT_FALSE(w.FeedingShown);  // site 9 draws no feeding line
    FreeGlobal(&ViewOrgRankForm);
  }
  // Another organisation's site is not the own one.
  OrgManager->SiteHolders[2] = 55;
  EXPECT_FALSE(Open(Entry("A", 1)).FeedingShown);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(RankChart, TheViewRulesButtonAsksForTheRulesThroughTheCallbackOnly) {
  V& w = Open(Entry("A", 1));
  Press(w.RulesButton);
  EXPECT_EQ(answers_, std::vector<std::string>{"true ViewRule"});
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[51] + uint8 3")});
  EXPECT_EQ(ViewOrgRankForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(RankChart, ANonLeaderIsRefusedTheRankChangeAndTheWindowCloses) {
  SetOwnRank(3);
  V& w = Open(Entry("A", 1));
  Press(w.RankButton);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{V::kNotLeader});
  EXPECT_EQ(answers_, std::vector<std::string>{"false "});
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[24 05 01]")});
  EXPECT_EQ(ViewOrgRankForm, nullptr);
  EXPECT_EQ(OrgRankForm, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(RankChart, TheLeaderChangesRanksInTheRankWindow) {
  InstallOrgRankWindowHooks();
  V& w = Open(Entry("A", 1));
  Press(w.RankButton);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(answers_, std::vector<std::string>{"true ChangeRank"});
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[24 05 01]")});
  EXPECT_EQ(ViewOrgRankForm, nullptr);
  ASSERT_NE(OrgRankForm, nullptr);
  EXPECT_EQ(OrgRankForm->Mode, Tqo_OrgRankForm::kRankMode);
  EXPECT_EQ(MenuHandler->ModalWindow, OrgRankForm);
}

TEST_F(RankChart, TheCloseBoxAnswersFalseAndReportsTheWindowLeft) {
  V& w = Open(Entry("A", 1));
  Press(w.CloseButton);
  EXPECT_EQ(answers_, std::vector<std::string>{"false "});
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[24 05 01]")});
  EXPECT_EQ(ViewOrgRankForm, nullptr);
  EXPECT_TRUE(TakeNotices().empty());
}

}  // namespace
}  // namespace org_windows_test
