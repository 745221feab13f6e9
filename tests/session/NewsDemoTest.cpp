// The news over the loopback, as the demo shows it: the server's news
// after the world entry runs on the board, and "#news TEXT" puts a new
// text on it that stays as the board's standing news.
#include <gtest/gtest.h>

#include <string>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/NewsScript.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/chat/Tmek_ImportantMes.h"
#include "windows/commands/Tqo_CommandForm.h"

namespace news_demo_test {

using NewsDemo = session_test::LoopbackDemo;

TEST_F(NewsDemo, TheServersNewsRunsOnTheBoardAndAChatCommandReplacesIt) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] {
    return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && mek_ImportantMes &&
           mek_ImportantMes->StandingText == testkit::kSampleNewsText;
  })) << world.ErrorLog();
  EXPECT_TRUE(mek_ImportantMes->Visible);
  ASSERT_FALSE(mek_ImportantMes->Lines.empty());
  const std::string news = "明日午时开放新地图";
  Chat("#news " + news);
  ASSERT_TRUE(StepUntil([&news] { return mek_ImportantMes && mek_ImportantMes->StandingText == news; }))
      << world.ErrorLog();
  EXPECT_EQ(mek_ImportantMes->Lines.back().Text, news);
  // The board steps while it is drawn: the running text moves on.
  const int32_t before = mek_ImportantMes->Position;
  world.Advance(300);
  MenuHandler->PaintWindows();
  EXPECT_NE(mek_ImportantMes->Position, before);
}

}  // namespace news_demo_test
