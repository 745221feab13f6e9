// Snowballs of the multi-feature family 184: a throw takes the own
// snowball and puts a projectile in the manager's lowest free slot, a hit
// brings the throw's projectiles down and splashes on the ground or bursts
// on a character; the manager is made by the first message and goes with
// the scene.
#include <gtest/gtest.h>

#include <string>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/CharacterMessages.h"
#include "handlers/MiscFeatureMessages.h"
#include "scene/TDru_AmmuManager.h"
#include "testkit/WorldTableWriters.h"
#include "world/ItemTable.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_Role.h"

namespace snowball_messages_test {

std::string Le16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string Le32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return Le16(static_cast<uint16_t>(u & 0xFFFF)) + Le16(static_cast<uint16_t>(u >> 16));
}
std::string Throw(int32_t thrower, uint16_t key, uint16_t x, uint16_t y) {
  return std::string(1, '\xA0') + Le32(thrower) + Le16(key) + Le16(x) + Le16(y);
}
std::string Hit(uint16_t key, int32_t x, int32_t y, int32_t character) {
  return std::string(1, '\xA1') + Le16(key) + Le16(static_cast<uint16_t>(x + 30000)) +
         Le16(static_cast<uint16_t>(y + 30000)) + Le32(character);
}

class SnowballMessages : public command_test::CommandWorld {
 protected:
  SnowballMessages() {
    std::string file = testkit::ItemFileHeader();
    file += testkit::ItemFileRecord(TDru_AmmuManager::kSnowballItem, "雪球", 34, 0, 0, 0, 1);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    TDru_AmmuManager::Release();
  }
  ~SnowballMessages() override { TDru_AmmuManager::Release(); }
  static bool Snowballs(int32_t n) { return Role->CheckItemCount(TDru_AmmuManager::kSnowballItem, 2, n); }
};

TEST_F(SnowballMessages, AThrowOfAnotherCharacterLeavesItsHandForTheTarget) {
  Tqo_Man& other = AddMan(7001, 400, 300);
  ASSERT_EQ(Dru_AmmuManager, nullptr);
  OnMiscFeatures(Throw(7001, 12, 100, 300));
  ASSERT_NE(Dru_AmmuManager, nullptr) << "the first throw makes the manager";
  const TDru_AmmuManager::TProjectile* p = Dru_AmmuManager->ProjectileAt(0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Key, 12);
  EXPECT_EQ(p->Kind, TDru_AmmuManager::kSnowball);
  EXPECT_EQ(p->State, TDru_AmmuManager::kThrownState);
  EXPECT_EQ(p->FlightType, TDru_AmmuManager::kThrownFlight);
  EXPECT_EQ(p->StartX, 395);
  EXPECT_EQ(p->StartY, 260);
  EXPECT_EQ(p->TargetX, 100);
  EXPECT_EQ(p->TargetY, 300);
  EXPECT_EQ(p->CharacterHitReport, 0);
  EXPECT_EQ(other.Direction, Tqo_Man::DirectionTo(400, 300, 100, 300)) << "turned to the target";
  EXPECT_EQ(Dru_AmmuManager->LiveProjectiles, 1);
  EXPECT_EQ(Dru_AmmuManager->ProjectileMark, 1);
}

TEST_F(SnowballMessages, TheOwnThrowTakesASnowballEvenWhenTheThrowerIsNotShown) {
  ASSERT_TRUE(Role->AddItem(TDru_AmmuManager::kSnowballItem, 0, 0, TDru_AmmuManager::kSnowballKey));
  ASSERT_TRUE(Role->AddItem(TDru_AmmuManager::kSnowballItem, 0, 0, TDru_AmmuManager::kSnowballKey));
  OnMiscFeatures(Throw(command_test::kOwnId, 3, 10, 10));
  EXPECT_TRUE(Snowballs(1));
  const TDru_AmmuManager::TProjectile* p = Dru_AmmuManager->ProjectileAt(0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->CharacterHitReport, 1) << "the own snowball reports whom it strikes";

  // A thrower who is not on the map throws nothing; the own one still
  // gives up the snowball.
  Role->RoleId = 6000;  // an own id no map character has
  OnMiscFeatures(Throw(6000, 4, 10, 10));
  Role->RoleId = command_test::kOwnId;
  EXPECT_TRUE(Snowballs(0));
  EXPECT_EQ(Dru_AmmuManager->LiveProjectiles, 1);
  OnMiscFeatures(Throw(9999, 5, 10, 10));
  EXPECT_EQ(Dru_AmmuManager->LiveProjectiles, 1);
}

