// End to end with the loopback test server: the scripted walker's escort
// convoy arrives with it and follows its legs, and an encounter request of a
// roaming monster is answered a second later by the reset order, which puts
// the monster back to rest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <tuple>

#include "SessionTestSupport.h"
#include "core/GameTickMs.h"
#include "platform/Clock.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/MapCharacters.h"
#include "testkit/MonsterScript.h"
#include "testkit/TestGameServer.h"
#include "world/characters/Tqo_Car.h"
#include "world/npcs/Tqo_HunterManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace {

using session_test::SessionWorld;
using testkit::CharacterScript;

struct LoopbackWorld {
  LoopbackWorld() : accounts(server) {
    accounts.Accounts["player"] = {"secret1", "侠客"};
    port = server.Start();
  }
  bool StepUntil(const std::function<bool()>& done) {
    return world.StepUntil(done, 100, [this] {
      const int64_t now = platform::clock().MonotonicMs();
      accounts.Characters.Step(server, now);
      accounts.Monsters.Step(server, now);
    });
  }

  SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts;
  int port = -1;
};

Tqo_Man* FollowerManOf(int32_t id) { return qo_Mans ? qo_Mans->ManAt(qo_Mans->IndexOfId(id)) : nullptr; }

TEST(FollowersEndToEnd, TheWalkersConvoyFollowsItsLegs) {
  LoopbackWorld m;
  ASSERT_GT(m.port, 0);
  m.world.LoginAtLoopback(m.port);
  ASSERT_TRUE(m.StepUntil([] { return FollowerManOf(CharacterScript::kWalkerId) != nullptr; })) << m.world.ErrorLog();
  const Tqo_Man* walker = FollowerManOf(CharacterScript::kWalkerId);
  ASSERT_NE(walker->Car, nullptr);
  const Tqo_Car& cart = *walker->Car;
  EXPECT_EQ(cart.Kind, testkit::kWalkerCart);
  EXPECT_EQ(cart.Name, "到大理的镖车大队");
  EXPECT_EQ(cart.Sprite, 42102);

  // The walker's leg out to point B: the convoy sets off too, and ends up
  // beside the walker's new place.
  ASSERT_TRUE(m.StepUntil([&] { return walker->State == Tqo_Man::kWalking; }));
  EXPECT_EQ(cart.State, 1);
  ASSERT_TRUE(m.StepUntil([&] { return walker->State == Tqo_Man::kStanding && cart.X == cart.TargetX; }));
  EXPECT_EQ(walker->X(), CharacterScript::kPointBX);
  EXPECT_LT(std::abs(cart.X - walker->X()), 100);
  EXPECT_LT(std::abs(cart.Y - walker->Y()), 100);
  EXPECT_GT(cart.X, CharacterScript::kPointAX + 100);  // it came along
  EXPECT_EQ(m.world.Stage().FailedMessages, 0u);
  EXPECT_TRUE(m.server.Faults.empty());
}

TEST(FollowersEndToEnd, AnEncounterIsAnsweredByTheResetOrder) {
  LoopbackWorld m;
  ASSERT_GT(m.port, 0);
  m.world.LoginAtLoopback(m.port);
  ASSERT_TRUE(m.StepUntil([] { return qo_Mans && qo_Mans->MyRole && HunterManager; })) << m.world.ErrorLog();
  ASSERT_TRUE(m.StepUntil([] { return qo_Mans->Count == 4; }));

  // A monster at home beside the own character, long rested.
  const Tqo_Man& own = *qo_Mans->MyRole;
  Tqo_Hunter* h = HunterManager->HunterAt(HunterManager->AddHunter(7, 0, 0));
  ASSERT_NE(h, nullptr);
  h->X = h->HomeX = h->TargetX = h->LegStartX = own.X() + 40;
  h->Y = h->HomeY = h->TargetY = h->LegStartY = own.Y();
  h->CooldownStart = h->TriggerTime = GameClockMs() - 20000;
  ASSERT_TRUE(h->EncounterTest());
  EXPECT_EQ(h->State, Tqo_Hunter::kEncounter);

  ASSERT_TRUE(m.StepUntil([&] { return m.accounts.Monsters.ResetsSent == 1; }));
  EXPECT_EQ(m.accounts.Monsters.Encounters, 1);
  ASSERT_TRUE(m.StepUntil([&] { return !HunterManager->Targets.empty(); }));
  const THunterTarget& order = HunterManager->Targets.back();
  EXPECT_EQ(std::make_tuple(order.Monster, order.Kind, order.Target), std::make_tuple(uint16_t{7}, uint8_t{3}, 0));
  EXPECT_EQ(h->State, Tqo_Hunter::kIdle);
  EXPECT_EQ(h->ChaseId, 0);
  EXPECT_EQ(m.world.Stage().FailedMessages, 0u);
}

}  // namespace
