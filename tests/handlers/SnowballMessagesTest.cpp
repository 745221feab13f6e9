// Snowballs of the multi-feature family 184: a throw takes the own
// snowball and puts a projectile in the manager's lowest free slot, a hit
// brings the throw's projectiles down and splashes on the ground or bursts
// on a character; the manager is made by the first message and goes with
// the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/world/CharacterMessages.h"
#include "handlers/MiscFeatureMessages.h"
#include "scene/TDru_AmmuManager.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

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
  // Scene ticks of 20 ms until the manager holds no projectile (at most
  // `limit`); the ticks run.
  // `byScene`: the scene's tick steps them, else the manager's own update.
  int FlyAll(bool byScene, int limit = 2000) {
    int ticks = 0;
    while (Dru_AmmuManager->LiveProjectiles > 0 && ticks < limit) {
      Wait(20);
      if (byScene) SceneCtrl->Update();
      else Dru_AmmuManager->UpdateProjectiles();
      ++ticks;
    }
    return ticks;
  }
  // The landing report of an own snowball of `key` that lands where `twin`
  // (the same throw outside the manager) ends.
  static std::string Landing(uint16_t key, const TDru_Ammunition& twin, int32_t struck) {
    const uint8_t check = TDru_Ammunition::LandingCheck(key, twin.X, twin.Y);
    return Request("[98 A1] + uint16 " + std::to_string(key) + " + uint16 " + std::to_string(twin.X + check) +
                   " + uint16 " + std::to_string(twin.Y + check) + " + uint8 " + std::to_string(check) +
                   " + uint32 " + std::to_string(struck));
  }
  // The flight of a snowball thrown by hand from (x, y) at (tx, ty), run to
  // its end on the same clock steps.
  TDru_Ammunition Twin(int32_t x, int32_t y, int32_t tx, int32_t ty, int ticks) {
    TDru_Ammunition twin;
    twin.Create(TDru_AmmuManager::kSnowball, TDru_AmmuManager::kStrongestThrow, x, y, tx, ty,
                TDru_AmmuManager::kThrownFlight, true);
    twin.State = TDru_Ammunition::kBallistic;
    for (int i = 1; i <= ticks && twin.State != TDru_Ammunition::kEnded; ++i) {
      Wait(20);
      twin.Step();
    }
    return twin;
  }
};

TEST_F(SnowballMessages, AThrowOfAnotherCharacterLeavesItsHandForTheTarget) {
  Tqo_Man& other = AddMan(7001, 400, 300);
  ASSERT_EQ(Dru_AmmuManager, nullptr);
  OnMiscFeatures(Throw(7001, 12, 100, 300));
  ASSERT_NE(Dru_AmmuManager, nullptr) << "the first throw makes the manager";
  const TDru_Ammunition* p = Dru_AmmuManager->ProjectileAt(0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Id, 12u);
  EXPECT_EQ(p->Kind, TDru_AmmuManager::kSnowball);
  EXPECT_EQ(p->State, TDru_AmmuManager::kThrownState);
  EXPECT_EQ(p->LauncherClass, TDru_AmmuManager::kThrownFlight);
  // The hand at (X - 5, Y - 40) = (395, 260), shifted for a throw to the
  // left by (-30, -25).
  EXPECT_EQ(p->StartX, 365);
  EXPECT_EQ(p->StartY, 235);
  EXPECT_EQ(p->Owner, static_cast<TAmmunitionOwner*>(Dru_AmmuManager));
  EXPECT_EQ(p->TargetX, 100);
  EXPECT_EQ(p->TargetY, 300);
  EXPECT_EQ(p->ThrowReport, 0);
  EXPECT_EQ(other.Direction, Tqo_Man::DirectionTo(400, 300, 100, 300)) << "turned to the target";
  EXPECT_EQ(Dru_AmmuManager->LiveProjectiles, 1);
  EXPECT_EQ(Dru_AmmuManager->ProjectileMark, 1);
}

