// The test server's "#flash" command over the loopback: the own character
// wears the sample data's first flashing light and the log tells the
// player. The command is given both ways: straight to the server's script,
// and as the near-chat request the chat bar sends when the player types it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "shell/Tqo_StageCtrl.h"
#include "scene/TFlashPicManager.h"
#include "scene/TSingleFlashPicDraw.h"
#include "testkit/AccountScript.h"
#include "testkit/DecorationPictures.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "windows/Tqo_NoteForm.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"

namespace {

enum class TWay { ScriptCommand, ChatBar };

struct TFlashCase {
  const char* name;
  TWay way;
};

bool NoticeQueued(const std::string& text) {
  if (!NoteForm) return false;
  for (const TSystemMessage& m : NoteForm->SystemMessages)
    if (m.Text == text) return true;
  return false;
}

}  // namespace

TEST(FlashEndToEnd, TheFlashCommandStartsALightOnTheOwnCharacter) {
  const TFlashCase cases[] = {
      {"the server script's command", TWay::ScriptCommand},
      {"the near-chat request", TWay::ChatBar},
  };
  for (const TFlashCase& c : cases) {
    SCOPED_TRACE(c.name);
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
    if (c.way == TWay::ScriptCommand) {
      accounts.World.Command(server, "#flash 1 0");
    } else {
      // The near-chat request the chat bar sends, with listeners in view.
      world.Stage().SendNearChatWithItems({10002, 10003, 10004}, "#flash 1 0");
    }
    EXPECT_TRUE(world.StepUntil([] { return OwnMan()->FlashPictures[0]->IsActive(); }, 100)) << world.ErrorLog();
    EXPECT_EQ(OwnMan()->FlashPictures[0]->PictureId(), 1);
    EXPECT_EQ(OwnMan()->FlashPictures[0]->RemainingText(), "(永久)");
    EXPECT_TRUE(NoticeQueued("恭喜你！获得光影[金光环]"));
    EXPECT_TRUE(server.Faults.empty());
  }
}