TEST_F(SnowballMessages, AHitSplashesOnTheGroundOrBurstsOnACharacter) {
  Tqo_Man& other = AddMan(7001, 400, 300);
  OnMiscFeatures(Throw(7001, 12, 100, 300));
  OnMiscFeatures(Throw(7001, 13, 100, 300));
  OnMiscFeatures(Hit(12, 100, 300, 0));
  EXPECT_EQ(Dru_AmmuManager->ProjectileAt(0), nullptr) << "the throw's snowball came down";
  EXPECT_NE(Dru_AmmuManager->ProjectileAt(1), nullptr);
  EXPECT_EQ(Dru_AmmuManager->ProjectileMark, 2);
  const TDru_AmmuManager::TEffect* splash = Dru_AmmuManager->EffectAt(0);
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->Kind, TDru_AmmuManager::kGroundSplash);
  EXPECT_EQ(splash->X, 50);
  EXPECT_EQ(splash->Y, 250);
  EXPECT_EQ(splash->CharacterIndex, -1);

  OnMiscFeatures(Hit(13, 390, 260, 7001));
  EXPECT_EQ(Dru_AmmuManager->LiveProjectiles, 0);
  EXPECT_EQ(Dru_AmmuManager->ProjectileMark, 2) << "the last one out leaves the mark";
  const TDru_AmmuManager::TEffect* burst = Dru_AmmuManager->EffectAt(1);
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->Kind, TDru_AmmuManager::kCharacterBurst);
  EXPECT_EQ(burst->X, 360);
  EXPECT_EQ(burst->Y, 230);
  EXPECT_EQ(burst->CharacterIndex, qo_Mans->IndexOfId(7001));
  EXPECT_EQ(burst->OffsetX, 40);
  EXPECT_EQ(burst->OffsetY, 70);
  EXPECT_EQ(Dru_AmmuManager->EffectsPresent, 1);
  (void)other;
}

TEST_F(SnowballMessages, AHitComesWithoutAThrowAndCutMessagesChangeNothing) {
  OnMiscFeatures(Hit(77, 0, 0, 0));
  ASSERT_NE(Dru_AmmuManager, nullptr) << "a hit makes the manager too";
  EXPECT_EQ(Dru_AmmuManager->LiveEffects, 1);
  AddMan(7001, 400, 300);
  // The dispatcher drops what raises the protocol error, with a log line.
  EXPECT_THROW(OnMiscFeatures(Throw(7001, 12, 100, 300).substr(0, 10)), TProtocolError);
  EXPECT_THROW(OnMiscFeatures(Hit(12, 1, 1, 7001).substr(0, 10)), TProtocolError);
  EXPECT_EQ(Dru_AmmuManager->LiveProjectiles, 0);
  EXPECT_EQ(Dru_AmmuManager->LiveEffects, 1);
}

TEST_F(SnowballMessages, TheTablesHoldAThousandAndTheMarkFollowsTheHighestSlot) {
  TDru_AmmuManager& m = TDru_AmmuManager::Create();
  for (int32_t i = 0; i < TDru_AmmuManager::kSlots; ++i)
    ASSERT_EQ(m.LaunchThrown(i % 3, TDru_AmmuManager::kSnowball, 0, 0, 1, 1, 0, 0, 4, 0), i);
  EXPECT_EQ(m.LaunchThrown(9, TDru_AmmuManager::kSnowball, 0, 0, 1, 1, 0, 0, 4, 0), -1) << "the 1001st is refused";
  EXPECT_EQ(m.LiveProjectiles, TDru_AmmuManager::kSlots);
  // Keys 0, 1, 2 repeat: slot 999 has key 0, the highest key-1 slot is 997.
  m.RemoveProjectiles(0);
  EXPECT_EQ(m.ProjectileMark, 999);
  m.RemoveProjectiles(2);
  EXPECT_EQ(m.ProjectileMark, 998);
  EXPECT_EQ(m.LaunchThrown(5, TDru_AmmuManager::kSnowball, 0, 0, 1, 1, 0, 0, 4, 0), 0) << "the lowest free slot";
  for (int32_t i = 0; i < TDru_AmmuManager::kSlots; ++i) ASSERT_EQ(m.AddFire(1, 11, 0, 0, 0), i);
  EXPECT_EQ(m.AddFire(1, 11, 0, 0, 0), -1);
  m.RemoveEffects(1);
  EXPECT_EQ(m.LiveEffects, 0);
  EXPECT_EQ(m.EffectMark, TDru_AmmuManager::kSlots);
}

TEST_F(SnowballMessages, EnteringAnotherSceneTakesTheSnowballsAway) {
  AddMan(7001, 400, 300);
  OnMiscFeatures(Throw(7001, 12, 100, 300));
  ASSERT_NE(Dru_AmmuManager, nullptr);
  OnSceneEnter(Le16(1001) + Le16(50) + Le16(50) + std::string(1, '\0'));
  EXPECT_EQ(Dru_AmmuManager, nullptr);
}

}  // namespace snowball_messages_test