TEST_F(SnowballMessages, TheOwnThrowTakesASnowballEvenWhenTheThrowerIsNotShown) {
  ASSERT_TRUE(Role->AddItem(TDru_AmmuManager::kSnowballItem, 0, 0, TDru_AmmuManager::kSnowballKey));
  ASSERT_TRUE(Role->AddItem(TDru_AmmuManager::kSnowballItem, 0, 0, TDru_AmmuManager::kSnowballKey));
  OnMiscFeatures(Throw(command_test::kOwnId, 3, 10, 10));
  EXPECT_TRUE(Snowballs(1));
  const TDru_Ammunition* p = Dru_AmmuManager->ProjectileAt(0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->ThrowReport, 1) << "the own snowball reports whom it strikes";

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
  const TDru_AmmuFire* splash = Dru_AmmuManager->EffectAt(0);
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->Kind, TDru_AmmuManager::kGroundSplash);
  EXPECT_EQ(splash->X, 50);
  EXPECT_EQ(splash->Y, 250);
  EXPECT_EQ(splash->AttachedIndex, -1);

  OnMiscFeatures(Hit(13, 390, 260, 7001));
  EXPECT_EQ(Dru_AmmuManager->LiveProjectiles, 0);
  EXPECT_EQ(Dru_AmmuManager->ProjectileMark, 2) << "the last one out leaves the mark";
  const TDru_AmmuFire* burst = Dru_AmmuManager->EffectAt(1);
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->Kind, TDru_AmmuManager::kCharacterBurst);
  EXPECT_EQ(burst->X, 360);
  EXPECT_EQ(burst->Y, 230);
  EXPECT_EQ(burst->AttachedIndex, qo_Mans->IndexOfId(7001));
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
    ASSERT_EQ(m.LaunchThrown(i % 3, TDru_AmmuManager::kSnowball, 45, 0, 0, 1, 1, 0, 0, 4, 0), i);
  EXPECT_EQ(m.LaunchThrown(9, TDru_AmmuManager::kSnowball, 45, 0, 0, 1, 1, 0, 0, 4, 0), -1) << "the 1001st is refused";
  EXPECT_EQ(m.LiveProjectiles, TDru_AmmuManager::kSlots);
  // Keys 0, 1, 2 repeat: slot 999 has key 0, the highest key-1 slot is 997.
  m.RemoveProjectiles(0);
  EXPECT_EQ(m.ProjectileMark, 999);
  m.RemoveProjectiles(2);
  EXPECT_EQ(m.ProjectileMark, 998);
  EXPECT_EQ(m.LaunchThrown(5, TDru_AmmuManager::kSnowball, 45, 0, 0, 1, 1, 0, 0, 4, 0), 0) << "the lowest free slot";
  for (int32_t i = 0; i < TDru_AmmuManager::kSlots; ++i) ASSERT_EQ(m.AddFire(1, 11, 0, 0, 0, 0), i);
  EXPECT_EQ(m.AddFire(1, 11, 0, 0, 0, 0), -1);
  m.RemoveEffects(1);
  EXPECT_EQ(m.LiveEffects, 0);
  EXPECT_EQ(m.EffectMark, TDru_AmmuManager::kSlots);
}

