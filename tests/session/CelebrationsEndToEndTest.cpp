// The test server's celebrations over the loopback: none at the world entry;
// "#show" starts a firework show and a sky lantern rises beside the own
// character; "#teleport" plays the teleport effect on the own character,
// which asks for its move and is let go when the effect ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SessionTestSupport.h"
#include "media/DataFolders.h"
#include "platform/Clock.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/CelebrationPictures.h"
#include "testkit/MrgWriter.h"
#include "testkit/TestGameServer.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tux_AirLight.h"

TEST(CelebrationsEndToEnd, AShowAndALanternFollowTheirCommandAndTeleportPlaysOnTheOwnCharacter) {
  session_test::SessionWorld world;
  std::string error;
  testkit::MrgWriter figures, kongFu, kongFu3;
  testkit::AddCelebrationSprites(figures, kongFu, kongFu3);
  ASSERT_TRUE(kongFu.Write(world.Data().Path() + "/pic/KongFu.mrg"));
  ASSERT_TRUE(kongFu3.Write(world.Data().Path() + "/pic/KongFu3.mrg"));
  ASSERT_TRUE(testkit::WriteCelebrationData(world.Data().Path(), ProgramFolder(), error)) << error;
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  ASSERT_GT(port, 0);
  world.LoginAtLoopback(port);
  auto stepUntil = [&](const std::function<bool()>& done) { return world.StepUntil(done, 100); };
  ASSERT_TRUE(stepUntil([] { return OwnMan() != nullptr && MapCtrl && Dru_SkyLanternManager; }));
  // Ten seconds in the world: nothing lights the sky unasked.
  for (int i = 0; i < 10; ++i) world.LoopbackStep(1000);
  EXPECT_EQ(MapCtrl->FireworksActive, 0);
  EXPECT_EQ(Dru_SkyLanternManager->LiveCount(), 0);

  Session->SendWorldChat(ChatLinkBlock(), "#show");
  ASSERT_TRUE(stepUntil([] { return Dru_SkyLanternManager->LiveCount() == 1; }));
  EXPECT_EQ(accounts.Celebrations.ShowsSent, 1);
  EXPECT_EQ(MapCtrl->FireworksActive, 1);  // the show is still launching

  Tqo_Man* own = OwnMan();
  Session->SendWorldChat(ChatLinkBlock(), "#teleport");
  ASSERT_TRUE(stepUntil([own] { return own->TeleportOn != 0; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Celebrations.TeleportsSent, 1);
  // Held while the effect plays, then let go.
  ASSERT_TRUE(stepUntil([own] { return own->TeleportOn == 0; }));
  EXPECT_EQ(own->State, Tqo_Man::kStanding);
  EXPECT_TRUE(server.Faults.empty());
}
