#include <gtest/gtest.h>

#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "platform/headless/HeadlessHost.h"
#include "support/TestSupport.h"
#include "testkit/WorldTableWriters.h"
#include "world/npcs/NpcTable.h"
#include "world/RecordFields.h"

using testing_support::TempDir;
using testkit::NpcFileHeader;
using testkit::NpcFileRecord;
using namespace std::string_literals;

namespace {

struct NpcTableFixture : ::testing::Test {
  NpcTableFixture() : cd(dir.Path()) {
    SetDataFolders(dir.Path());
    testing_support::ResetHeadlessHost();
  }
  ~NpcTableFixture() override { EndAllLifetimes(); }
  void Load() {
    LoadNpcTable(0);
    BuildNpcIdIndex();
  }
  std::vector<uint16_t> Ids() const {
    std::vector<uint16_t> ids;
    for (int r = 1; r <= NpcCount; ++r) ids.push_back(NpcTable[r].Id());
    return ids;
  }
  TempDir dir;
  testing_support::ScopedCurrentDir cd;
};

std::string Main(std::initializer_list<uint16_t> ids) {
  std::string out = NpcFileHeader();
  for (uint16_t id : ids) out += NpcFileRecord(id, "main" + std::to_string(id));
  return out;
}

}  // namespace

TEST_F(NpcTableFixture, SupplementReplacesInsertsAndAppends) {
  dir.Write("Dat\\Npc3.Dat", Main({10, 20, 30}));
  dir.Write("Dat\\Npc4.Dat", NpcFileHeader() + NpcFileRecord(20, "Xnew", 77) + NpcFileRecord(5, "Xlow") +
                                 NpcFileRecord(40, "Xhigh") + NpcFileRecord(25, "Xmid"));
  Load();
  EXPECT_EQ(Ids(), (std::vector<uint16_t>{5, 10, 20, 25, 30, 40}));
  // The supplement's first name character is dropped; a replaced row takes
  // the whole supplement record.
  EXPECT_EQ(NpcTable[3].Name(), "new");
  EXPECT_EQ(GetU16(NpcTable[3].Bytes + TNpcRecord::kSprite), 77);
  EXPECT_EQ(NpcTable[1].Name(), "low");
  EXPECT_EQ(NpcTable[2].Name(), "main10");
  EXPECT_EQ(NpcIdIndex[40], 6);
  EXPECT_EQ(NpcIdIndex[30], 5);
  EXPECT_EQ(NpcIdIndex[99], 0);
  EXPECT_TRUE(platform::headless().MessageBoxes().empty());
}

TEST_F(NpcTableFixture, HeaderOnlyAndMissingFiles) {
  dir.Write("Dat\\Npc3.Dat", NpcFileHeader());
  Load();
  EXPECT_EQ(NpcCount, 0);
  EXPECT_EQ(NpcIndexOf(0), 0);
  ASSERT_EQ(platform::headless().MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::headless().MessageBoxes()[0].text, "Npc4.Dat档不存在");
}

TEST_F(NpcTableFixture, MainFileInTheCurrentFolderWhenNotInTheDataFolder) {
  TempDir data;
  SetDataFolders(data.Path());
  dir.Write("Npc3.Dat", Main({8}));
  dir.Write("Npc4.Dat", NpcFileHeader());
  Load();
  EXPECT_EQ(Ids(), (std::vector<uint16_t>{8}));
}

TEST_F(NpcTableFixture, SearchFindsEveryRowAndOnlyThem) {
  std::string file = NpcFileHeader();
  for (uint16_t id = 3; id < 300; id += 3) file += NpcFileRecord(id, "n");
  dir.Write("Dat\\Npc3.Dat", file);
  dir.Write("Dat\\Npc4.Dat", NpcFileHeader());
  Load();
  ASSERT_EQ(NpcCount, 99);
  for (uint16_t id = 1; id < 310; ++id) {
    uint16_t row = NpcIndexOf(id);
    if (id % 3 == 0 && id < 300) {
      EXPECT_EQ(row, id / 3) << id;
      EXPECT_EQ(NpcIdIndex[id], id / 3) << id;
    } else {
      EXPECT_EQ(row, 0) << id;
    }
  }
}

TEST_F(NpcTableFixture, NamesAreUnreversedOverAllTwentyBytes) {
  std::string raw = NpcFileRecord(9, "abcde");
  // The name lies reversed in the file's 20 name bytes.
  EXPECT_EQ(raw.substr(18, 5), "edcba");
  dir.Write("Dat\\Npc3.Dat", NpcFileHeader() + raw);
  dir.Write("Dat\\Npc4.Dat", NpcFileHeader());
  Load();
  EXPECT_EQ(NpcTable[1].Name(), "abcde");
}

TEST_F(NpcTableFixture, ASupplementNameOfFourCharactersKeepsItsLastThree) {
  dir.Write("Dat\\Npc3.Dat", Main({10, 20}));
  dir.Write("Dat\\Npc4.Dat", NpcFileHeader() + NpcFileRecord(3, "X王小二") + NpcFileRecord(20, "abcd"));
  Load();
  EXPECT_EQ(Ids(), (std::vector<uint16_t>{3, 10, 20}));  // below every main id: row 1
  EXPECT_EQ(NpcTable[1].Name(), "王小二");
  EXPECT_EQ(NpcTable[3].Name(), "bcd");
}

TEST_F(NpcTableFixture, AKindsValuesAreCopiedWhole) {
  dir.Write("Dat\\Npc3.Dat", NpcFileHeader() + NpcFileRecord(9, "n", 10501, 13, -400));
  dir.Write("Dat\\Npc4.Dat", NpcFileHeader());
  Load();
  NpcTable[1].Bytes[236] = 0x5A;  // the last byte of the ten entries
  const TNpcKindValues v = NpcKindValuesOf(1);
  EXPECT_EQ(v.Sprite, 10501);
  EXPECT_EQ(v.Sect, 13);
  EXPECT_EQ(v.NameColourValue, -400);
  EXPECT_EQ(v.Bytes.back(), 0x5A);
  EXPECT_EQ(v.Bytes[0], NpcTable[1].Bytes[23]);
  // A row beyond the table stands for row 0.
  EXPECT_EQ(NpcKindValuesOf(10001).Sprite, 0);
  Tqo_NPCRole role;
  EXPECT_TRUE(role.SetName(19, "a name longer than twelve"));
  EXPECT_EQ(role.Pictures[19].Name, "a name longer than twelve"s.substr(0, 12));
  EXPECT_FALSE(role.SetName(20, "x"));
}
