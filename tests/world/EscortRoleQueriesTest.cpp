// The escort agency's role queries: the 64-bit attribute tests, the carried
// job item and valuable token (bag 3 before bag 5), the fee, the grid's
// scroll range, the pick lists' insertion and the request runs.
#include <gtest/gtest.h>

#include "support/RoleWorld.h"
#include "world/trade/EscortRoleQueries.h"
#include "world/characters/Tqo_Car.h"
#include "world/characters/Tqo_Man.h"

namespace escort_role_queries_test {

struct EscortRoleQueries : role_test::RoleWorld {
  // Puts an item into the slot of a bag and stretches the bag's length.
  void Put(int32_t bag, int32_t slot, uint16_t id, int16_t extra = 0, uint8_t key = 0) {
    TBagSlot& s = R().Bags[bag].Slots[slot];
    s.ItemId = id;
    s.Extra = extra;
    s.Key = key;
    s.Count = 1;
    R().Bags[bag].Length = std::max(R().Bags[bag].Length, slot + 1);
  }
};

TEST_F(EscortRoleQueries, AttributeTestsCompareAs64Bit) {
  const struct {
    uint32_t value;
    int32_t threshold;
    uint8_t result;
  } rows[] = {{99999, 100000, 0},         {100000, 100000, 1}, {100001, 100000, 2},
              {0xFFFFFFFFu, 100000, 2},   {0, -1, 2},          {0x80000000u, INT32_MAX, 2},
              {0, 0, 1},                  {5, INT32_MIN, 2}};
  for (const auto& row : rows)
    EXPECT_EQ(EscortAttributeAtLeast(row.value, row.threshold), row.result) << row.value << " " << row.threshold;
  R().CombatExp = 100000;
  R().Fame = 99;
  R().Worldliness = 0xFFFFFFFFu;
  EXPECT_EQ(CombatExperienceAtLeast(R(), 100000), 1);
  EXPECT_EQ(FameAtLeast(R(), 100), 0);
  EXPECT_EQ(WorldlyExperienceAtLeast(R(), 100), 2);
}

TEST_F(EscortRoleQueries, JobItemRanges) {
  const struct {
    uint16_t id;
    bool job;
  } rows[] = {{47000, false}, {47001, true},  {47072, true},  {47073, false}, {47085, true}, {47138, true},
              {47146, false}, {47147, true},  {47161, true},  {47162, false}, {47163, true}, {47164, false},
              {51018, false}, {51019, true},  {51054, true},  {51204, true},  {51209, true}, {51210, false},
              {51283, true},  {51320, true},  {51321, false}, {51500, false}, {51501, true}, {51502, false}};
  for (const auto& row : rows) EXPECT_EQ(IsEscortJobItem(row.id), row.job) << row.id;
}

TEST_F(EscortRoleQueries, CarriedJobItemIsTheFirstInBag3ThenBag5) {
  EXPECT_EQ(FindCarriedJobItem(R()), nullptr);
  Put(5, 0, 47010, 3, 9);
  const TBagSlot* s = FindCarriedJobItem(R());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->ItemId, 47010);
  Put(3, 4, 51501, 7, 2);
  Put(3, 6, 47001);
  s = FindCarriedJobItem(R());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->ItemId, 51501);
  EXPECT_EQ(s->Extra, 7);
  EXPECT_EQ(s->Key, 2);
  // A slot at or past the bag's length is not used.
  R().Bags[3].Length = 4;
  EXPECT_EQ(FindCarriedJobItem(R())->ItemId, 47010);
  // A damaged length never reads past the bag.
  R().Bags[5].Length = 100000;
  EXPECT_EQ(FindCarriedJobItem(R())->ItemId, 47010);
}

TEST_F(EscortRoleQueries, ValuableStateFirstFoundInBag3ThenBag5) {
  EXPECT_EQ(CarriedValuableEscortState(R()), 0);
  Put(5, 0, 50522);
  EXPECT_EQ(CarriedValuableEscortState(R()), 2);
  Put(3, 2, 51321);
  EXPECT_EQ(CarriedValuableEscortState(R()), 1);
  Put(3, 1, 50522);
  EXPECT_EQ(CarriedValuableEscortState(R()), 2);
}