TEST_F(SnowballMessages, TheOwnSnowballFliesWithTheSceneAndReportsWhomItStrikes) {
  using Texts = std::vector<std::string>;
  Own().PlaceAt(1000, 1000, 4);
  ASSERT_TRUE(Role->AddItem(TDru_AmmuManager::kSnowballItem, 0, 0, TDru_AmmuManager::kSnowballKey));
  OnMiscFeatures(Throw(command_test::kOwnId, 21, 1200, 1100));
  TakeRequests();
  const int ticks = FlyAll(true);
  ASSERT_EQ(Dru_AmmuManager->LiveProjectiles, 0) << "the snowball came down by itself";
  ASSERT_GT(ticks, 1);
  const TDru_Ammunition lone = Twin(995, 960, 1200, 1100, ticks);
  ASSERT_EQ(lone.State, TDru_Ammunition::kEnded);
  EXPECT_EQ(TakeRequests(), Texts{Landing(21, lone, 0)}) << "nobody near: target 0";

  // Someone standing at the landing point is struck (his hand point within
  // 100 px of it); in scene mode 2 those around the own character are the
  // ones it can strike.
  SceneCtrl->SceneMode = 2;
  AddMan(7001, lone.X - 5, lone.Y + 40);
  ASSERT_TRUE(Role->AddItem(TDru_AmmuManager::kSnowballItem, 0, 0, TDru_AmmuManager::kSnowballKey));
  OnMiscFeatures(Throw(command_test::kOwnId, 22, 1200, 1100));
  TakeRequests();
  const int again = FlyAll(false);
  const TDru_Ammunition struck = Twin(995, 960, 1200, 1100, again);
  EXPECT_EQ(TakeRequests(), Texts{Landing(22, struck, 7001)});

  // Another's snowball reports nothing when it lands.
  AddMan(7002, 1500, 1000);
  OnMiscFeatures(Throw(7002, 23, 1300, 1000));
  FlyAll(false);
  EXPECT_EQ(Dru_AmmuManager->LiveProjectiles, 0);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(SnowballMessages, TheStruckCharacterIsTheFirstWhoseHandPointIsInTheSquare) {
  SceneCtrl->SceneMode = 2;
  Own().PlaceAt(1000, 1000, 4);
  TDru_AmmuManager& m = TDru_AmmuManager::Create();
  // The hand point is (X + 5, Y - 40); the square runs x - 100 .. x + 99.
  struct Case {
    int32_t manX, manY, expected;
  } const cases[] = {
      {895, 1040, 7001},   // hand point (900, 1000): the left edge is in
      {1094, 1040, 7001},  // (1099, 1000): the last column in
      {1095, 1040, 0},     // (1100, 1000): the right edge is out
      {995, 940, 7001},    // (1000, 900): the top edge is in
      {995, 939, 0},       // (1000, 899) out
      {995, 1139, 7001},   // (1000, 1099) in
      {995, 1140, 0},      // (1000, 1100) out
  };
  for (const Case& c : cases) {
    AddMan(7001, c.manX, c.manY);
    EXPECT_EQ(m.CharacterIdAt(1000, 1000), c.expected) << c.manX << "," << c.manY;
  }
  // The own character is never struck by a snowball.
  AddMan(7001, 3000, 3000);
  Own().PlaceAt(995, 1040, 4);
  EXPECT_EQ(m.CharacterIdAt(1000, 1000), 0);
}

TEST_F(SnowballMessages, AnEffectStepsOnlyAsItIsDrawnAndIsFreedByTheNextPass) {
  TDru_AmmuManager& m = TDru_AmmuManager::Create();
  ASSERT_EQ(m.AddFire(5, TDru_AmmuManager::kGroundSplash, 0, 0, 200, 100), 0);
  ASSERT_EQ(m.AddFire(5, 40, 0, 0, 200, 100), -1) << "no effect of that kind";
  EXPECT_EQ(m.LiveEffects, 1);
  Wait(1000);
  EXPECT_EQ(m.EffectAt(0)->Frame, 0) << "not drawn: not stepped";
  int passes = 0;
  while (!m.EffectAt(0)->Done && passes < 100) {
    Wait(20);
    m.DrawEffects(0, 0);
    ++passes;
  }
  ASSERT_TRUE(m.EffectAt(0)->Done);
  EXPECT_GE(passes, 7 * 3) << "seven frames, one per 60 ms at most";
  EXPECT_EQ(m.EffectsPresent, 1);
  m.DrawEffects(0, 0);
  EXPECT_EQ(m.EffectAt(0), nullptr) << "freed by the pass after its last frame";
  EXPECT_EQ(m.LiveEffects, 0);
  EXPECT_EQ(m.EffectsPresent, 0) << "a pass that found none clears the flag";
}

TEST_F(SnowballMessages, ASnowHitRunningOutEndsTheProjectilesOfItsKey) {
  TDru_AmmuManager& m = TDru_AmmuManager::Create();
  ASSERT_EQ(m.LaunchThrown(8, TDru_AmmuManager::kSnowball, 45, 0, 0, 3000, 3000, 0, 0, 4, 0), 0);
  ASSERT_EQ(m.LaunchThrown(9, TDru_AmmuManager::kSnowball, 45, 0, 0, 3000, 3000, 0, 0, 4, 0), 1);
  ASSERT_EQ(m.AddFire(8, 13, 0, 0, 10, 10), 0);
  EXPECT_EQ(m.EffectAt(0)->Owner, static_cast<TAmmuFireOwner*>(&m));
  for (int i = 0; i < 200 && !m.EffectAt(0)->Done; ++i) {
    Wait(20);
    m.DrawEffects(0, 0);
  }
  ASSERT_TRUE(m.EffectAt(0)->Done);
  EXPECT_EQ(m.ProjectileAt(0), nullptr);
  ASSERT_NE(m.ProjectileAt(1), nullptr);
  EXPECT_EQ(m.ProjectileAt(1)->Id, 9u);
}

TEST_F(SnowballMessages, TheThrowDirectionIsTheTwelveWaySector) {
  EXPECT_EQ(ThrowDirection(100, 100, 100, 0), 0);
  EXPECT_EQ(ThrowDirection(100, 100, 200, 100), 3);
}

TEST_F(SnowballMessages, EnteringAnotherSceneTakesTheSnowballsAway) {
  AddMan(7001, 400, 300);
  OnMiscFeatures(Throw(7001, 12, 100, 300));
  ASSERT_NE(Dru_AmmuManager, nullptr);
  OnSceneEnter(Le16(1001) + Le16(50) + Le16(50) + std::string(1, '\0'));
  EXPECT_EQ(Dru_AmmuManager, nullptr);
}

}  // namespace snowball_messages_test
