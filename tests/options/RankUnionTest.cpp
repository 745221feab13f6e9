// The organisation rank record and the statue it dresses.
#include <gtest/gtest.h>

#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "support/TestSupport.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_RankUnion.h"

using testing_support::Bytes;

namespace {

std::string Payload(int32_t org, int32_t champion, uint8_t look, const std::string& name) {
  return Int32ToBytes(org) + Int32ToBytes(champion) + std::string(1, static_cast<char>(look)) +
         Bytes({static_cast<int>(name.size()), 0}) + name;
}

class RankUnionTest : public testing::Test {
 protected:
  void SetUp() override {
    orgs.OrgAt(orgs.AddOrg(10))->Name = "First";
    orgs.OrgAt(orgs.AddOrg(20))->Name = "Second";
    npcs.AddNpc(37, 41000, "not a statue");
    npcs.AddNpc(36, Tqo_NPCManager::kStatueKind, "other statue");
    statue = npcs.NpcAt(npcs.AddNpc(37, Tqo_NPCManager::kStatueKind, "guild statue"));
    statue->Sprite = Tqo_NPCManager::kPlainStatueSprite;
  }
  void TearDown() override { EndAllLifetimes(); }

  testing_support::ScopedFakeClock clock;
  testing_support::ScopedProgramLogs logs;
  Tqo_RankUnion& record = *CreateGlobal(ProgramLifetime(), RankUnion, "RankUnion");
  Tqo_OrgManager& orgs = *CreateGlobal(StageLifetime(), OrgManager, "OrgManager");
  Tqo_NPCManager& npcs = *CreateGlobal(StageLifetime(), NPCManager, "NPCManager");
  Tqo_NPC* statue = nullptr;
};

}  // namespace

TEST_F(RankUnionTest, ALeadingOrganisationNamesItsChampionAndDressesTheStatue) {
  ASSERT_TRUE(record.ReadFrom(Payload(20, 4711, 2, "Champion")));
  EXPECT_EQ(record.OrgId, 20);
  EXPECT_EQ(record.ChampionId, 4711);
  EXPECT_EQ(record.LookByte, 2);
  EXPECT_EQ(record.ChampionName, "Champion");
  EXPECT_EQ(record.OrgName, "Second");
  EXPECT_EQ(record.RankLook, 41390);
  EXPECT_EQ(statue->Sprite, 41390);
  EXPECT_EQ(npcs.NpcAt(0)->Sprite, 0);  // same number, another kind
  EXPECT_EQ(npcs.NpcAt(1)->Sprite, 0);  // a statue of another number

  ASSERT_TRUE(record.ReadFrom(Payload(10, 4711, 1, "Champion")));
  EXPECT_EQ(record.OrgName, "First");  // the table's first organisation is named too
  EXPECT_EQ(statue->Sprite, 41387);
  EXPECT_EQ(record.RankLook, 41387);

  // Any other look byte: the plain look again, the rank look forgotten.
  ASSERT_TRUE(record.ReadFrom(Payload(10, 4711, 3, "Champion")));
  EXPECT_EQ(statue->Sprite, 41378);
  EXPECT_EQ(record.RankLook, 0);
}

TEST_F(RankUnionTest, AnOrganisationIdOfZeroOrLessClearsTheRecord) {
  for (int32_t id : {0, -5}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(record.ReadFrom(Payload(20, 4711, 2, "Champion")));
    record.SetFlag = 1;
    ASSERT_TRUE(record.ReadFrom(Int32ToBytes(id)));  // nothing more is read
    EXPECT_EQ(record.OrgId, id);
    EXPECT_EQ(record.SetFlag, 0);
    EXPECT_EQ(record.ChampionId, 0);
    EXPECT_EQ(record.LookByte, 0);
    EXPECT_EQ(record.ChampionName, "");
    EXPECT_EQ(record.OrgName, "");
    EXPECT_EQ(record.RankLook, 0);
    EXPECT_EQ(statue->Sprite, 41378);
  }
}

TEST_F(RankUnionTest, NamesAreBoundedAndLookedUpOnlyWhenTheyExist) {
  ASSERT_TRUE(record.ReadFrom(Payload(20, 0, 0, "a champion name that is long")));
  EXPECT_EQ(record.ChampionName, "a champion name ");  // the first 16 bytes
  EXPECT_EQ(record.OrgName, "");                       // no champion: no organisation name

  ASSERT_TRUE(record.ReadFrom(Payload(30, 9, 0, "x")));
  EXPECT_EQ(record.OrgName, "");  // not in the table
  ASSERT_TRUE(record.ReadFrom(Payload(65536 + 20, 9, 0, "x")));
  EXPECT_EQ(record.OrgName, "");  // beyond the table's 16-bit ids
}

TEST_F(RankUnionTest, AShortPayloadChangesNothing) {
  ASSERT_TRUE(record.ReadFrom(Payload(20, 4711, 2, "Champion")));
  std::string full = Payload(10, 99, 1, "Other");
  for (size_t size : {size_t{0}, size_t{3}, size_t{8}, size_t{9}, full.size() - 1}) {
    SCOPED_TRACE(size);
    EXPECT_FALSE(record.ReadFrom(full.substr(0, size)));
    EXPECT_EQ(record.OrgId, 20);
    EXPECT_EQ(record.ChampionName, "Champion");
    EXPECT_EQ(statue->Sprite, 41390);
  }
  EXPECT_NE(logs.ErrorText().find("organisation rank message"), std::string::npos);
}

TEST_F(RankUnionTest, WithoutTheStatueOnTheMapTheRankLookStays) {
  ASSERT_TRUE(record.ReadFrom(Payload(20, 4711, 2, "Champion")));
  FreeGlobal(&NPCManager);
  ASSERT_TRUE(record.ReadFrom(Payload(20, 4711, 1, "Champion")));
  EXPECT_EQ(record.RankLook, 41390);
  EXPECT_EQ(record.LookByte, 1);
}
