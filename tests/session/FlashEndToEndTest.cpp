// The test server's "#flash" command over the loopback: the own character
// wears the sample data's first flashing light and the log tells the
// player. The command is given both ways: straight to the server's script,
// and as the near-chat request the chat bar sends when the player types it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "platform/Host.h"
#include "scene/TFlashPicManager.h"
#include "scene/TSingleFlashPicDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/DecorationPictures.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/characters/ManFlashSlots.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"

namespace {

enum class TWay { ScriptCommand, ChatBar };

struct TFlashCase {
  const char* name;
  TWay way;
};

using session_test::NoticeQueued;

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
      Session->SendNearChatWithItems({10002, 10003, 10004}, ChatLinkBlock(), "#flash 1 0");
    }
    EXPECT_TRUE(world.StepUntil([] { return OwnMan()->FlashPictures[0]->IsActive(); }, 100)) << world.ErrorLog();
    EXPECT_EQ(OwnMan()->FlashPictures[0]->PictureId(), 1);
    EXPECT_EQ(OwnMan()->FlashPictures[0]->RemainingText(), "(永久)");
    EXPECT_TRUE(NoticeQueued("恭喜你！获得光影[金光环]"));
    EXPECT_TRUE(server.Faults.empty());
  }
}

namespace {

using session_test::BackPixel;

// The pixels of the back buffer's rectangle that differ from `before`'s.
int ChangedPixels(const std::vector<uint16_t>& before, int left, int top, int right, int bottom) {
  int changed = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (BackPixel(x, y) != before[static_cast<size_t>(y * platform::kScreenWidth + x)]) ++changed;
  return changed;
}

std::vector<uint16_t> BackPixels() {
  std::vector<uint16_t> out(static_cast<size_t>(platform::kScreenWidth) * platform::kScreenHeight);
  for (int y = 0; y < platform::kScreenHeight; ++y)
    for (int x = 0; x < platform::kScreenWidth; ++x) out[static_cast<size_t>(y * platform::kScreenWidth + x)] = BackPixel(x, y);
  return out;
}

}  // namespace

// The sample data's column light (60 x 120 frames, centred 60 pixels above
// the character) on the own character of a tile map reaches the screen in
// the frame's rectangle above the character and nowhere else.
TEST(FlashEndToEnd, AWornLightReachesTheScreenOverTheOwnCharacter) {
  session_test::SessionWorld world;
  std::string error;
  ASSERT_TRUE(testkit::WriteDecorationData(world.Data().Path(), error)) << error;
  world.EnterGame();
  SceneCtrl->ChangeScene(1000);
  SceneCtrl->EndSceneChange();
  ASSERT_NE(MapCtrl, nullptr);
  Tqo_Man* own = OwnMan();
  ASSERT_NE(own, nullptr);
  own->SetX(2000);
  own->SetY(1500);
  world.Stage().Tick();
  ASSERT_NE(FlashPicManager, nullptr);
  ASSERT_EQ(FlashPicManager->Count(), 2);
  const int sx = own->X() - MapCtrl->ViewLeft, sy = own->Y() - MapCtrl->ViewTop;

  platform::host().FillBackBuffer(0);
  world.Stage().Draw();
  const std::vector<uint16_t> without = BackPixels();

  ASSERT_TRUE(StartManFlash(*own, 2, 0));
  platform::host().FillBackBuffer(0);
  world.Stage().Draw();
  EXPECT_GT(ChangedPixels(without, sx - 30, sy - 120, sx + 30, sy), 100) << "the column over the character";
  EXPECT_EQ(ChangedPixels(without, 0, 0, platform::kScreenWidth, sy - 120), 0) << "nothing above the frame";
  EXPECT_EQ(ChangedPixels(without, 0, sy, platform::kScreenWidth, platform::kScreenHeight), 0)
      << "nothing below the character";
}
