#include <gtest/gtest.h>

#include <vector>

#include "text/GameCodeTables.h"
#include "text/StringConstants.h"

TEST(GameCodeTables, Professions) {
  struct Case {
    int32_t code;
    int index;
    std::string name;
  } cases[] = {
      {25, 1, "古墓派"}, {10, 8, "少林派"}, {101, 17, "江湖武学"}, {27, 14, kFirstClanName},
      {13, 16, "逍遥派"}, {0, 0, ""},         {20, 0, ""},           {357, 0, ""},
      {-10, 0, ""},      {256 + 25, 0, ""},  // codes above a byte never match
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProfessionIndex(c.code), c.index) << c.code;
    EXPECT_EQ(ProfessionName(c.code), c.name) << c.code;
  }
}

TEST(GameCodeTables, ServerGroupsAndSlots) {
  const std::pair<int32_t, int> groups[] = {{0, 0},   {-5, 0},  {1, 1},   {100, 1}, {101, 2}, {200, 2},
                                            {201, 3}, {300, 3}, {301, 4}, {400, 4}, {401, 0}, {INT32_MIN, 0}};
  for (auto [server, group] : groups) EXPECT_EQ(ServerGroup(server), group) << server;
  EXPECT_FALSE(IsEquipSlotNumber(0));
  EXPECT_TRUE(IsEquipSlotNumber(1));
  EXPECT_TRUE(IsEquipSlotNumber(9));
  EXPECT_FALSE(IsEquipSlotNumber(10));
  EXPECT_EQ(ZeroExtendWord(0xFFFF), 65535u);
}

TEST(GameCodeTables, SecretBooks) {
  int unexchangeable = 0;
  int canons = 0;
  for (int32_t id = 0; id <= 65535; ++id) {
    unexchangeable += IsUnexchangeableSecretBook(id);
    canons += SecretBookOfCanon(id) != 0;
  }
  EXPECT_EQ(unexchangeable, 27);
  EXPECT_EQ(canons, 242);
  for (int32_t id : {57003, 57031, 57032, 57039, 57055, 57060, 57163}) EXPECT_TRUE(IsUnexchangeableSecretBook(id)) << id;
  for (int32_t id : {57002, 57036, 57054, 57164}) EXPECT_FALSE(IsUnexchangeableSecretBook(id)) << id;

  const std::pair<int32_t, uint16_t> canon[] = {
      {57856, 57157}, {57857, 0},     {57861, 0},     {57862, 57198}, {57900, 57236}, {57901, 0},
      {33553, 57237}, {33557, 57241}, {33558, 0},     {33742, 57254}, {33813, 57280}, {57701, 57001},
      {57737, 57169}, {57745, 57082}, {57804, 57002}, {57700, 0},     {-1, 0},        {33553 + 65536, 0},
  };
  for (auto [id, book] : canon) EXPECT_EQ(SecretBookOfCanon(id), book) << id;
}
