// The flower and lantern windows over the loopback: the scripted player
// 赵灵儿 (10003) is sent flowers with a stock phrase by a click on her,
// then a lantern by picking her from the name dialog's friends list; the
// server records both requests and sends the chats back as she sees them.
// "#members" shows the organisation member list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/ScreenInput.h"
#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/SocialScript.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tux_AirLightMemo.h"
#include "ui/Tux_Memo.h"
#include "windows/social/SocialTexts.h"
#include "windows/social/TDru_StopListen.h"
#include "windows/social/Tux_AirLightForm.h"
#include "windows/social/Tux_AirLightList.h"
#include "windows/social/Tux_GiveFlowerForm.h"
#include "windows/social/Tux_ListBox.h"
#include "windows/social/Tux_ListBoxForm.h"
#include "windows/organisations/Tux_OrgMemberForm.h"
#include "windows/social/Tux_TextInputForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace social_demo_test {

using Script = testkit::SocialScript;
using SocialDemo = session_test::LoopbackDemo;

constexpr int32_t kLinger = 10003;
constexpr const char* kLingerName = "赵灵儿";
constexpr uint16_t kRose = 40304, kLantern = 40497;

bool ChatLogHolds(const std::string& text) {
  return NoteLog && std::find(NoteLog->History.begin(), NoteLog->History.end(), text) != NoteLog->History.end();
}

