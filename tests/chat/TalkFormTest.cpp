// The NPC dialogue window: empty pages skipped at the start and by the
// arrows, whose box speaks on alternating and speaker-list pages, the choice
// lines (their rectangles, hover colour and click), the portraits, and what
// every way of closing undoes.
#include <memory>
#include <string>
#include <vector>

#include "ChatTestSupport.h"
#include "platform/Input.h"
#include "scene/TZil_EventPack.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/ScreenInput.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "world/npcs/NpcTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/npcs/Tqo_NPC.h"

using namespace chat_test;

namespace {

constexpr uint16_t kSmith = 301;
constexpr uint16_t kSmithLook = 4120;

class TalkFormTest : public ChatWorld {
 protected:
  TalkFormTest() {
    data_.Write("Dat\\Npc3.Dat", testkit::NpcFileHeader() + testkit::NpcFileRecord(kSmith, "铁匠", kSmithLook));
    data_.Write("Dat\\Npc4.Dat", testkit::NpcFileHeader());
    LoadNpcTable(0);
    BuildNpcIdIndex();
    CreateGlobalWindow(TalkForm, "TalkForm", false);
  }

  Tqo_TalkForm& talk() { return *TalkForm; }
  // Two frames: the deferred show, then the first Draw of the shown window.
  void Settle() {
    Frame();
    Frame();
  }
  bool Upper() const { return TalkForm->UpperArrow->Visible; }
  bool Lower() const { return TalkForm->LowerArrow->Visible; }
  // A running effect the window's closing has to pop, and the event pack's
  // dialogue flag it has to clear.
  void OpenForEvent() {
    SceneCtrl->AddEffect(nullptr);
    SceneCtrl->EffectRunning = 1;
    Zil_Event->DialogueOpen = 1;
  }
  void ExpectClosedForEvent() {
    EXPECT_FALSE(talk().Visible);
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
    EXPECT_EQ(SceneCtrl->EffectCount, 0);
    EXPECT_EQ(Zil_Event->DialogueOpen, 0);
    EXPECT_FALSE(talk().PageSpeakers);
  }
};

TEST_F(TalkFormTest, EmptyPagesAreSkippedAtTheStartAndByTheArrows) {
  OpenForEvent();
  talk().Clear();
  talk().ShowTextPages(7, {"", "", "own words", "", "", "npc words", ""});
  Settle();
  ASSERT_TRUE(talk().Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &talk());
  EXPECT_EQ(talk().PageIndex, 2);
  EXPECT_FALSE(Upper());
  EXPECT_TRUE(Lower());  // an even page: the own character speaks below
  talk().NextPage();
  EXPECT_EQ(talk().PageIndex, 5);
  EXPECT_TRUE(Upper());
  EXPECT_FALSE(Lower());
  // Only empty pages remain: the next click closes.
  talk().NextPage();
  Frame();
  ExpectClosedForEvent();
}

TEST_F(TalkFormTest, AlternatingPagesWithAnEmptyFirstPageOpenWithTheNpcAbove) {
  talk().Clear();
  talk().ShowTextPages(3, {"", "welcome", "thanks"});
  Settle();
  EXPECT_EQ(talk().PageIndex, 1);
  EXPECT_TRUE(talk().NpcSpeaks(talk().PageIndex));
  EXPECT_TRUE(Upper());
  EXPECT_FALSE(Lower());
  talk().NextPage();
  EXPECT_EQ(talk().PageIndex, 2);
  EXPECT_EQ(talk().PortraitShown(), Tqo_TalkForm::TPortrait::Own);
  EXPECT_TRUE(Lower());
  // Passing the last page closes, whatever the count said.
  talk().NextPage();
  Frame();
  EXPECT_FALSE(talk().Visible);
}

TEST_F(TalkFormTest, ChoiceLinesGrowByFortyBytesAndReportTheirClick) {
  struct Case {
    size_t bytes;
    int32_t height;
  } cases[] = {{40, 15}, {41, 30}, {1, 15}, {81, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    talk().SetChoiceLine(0, std::string(c.bytes, 'a'));
    EXPECT_EQ(talk().ChoiceRects[0].Height(), c.height);
  }
  OpenForEvent();
  talk().Clear();
  talk().SetSpeakerName("铁匠");
  talk().SetText("what will it be?");
  talk().SetChoices(3, {"buy", std::string(41, 'b'), "leave"});
  EXPECT_EQ(talk().ChoiceRects[1].Top, talk().ChoiceRects[0].Bottom + 2);
  EXPECT_EQ(talk().ChoiceRects[2].Top, talk().ChoiceRects[1].Top + 32);
  EXPECT_EQ(talk().ChoiceCount, 3);
  std::vector<int32_t> picked;
  int owner = 0;
  talk().ShowWithCallback([&](void* who, int32_t choice) {
    EXPECT_EQ(who, &owner);
    picked.push_back(choice);
  }, &owner);
  Settle();
  EXPECT_FALSE(Upper());
  EXPECT_FALSE(Lower());
  EXPECT_EQ(talk().PortraitShown(), Tqo_TalkForm::TPortrait::None);

  const TRect second = talk().ChoiceRects[1];
  MoveTo(second.Left + 3, second.Top + 20);
  EXPECT_EQ(talk().ChoiceColors[1], Tqo_TalkForm::kRed);
  EXPECT_EQ(talk().ChoiceColors[0], Tqo_TalkForm::kWhite);
  // Outside every rectangle: nothing happens, the window stays.
  testing_support::PressAt(second.Right, second.Top + 1);
  EXPECT_TRUE(picked.empty());
  EXPECT_EQ(talk().ClickedChoice, -1);
  Frame();
  EXPECT_TRUE(talk().Visible);
  testing_support::PressAt(second.Right - 1, second.Bottom - 1);
  EXPECT_EQ(picked, std::vector<int32_t>{1});
  Frame();
  ExpectClosedForEvent();
}

TEST_F(TalkFormTest, PortraitsComeFromTheNpcOrTheOwnCharacter) {
  using P = Tqo_TalkForm::TPortrait;
  Tqo_NPC npc;
  npc.Portrait = 0;
  npc.Sprite = kSmithLook;
  talk().SetNpc(&npc);
  EXPECT_EQ(talk().PortraitPicture, Tqo_TalkForm::kNoPicture);
  EXPECT_EQ(talk().FigureLook, kSmithLook);
  talk().SetText("hello");
  talk().SetChoiceLine(0, "bye");
  talk().ShowWithCallback(nullptr, nullptr);
  Settle();
  EXPECT_EQ(talk().PortraitShown(), P::Figure);

  Tqo_Man stranger;
  talk().SetNpc(&stranger);
  EXPECT_EQ(talk().PortraitPicture, Tqo_TalkForm::kOwnPicture);
  EXPECT_EQ(talk().PortraitShown(), P::Own);
  talk().SetNpc(nullptr);
  EXPECT_EQ(talk().PortraitShown(), P::None);
  testing_support::PressAt(talk().ChoiceRects[0].Left, talk().ChoiceRects[0].Top);
  Frame();
  EXPECT_FALSE(talk().Visible);
}

TEST_F(TalkFormTest, SpeakerListPagesTakeTheirSpeakersFromTheNpcTable) {
  using P = Tqo_TalkForm::TPortrait;
  talk().Clear();
  talk().PageSpeakers = true;
  talk().ShowPages(3, {kSmith, 0, kSmith}, {"iron", "steel", "done"});
  Settle();
  EXPECT_EQ(talk().SpeakerName, "铁匠");
  EXPECT_EQ(talk().FigureLook, kSmithLook);
  EXPECT_EQ(talk().PortraitShown(), P::Figure);
  EXPECT_TRUE(Upper());
  talk().NextPage();
  EXPECT_EQ(talk().PortraitShown(), P::Own);
  EXPECT_TRUE(Lower());
  talk().NextPage();
  EXPECT_TRUE(Upper());
  talk().NextPage();
  Frame();
  EXPECT_FALSE(talk().Visible);
  EXPECT_FALSE(talk().PageSpeakers);

  // An empty speaker list or a speaker the table lacks: no portrait, no name.
  for (const std::vector<int32_t>& speakers : {std::vector<int32_t>{}, std::vector<int32_t>{999}}) {
    SCOPED_TRACE(speakers.size());
    talk().Clear();
    talk().SetSpeakerName("old");
    talk().PageSpeakers = true;
    talk().ShowPages(1, speakers, {"who speaks?"});
    Settle();
    EXPECT_EQ(talk().PortraitShown(), P::None);
    EXPECT_EQ(talk().SpeakerName, "");
    talk().NextPage();
    Frame();
  }
}

TEST_F(TalkFormTest, CallsBeyondTheTablesStayInsideThem) {
  std::vector<std::string> texts(70, std::string(300, 'x'));
  talk().ShowTextPages(70, texts);
  EXPECT_EQ(talk().PageCount, Tqo_TalkForm::kMaxPages);
  EXPECT_EQ(talk().Pages[63].size(), Tqo_TalkForm::kPageBytes);
  talk().ShowTextPages(5, {"only", "two"});
  EXPECT_EQ(talk().PageCount, 2);
  talk().SetText(std::string(260, 'y'));
  EXPECT_EQ(talk().Pages[0].size(), Tqo_TalkForm::kPageBytes);
  talk().SetChoiceLine(6, "seventh");
  talk().SetChoiceLine(-1, "none");
  EXPECT_EQ(talk().ChoiceCount, 0);
  talk().SetChoices(9, std::vector<std::string>(9, "c"));
  EXPECT_EQ(talk().ChoiceCount, Tqo_TalkForm::kMaxChoices);
  Settle();
  talk().Hide();
  EXPECT_FALSE(talk().Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

}  // namespace
