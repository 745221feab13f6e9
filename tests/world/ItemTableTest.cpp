#include <gtest/gtest.h>

#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "support/TestSupport.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"
#include "world/RecordFields.h"

using testing_support::TempDir;
using testkit::ItemFileHeader;
using testkit::ItemFileRecord;

namespace {

struct ItemTableFixture : ::testing::Test {
  ItemTableFixture() { SetDataFolders(dir.Path()); }
  ~ItemTableFixture() override { EndAllLifetimes(); }
  void Load() {
    LoadItemTable(0);
    BuildItemIdIndex();
  }
  TempDir dir;
};

// A header, then n items with ids from `first`.
std::string Records(int first, int n) {
  std::string out = testkit::ItemFileHeader();
  for (int i = 0; i < n; ++i) out += ItemFileRecord(static_cast<uint16_t>(first + i), "item");
  return out;
}

}  // namespace

TEST_F(ItemTableFixture, BothFilesThenTheBuiltInItems) {
  dir.Write("Dat\\Item3.dat", Records(1, 999));
  dir.Write("Dat\\ITEM4.DAT", Records(2000, 500).substr(kItemRecordSize));
  Load();
  // Record 0 is Item3's first record; the built-in items follow the files.
  EXPECT_EQ(ItemCount, 1502);
  EXPECT_EQ(ItemIndexOf(1), 1);
  EXPECT_EQ(ItemIndexOf(999), 999);
  EXPECT_EQ(ItemIndexOf(2000), 1000);
  EXPECT_EQ(ItemIndexOf(2499), 1499);
  EXPECT_EQ(ItemIndexOf(48036), 1500);
  EXPECT_EQ(ItemIndexOf(23052), 1501);
  EXPECT_EQ(ItemIndexOf(63057), 1502);
  EXPECT_EQ(ItemIndexOf(1500), 0);
  uint16_t index = 9;
  EXPECT_EQ(ItemRecord(1500, &index).Kind(), 0);
  EXPECT_EQ(index, 0);
}

TEST_F(ItemTableFixture, RecordsAreUnscrambled) {
  std::string name = "一把很长的名字超过二十个字节的宝剑";
  dir.Write("Dat\\Item3.dat", ItemFileHeader() + ItemFileRecord(4321, name, 7, 123456));
  Load();
  const TItemRecord& r = ItemRecord(4321);
  EXPECT_EQ(r.Name(), name);
  EXPECT_EQ(r.Kind(), 7);
  EXPECT_EQ(GetI32(r.Bytes + TItemRecord::kPrice), 123456);
  // The scrambled file does not hold the fields plainly.
  std::string raw = ItemFileRecord(4321, name, 7, 123456);
  EXPECT_NE(raw.substr(1, 20), name.substr(0, 20));
  EXPECT_NE(GetU16(reinterpret_cast<const uint8_t*>(raw.data()) + TItemRecord::kId), 4321);
}

TEST_F(ItemTableFixture, DuplicateIdsAndTheSpecialTransferClass) {
  dir.Write("Dat\\Item3.dat", ItemFileHeader() + ItemFileRecord(10, "first") + ItemFileRecord(10, "") +
                                  ItemFileRecord(11, "a") + ItemFileRecord(11, "b") + ItemFileRecord(50042, "x"));
  Load();
  EXPECT_EQ(ItemIndexOf(10), 1);  // a later record without a name never displaces
  EXPECT_EQ(ItemIndexOf(11), 4);  // the last named record wins
  EXPECT_EQ(ItemRecord(50042).TransferClass(), 4);
  EXPECT_EQ(ItemRecord(10).TransferClass(), 0);
}

TEST_F(ItemTableFixture, BuiltInItemsWithoutFiles) {
  Load();
  EXPECT_EQ(ItemCount, 3);
  EXPECT_EQ(ItemTable[0].Id(), 0);  // record 0 stays empty
  const TItemRecord& pass = ItemRecord(48036);
  EXPECT_EQ(pass.Name(), "江湖追杀令");
  EXPECT_EQ(pass.Kind(), 38);
  EXPECT_EQ(pass.TransferClass(), 10);
  EXPECT_EQ(pass.Bytes[TItemRecord::kMaxDurability], 30);
  EXPECT_EQ(GetU16(pass.Bytes + TItemRecord::kIcon), 40006);
  EXPECT_EQ(GetShortString(pass.Bytes + TItemRecord::kFigureName, 6), "gd071");
  const TItemRecord& ring = ItemRecord(23052);
  EXPECT_EQ(ring.Bytes[TItemRecord::kEquipPlace], 8);
  EXPECT_EQ(ring.Bytes[TItemRecord::kByte172], 200);
  const TItemRecord& token = ItemRecord(63057);
  EXPECT_EQ(GetShortString(token.Bytes + TItemRecord::kDescription, 255), token.Name());
  EXPECT_EQ(GetI32(token.Bytes + TItemRecord::kPrice), 0);
}

