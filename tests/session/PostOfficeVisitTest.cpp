// The post-office visit over the game stage: the NPC's post-office choice
// and the job list it brings, the job lines and their clicks (only drawn
// lines take them, a job paying 0 is not accepted), the accept request,
// the refusal while a job item is carried, the hand-in with and without a
// job item, the marks of the list and the close box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "scene/TZil_Effect.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/TestSupport.h"
#include "testkit/LittleEndian.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/services/LBW_PostOfficeHandle.h"
#include "windows/services/LBW_PostOfficeListBox.h"
#include "windows/services/LBW_PostOfficeWorkForm.h"
#include "windows/chat/Tqo_TalkForm.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;

namespace post_office_visit_test {

using testkit::Byte;
using testkit::Le32;

constexpr uint8_t kServiceEffect = 19;
constexpr int32_t kPostOffice = 3;
constexpr int32_t kHandIn = 12;
constexpr uint8_t kJobList = 77;
constexpr uint16_t kJobItem = 47162;

class PostOfficeVisit : public ::testing::Test {
 protected:
  PostOfficeVisit() {
    world.EnterGame();
    NoteLog->Notices.clear();
    world.TakeQueued();
  }

  static void RunService(int32_t code) {
    SceneCtrl->ClearEffects();
    TZil_Effect* e = SceneCtrl->AddEffect(nullptr);
    e->EffType = kServiceEffect;
    e->CodeArg = code;
    SceneCtrl->RunEffect();
  }
  void Receive(uint8_t opcode, const std::string& payload) { world.Stage().DispatchMessage(opcode, payload); }
  // The job list message of these pays.
  void Jobs(const std::vector<int32_t>& pays) {
    std::string body = Byte(1);
    for (int32_t p : pays) body += Le32(static_cast<uint32_t>(p));
    Receive(kJobList, body);
  }
  // The visit asked and its list shown.
  LBW_PostOfficeListBox& OpenWith(const std::vector<int32_t>& pays) {
    RunService(kPostOffice);
    Jobs(pays);
    world.TakeQueued();
    EXPECT_NE(PostOfficeJobWindow, nullptr);
    return *PostOfficeJobWindow->List;
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const TNoteNotice& n : NoteLog->Notices) out.push_back(n.Text);
    NoteLog->Notices.clear();
    return out;
  }
  // The requests queued since the last call, each cut to its first `bytes`
  // bytes (leaving out the sequence number and check byte).
  std::vector<std::string> Heads(size_t bytes) {
    std::vector<std::string> out;
    for (const std::string& r : world.TakeQueued()) out.push_back(testing_support::ToHex(r.substr(0, bytes)));
    return out;
  }
  static std::string Hex(const std::string& notation) { return session_test::ExpectedHex(notation).at(0); }
  // The middle of the text of drawn line n.
  static TPoint LinePoint(const LBW_PostOfficeListBox& list, int32_t n) {
    const TPoint at = list.ScreenPos();
    return {at.X + LBW_PostOfficeListBox::kTextLeft + 4, at.Y + LBW_PostOfficeListBox::kTextTop + n * 15 + 7};
  }
  static void Click(TPoint p) { testing_support::ClickAt(p.X, p.Y); }
  void Carry(uint16_t id, int16_t extra, uint8_t key) {
    Tqo_Role::TBag& bag = Role->Bags[3];
    bag.Slots[static_cast<size_t>(bag.Length)] = TBagSlot{.ItemId = id, .Extra = extra, .Key = key, .Count = 1};
    ++bag.Length;
  }

  SessionWorld world;
};

TEST_F(PostOfficeVisit, TheChoiceAsksForJobsAndTheirListShowsOneLinePerPay) {
  RunService(kPostOffice);
  ASSERT_NE(PostOfficeHandle, nullptr);
  ASSERT_NE(PostOfficeJobWindow, nullptr);
  EXPECT_FALSE(PostOfficeJobWindow->Visible) << "the window waits for the list";
  EXPECT_EQ(Heads(1), (std::vector<std::string>{Hex("[3B]")}));
  TalkForm->Visible = true;
  Jobs({1000, 1001, 0});
  EXPECT_TRUE(PostOfficeJobWindow->Visible);
  EXPECT_FALSE(TalkForm->Visible);
  EXPECT_EQ(PostOfficeJobWindow->List->Lines,
            (std::vector<std::string>{"报酬 1000 元的工作", "报酬1001 元的工作", "报酬 0 元的工作"}));
  EXPECT_EQ(PostOfficeJobWindow->Left, 250);
  EXPECT_EQ(PostOfficeJobWindow->Width, 411);
}

TEST_F(PostOfficeVisit, AChosenJobIsAcceptedWithItsPayAndEndsTheVisit) {
  LBW_PostOfficeListBox& list = OpenWith({1000, 2500, 0});
  Click(LinePoint(list, 1));
  EXPECT_EQ(Heads(6), (std::vector<std::string>{Hex("[43 01] + uint32 2500")}));
  EXPECT_EQ(PostOfficeHandle, nullptr);
  EXPECT_EQ(PostOfficeJobWindow, nullptr);
  // The window went from its own handler: freed by the next tick's deferred work.
  world.Tick();
}

TEST_F(PostOfficeVisit, AJobPayingNothingIsNotAcceptedAndTheWindowStays) {
  LBW_PostOfficeListBox& list = OpenWith({1000, 0});
  Click(LinePoint(list, 1));
  EXPECT_TRUE(world.TakeQueued().empty());
  EXPECT_EQ(list.Selected, 1);
  EXPECT_TRUE(list.Marked(1));
  ASSERT_NE(PostOfficeJobWindow, nullptr);
  EXPECT_TRUE(PostOfficeJobWindow->Visible);
  ASSERT_NE(PostOfficeHandle, nullptr);
}

