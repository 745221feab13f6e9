// The test server's headquarters battle "#battle5": its battle start names
// war kind 5 and the war map 9606, and the war map's area is large enough
// for the map's zone rows, with its two start zones stored swapped around
// the rows the own camp starts on.
#include <gtest/gtest.h>

#include <string>

#include "testkit/BattleMapSamples.h"
#include "testkit/BattleScript.h"

namespace war_map_sample_test {

uint32_t Le32At(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(s[at + i])) << (8 * i);
  return v;
}

TEST(WarMapSample, TheHeadquartersBattleStartsOnTheWarMap) {
  const std::string plain = testkit::BattleScript::BattleStartPayload();
  const std::string war = testkit::BattleScript::BattleStartPayload(testkit::BattleScript::kHeadquartersWarKind,
                                                                    testkit::kWarMapSample);
  ASSERT_EQ(war.size(), plain.size());
  // Battle number (2), battle value (4), thinker, camp, layout, war kind.
  constexpr size_t kWarKindAt = 9, kMapAt = 12;
  EXPECT_EQ(static_cast<uint8_t>(war[kWarKindAt]), 5);
  EXPECT_EQ(Le32At(war, kMapAt), 9606u);
  EXPECT_EQ(static_cast<uint8_t>(plain[kWarKindAt]), 1);
  EXPECT_EQ(Le32At(plain, kMapAt), 110100u);
}

TEST(WarMapSample, TheAreaReachesPastTheZonesAndStoresTheStartZonesSwapped) {
  const testkit::SceneBattleAreaRecord area = testkit::WarMapBattleArea(100, 900);
  EXPECT_EQ(area.Side, testkit::kWarMapAreaSide);
  ASSERT_EQ(area.Cells.size(), static_cast<size_t>(testkit::kWarMapAreaSide * testkit::kWarMapAreaSide));
  // A battle reads (height + 100) / 16 - 1 as its last row: 159.
  EXPECT_EQ((area.PointY - area.AnchorY + 100) / 16, testkit::kWarMapAreaSide - 1);
  struct Case {
    int row, column;
    uint8_t inPlay, zone;
  } cases[] = {{0, 80, 0, 0},   {159, 80, 0, 0},  {80, 0, 0, 0},    {143, 80, 1, 2}, {142, 78, 1, 2},
               {144, 82, 1, 2}, {145, 80, 1, 0},  {143, 83, 1, 0},  {122, 80, 1, 1}, {120, 78, 1, 1},
               {149, 80, 1, 0}, {158, 158, 1, 0}};
  for (const Case& c : cases) {
    const auto cell = testkit::WarMapBattleCell(c.row, c.column);
    EXPECT_EQ(cell[0], c.inPlay) << c.row << "," << c.column;
    EXPECT_EQ(cell[1], c.zone) << c.row << "," << c.column;
    EXPECT_EQ(cell[3], 1) << c.row << "," << c.column;
    // Stored column by column.
    EXPECT_EQ(area.Cells[static_cast<size_t>(c.column * testkit::kWarMapAreaSide + c.row)], cell);
  }
}

}  // namespace war_map_sample_test
