// The answer to a marriage proposal: the marriage rules of an acceptance
// in their order (married, the lay sect's token, the sects whose members
// leave the sect when they marry), the refusal, the sect question's
// answers, the five-minute timeout (also while the sect question is open),
// the buttons through the input path and the question drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/family/TDru_AskMarry.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace ask_marry_test {

using Lines = std::vector<std::string>;
using W = TDru_AskMarry;

constexpr int32_t kProposer = 10003;
constexpr uint16_t kLayToken = 50060, kFirstToken = 50521, kSecondToken = 50606;
constexpr uint8_t kBag3Kind = 20;
constexpr const char* kQuestion = "侠客，你愿意和赵灵儿白头偕老，不离不弃，携手共渡一辈子吗？";
constexpr const char* kDefectQuestion = "贵门派结婚会触发叛派，确定要结婚吗？";

class AskMarry : public command_test::CommandWorld {
 protected:
  AskMarry() {
    std::string file = testkit::ItemFileHeader();
    for (uint16_t token : {kLayToken, kFirstToken, kSecondToken}) file += testkit::ItemFileRecord(token, "信物", kBag3Kind);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    Role->SpouseId = 0;
    Role->SpouseName.clear();
    Role->SetProfession(1);
    TakeRequests();
    TakeNotices();
  }

  W& Open(const std::string& question = kQuestion) {
    CreateGlobalWindow(Dru_AskMarry, "Dru_AskMarry", false);
    Dru_AskMarry->ProposerId = kProposer;
    Dru_AskMarry->Show(question);
    return *Dru_AskMarry;
  }
  static void Carry(uint16_t item, int count = 1) {
    Tqo_Role::TBag& bag = Role->Bags[3];
    for (int i = 0; i < count; ++i) bag.Slots[static_cast<size_t>(bag.Length++)] = {item, 0, 200, 1, 0, 0};
  }
  std::string Answer(int answer) {
    return Request("[8A 07] + int32 " + std::to_string(kProposer) + " + uint8 " + std::to_string(answer));
  }
  void Press(Tqo_GrBasic* button) {
    const TPoint o = button->ScreenPos();
    const int32_t x = o.X + 2, y = o.Y + 2;
    MoveTo(x, y);
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
    Frame();
  }
  // The window was closed: its global cleared and the modal state released.
  static void ExpectClosed() {
    EXPECT_EQ(Dru_AskMarry, nullptr);
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  }
};

TEST_F(AskMarry, ShowMakesTheWindowModalAndAcceptingAnUnmarriedCharacterSendsTheAcceptance) {
  W& w = Open();
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(w.Text, kQuestion);
  w.Accept();
  EXPECT_EQ(TakeRequests(), Lines{Answer(1)});
  EXPECT_TRUE(TakeNotices().empty());
  ExpectClosed();
  Frame();
}

