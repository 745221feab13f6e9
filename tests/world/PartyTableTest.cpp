// The party table's slots: an add fills the lowest free slot, a party id
// is held once (an add removes the old party of its id), lookups by id;
// the map groups' slots.
#include <gtest/gtest.h>

#include <cstdint>

#include "world/social/Tqo_GroupManager.h"
#include "world/social/Tqo_PartyManager.h"

TEST(PartyTable, AddsFillTheLowestFreeSlotAndAnIdIsHeldOnce) {
  Tqo_PartyManager parties;
  for (int32_t id : {10, 11, 12, 13}) parties.AddParty(id);
  parties.RemoveParty(11);
  parties.RemoveParty(13);
  EXPECT_EQ(parties.Top, 3);
  EXPECT_EQ(parties.IndexOfId(11), -1);
  EXPECT_EQ(parties.AddParty(-5), 1) << "the lowest free slot";
  EXPECT_EQ(parties.AddParty(20), 3);
  // The same id again: the old party goes first and its slot is reused.
  EXPECT_EQ(parties.AddParty(10), 0);
  EXPECT_EQ(parties.Count, 4);
  EXPECT_EQ(parties.IndexOfId(-5), 1);
  EXPECT_EQ(parties.IndexOfId(20), 3);
  EXPECT_EQ(parties.PartyAt(parties.IndexOfId(12))->Id, 12);
  EXPECT_EQ(parties.IndexOfId(70000), -1) << "no 16-bit party holds it";
  // A full table refuses.
  for (int32_t id = 100; parties.Count < Tqo_PartyManager::kCapacity; ++id) ASSERT_GE(parties.AddParty(id), 0);
  EXPECT_EQ(parties.AddParty(30000), -1);
  EXPECT_EQ(parties.IndexOfId(30000), -1);
}

TEST(PartyTable, TheIdsAtTheEndsOfTheSixteenBitRangeAreFoundUntilRemoved) {
  Tqo_PartyManager parties;
  const int32_t ids[] = {INT16_MIN, -1, 0, INT16_MAX};
  for (int32_t id : ids) ASSERT_GE(parties.AddParty(id), 0);
  for (int32_t id : ids) {
    const int32_t slot = parties.IndexOfId(id);
    ASSERT_GE(slot, 0) << id;
    EXPECT_EQ(parties.PartyAt(slot)->Id, id);
  }
  EXPECT_EQ(parties.IndexOfId(INT16_MAX + 1), -1) << "beyond 16 bits";
  EXPECT_EQ(parties.IndexOfId(65535), -1);
  parties.RemoveParty(-1);
  EXPECT_EQ(parties.IndexOfId(-1), -1);
  EXPECT_EQ(parties.IndexOfId(INT16_MIN), 0) << "the others stay where they were";
  EXPECT_EQ(parties.IndexOfId(INT16_MAX), 3);
  EXPECT_EQ(parties.AddParty(-1), 1) << "the freed slot";
}

// The map's groups: a freed slot stays empty below Top until the next group
// takes it (the lowest first), Clear empties the table, and a full table
// refuses.
TEST(GroupTable, FreedSlotsAreTakenLowestFirstAndAFullTableRefuses) {
  Tqo_GroupManager groups;
  EXPECT_EQ(groups.AddGroup(11, "a"), 0);
  EXPECT_EQ(groups.AddGroup(12, "b"), 1);
  EXPECT_EQ(groups.AddGroup(13, "c"), 2);
  groups.RemoveGroup(12);
  EXPECT_EQ(groups.Top, 3);
  EXPECT_EQ(groups.Count, 2);
  EXPECT_EQ(groups.GroupAt(1), nullptr);
  EXPECT_EQ(groups.IndexOfLeader(13), 2);
  EXPECT_EQ(groups.AddGroup(14, "d"), 1);
  EXPECT_EQ(groups.GroupAt(1)->Name, "d");
  EXPECT_EQ(groups.GroupAt(3), nullptr);
  groups.Clear();
  EXPECT_EQ(groups.Top, 0);
  EXPECT_EQ(groups.GroupAt(0), nullptr);
  EXPECT_EQ(groups.IndexOfLeader(11), -1);
  for (int32_t i = 0; i < Tqo_GroupManager::kCapacity; ++i) ASSERT_EQ(groups.AddGroup(100 + i, ""), i);
  EXPECT_EQ(groups.AddGroup(1, ""), -1);
  EXPECT_EQ(groups.Count, Tqo_GroupManager::kCapacity);
}
