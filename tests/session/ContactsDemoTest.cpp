// The contact lists and the chat colours over the loopback: the scripted
// player 10003 is added as a friend by clicking her on the map and tagged as
// chat partner (the friends file holds her, the friends channel talks to
// her); the whisper channel gets a colour of its own; "#refuse" opens the
// server's refuse list, whose addition of an unknown name is refused and of
// 10003 done, and whose removal of a listed player is done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ContactFiles.h"
#include "session/ContactLists.h"
#include "session/Tqo_GameSet.h"
#include "support/TextInputSteps.h"
#include "testkit/ContactsScript.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/chat/TDru_SelectColor.h"
#include "windows/chat/TDru_SetNoteColor.h"
#include "windows/social/TDru_StopListen.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace contacts_demo_test {

using Script = testkit::ContactsScript;
using ContactsDemo = session_test::LoopbackDemo;

constexpr int32_t kZhao = 10003;
constexpr int32_t kWhisperChannel = 1;  // "传音入密"

void PressList(int32_t x, int32_t y) {
  testing_support::ClickAt(Dru_StopListen->Left + x, Dru_StopListen->Top + y);
}

// Standing next to 10003, the mouse on her drawn figure (the frame hovers
// her), a press there.
void PressOnZhao(session_test::SessionWorld& world) {
  OwnMan()->SetX(ManOfId(kZhao)->X() - 20);
  OwnMan()->SetY(ManOfId(kZhao)->Y());
  const TPoint at = session_test::FigurePointOf(*ManOfId(kZhao));
  ASSERT_EQ(session_test::HoverAtMapPoint(world, at.X, at.Y), ManOfId(kZhao));
  session_test::PressAndReleaseAtMapPoint(at.X, at.Y);
}

TEST_F(ContactsDemo, AFriendPickedOnTheMapTaggedAWhisperColourAndTheRefuseList) {
  world.Data().Write("prlfile/keep", "");
  session_test::UseMapSprites(world);  // the characters' figures, which the mouse hovers
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && ManOfId(kZhao) && PlayerManager &&
           PlayerManager->IndexOfId(kZhao) >= 0 && !MenuHandler->ModalOn;
  })) << world.ErrorLog();

  // The friends list (command 1008), 10003 clicked on the map.
  world.Advance(1001);
  CommandForm->ExecuteCommand(1008);
  ASSERT_NE(Dru_StopListen, nullptr);
  EXPECT_EQ(Dru_StopListen->Kind, TDru_StopListen::kFriendKind);
  PressList(150, 55);  // "点选好友"
  ASSERT_TRUE(Cursor->ClickHandlerArmed());
  PressOnZhao(world);
  ASSERT_EQ(Dru_StopListen->FriendNames.size(), 1u);
  EXPECT_EQ(Dru_StopListen->FriendIds, (std::vector<std::string>{"10003"}));
  // Tagged as chat partner, the window closed.
  PressList(10, 85);
  EXPECT_EQ(Dru_StopListen->FriendTags, (std::vector<std::string>{kFriendPartnerTag}));
  Dru_StopListen->Close();
  ASSERT_TRUE(StepUntil([] { return Dru_StopListen == nullptr; }));
  std::vector<TFriendRecord> records;
  EXPECT_TRUE(DecodeFriendFile(world.Data().Read("prlfile/" + FriendFileName(OwnCharacterId())), records));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Id, kZhao);
  EXPECT_EQ(records[0].Tag, kFriendPartnerTag);
  EXPECT_EQ(ChatPartnerIds(), (std::vector<int32_t>{kZhao}));

  // The whisper channel's colour: magenta typed into the chooser.
  CreateGlobalWindow(Dru_SetNoteColor, "Dru_SetNoteColor", false);
  Dru_SetNoteColor->Open();
  testing_support::ClickAt(Dru_SetNoteColor->Left + 120, Dru_SetNoteColor->Top + 72 + 20 * kWhisperChannel + 4);
  ASSERT_NE(Dru_SelectColor, nullptr);
  Dru_SelectColor->RedEditor->SetText("31");
  Dru_SelectColor->GreenEditor->SetText("0");
  Dru_SelectColor->BlueEditor->SetText("31");
  MenuHandler->PaintWindows();  // the frame's check reads the parts
  EXPECT_EQ(Dru_SelectColor->Colour, 0xF81F);
  testing_support::ClickCentreOf(*Dru_SelectColor->OkButton);
  EXPECT_EQ(GameSet->ChatColours[kWhisperChannel], 0xF81F);
  Dru_SetNoteColor->Close();
  ASSERT_TRUE(StepUntil([] { return Dru_SetNoteColor == nullptr && !MenuHandler->ModalOn; }));

  // The refuse list from the server.
  Chat(Script::kCommand);
  ASSERT_TRUE(StepUntil([] { return Dru_StopListen != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(Dru_StopListen->Kind, TDru_StopListen::kRefuseKind);
  EXPECT_EQ(Dru_StopListen->IgnoreNames, (std::vector<std::string>{"李逍遥", "林月如"}));
  // An unknown name is refused.
  PressList(60, 55);  // "设定拒收者"
  testing_support::AnswerTextInput(*TextInputForm, true, Script::kUnknownName);
  ASSERT_TRUE(StepUntil([] { return session_test::NoticeQueued("新增失败"); })) << world.ErrorLog();
  EXPECT_EQ(Dru_StopListen->RowCount, 2);
  // 10003 picked on the map is added.
  PressList(150, 55);  // "点选拒收者"
  PressOnZhao(world);
  ASSERT_TRUE(StepUntil([] { return Dru_StopListen->RowCount == 3; })) << world.ErrorLog();
  EXPECT_EQ(Dru_StopListen->IgnoreNames.back(), "赵灵儿");
  // The first row removed.
  PressList(100, 85);
  OKCancelForm->Confirm();
  ASSERT_TRUE(StepUntil([] { return Dru_StopListen->RowCount == 2; })) << world.ErrorLog();
  EXPECT_EQ(Dru_StopListen->IgnoreNames, (std::vector<std::string>{"林月如", "赵灵儿"}));
  EXPECT_EQ(accounts.Contacts.Additions, (std::vector<std::string>{Script::kUnknownName, "赵灵儿"}));
  EXPECT_EQ(accounts.Contacts.Removals, (std::vector<std::string>{"李逍遥"}));
  EXPECT_EQ(accounts.Contacts.Listed, Dru_StopListen->IgnoreNames);
  Dru_StopListen->Close();
  EXPECT_TRUE(CommandForm->PendingRefuseName.empty());
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace contacts_demo_test
