#pragma once
// The world of the mail demos over the loopback: the session's world, the
// test server with its scripted accounts, and the log-in of the player
// "侠客" onto the sample map 1000 with the startup tables, the sample NPCs
// and the item table. Mail is allowed (the drawing surface's first
// initialisation allows chat and mail; the headless world has none).
#include <gtest/gtest.h>

#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ChatPermission.h"
#include "testkit/AccountScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"

namespace mail_demo {

struct MailDemoWorld : ::testing::Test {
  MailDemoWorld() { ChatAllowed = PublicChatAllowed = 1; }
  ~MailDemoWorld() override { ChatAllowed = PublicChatAllowed = 0; }
  session_test::SessionWorld world;
  testkit::TestGameServer server;
  testkit::AccountScript accounts{server};

  void LogIn() {
    ASSERT_TRUE(testkit::WriteStartupTables(world.Data().Path()));
    ASSERT_TRUE(testkit::WriteSampleMapNpcs(world.Data().Path()));
    LoadItemTable(0);
    BuildItemIdIndex();
    accounts.Accounts["player"] = {"secret1", "侠客"};
    server.MapNumber = 1000;
    ASSERT_GT(server.Start(), 0);
    world.LoginAtLoopback(server.Port());
    ASSERT_TRUE(world.StepUntil(
        [] { return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0; }, 20));
  }
};

}  // namespace mail_demo
