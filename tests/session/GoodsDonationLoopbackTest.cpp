// End to end with the loopback server: the headquarters' item list ([180]
// 4 with the four material totals) opens the donation window over the demo
// role's fourth bag; its three wood pieces go into the slots, the donation
// total reads 90 and the confirm's [93 02] reaches the server with the
// three pieces; a stone is donated by quantity ([93 0E]); a second item
// list refreshes the totals of the open window.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SessionTestSupport.h"
#include "session/ChatPermission.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/GoodsPictures.h"
#include "testkit/LittleEndian.h"
#include "testkit/RequestNotation.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "windows/organisations/TDru_ItemForm.h"
#include "windows/organisations/TDru_PutOnImage.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace goods_donation_loopback_test {

constexpr uint8_t kItemList = 180, kGoodsSub = 4;

struct GoodsDonationLoopback : ::testing::Test {
  bool StepUntil(const std::function<bool()>& done) { return world.StepUntil(done, 100); }
  // The requests of the opcode the server took so far.
  std::vector<std::string> Taken(uint8_t opcode) const {
    std::vector<std::string> out;
    for (const testkit::ClientRequest& r : server.Requests)
      if (r.Opcode() == opcode) out.push_back(r.request);
    return out;
  }
  static std::string Request(const std::string& notation) {
    testkit::NotationContext context;
    return testkit::EncodeRequest(notation, context);
  }
  static std::string Totals(int32_t wood, int32_t stone, int32_t steel, int32_t charcoal) {
    return std::string(1, static_cast<char>(kGoodsSub)) + testkit::Le32(wood) + testkit::Le32(stone) +
           testkit::Le32(steel) + testkit::Le32(charcoal);
  }

  session_test::SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};
};

TEST_F(GoodsDonationLoopback, ThreeWoodPiecesAndAStoneAreDonated) {
  world.Data().Write("Dat\\Item4.dat", testkit::ItemFileHeader() + testkit::GoodsDemoItemFile());
  LoadItemTable(0);
  BuildItemIdIndex();
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return CommandForm && Role && Role->SlotCountOfItem(testkit::kDemoWood) == 3; }))
      << world.ErrorLog();

  server.SendFrame(kItemList, Totals(1200, 800, 0, 40));
  ASSERT_TRUE(StepUntil([] { return Dru_ItemForm && Dru_ItemForm->Visible; })) << world.ErrorLog();
  TDru_ItemForm& w = *Dru_ItemForm;
  EXPECT_EQ(w.Kind, 1);
  EXPECT_EQ(w.Totals, (std::array<int64_t, 4>{1200, 800, 0, 40}));

  // The wood pieces are the page's first entries (the bags were compacted).
  TGoodsPage& page = w.PageOf(4);
  int32_t placed = 0;
  for (int32_t i = 0; i < page.Count; ++i)
    if (page.Entries[static_cast<size_t>(i)].ItemId == testkit::kDemoWood && w.PlaceEntry(4, i, -1)) ++placed;
  ASSERT_EQ(placed, 3);
  EXPECT_EQ(w.Donations[0], 90);
  world.Advance(1001);
  w.Confirm();
  const std::string wood = " + uint16 44152 + uint16 1 + uint8 200";
  ASSERT_TRUE(StepUntil([&] { return !Taken(0x93).empty(); })) << world.ErrorLog();
  EXPECT_EQ(Taken(0x93), std::vector<std::string>{Request("[93 02]" + wood + wood + wood)});

  // The stone by quantity.
  int32_t stone = -1;
  for (int32_t i = 0; i < page.Count; ++i)
    if (page.Entries[static_cast<size_t>(i)].ItemId == testkit::kDemoStone) stone = i;
  ASSERT_GE(stone, 0);
  w.CurrentItem = testkit::kDemoStone;
  w.CurrentValue = 1;
  w.CurrentVariant = 200;
  w.AnswerDonateCount(true, 1);
  ASSERT_TRUE(StepUntil([&] { return Taken(0x93).size() == 2; })) << world.ErrorLog();
  EXPECT_EQ(Taken(0x93)[1], Request("[93 0E] + uint16 44003 + uint16 1 + uint8 200 + uint8 1"));
  EXPECT_EQ(w.Donations, (std::array<int64_t, 4>{90, 16, 0, 0}));

  // The next item list refreshes the open window's totals.
  server.SendFrame(kItemList, Totals(1290, 816, 0, 40));
  ASSERT_TRUE(StepUntil([&] { return w.Totals[0] == 1290; })) << world.ErrorLog();
  EXPECT_EQ(Dru_ItemForm, &w);
  EXPECT_EQ(w.Totals[1], 816);
}

}  // namespace goods_donation_loopback_test
