// The test server's headquarters battle "#battle5": its battle start names
// war kind 5 and the war map 9606, and the war map's area reaches past the
// map's zone rows and camp 2's fixed start, with the attackers' start cells
// stored swapped; the siege map's area holds both camps' start zones.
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
  // A battle reads (height + 100) / 16 as its last row: 169, past camp 2's
  // fixed start (162, 105).
  EXPECT_EQ((area.PointY - area.AnchorY + 100) / 16, testkit::kWarMapAreaSide - 1);
  struct Case {
    int row, column;
    uint8_t inPlay, zone;
  } cases[] = {{0, 80, 0, 0},   {169, 80, 0, 0}, {80, 0, 0, 0},  {93, 60, 1, 2},  {93, 64, 1, 2},
               {93, 65, 1, 0},  {92, 60, 1, 0},  {94, 62, 1, 0}, {162, 105, 1, 0}, {168, 168, 1, 0}};
  for (const Case& c : cases) {
    const auto cell = testkit::WarMapBattleCell(c.row, c.column);
    EXPECT_EQ(cell[0], c.inPlay) << c.row << "," << c.column;
    EXPECT_EQ(cell[1], c.zone) << c.row << "," << c.column;
    EXPECT_EQ(cell[3], 1) << c.row << "," << c.column;
    // Stored column by column.
    EXPECT_EQ(area.Cells[static_cast<size_t>(c.column * testkit::kWarMapAreaSide + c.row)], cell);
  }
}

TEST(WarMapSample, TheSiegeAreaHoldsBothStartZones) {
  const testkit::SceneBattleAreaRecord area = testkit::SiegeBattleArea(100, 900);
  EXPECT_EQ(area.Side, testkit::kSiegeAreaSide);
  EXPECT_EQ((area.PointY - area.AnchorY + 100) / 16, testkit::kSiegeAreaSide - 1);
  struct Case {
    int row, column;
    uint8_t inPlay, zone;
  } cases[] = {{0, 50, 0, 0}, {89, 50, 0, 0}, {59, 62, 1, 1}, {68, 49, 1, 2}, {57, 62, 1, 0}, {44, 44, 1, 0}};
  for (const Case& c : cases) {
    const auto cell = testkit::SiegeBattleCell(c.row, c.column);
    EXPECT_EQ(cell[0], c.inPlay) << c.row << "," << c.column;
    EXPECT_EQ(cell[1], c.zone) << c.row << "," << c.column;
    EXPECT_EQ(area.Cells[static_cast<size_t>(c.column * testkit::kSiegeAreaSide + c.row)], cell);
  }
}

}  // namespace war_map_sample_test
