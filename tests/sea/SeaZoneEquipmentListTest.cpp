// The sea-zone equipment list: read whole before anything changes (count 0
// and a cut list give nothing), at most 1000 records; the gate shapes, the
// passage-cell mode and the looks by durability.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sea/model/SeaZoneEquipmentList.h"

namespace {

std::string Word(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string Record(uint8_t kind, uint16_t x, uint16_t y, int32_t durability) {
  const auto u = static_cast<uint32_t>(durability);
  return std::string(1, static_cast<char>(kind)) + Word(x) + Word(y) + Word(static_cast<uint16_t>(u & 0xFFFF)) +
         Word(static_cast<uint16_t>(u >> 16));
}

TEST(SeaZoneEquipmentList, ReadsEveryRecord) {
  std::vector<TSeaZoneEquipmentRecord> list;
  ASSERT_TRUE(ReadSeaZoneEquipmentList(Word(2) + Record(20, 5344, 5584, 10000) + Record(40, 7000, 3000, -5), list));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Kind, 20);
  EXPECT_EQ(list[0].X, 5344);
  EXPECT_EQ(list[0].Y, 5584);
  EXPECT_EQ(list[0].Durability, 10000);
  EXPECT_EQ(list[1].Durability, -5);
}

TEST(SeaZoneEquipmentList, CountZeroAndCutListsGiveNothing) {
  std::vector<TSeaZoneEquipmentRecord> list;
  EXPECT_FALSE(ReadSeaZoneEquipmentList(Word(0), list));
  EXPECT_FALSE(ReadSeaZoneEquipmentList("", list));
  EXPECT_FALSE(ReadSeaZoneEquipmentList("\x01", list));
  EXPECT_FALSE(ReadSeaZoneEquipmentList(Word(3) + Record(20, 1, 2, 3) + Record(30, 1, 2, 3), list));
  EXPECT_TRUE(list.empty());
  // One byte short of the last record.
  EXPECT_FALSE(ReadSeaZoneEquipmentList(Word(1) + Record(20, 1, 2, 3).substr(0, 8), list));
}

TEST(SeaZoneEquipmentList, AtMostAThousandRecordsAreTaken) {
  std::string text = Word(1001);
  for (int i = 0; i < 1001; ++i) text += Record(30, static_cast<uint16_t>(i), 0, i);
  std::vector<TSeaZoneEquipmentRecord> list;
  ASSERT_TRUE(ReadSeaZoneEquipmentList(text, list));
  ASSERT_EQ(list.size(), 1000u);
  EXPECT_EQ(list.back().X, 999);
}

TEST(SeaZoneEquipmentList, GateShapesAndCellModes) {
  EXPECT_EQ(SeaGateShapeAt(20, 5344), 1);
  EXPECT_EQ(SeaGateShapeAt(20, 4816), 2);
  EXPECT_EQ(SeaGateShapeAt(20, 5000), 0);
  EXPECT_EQ(SeaGateShapeAt(30, 5344), 0);
  EXPECT_EQ(SeaGateCellMode(2), 1);
  EXPECT_EQ(SeaGateCellMode(1), 2);
  EXPECT_EQ(SeaGateCellMode(0), 2);
}

TEST(SeaZoneEquipmentList, LooksByDurability) {
  struct TCase {
    uint8_t Kind;
    int32_t Durability;
    uint32_t Expected;
  };
  const TCase cases[] = {{20, 7000, 41195}, {20, 6999, 41197}, {20, 0, 41199}, {20, -1, 41199},
                         {30, 4000, 41201}, {30, 3999, 41202}, {30, 0, 41203}, {40, 1, 555},
                         {40, 0, 0},        {40, -3, 0},       {50, 0, 0},     {60, -1, 555},
                         {60, 0, 0},        {10, 0, 555}};
  for (const TCase& c : cases)
    EXPECT_EQ(SeaZoneEquipmentLook(c.Kind, c.Durability, 555), c.Expected) << int(c.Kind) << " " << c.Durability;
}

}  // namespace