TEST_F(AskMarry, AMarriedCharacterIsToldSoAndNothingIsSent) {
  struct Case {
    int32_t spouseId;
    const char* spouseName;
    bool married;
  };
  const Case cases[] = {{6001, "", true}, {0, "Mei", true}, {6001, "Mei", true}, {0, "   ", false}, {0, "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.spouseId) + " '" + c.spouseName + "'");
    Role->SpouseId = c.spouseId;
    Role->SpouseName = c.spouseName;
    Open().Accept();
    EXPECT_EQ(TakeRequests(), c.married ? Lines{} : Lines{Answer(1)});
    EXPECT_EQ(TakeNotices(), c.married ? Lines{"你已婚"} : Lines{});
    ExpectClosed();
    Frame();
  }
}

TEST_F(AskMarry, TheSectRulesAskForExactlyOneTokenOfTheOwnSect) {
  enum Outcome { kAccepted, kLayRefusal, kQuestioned };
  struct Case {
    uint16_t sect;
    uint16_t token;
    int count;
    Outcome outcome;
  };
  const Case cases[] = {
      {10, kLayToken, 1, kAccepted},     {10, kLayToken, 0, kLayRefusal},    {10, kLayToken, 2, kLayRefusal},
      {10, kFirstToken, 1, kLayRefusal}, {19, kFirstToken, 1, kAccepted},    {19, kFirstToken, 0, kQuestioned},
      {19, kFirstToken, 2, kQuestioned}, {19, kSecondToken, 1, kQuestioned}, {23, kSecondToken, 1, kAccepted},
      {23, kFirstToken, 1, kQuestioned}, {23, kSecondToken, 2, kQuestioned}, {5, kLayToken, 0, kAccepted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("sect " + std::to_string(c.sect) + ", " + std::to_string(c.count) + " x " + std::to_string(c.token));
    Role->Bags[3].Length = 0;
    Role->SetProfession(c.sect);
    Carry(c.token, c.count);
    W& w = Open();
    w.Accept();
    switch (c.outcome) {
      case kAccepted:
        EXPECT_EQ(TakeRequests(), Lines{Answer(1)});
        EXPECT_TRUE(TakeNotices().empty());
        ExpectClosed();
        break;
      case kLayRefusal:
        EXPECT_TRUE(TakeRequests().empty());
        EXPECT_EQ(TakeNotices(), Lines{"俗家弟子才能结婚"});
        ExpectClosed();
        break;
      case kQuestioned:
        EXPECT_TRUE(TakeRequests().empty());
        ASSERT_EQ(Dru_AskMarry, &w);  // the window stays open under the question
        EXPECT_TRUE(OKCancelForm->Visible);
        EXPECT_EQ(OKCancelForm->Prompt, kDefectQuestion);
        EXPECT_EQ(OKCancelForm->IntTag, 0);
        OKCancelForm->Cancel();
        EXPECT_EQ(TakeRequests(), Lines{Answer(2)});
        break;
    }
    Frame();
    EXPECT_EQ(Dru_AskMarry, nullptr);
  }
}

TEST_F(AskMarry, TheSectQuestionAcceptsOnYesAndRefusesOnNo) {
  Role->SetProfession(19);
  Open().Accept();
  ASSERT_TRUE(OKCancelForm->Visible);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), Lines{Answer(1)});
  ExpectClosed();
  Frame();
  Open().Accept();
  OKCancelForm->Cancel();
  EXPECT_EQ(TakeRequests(), Lines{Answer(2)});
  ExpectClosed();
  Frame();
}

TEST_F(AskMarry, RefusingSendsTheRefusalOnceAndClosesTheWindow) {
  W& w = Open();
  w.Refuse();
  w.Refuse();  // the window is closed: nothing more goes out
  EXPECT_EQ(TakeRequests(), Lines{Answer(2)});
  ExpectClosed();
  Frame();
}

TEST_F(AskMarry, AnUnansweredProposalIsRefusedOnTheFirstFrameAfterFiveMinutes) {
  Open();
  Wait(W::kAnswerTimeMs);
  Frame();
  ASSERT_NE(Dru_AskMarry, nullptr);  // exactly five minutes: still open
  EXPECT_TRUE(TakeRequests().empty());
  Wait(1);
  Frame();
  EXPECT_EQ(TakeRequests(), Lines{Answer(2)});
  ExpectClosed();
  Wait(W::kAnswerTimeMs);
  Frame();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(AskMarry, TheTimeoutWithTheSectQuestionOpenRefusesOnceAndTheLateAnswerDoesNothing) {
  Role->SetProfession(23);
  Open().Accept();
  ASSERT_TRUE(OKCancelForm->Visible);
  Wait(W::kAnswerTimeMs + 1);
  Frame();
  EXPECT_EQ(TakeRequests(), Lines{Answer(2)});
  EXPECT_EQ(Dru_AskMarry, nullptr);
  // The question went with the freed window; an answer given anyway is lost.
  EXPECT_FALSE(OKCancelForm->AnswerCallback);
  Frame();
  EXPECT_FALSE(OKCancelForm->Visible);
  OKCancelForm->Confirm();
  OKCancelForm->Cancel();
  Frame();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(AskMarry, TheButtonsAnswerThroughTheInputPath) {
  Press(Open().AcceptButton);
  EXPECT_EQ(TakeRequests(), Lines{Answer(1)});
  ExpectClosed();
  Press(Open().RefuseButton);
  EXPECT_EQ(TakeRequests(), Lines{Answer(2)});
  ExpectClosed();
}

TEST_F(AskMarry, TheQuestionIsDrawnWrappedBesideThePicture) {
  Open("");
  Frame();
  const int empty = LitPixels(W::kLeft + W::kQuestionX, W::kTop + W::kQuestionY, W::kWrapWidth, 100);
  FreeGlobal(&Dru_AskMarry);
  Open();
  Frame();
  EXPECT_GT(LitPixels(W::kLeft + W::kQuestionX, W::kTop + W::kQuestionY, W::kWrapWidth, 100), empty);
  // Wrapped at 144 pixels: nothing right of the column.
  EXPECT_EQ(LitPixels(W::kLeft + W::kQuestionX + W::kWrapWidth, W::kTop + W::kQuestionY, 30, 100), 0);
}

}  // namespace ask_marry_test
