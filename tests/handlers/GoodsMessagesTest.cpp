// The goods window's messages: opcode 180 sub-code 4 opens the donation
// window with the headquarters' totals or refreshes an open one; opcode
// 184 sub-codes 151 and 152 fill the medicine box, 151 also marking its
// list received, after which a store no longer asks for the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "handlers/MiscFeatureMessages.h"
#include "handlers/WorldMessages.h"
#include "testkit/WorldTableWriters.h"
#include "windows/organisations/TDru_ItemForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace goods_messages_test {

constexpr uint16_t kHerb = 47005;
constexpr uint16_t kRoot = 47006;

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

class GoodsMessages : public command_test::CommandWorld {
 protected:
  GoodsMessages() {
    data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(kHerb, "草药", 20) +
                                      testkit::ItemFileRecord(kRoot, "人参", 34));
    LoadItemTable(0);
    BuildItemIdIndex();
  }
  static void Carry(int32_t bag, uint16_t item) {
    Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
    b.Slots[static_cast<size_t>(b.Length++)] = {item, 0, 200, 1, 0, 0};
    ++b.ItemCount;
    ++Role->TotalItemCount;
  }
  // The medicine box's slots with an item, in slot order.
  static std::vector<std::pair<uint16_t, uint16_t>> Box() {
    std::vector<std::pair<uint16_t, uint16_t>> out;
    for (const TExchangeEntry& e : Role->ExchangeList)
      if (e.ItemId != 0) out.emplace_back(e.ItemId, e.Amount);
    return out;
  }
};

TEST_F(GoodsMessages, TheItemListOpensTheDonationWindowAndThenRefreshesItsTotals) {
  OnHeadquartersMessage(B({4, 0x10, 0x27, 0, 0, 0x20, 0x4E, 0, 0}));
  ASSERT_NE(Dru_ItemForm, nullptr);
  TDru_ItemForm* opened = Dru_ItemForm;
  EXPECT_EQ(opened->Kind, 1);
  EXPECT_TRUE(opened->Visible);
  EXPECT_EQ(opened->Totals, (std::array<int64_t, 4>{10000, 20000, 0, 0}));

  OnHeadquartersMessage(B({4, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}));
  EXPECT_EQ(Dru_ItemForm, opened);
  EXPECT_EQ(opened->Totals, (std::array<int64_t, 4>{1, 2, 3, 4}));
}

TEST_F(GoodsMessages, TheMedicineBoxListsAddTheirPairsAndTheFullListMarksItReceived) {
  OnMiscFeatures(B({152, 0x9D, 0xB7, 2, 0}));  // 47005 x 2
  EXPECT_EQ(Box(), (std::vector<std::pair<uint16_t, uint16_t>>{{kHerb, 2}}));
  EXPECT_EQ(Role->MedicineBoxListed, 0);

  // A trailing part shorter than a pair is left unread.
  OnMiscFeatures(B({151, 0x9D, 0xB7, 3, 0, 0x9E, 0xB7, 1, 0, 0x9E, 0xB7, 9}));
  EXPECT_EQ(Box(), (std::vector<std::pair<uint16_t, uint16_t>>{{kHerb, 5}, {kRoot, 1}}));
  EXPECT_EQ(Role->MedicineBoxListed, 1);

  // Sub-codes without a row change nothing.
  OnMiscFeatures(B({12, 0x9D, 0xB7, 3, 0}));  // 12 has no row
  OnMiscFeatures(std::string());
  EXPECT_EQ(Box(), (std::vector<std::pair<uint16_t, uint16_t>>{{kHerb, 5}, {kRoot, 1}}));
}

TEST_F(GoodsMessages, AStoreAsksForTheMedicineListUntilTheFullListCame) {
  Carry(3, kHerb);
  Carry(3, kHerb);
  ASSERT_NE(OpenGoodsWindow(3), nullptr);
  TDru_ItemForm& w = *Dru_ItemForm;
  ASSERT_TRUE(w.PlaceEntry(4, 0, -1));
  Wait(1000);
  w.Confirm();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[98 97]"), Request("[98 98] + uint16 47005 + uint16 1")}));

  OnMiscFeatures(B({151}));
  ASSERT_TRUE(w.PlaceEntry(4, 1, -1));
  Wait(1000);
  w.Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 98] + uint16 47005 + uint16 1")});
}

}  // namespace goods_messages_test