TEST_F(PostOfficeVisit, OnlyTheFourteenDrawnLinesTakeClicks) {
  std::vector<int32_t> pays;
  for (int i = 1; i <= 20; ++i) pays.push_back(i * 100);
  LBW_PostOfficeListBox& list = OpenWith(pays);
  EXPECT_EQ(list.Count(), 20);
  EXPECT_EQ(list.LineAt(LinePoint(list, 13).X, LinePoint(list, 13).Y), 13);
  EXPECT_EQ(list.LineAt(LinePoint(list, 14).X, LinePoint(list, 14).Y), -1);
  // A press below the drawn lines, with no choice made before, accepts nothing.
  Click(LinePoint(list, 15));
  EXPECT_TRUE(world.TakeQueued().empty());
  ASSERT_NE(PostOfficeHandle, nullptr);
  // Left of a line's text and past its end are no hits either.
  const TPoint p = LinePoint(list, 0);
  EXPECT_EQ(list.LineAt(p.X - 5, p.Y), -1);
  const int32_t textEnd = list.ScreenPos().X + LBW_PostOfficeListBox::kTextLeft +
                          static_cast<int32_t>(list.Lines[0].size()) * 8;
  EXPECT_EQ(list.LineAt(textEnd - 1, p.Y), 0);
  EXPECT_EQ(list.LineAt(textEnd, p.Y), -1);
}

TEST_F(PostOfficeVisit, ACarriedJobItemRefusesTheListAndShowsNoWindow) {
  Carry(kJobItem, 3, 9);
  RunService(kPostOffice);
  Jobs({1000});
  EXPECT_EQ(Notices(), (std::vector<std::string>{"您的身上已经有打工物品"}));
  ASSERT_NE(PostOfficeJobWindow, nullptr);
  EXPECT_FALSE(PostOfficeJobWindow->Visible);
  EXPECT_TRUE(PostOfficeJobWindow->List->Lines.empty());
}

TEST_F(PostOfficeVisit, HandingInSendsTheJobItemAndKeepsTheVisit) {
  Carry(30001, 0, 0);
  Carry(kJobItem, 7, 4);
  RunService(kHandIn);
  EXPECT_EQ(Heads(6), (std::vector<std::string>{Hex("[3C] + uint16 47162 + uint16 7 + uint8 4")}));
  ASSERT_NE(PostOfficeHandle, nullptr);
  EXPECT_EQ(PostOfficeHandle->JobItem.ItemId, kJobItem);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(PostOfficeVisit, HandingInWithoutAJobItemEndsTheVisit) {
  Carry(47085, 0, 0);
  RunService(kHandIn);
  EXPECT_TRUE(world.TakeQueued().empty());
  EXPECT_EQ(Notices(), (std::vector<std::string>{"您的身上没有打工物品"}));
  EXPECT_EQ(PostOfficeHandle, nullptr);
  EXPECT_EQ(PostOfficeJobWindow, nullptr);
}

TEST_F(PostOfficeVisit, JobItemsAreTheThreeRanges) {
  const struct {
    uint16_t id;
    bool job;
  } cases[] = {{47072, false}, {47073, true},  {47084, true},  {47085, false}, {47138, false}, {47139, true},
               {47146, true},  {47147, false}, {47161, false}, {47162, true},  {47163, false}, {0, false}};
  for (const auto& c : cases) EXPECT_EQ(LBW_PostOfficeHandle::IsJobItem(c.id), c.job) << c.id;
  // Only the slots in use count.
  Role->Bags[3].Slots[0] = TBagSlot{.ItemId = kJobItem, .Count = 1};
  Role->Bags[3].Length = 0;
  EXPECT_FALSE(PostOfficeWhenAbsent().HasJobItem());
  Role->Bags[3].Length = 1;
  EXPECT_TRUE(PostOfficeHandle->HasJobItem());
}

TEST_F(PostOfficeVisit, ARightPressClearsTheMarkOfItsLine) {
  LBW_PostOfficeListBox& list = OpenWith({0, 0, 0});
  Click(LinePoint(list, 0));
  Click(LinePoint(list, 2));
  EXPECT_TRUE(list.Marked(0));
  EXPECT_TRUE(list.Marked(2));
  EXPECT_EQ(list.Selected, 2);
  const TPoint p = LinePoint(list, 0);
  testing_support::ClickAt(p.X, p.Y, platform::mbRight);
  EXPECT_FALSE(list.Marked(0));
  EXPECT_TRUE(list.Marked(2));
  // A press on no line keeps the selection it carries.
  Click(testing_support::ScreenPointIn(list, 1, 1));
  EXPECT_EQ(list.Selected, 2);
  list.Clear();
  EXPECT_FALSE(list.Marked(2));
  EXPECT_EQ(list.Selected, -1);
  EXPECT_FALSE(list.Marked(240));
  EXPECT_FALSE(list.Marked(-1));
}

TEST_F(PostOfficeVisit, TheCloseBoxEndsTheVisit) {
  OpenWith({1000});
  PostOfficeJobWindow->CloseClick();
  EXPECT_EQ(PostOfficeHandle, nullptr);
  EXPECT_EQ(PostOfficeJobWindow, nullptr);
  EXPECT_TRUE(world.TakeQueued().empty());
  world.Tick();
  // A second visit makes a new window.
  OpenWith({2000});
  EXPECT_TRUE(PostOfficeJobWindow->Visible);
}

}  // namespace post_office_visit_test
