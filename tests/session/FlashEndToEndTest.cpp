// The test server's "#flash" command over the loopback: the own character
// wears the sample data's first flashing light.
#include <gtest/gtest.h>

#include "SessionTestSupport.h"
#include "scene/TFlashPicManager.h"
#include "scene/TSingleFlashPicDraw.h"
#include "testkit/AccountScript.h"
#include "testkit/DecorationPictures.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
TEST(FlashEndToEnd, TheFlashCommandStartsALightOnTheOwnCharacter) {
  session_test::SessionWorld world;
  testkit::WriteStartupTables(world.Data().Path());
  std::string error;
  ASSERT_TRUE(testkit::WriteDecorationData(world.Data().Path(), error));
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  accounts.Accounts["player"] = {"secret1", "侠客"};
  const int port = server.Start();
  world.LoginAtLoopback(port);
  ASSERT_TRUE(world.StepUntil([] { return OwnMan() != nullptr && FlashPicManager; }, 100));
  EXPECT_EQ(FlashPicManager->Count(), 2);
  EXPECT_EQ(OwnMan()->Id, 10001);
  accounts.World.Command(server, "#flash 1 0");
  EXPECT_TRUE(world.StepUntil([] { return OwnMan()->FlashPictures[0]->IsActive(); }, 100)) << world.ErrorLog();
  EXPECT_EQ(OwnMan()->FlashPictures[0]->PictureId(), 1);
  EXPECT_EQ(OwnMan()->FlashPictures[0]->RemainingText(), "(永久)");
}
