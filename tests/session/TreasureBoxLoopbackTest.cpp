// End to end with the loopback server: "#jewelbox" brings the treasure
// box message (188/79) with the box's contents, which opens the window
// over the demo role's fourth bag; the gem it carries is deposited by a
// right click in the grid and the count prompt, and the deposit [9E 41]
// reaches the server, which adds the gem to the box and answers 188/80.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "support/TextInputSteps.h"
#include "testkit/RequestNotation.h"
#include "testkit/ServiceScript.h"
#include "ui/TDru_Grid.h"
#include "windows/storage/Tmek_JewelBox.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/role/Tqo_Role.h"

namespace treasure_box_loopback_test {

using TreasureBoxLoopback = session_test::LoopbackDemo;
using S = testkit::ServiceScript;

TEST_F(TreasureBoxLoopback, TheBoxOpensAndAGemIsDeposited) {
  UseItemRecords(testkit::TreasureDemoItemFile());
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return Role && Role->SlotCountOfItem(S::kDemoGem) == 1; })) << world.ErrorLog();

  Chat("#jewelbox");
  ASSERT_TRUE(StepUntil([] { return mek_JewelBox && mek_JewelBox->Visible; })) << world.ErrorLog();
  Tmek_JewelBox& box = *mek_JewelBox;
  EXPECT_EQ(box.EntryCount, 1);
  EXPECT_EQ(box.JewelBoxEntries[0].ItemId, S::kStoredGem);
  EXPECT_EQ(box.JewelBoxEntries[0].Count, 2);
  EXPECT_EQ(box.JewelBoxEntries[0].Name, "绿宝石");
  EXPECT_EQ(box.VisibleRows, 1);

  // The gem is the grid's one item; its right click asks the count.
  std::vector<uint16_t> offered;
  for (const TDru_GridCell& c : *box.Grid->Tab(1))
    if (c.Occupied) offered.push_back(c.ItemId);
  ASSERT_EQ(offered, std::vector<uint16_t>{S::kDemoGem});
  box.OnGridItemClick(S::kDemoGem);
  EXPECT_EQ(TextInputForm->Prompt, "您将存入红宝石  请输入数量 1..5");
  testing_support::AnswerTextInput(*TextInputForm, true, "1");

  ASSERT_TRUE(StepUntil([this] { return accounts.Services.JewelDeposits == 1; })) << world.ErrorLog();
  testkit::NotationContext context;
  bool seen = false;
  for (const testkit::ClientRequest& r : server.Requests)
    if (r.request == testkit::EncodeRequest("[9E 41] + uint16 59201 + [01]", context)) seen = true;
  EXPECT_TRUE(seen);
  EXPECT_EQ(accounts.Services.JewelBox,
            (std::vector<std::pair<uint16_t, uint8_t>>{{S::kStoredGem, 2}, {S::kDemoGem, 1}}));
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace treasure_box_loopback_test
