// The strong box over the loopback: "#strongbox" opens the code window and
// the deposit window; the code rents the box ([99 24]); a left click on the
// herb asks its fee ([99 27]), the server's fee ([185] 37) asks the
// question, yes stores the herb ([99 25]) and the server's stored message
// ([185] 35) takes it out of the bag and charges the fee.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ChatPermission.h"
#include "session/TGameSession.h"
#include "testkit/AccountScript.h"
#include "testkit/RequestNotation.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Image.h"
#include "windows/storage/Tmek_ApplyStrongBox.h"
#include "windows/storage/Tmek_SaveStuffForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace strong_box_loopback_test {

constexpr uint16_t kHerb = 1077;  // the sample bag-3 herb "止血草"

struct StrongBoxLoopback : ::testing::Test {
  StrongBoxLoopback() { ChatAllowed = PublicChatAllowed = 1; }
  ~StrongBoxLoopback() override { ChatAllowed = PublicChatAllowed = 0; }

  bool StepUntil(const std::function<bool()>& done) { return world.StepUntil(done, 100, [] {}); }
  std::vector<std::string> Taken(uint8_t opcode, uint8_t sub) const {
    std::vector<std::string> out;
    for (const testkit::ClientRequest& r : server.Requests)
      if (r.Opcode() == opcode && r.request.size() > 1 && static_cast<uint8_t>(r.request[1]) == sub)
        out.push_back(r.request);
    return out;
  }
  static std::string Request(const std::string& notation) {
    testkit::NotationContext context;
    return testkit::EncodeRequest(notation, context);
  }

  session_test::SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};
};

TEST_F(StrongBoxLoopback, ARentedStrongBoxTakesTheHerbForItsFee) {
  ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
  LoadItemTable(0);
  BuildItemIdIndex();
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();
  Role->Money = accounts.Services.StrongBoxMoney;
  ASSERT_TRUE(Role->AddItem(kHerb, 0, 0, 200));

  world.Advance(1001);
  Session->SendWorldChat(ChatLinkBlock(), "#strongbox");
  ASSERT_TRUE(StepUntil([] { return ApplyStrongBox && SaveStuffForm; })) << world.ErrorLog();
  EXPECT_EQ(ApplyStrongBox->Mode, Tmek_ApplyStrongBox::kRent);
  ApplyStrongBox->Editor->SetText("8642");
  ApplyStrongBox->Confirm();
  ASSERT_TRUE(StepUntil([&] { return accounts.Services.StrongBoxRents == 1; })) << world.ErrorLog();
  EXPECT_EQ(Taken(0x99, 0x24), std::vector<std::string>{Request("[99 24] + str8 \"8642\"")});

  Tmek_SaveStuffForm& w = *SaveStuffForm;
  w.Tag = 3;
  w.SelectBag();
  // The herb follows what the demo role carries in bag 3.
  int32_t slot = 0;
  while (slot < Role->Bags[3].Length && Role->Bags[3].Slots[static_cast<size_t>(slot)].ItemId != kHerb) ++slot;
  ASSERT_LT(slot, TBagGridPanel::kCells);
  testing_support::ClickIn(*w.Bag.Cells[static_cast<size_t>(slot)], 5, 5);
  ASSERT_TRUE(StepUntil([] { return OKCancelForm && OKCancelForm->Visible; }))
      << world.ErrorLog();
  EXPECT_EQ(OKCancelForm->Prompt, "止血草 此物品储存的费用共要100元请问您愿意储存吗");
  OKCancelForm->Confirm();
  ASSERT_TRUE(StepUntil([] { return Role->SlotCountOfItem(kHerb) == 0; })) << world.ErrorLog();
  EXPECT_EQ(Taken(0x99, 0x25), std::vector<std::string>{Request("[99 25] + uint16 1077 + uint16 0 + uint8 200 + [01]")});
  EXPECT_EQ(Role->Money, accounts.Services.StrongBoxMoney);
  EXPECT_EQ(Role->Money, 3499900u);
  EXPECT_EQ(SaveStuffForm, &w);
  w.CloseForm();
}

}  // namespace strong_box_loopback_test