TEST_F(EscortRoleQueries, EscortedCartOfTheValuableClasses) {
  EXPECT_EQ(EscortedCartState(nullptr), 0);
  Tqo_Man& man = Man(700);
  EXPECT_EQ(EscortedCartState(&man), 0);
  const struct {
    int32_t kind;
    uint8_t state;
  } rows[] = {{47085, 2}, {47147, 2}, {51204, 2}, {51290, 2}, {47037, 0}, {47061, 0}, {51043, 0}, {51024, 0}};
  for (const auto& row : rows) {
    man.AttachCar(row.kind);
    EXPECT_EQ(EscortedCartState(&man), row.state) << row.kind;
  }
}

TEST_F(EscortRoleQueries, FeeRoundsHalfToEvenWithAMinimum) {
  const struct {
    int32_t price;
    int64_t fee;
  } rows[] = {{0, 100},     {1000, 100},       {2010, 100},       {2030, 102},      {2050, 102},
              {2070, 104},  {4010, 200},       {4030, 202},       {-5000, 100},     {INT32_MAX, 107374182},
              {INT32_MIN, 100}, {1000000, 50000}, {2009, 100},     {3009, 150},      {3011, 151}};
  for (const auto& row : rows) EXPECT_EQ(EscortFeePerItem(row.price), row.fee) << row.price;
}

TEST_F(EscortRoleQueries, InsertComparesOnlyTheFirstEntry) {
  const struct {
    std::vector<uint8_t> bagKeys, listed;
    std::vector<std::pair<uint8_t, uint8_t>> runs;  // key, count
  } rows[] = {{{5, 7, 5}, {5, 5, 7}, {{5, 2}, {7, 1}}},
              {{5, 5, 7}, {5, 7, 5}, {{5, 1}, {7, 1}, {5, 1}}},
              {{9, 3, 1}, {1, 3, 9}, {{1, 1}, {3, 1}, {9, 1}}},
              {{4}, {4}, {{4, 1}}}};
  for (const auto& row : rows) {
    for (int32_t bag = 1; bag <= Tqo_Role::kBags; ++bag) R().Bags[bag] = {};
    for (size_t i = 0; i < row.bagKeys.size(); ++i) Put(3, static_cast<int32_t>(i), 58137, 1, row.bagKeys[i]);
    Put(3, static_cast<int32_t>(row.bagKeys.size()), 58137, 2, 0);  // another extra value
    Put(3, static_cast<int32_t>(row.bagKeys.size()) + 1, 58119, 1, 0);  // another item
    TConsignPicks picks;
    EXPECT_EQ(CollectSameItems(R(), 3, 58137, 1, picks), row.bagKeys.size());
    EXPECT_EQ(picks.Keys, row.listed);
    EXPECT_EQ(picks.ItemIds, std::vector<uint16_t>(row.listed.size(), 58137));
    EXPECT_EQ(picks.Extras, std::vector<uint16_t>(row.listed.size(), 1));
    std::vector<std::pair<uint8_t, uint8_t>> runs;
    for (const TConsignRun& r : ConsignRuns(picks, static_cast<int32_t>(picks.Size()))) {
      EXPECT_EQ(r.ItemId, 58137);
      EXPECT_EQ(r.Extra, 1);
      runs.emplace_back(r.Key, r.Count);
    }
    EXPECT_EQ(runs, row.runs);
  }
}

TEST_F(EscortRoleQueries, CollectCapsAt255AndRunsNeverExceedIt) {
  for (int32_t i = 0; i < 300; ++i) Put(4, i, 58264, 0, 8);
  TConsignPicks picks;
  EXPECT_EQ(CollectSameItems(R(), 4, 58264, 0, picks), 255);
  EXPECT_EQ(picks.Size(), 300u);
  const std::vector<TConsignRun> runs = ConsignRuns(picks, 255);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].Count, 255);
  // Only the first `count` entries go out; a count past the list is cut.
  EXPECT_EQ(ConsignRuns(picks, 2)[0].Count, 2);
  EXPECT_EQ(ConsignRuns(picks, 300).size(), 2u);
  EXPECT_TRUE(ConsignRuns(picks, -1).empty());
  // No bag outside 1-5 is read.
  TConsignPicks none;
  EXPECT_EQ(CollectSameItems(R(), 0, 58264, 0, none), 0);
  EXPECT_EQ(CollectSameItems(R(), 6, 58264, 0, none), 0);
  EXPECT_EQ(none.Size(), 0u);
}

}  // namespace escort_role_queries_test
