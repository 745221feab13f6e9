// The battle-kind and map rules: refusals by war kind with their notices,
// the special campaigns, the headquarters safe rows, the battle weather and
// the uniform pieces with their equipping rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/model/TVH.h"
#include "core/Lifetime.h"
#include "net/Tqo_Commute.h"
#include "session/TNoteLog.h"
#include "support/RoleWorld.h"
#include "world/battle/BattleKindRules.h"
#include "world/GameRules.h"
#include "world/items/UniformEquipment.h"

namespace {

class BattleKindRules : public role_test::RoleWorld {
 protected:
  // The notices posted since the last call.
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out;
    for (size_t i = seen_; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    seen_ = NoteLog->SystemMessages.size();
    return out;
  }
  void EndBattle() {
    if (VH_Fight) FreeGlobal(&VH_Fight);
  }

 private:
  size_t seen_ = 0;
};

constexpr int kNoBattle = -1;

TEST_F(BattleKindRules, CanUseInBattleKindRefusesWithItsNoticeOnlyInTheListedCases) {
  struct Case {
    int32_t mode;
    int war;  // kNoBattle: outside a battle
    bool refused;
    const char* notice;  // nullptr: no notice
  } cases[] = {
      {0, kNoBattle, true, "非战斗中,无法使用"},
      {0, 5, false, nullptr},
      {0, 6, false, nullptr},
      {1, kNoBattle, false, nullptr},
      {1, 6, true, "武林大会,无法使用"},
      {1, 10, true, "门派比武,无法使用"},
      {1, 32, true, "模拟比武,无法使用"},
      {1, 18, false, nullptr},
      {1, 5, false, nullptr},
      {1, 14, false, nullptr},
      {2, kNoBattle, false, nullptr},
      {2, 6, true, "非总坛战,无法使用"},
      {2, 18, true, "非总坛战,无法使用"},
      {2, 0, true, "非总坛战,无法使用"},
      {2, 5, false, nullptr},
      {3, kNoBattle, false, nullptr},
      {3, 6, false, nullptr},
      {-1, 10, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode * 100 + c.war);
    if (c.war == kNoBattle) EndBattle();
    else StartBattle(static_cast<uint8_t>(c.war));
    EXPECT_EQ(CanUseInBattleKind(c.mode), c.refused);
    const std::vector<std::string> notices = TakeNotices();
    if (c.notice) EXPECT_EQ(notices, std::vector<std::string>{c.notice});
    else EXPECT_TRUE(notices.empty());
  }
}

TEST_F(BattleKindRules, ASpecialCampaignIsAFixedMapOrBattleIdOfKind14OrAHighProfessionInKind10) {
  struct Case {
    int war;
    uint16_t map;
    int32_t battleId;
    uint16_t profession;
    bool special;
  } cases[] = {
      {kNoBattle, 4600, 380900, 101, false},
      {14, 4600, 0, 1, true},
      {14, 4302, 0, 1, true},
      {14, 4802, 0, 1, true},
      {14, 4601, 0, 1, false},
      {13, 4600, 0, 1, false},
      {10, 4600, 0, 1, false},
      {10, 1000, 0, 101, true},
      {10, 1000, 0, 100, false},
      {14, 1000, 0, 101, false},
      {5, 1000, 0, 150, false},
      {14, 1000, 380900, 1, true},
      {14, 1000, 380901, 1, false},
      {14, 1000, 127500, 1, true},
      {14, 1000, 127510, 1, true},
      {14, 1000, 127499, 1, false},
      {14, 1000, 127511, 1, false},
      {14, 1000, 380200, 1, true},
      {14, 1000, 380300, 1, true},
      {14, 1000, 645500, 1, true},
      {14, 1000, 645600, 1, true},
      {14, 1000, 819100, 1, true},
      {10, 1000, 380900, 1, false},
      {6, 1000, 819100, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.war) + "/" + std::to_string(c.map) + "/" + std::to_string(c.battleId) + "/" +
                 std::to_string(c.profession));
    if (c.war == kNoBattle) {
      EndBattle();
    } else {
      StartBattle(static_cast<uint8_t>(c.war));
      VH_Fight->battleMapId = c.battleId;
    }
    Own().SetMapNo(c.map);
    Role->SetProfession(c.profession);
    EXPECT_EQ(IsSpecialCampaign(), c.special);
  }
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(BattleKindRules, TheSafeZoneOfAHeadquartersMapStartsAtItsRow) {
  struct Case {
    uint16_t map;
    int row;  // the first safe row; 0: the map has no safe zone
  } maps[] = {
      {9606, 149}, {9607, 153}, {9608, 151}, {9609, 152}, {9610, 147}, {9611, 147}, {9612, 151}, {9613, 152},
      {9605, 0},   {9614, 0},   {9601, 0},
  };
  Own().SetMapNo(9606);
  EXPECT_FALSE(LocalFighterInSafeZone()) << "outside a battle";
  for (const Case& c : maps) {
    SCOPED_TRACE(c.map);
    StartBattle(5);
    Own().SetMapNo(c.map);
    VH_Fight->sideA[0].cellY = 250;
    EXPECT_EQ(LocalFighterInSafeZone(), c.row != 0);
    if (c.row == 0) continue;
    VH_Fight->sideA[0].cellY = static_cast<uint8_t>(c.row);
    EXPECT_TRUE(LocalFighterInSafeZone());
    VH_Fight->sideA[0].cellY = static_cast<uint8_t>(c.row - 1);
    EXPECT_FALSE(LocalFighterInSafeZone());
  }
  // Another fighter's row does not count.
  StartBattle(5);
  Own().SetMapNo(9606);
  VH_Fight->sideA[0].cellY = 148;
  VH_Fight->sideA[1].cellY = 200;
  EXPECT_FALSE(LocalFighterInSafeZone());
}

TEST_F(BattleKindRules, TheBattleWeatherIsRainOnTheHeadquartersGroundsOfKind3) {
  EXPECT_EQ(BattleWeatherIntensity(), 0) << "no battle controller";
  CreateGlobal(StageLifetime(), VH, "VH");
  struct Case {
    uint8_t kind;
    int32_t map;
    int32_t intensity;
  } cases[] = {
      {3, 5625, 3}, {3, 5640, 3}, {3, 5630, 3}, {3, 5624, 0}, {3, 5641, 0}, {4, 5630, 0}, {5, 5625, 0}, {0, 0, 0},
  };
  for (const Case& c : cases) {
    VH->warKind = c.kind;
    VH->battleMapId = c.map;
    EXPECT_EQ(BattleWeatherIntensity(), c.intensity) << int(c.kind) << "/" << c.map;
  }
}

TEST_F(BattleKindRules, TheRealTimeFlagAndTheCommandBannedMap) {
  CreateGlobal(StageLifetime(), VH, "VH");
  Role->BattleFlag = 1;
  VH->warKind = 5;
  EXPECT_TRUE(IsRoleBattleFlagSet());
  VH->warKind = 11;
  EXPECT_FALSE(IsRoleBattleFlagSet()) << "war kind 11 ignores the flag";
  VH->warKind = 5;
  Role->BattleFlag = 0;
  EXPECT_FALSE(IsRoleBattleFlagSet());
  EXPECT_TRUE(IsCommandBannedMap(10718));
  EXPECT_FALSE(IsCommandBannedMap(10717));
  EXPECT_FALSE(IsCommandBannedMap(10719));
}

constexpr int32_t kUniformPieces[] = {11177, 12178, 13102, 14092, 15116, 18117, 20086,
                                      22094, 23051, 24044, 25083, 26097, 27174};

TEST_F(BattleKindRules, TheUniformPiecesAreTheThirteenIds) {
  for (int32_t item : kUniformPieces) {
    EXPECT_TRUE(IsUniformEquipment(item)) << item;
    EXPECT_FALSE(IsUniformEquipment(item + 1)) << item + 1;
    EXPECT_FALSE(IsUniformEquipment(item - 1)) << item - 1;
  }
  EXPECT_FALSE(IsUniformEquipment(-12178));
  EXPECT_FALSE(IsUniformEquipment(12178 + 65536)) << "no 16-bit wrap";
}

TEST_F(BattleKindRules, UniformEquipmentOfZeroAsksOnlySpecialSlotsOneToNine) {
  EXPECT_FALSE(IsUniformEquipment(0));
  Role->Equipment[0].ItemId = 12178;
  EXPECT_FALSE(IsUniformEquipment(0)) << "slot 0 is not a special slot";
  Role->Bags[1].Slots[0].ItemId = 12178;
  Role->Bags[1].Length = 1;
  EXPECT_FALSE(IsUniformEquipment(0)) << "a carried piece is not worn";
  for (size_t slot = 1; slot <= 9; ++slot) {
    Role->Equipment = {};
    Role->Equipment[slot].ItemId = 27174;
    EXPECT_TRUE(IsUniformEquipment(0)) << slot;
    Role->Equipment[slot].ItemId = 27175;
    EXPECT_FALSE(IsUniformEquipment(0)) << slot;
  }
}

TEST_F(BattleKindRules, EquippingUnderTheCrossServerFlagTakesOffOrRefuses) {
  constexpr uint16_t kPlainArmour = 12001, kPlainHelmet = 11001, kUniformHelmet = 11177, kUniformArmour = 12178;
  struct Case {
    const char* name;
    uint8_t wcg, contest;
    uint16_t item;
    bool wornUniform;
    bool refused;
    bool plainTakenOff;
  } cases[] = {
      {"a uniform piece takes off the others", 1, 0, kUniformHelmet, false, false, true},
      {"a uniform piece beside a worn one", 1, 0, kUniformHelmet, true, false, true},
      {"a plain piece while a uniform is worn", 1, 0, kPlainHelmet, true, true, false},
      {"a plain piece without a uniform worn", 1, 0, kPlainHelmet, false, false, false},
      {"without the cross-server flag, uniform", 0, 0, kUniformHelmet, false, false, false},
      {"without the cross-server flag, plain", 0, 0, kPlainHelmet, true, false, false},
      {"the special server mode, uniform", 1, 1, kUniformHelmet, false, false, false},
      {"the special server mode, plain", 1, 1, kPlainHelmet, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Commute->WcgMode = c.wcg;
    Commute->ContestMode = c.contest;
    Role->Equipment = {};
    Role->Equipment[2] = {kPlainArmour, 1, 100};
    if (c.wornUniform) Role->Equipment[4] = {kUniformArmour, 1, 100};
    EXPECT_EQ(UniformEquipRefused(c.item), c.refused);
    const std::vector<std::string> notices = TakeNotices();
    if (c.refused) EXPECT_EQ(notices, std::vector<std::string>{"请先卸下统一装备"});
    else EXPECT_TRUE(notices.empty());
    EXPECT_EQ(Role->Equipment[2].ItemId, c.plainTakenOff ? 0 : kPlainArmour);
    EXPECT_EQ(Role->Equipment[4].ItemId, c.wornUniform ? kUniformArmour : 0) << "a uniform piece stays on";
  }
}

}  // namespace
