// The map's celebrations started from the command panel's firework items,
// the firework message's text fireworks and the wedding flight's blessing,
// which share the panel's ten text-firework slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PanelWorlds.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "scene/Tqo_SceneCtrl.h"
#include "scene/TParticleSystem.h"
#include "session/TCommandPanelState.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/events/TDru_LetCharFire.h"
#include "world/characters/Tqo_Man.h"
#include "world/map/Tqo_MapCtrl.h"

using namespace command_test;

namespace {

TEST_F(Celebrations, FireworkItemsStartAStyledShowOrASingleFirework) {
  for (uint16_t item : {37013, 37014, 37015}) {
    CommandForm->UseFireworkItem(item, -1, 2);
    EXPECT_EQ(MapCtrl->FireworkStyle, item - 37012);
    EXPECT_EQ(MapCtrl->FireworkCount, 0);
    EXPECT_TRUE(MapCtrl->FireworksActive);
  }
  MenuHandler->SetMousePos(100, 50);
  CommandForm->UseFireworkItem(37008, 3, 1);  // index 2, pattern 5
  EXPECT_EQ(MapCtrl->FireworkCount, 1000);
  EXPECT_EQ(MapCtrl->FireworkSlots[0].Kind, 2);
  EXPECT_EQ(MapCtrl->FireworkSlots[0].Sparks[0].ReferenceX, 400 + 1);
  EXPECT_EQ(MapCtrl->FireworkSlots[0].Sparks[0].ReferenceY, 250 + 9);
}

TEST_F(Celebrations, TheWeddingFlightLaunchesItsBlessingOnce) {
  MapCtrl->WeddingFlight = 1;
  for (int frame = 0; frame < 400 && !MapCtrl->Stage3; ++frame) {
    Wait(20);
    MapCtrl->DrawOverlays();
  }
  ASSERT_TRUE(MapCtrl->Stage3);
  ASSERT_EQ(Burning(), 1);
  const TDru_LetCharFire& fire = *ParticleSystem->CharFireworks.Fires[0];
  EXPECT_EQ(fire.Text, "荣谐伉俪百年好合");
  EXPECT_EQ(fire.Slot, 1);
  EXPECT_EQ(fire.OriginX, 700 - 185);
  EXPECT_EQ(fire.OriginY, 600 - 260);
  EXPECT_EQ(fire.Colour, 6);
  EXPECT_EQ(ParticleSystem->CharFireworks.TextLengths[0], 16);
}

}  // namespace