TEST_F(ItemTableFixture, OversizedAndPartialFilesStayInsideTheTable) {
  dir.Write("Dat\\Item3.dat", Records(1, 20000) + "partial");
  dir.Write("Dat\\Item4.dat", Records(30000, 10000).substr(kItemRecordSize));
  Load();
  EXPECT_EQ(ItemCount, kMaxItemRecords);
  EXPECT_EQ(ItemIndexOf(63057), kMaxItemRecords);
  EXPECT_EQ(ItemIndexOf(39996), kMaxItemRecords - 3);  // the last file record that fits
  EXPECT_EQ(ItemIndexOf(39997), 0);
}

TEST_F(ItemTableFixture, SuitStonesUpToTheClosingRecord) {
  std::string stones;
  for (uint16_t key : {5, 6, 0, 7}) {
    std::string r(kSuitStoneRecordSize, '\0');
    r[0] = static_cast<char>(key);
    stones += r;
  }
  dir.Write("Dat\\SuitStone.dat", stones);
  Load();
  EXPECT_EQ(SuitStoneCount, 2);
  EXPECT_EQ(SuitStoneTable[1][0], 6);
  EXPECT_EQ(SuitCount, 0);
}

TEST_F(ItemTableFixture, LookupsByNameAndTheFixedClasses) {
  std::string file = ItemFileHeader();
  for (int i = 1; i <= 10; ++i) file += ItemFileRecord(static_cast<uint16_t>(100 + i), i == 5 || i == 9 ? "同名" : "item");
  dir.Write("Dat\\Item3.dat", file);
  Load();
  EXPECT_EQ(ItemIndexByName("同名"), 9);
  EXPECT_EQ(ItemIndexByName("没有"), 0);
  EXPECT_EQ(ItemIndexByName("幸运宝戒"), ItemIndexOf(23052)) << "the built-in items are found too";

  struct ClassCase {
    uint16_t id;
    int32_t cls, sub;
  } classes[] = {{12183, 3, 0}, {12186, -1, 0}, {11178, 1, 0}, {26099, 1, 0}, {18126, 2, 0}, {61853, 4, 0},
                 {61856, -1, 0}, {44120, 5, 0}, {22097, 6, 3}, {25086, 6, 1}, {26103, 6, 2}, {27176, 6, 4}};
  for (const ClassCase& c : classes) {
    EXPECT_EQ(SpecialItemClass(c.id), c.cls) << c.id;
    EXPECT_EQ(SpecialItemSubclass(c.id), c.sub) << c.id;
  }
  struct GradeCase {
    uint16_t id;
    int32_t grade, kind;
  } grades[] = {{34605, 3, 1}, {34609, 0, 0}, {34361, 8, 3}, {34463, 8, 3}, {34464, 0, 0}, {34888, 7, 3},
                {34701, 4, 2}, {34528, 1, 1}};
  for (const GradeCase& g : grades) {
    int32_t kind = -1;
    EXPECT_EQ(ItemGradeOfId(g.id, &kind), g.grade) << g.id;
    EXPECT_EQ(kind, g.kind) << g.id;
  }
  int32_t value = 7;
  EXPECT_FALSE(QueryItemFlag(101, &value));
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(QueryItemFlagOnly(48036));
}

TEST_F(ItemTableFixture, RecordFieldsAndSuitLookups) {
  dir.Write("Dat\\Item3.dat", ItemFileHeader() + ItemFileRecord(4321, "剑", 12, 999));
  std::string stones(3 * kSuitStoneRecordSize, '\0');
  PutU16(reinterpret_cast<uint8_t*>(stones.data()), 71);
  PutU16(reinterpret_cast<uint8_t*>(stones.data()) + kSuitStoneRecordSize, 72);
  dir.Write("Dat\\SuitStone.dat", stones);
  Load();
  const TItemRecord& r = ItemRecord(4321);
  EXPECT_EQ(r.Price(), 999);
  const TItemRecord& ring = ItemRecord(23052);
  EXPECT_EQ(ring.EquipPlace(), 8);
  EXPECT_EQ(ring.MaxDurability(), 200);
  EXPECT_EQ(ring.Icon(), 23018);
  EXPECT_EQ(ring.Weight(), 1);
  EXPECT_EQ(ring.FigureName(), "g1743");
  EXPECT_EQ(ring.Description(), "装备後进行打宝，得到的宝物会得到2倍");
  EXPECT_EQ(ring.EffectType(0), 0);

  EXPECT_EQ(SuitStoneIndexOf(72), 2);
  EXPECT_EQ(SuitStoneIndexOf(73), -1);
  EXPECT_EQ(SuitIndexOf(5), -1);
  PutU16(SuitTable[1], 5);
  SuitCount = 2;
  EXPECT_EQ(SuitIndexOf(5), 2);
}
