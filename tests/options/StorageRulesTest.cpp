// Which items may not be stored, and what the child window offers to buy.
#include "OptionsTestSupport.h"
#include "session/TNoteLog.h"
#include "world/items/ItemTable.h"
#include "world/RecordFields.h"
#include "world/role/Tqo_Role.h"

using namespace options_test;

namespace {

// The item table with the built-in items and then these (id, transfer
// class) records, in this order.
class ItemTableScope {
 public:
  explicit ItemTableScope(std::initializer_list<std::pair<uint16_t, uint8_t>> items) {
    LoadItemTable();
    for (auto [id, transferClass] : items) {
      TItemRecord& record = ItemTable[++ItemCount];
      PutU16(record.Bytes + TItemRecord::kId, id);
      record.Bytes[TItemRecord::kTransferClass] = transferClass;
    }
    BuildItemIdIndex();
  }
  ~ItemTableScope() {
    FreeGlobal(&ItemIdIndex);
    FreeGlobal(&ItemTable);
  }
};

}  // namespace

TEST(OptionsStorageRules, FixedItemsClassesAndTheBeltBag) {
  OptionsWorld world;
  ItemTableScope table({{11001, 4}, {11002, 3}, {11003, 12}});
  Tqo_GameSet& options = world.Options();
  struct Case {
    uint8_t rule;
    uint16_t id;
    bool unstorable;
  };
  for (const Case& c : {Case{0, 28019, true}, Case{0, 38103, true}, Case{1, 45027, true}, Case{0, 48010, false},
                        Case{0, 11001, false}, Case{1, 11001, true}, Case{1, 11002, false}, Case{1, 11003, true},
                        Case{1, 60000, false}, Case{2, 11001, false}, Case{0, 40943, false}}) {
    SCOPED_TRACE(std::to_string(c.rule) + "/" + std::to_string(c.id));
    EXPECT_EQ(options.IsUnstorableItem(c.rule, c.id), c.unstorable);
  }
  EXPECT_TRUE(NoteLog->SystemMessages.empty());

  // The belt bag holds something: never stored, and the player is told.
  Role->Storage[7].ItemId = 123;
  EXPECT_TRUE(options.IsUnstorableItem(0, 40943));
  ASSERT_EQ(NoteLog->SystemMessages.size(), 1u);
  EXPECT_EQ(NoteLog->SystemMessages[0].Text, "请先卸下霹雳腰包上的东西");
  EXPECT_EQ(NoteLog->SystemMessages[0].Colour, 0);
}

TEST(OptionsStorageRules, TheChildBuysOfferedItemsOfTransferClassOneOrTwo) {
  OptionsWorld world;
  ItemTableScope table(
      {{55048, 2}, {11001, 1}, {11009, 1}, {44330, 3}, {0, 1}, {37012, 1}, {45008, 2}, {12041, 2}});
  std::vector<uint16_t> list = {7};
  world.Options().ListChildPurchaseItems(list);
  EXPECT_EQ(list, (std::vector<uint16_t>{7, 55048, 11001, 37012, 12041}));
}
