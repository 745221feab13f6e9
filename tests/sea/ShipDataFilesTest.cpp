// The ship manager's two data tables: the ship parts and the named NPC
// ships, their lookups, and what a short, over-long or missing file gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "sea/model/ShipDataFiles.h"
#include "sea/model/TDru_BoatManager.h"
#include "support/TestSupport.h"

namespace {

std::string U16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string I32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return U16(static_cast<uint16_t>(u & 0xFFFF)) + U16(static_cast<uint16_t>(u >> 16));
}
std::string Short(const std::string& text, size_t width) {
  std::string f(width, '\0');
  f[0] = static_cast<char>(text.size());
  f.replace(1, text.size(), text);
  return f;
}

std::string ShipItem(uint8_t id, const std::string& name, uint8_t durability, int8_t power = 0) {
  std::string r(1, static_cast<char>(id));
  r += Short(name, 21);
  r += static_cast<char>(durability);
  r += '\0';
  r += U16(45001) + '\x03' + '\0';  // the first material: 3 of item 45001
  r += std::string(16, '\0');
  r += std::string("\x05\x0A", 2);  // skill 5 at level 10
  r += std::string(4, '\0');
  r += static_cast<char>(power);
  r += std::string("\x02\x07\x00", 3);  // slot kind 2, load 7
  return r;
}

std::string FixedShip(int32_t id, const std::string& name, uint16_t x, uint16_t y) {
  return I32(id) + Short(name, 23) + U16(x) + U16(y);
}

struct ShipTables : ::testing::Test {
  ShipTables() { SetDataFolders(dir.Path()); }
  ~ShipTables() override { EndAllLifetimes(); }
  TDru_BoatManager& Manager() { return *CreateGlobal(StageLifetime(), Dru_BoatManager, "Dru_BoatManager"); }

  testing_support::ScopedProgramLogs logs;
  testing_support::TempDir dir;
};

TEST_F(ShipTables, ShipItemRecordsCarryEveryField) {
  const auto items = ParseShipItems(I32(2) + ShipItem(9, "风帆", 40, -3) + ShipItem(4, "铁炮", 0));
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].PartId, 9);
  EXPECT_EQ(items[0].Name, "风帆");
  EXPECT_EQ(items[0].Durability, 40);
  EXPECT_EQ(items[0].Materials[0].ItemId, 45001);
  EXPECT_EQ(items[0].Materials[0].Count, 3);
  EXPECT_EQ(items[0].Materials[1].ItemId, 0);
  EXPECT_EQ(items[0].Skills[0].Skill, 5);
  EXPECT_EQ(items[0].Skills[0].Level, 10);
  EXPECT_EQ(items[0].Power, -3);
  EXPECT_EQ(items[0].SlotKind, 2);
  EXPECT_EQ(items[0].Load, 7);
  EXPECT_EQ(items[1].Name, "铁炮");
  EXPECT_TRUE(logs.ErrorText().empty());
}

TEST_F(ShipTables, AShipItemCountBeyondTheFileReadsTheRecordsPresent) {
  struct TCase {
    std::string Bytes;
    size_t Expected;
    bool Logged;
  };
  const TCase cases[] = {
      {I32(5) + ShipItem(1, "a", 1) + ShipItem(2, "b", 1) + "xyz", 2, true},
      {I32(-1) + ShipItem(1, "a", 1), 0, true},
      {I32(1) + ShipItem(1, "a", 1) + ShipItem(2, "b", 1), 1, false},
      {std::string("\x01\x00", 2), 0, true},
      {"", 0, false},
  };
  for (const TCase& c : cases) {
    const std::string before = logs.ErrorText();
    EXPECT_EQ(ParseShipItems(c.Bytes).size(), c.Expected) << c.Bytes.size();
    EXPECT_EQ(logs.ErrorText() != before, c.Logged) << c.Bytes.size();
  }
}

TEST_F(ShipTables, FixedShipFileLongerThanTheTableUsesTheFirst500) {
  std::string bytes;
  for (int32_t i = 0; i < 503; ++i) bytes += FixedShip(100000001 + i * 10, "s", static_cast<uint16_t>(i), 7);
  std::array<TFixedShipRecord, kFixedShipCapacity> table{};
  EXPECT_EQ(ParseFixedShips(bytes, table), 500);
  EXPECT_EQ(table[499].Id, 100000001 + 4990);
  EXPECT_EQ(table[499].HomeX, 499);
  EXPECT_NE(logs.ErrorText().find("the first 500"), std::string::npos);
}

TEST_F(ShipTables, FixedShipTrailingBytesAreNoRecord) {
  std::array<TFixedShipRecord, kFixedShipCapacity> table{};
  table[1].Id = 77;  // left from an earlier read: cleared
  EXPECT_EQ(ParseFixedShips(FixedShip(100000013, "海鹰", 6400, 4800) + "abc", table), 1);
  EXPECT_EQ(table[0].Name, "海鹰");
  EXPECT_EQ(table[0].HomeX, 6400);
  EXPECT_EQ(table[0].HomeY, 4800);
  EXPECT_EQ(table[1].Id, 0);
  EXPECT_FALSE(logs.ErrorText().empty());
}

TEST_F(ShipTables, TheManagerReadsBothFilesAndLooksThemUp) {
  dir.Write("dat\\ShipItem.dat", I32(3) + ShipItem(9, "a", 1) + ShipItem(4, "b", 1) + ShipItem(9, "c", 1));
  dir.Write("dat\\SerShip.Dat", FixedShip(100000013, "first", 1, 2) + FixedShip(100000023, "other", 3, 4) +
                                    FixedShip(100000013, "second", 5, 6));
  TDru_BoatManager& m = Manager();
  EXPECT_EQ(m.ShipItems.size(), 3u);
  EXPECT_EQ(m.IndexOfShipItem(9), 2);  // the last record of the key
  EXPECT_EQ(m.IndexOfShipItem(4), 1);
  EXPECT_EQ(m.IndexOfShipItem(5), -1);
  EXPECT_EQ(m.FixedShipCount, 3);
  EXPECT_EQ(m.IndexOfFixedShip(100000013), 0);  // an id present twice: the first
  EXPECT_EQ(m.IndexOfFixedShip(100000023), 1);
  EXPECT_EQ(m.IndexOfFixedShip(0), -1);  // the zeroed rest of the table is no record
}

TEST_F(ShipTables, WithoutTheFilesTheTablesAreEmpty) {
  TDru_BoatManager& m = Manager();
  EXPECT_TRUE(m.ShipItems.empty());
  EXPECT_EQ(m.FixedShipCount, 0);
  EXPECT_EQ(m.IndexOfFixedShip(100000013), -1);
  EXPECT_EQ(m.IndexOfShipItem(0), -1);
  EXPECT_TRUE(logs.ErrorText().empty());
}

}  // namespace
