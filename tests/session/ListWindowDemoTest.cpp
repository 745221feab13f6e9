// The shared list window's demo over the loopback: "#list 115" shows the
// bounty list, the command panel's friends command (1009) lists the
// friends with those online marked, the town teleport item from the bag
// asks for the place with the place categories, the auction look-up (8017)
// sends [94 11] with the item's number and puts the name first in the
// look-up history, the sect member request [99 29] brings the members and
// "#list 191 17" the sect's goods.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ChatPermission.h"
#include "session/ContactFiles.h"
#include "session/LookUpHistory.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/GroundScript.h"
#include "testkit/InventoryDemo.h"
#include "testkit/ListScript.h"
#include "testkit/ListWindowDemo.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Editor.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/items/Tqo_ItemImage.h"
#include "windows/controlbar/Tqo_SysButton.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace list_window_demo_test {

using session_test::SessionWorld;

constexpr uint16_t kLookedUp = 28001;  // 金创药 of the sample items
// The panel's button of command 8017 (the system tab's position 11).
constexpr int32_t kLookUpButton = 8011;

// `text` padded with blanks on the right to `width` bytes.
std::string Left(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}
// `text` padded with blanks on the left to `width` bytes.
std::string Right(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

bool InDirectory(const std::string& name) { return PlayerManager && PlayerManager->IndexOfName(name) >= 0; }

Tqo_ItemImage* ShownCellOf(uint16_t item) { return session_test::ShownInventoryCellOf(3, item); }

using ListWindowDemo = session_test::LoopbackDemo;

TEST_F(ListWindowDemo, BountiesFriendsPlacesLookUpMembersAndGoods) {
  ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
  world.Data().Write("Dat\\Item4.dat",
                     testkit::GroundDemoItemFile() + testkit::InventoryDemoItemFile() + testkit::ListDemoItemFile());
  LoadItemTable(0);
  BuildItemIdIndex();
  world.Data().Write("prlfile\\" + FriendFileName(static_cast<int32_t>(server.CharacterId)),
                     testkit::ListDemoFriendFile());
  world.Data().Write("prlfile\\LookUpItem.txt", "铁盔\r\n");
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Dru_Form && ItemForm && SysButtonColumn &&
           InDirectory("李逍遥") && InDirectory("好友甲") && Role->SlotCountOfItem(testkit::kDemoTownTeleport) == 1;
  })) << world.ErrorLog();

  // "#list 115": the bounty list, name, two blanks and the bounty.
  Chat("#list 115");
  ASSERT_TRUE(StepUntil([] { return Dru_Form->Shown; })) << world.ErrorLog();
  EXPECT_EQ(Dru_Form->Title, "悬赏名单");
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{Left("李逍遥", 16) + "  " + Right("120000", 9),
                                                        Left("赵灵儿", 16) + "  " + Right("56000", 9),
                                                        Left("林月如", 16) + "  " + Right("3000", 9)}));
  Dru_Form->Close();

  // 1009: the friends, those in the directory marked online.
  ASSERT_EQ(GameSet->FriendNames, testkit::ListDemoFriendNames());
  world.Advance(1001);
  CommandForm->ExecuteCommand(1009);
  ASSERT_TRUE(Dru_Form->Shown);
  EXPECT_EQ(Dru_Form->Title, "线上好友");
  EXPECT_EQ(Dru_Form->Lines, (std::vector<std::string>{Left("好友甲", 16) + " 上线中", Left("李逍遥", 16) + " 上线中",
                                                        Left("赵灵儿", 16) + " 上线中",
                                                        Left(testkit::kDemoOfflineFriend, 16)}));
  Dru_Form->Close();

  // The teleport item from the bag asks for the place, with the places'
  // categories.
  testing_support::ClickCentreOf(*SysButtonColumn->SysButtons[2]);
  ASSERT_TRUE(StepUntil([] { return ItemForm->Visible; }));
  Tqo_ItemImage* teleport = ShownCellOf(testkit::kDemoTownTeleport);
  ASSERT_NE(teleport, nullptr);
  testing_support::ClickCentreOf(*teleport, platform::mbRight);
  ASSERT_TRUE(StepUntil([] { return Dru_TextInputForm != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(Dru_TextInputForm->Kind, TDru_TextInputForm::kPlaces);
  EXPECT_EQ(Dru_TextInputForm->Prompt, "请选择欲到达之地点");
  Dru_TextInputForm->Cancel();
  ASSERT_TRUE(StepUntil([] { return Dru_TextInputForm == nullptr; }));

  // 8017: the look-up prompt offers the history; the answer is looked up
  // at the server and put first in the history.
  ASSERT_GE(Role->Money, 10000u);
  world.Advance(1001);
  CommandForm->ExecuteCommand(kLookUpButton);
  ASSERT_NE(Dru_TextInputForm, nullptr);
  EXPECT_EQ(Dru_TextInputForm->Kind, TDru_TextInputForm::kItemLookUp);
  EXPECT_EQ(Dru_TextInputForm->Suggestions, std::vector<std::string>{"铁盔"});
  Dru_TextInputForm->Editor->SetText("金创药");
  Dru_TextInputForm->Confirm();
  ASSERT_TRUE(StepUntil([&] { return !accounts.Lists.LookUps.empty(); })) << world.ErrorLog();
  EXPECT_EQ(accounts.Lists.LookUps, std::vector<uint16_t>{kLookedUp});
  EXPECT_EQ(ReadLookUpHistory(), (std::vector<std::string>{"金创药", "铁盔"}));
  world.Advance(1001);
  CommandForm->ExecuteCommand(kLookUpButton);
  ASSERT_NE(Dru_TextInputForm, nullptr);
  EXPECT_EQ(Dru_TextInputForm->Suggestions, (std::vector<std::string>{"金创药", "铁盔"}));
  Dru_TextInputForm->Cancel();
  ASSERT_TRUE(StepUntil([] { return Dru_TextInputForm == nullptr; }));

  // The sect member list: the request is answered with the members in the
  // directory, the probationer marked.
  CommandForm->PendingRequest = 111;
  MsgSender->SendFamily99(std::string(1, static_cast<char>(testkit::ListScript::kSectMemberRequest)));
  ASSERT_TRUE(StepUntil([] { return Dru_Form->Shown; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Lists.MemberLists, 1);
  EXPECT_EQ(Dru_Form->Title, "门派成员名单");
  ASSERT_EQ(Dru_Form->Lines.size(), 3u);
  EXPECT_EQ(Dru_Form->Lines[0].substr(0, 40), Left("李逍遥", 20) + Left("林月如", 20));
  EXPECT_NE(Dru_Form->Lines[1].find("(见习生)"), std::string::npos);
  EXPECT_EQ(CommandForm->PendingRequest, 0);
  Dru_Form->Close();

  // "#list 191 17": the sect's goods sorted by item, the quantities as the
  // line values.
  Chat("#list 191 17");
  ASSERT_TRUE(StepUntil([] { return Dru_Form->Shown; })) << world.ErrorLog();
  EXPECT_EQ(Dru_Form->Title, "按右键可输入数量");
  ASSERT_EQ(Dru_Form->Lines.size(), 4u);
  EXPECT_EQ(Dru_Form->Lines[0], Left(ItemNameOf(1001), 20) + "X 3");
  EXPECT_EQ(Dru_Form->Lines[2], Left("金创药", 20) + "X 1");
  EXPECT_EQ(Dru_Form->Tags1, (std::vector<int32_t>{3, 2, 1, 12}));
  EXPECT_EQ(Dru_Form->LineData.size(), 4u);
  Dru_Form->Close();

  EXPECT_EQ(world.Stage().FailedMessages, 0u);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace list_window_demo_test
