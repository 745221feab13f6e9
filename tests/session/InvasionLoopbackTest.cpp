// The city invasion and the event NPCs over the loopback test server:
// "#invasion" starts wave 1 of city 1 with 30 enemies left, "#wave4" turns
// to the fourth wave, "#endinvasion" ends it, "#stage 3" sets the staged
// event's stage, "#roam" places a roaming NPC on the current map's first
// roaming place and "#suits" sends two suit records.
#include <gtest/gtest.h>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TControlBarState.h"
#include "testkit/EventScript.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"
#include "world/npcs/RoamingPlaces.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace invasion_loopback_test {

struct InvasionLoopback : session_test::LoopbackDemo {
  void Enter() {
    ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
    ASSERT_TRUE(LogInAtSampleArrival());
    ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && ControlBarState && PlayerManager; }))
        << world.ErrorLog();
  }
};

TEST_F(InvasionLoopback, InvasionWavesStageAndSuits) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  Chat("#invasion");
  ASSERT_TRUE(StepUntil([] { return ControlBarState->InvasionRemaining == 30; })) << world.ErrorLog();
  EXPECT_EQ(ControlBarState->InvasionCity, 1);
  EXPECT_EQ(ControlBarState->InvasionActive, 1);
  EXPECT_EQ(ControlBarState->InvasionWave, 1);

  Chat("#wave4");
  ASSERT_TRUE(StepUntil([] { return ControlBarState->InvasionWave == 4; })) << world.ErrorLog();
  Chat("#endinvasion");
  ASSERT_TRUE(StepUntil([] { return ControlBarState->InvasionActive == 0; })) << world.ErrorLog();
  EXPECT_EQ(ControlBarState->InvasionWave, 0);
  EXPECT_EQ(ControlBarState->InvasionRemaining, 0);

  Chat("#stage 3");
  ASSERT_TRUE(StepUntil([] { return ControlBarState->ContestStage == 3; })) << world.ErrorLog();

  Chat("#roam");
  ASSERT_TRUE(StepUntil([] { return PlayerManager->PlacedNpcs[19].Kind == 60234; })) << world.ErrorLog();
  EXPECT_EQ(PlayerManager->PlacedNpcs[19].Map, 1000);

  Chat("#suits");
  ASSERT_TRUE(StepUntil([] { return SuitIndexOf(testkit::EventScript::kSuitItems[1]) >= 1; })) << world.ErrorLog();
  EXPECT_GE(SuitIndexOf(testkit::EventScript::kSuitItems[0]), 1);
}

}  // namespace invasion_loopback_test