TEST_F(SocialDemo, FlowersAndALanternReachTheScriptedPlayer) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  session_test::UseMapSprites(world);  // the characters' figures, which the mouse hovers
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && qo_Mans && qo_Mans->IndexOfId(kLinger) >= 0 &&
           PlayerManager && PlayerManager->IndexOfId(kLinger) >= 0;
  })) << world.ErrorLog();
  Tqo_Man& linger = *qo_Mans->ManAt(qo_Mans->IndexOfId(kLinger));
  const std::string own = Role->Name();

  // Flowers: the window as a rose opens it, a stock phrase, a click on her.
  Tux_GiveFlowerForm& flowers = GlobalWindowOnce(GiveFlowerForm, "GiveFlowerForm");
  flowers.ItemNumber = kRose;
  flowers.Reset();
  flowers.TogglePhraseList();
  ASSERT_NE(flowers.PhraseList, nullptr);
  Tux_ListBox& phrases = *flowers.PhraseList->ListBox;
  const TPoint at = phrases.ScreenPos();
  testing_support::ClickAt(at.X + 25, at.Y + 10 + 18 * 2 + 5);
  const std::string phrase = LovePhrases[2];
  ASSERT_EQ(flowers.Memo->Text(), phrase + " ");
  flowers.ChooseByClick();
  // Standing next to her, the mouse on her drawn figure, a press there.
  OwnMan()->SetX(linger.X() - 20);
  OwnMan()->SetY(linger.Y());
  const TPoint figure = session_test::FigurePointOf(linger);
  ASSERT_EQ(session_test::HoverAtMapPoint(world, figure.X, figure.Y), &linger);
  ASSERT_TRUE(Cursor->ClickHandlerArmed());
  session_test::PressAndReleaseAtMapPoint(figure.X, figure.Y);
  EXPECT_FALSE(Cursor->ClickHandlerArmed()) << "the press took the flowers' click";
  ASSERT_TRUE(StepUntil([&] { return accounts.Social.Flowers.size() == 1 && accounts.Social.Chats.size() == 1; }))
      << world.ErrorLog();
  EXPECT_EQ(accounts.Social.Flowers[0].Item, kRose);
  EXPECT_EQ(accounts.Social.Flowers[0].Value, 0);
  EXPECT_EQ(accounts.Social.Flowers[0].Byte, 200);
  EXPECT_EQ(accounts.Social.Flowers[0].Receiver, kLinger);
  EXPECT_EQ(accounts.Social.Chats[0].Channel, Script::kLoveChannel);
  EXPECT_EQ(accounts.Social.Chats[0].Receiver, kLinger);
  EXPECT_EQ(accounts.Social.Chats[0].Text, phrase + " ");
  EXPECT_TRUE(ChatLogHolds("<情>" + own + ": " + kLingerName + "," + phrase + " "));
  // The echo is the line she sees: who sent flowers to whom, and what.
  const std::string heard = "<情>" + own + "封" + kLingerName + "说: " + phrase + " ";
  ASSERT_TRUE(StepUntil([&] { return ChatLogHolds(heard); })) << world.ErrorLog();

  // A lantern: a subject and a wish, then her name from the friends list.
  // She becomes a friend through the list editor, typed by name (the
  // contact files go to the data folder's prlfile folder).
  world.Data().Write("prlfile/keep", "");
  OpenStopListen(TDru_StopListen::kFriendKind);
  ASSERT_NE(Dru_StopListen, nullptr);
  Dru_StopListen->OnNameEntered(true, kLingerName);
  Dru_StopListen->Close();
  ASSERT_EQ(GameSet->FriendNames, std::vector<std::string>{kLingerName});
  Tux_AirLightForm& lantern = GlobalWindowOnce(AirLightForm, "AirLightForm");
  lantern.Reset();
  lantern.ItemNumber = kLantern;
  lantern.Show();
  lantern.SubjectEditor->SetText("祝福");
  lantern.WishMemo->SetText("  平安喜乐\r 万事如意");
  lantern.SendByName();
  ASSERT_TRUE(Ux_TextInputForm->Visible);
  Ux_TextInputForm->ToggleList();
  ASSERT_NE(Ux_TextInputForm->DropList, nullptr);
  Tux_AirLightList& names = *Ux_TextInputForm->DropList;
  ASSERT_EQ(names.Items.size(), 1u);
  EXPECT_EQ(names.SecondItems[0], "[上线中]");
  testing_support::ClickAt(names.Left + 20, names.Top + 18);
  Ux_TextInputForm->PressOk();
  ASSERT_TRUE(StepUntil([&] { return accounts.Social.Lanterns.size() == 1 && accounts.Social.Chats.size() == 2; }))
      << world.ErrorLog();
  EXPECT_EQ(accounts.Social.Lanterns[0].Receiver, kLinger);
  EXPECT_EQ(accounts.Social.Lanterns[0].Item, kLantern);
  EXPECT_EQ(accounts.Social.Lanterns[0].Subject, "祝福    ");
  EXPECT_EQ(accounts.Social.Chats[1].Channel, Script::kWishChannel);
  EXPECT_EQ(accounts.Social.Chats[1].Text, "平安喜乐 万事如意");
  EXPECT_TRUE(ChatLogHolds("<愿>" + own + ": " + kLingerName + ",平安喜乐 万事如意"));
  ASSERT_TRUE(StepUntil([&] { return ChatLogHolds("<愿>" + own + "为" + kLingerName + "许愿: 平安喜乐 万事如意"); }))
      << world.ErrorLog();

  // The organisation's members, ordered by their ranks' first digit.
  Chat("#members");
  ASSERT_TRUE(StepUntil([] { return Ux_OrgMemberForm && Ux_OrgMemberForm->Visible; })) << world.ErrorLog();
  EXPECT_EQ(Ux_OrgMemberForm->Items,
            (std::vector<std::string>{"第1位阶  李逍遥", "第12位阶  赵灵儿", "第2位阶  阿奴", "第3位阶  林月如"}));
  EXPECT_EQ(accounts.Social.MemberLists, 1);
  EXPECT_TRUE(server.Faults.empty());

  // Entering a scene hides both windows.
  flowers.Reset();
  lantern.Reset();
  lantern.Show();
  world.Tick();
  ASSERT_TRUE(flowers.Visible);
  ASSERT_TRUE(lantern.Visible);
  const Tqo_Man& me = *qo_Mans->MyRole;
  std::string entry;
  for (const int32_t v : {static_cast<int32_t>(me.MapNo), me.X(), me.Y()})
    entry += std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
  entry += '\x04';
  world.Stage().DispatchMessage(8, entry);
  EXPECT_FALSE(flowers.Visible);
  EXPECT_FALSE(lantern.Visible);
}

}  // namespace social_demo_test
