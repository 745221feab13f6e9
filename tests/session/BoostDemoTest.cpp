// A boost over the loopback: the pill's request starts it on the server's
// answer, twenty minutes later the upkeep asks for its end, and the
// server's end message clears the timer and the bonus; without an answer
// the client keeps asking, once a second.
#include <gtest/gtest.h>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace boost_demo_test {

using session_test::NoticeQueued;
using BoostDemo = session_test::LoopbackDemo;

constexpr uint16_t kSunPill = 28216;
constexpr int32_t kSunDefence = 1;

TEST_F(BoostDemo, ABoostEndsTwentyMinutesAfterItsStartWhenTheServerAnswers) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && mek_HighLevelSkill; }))
      << world.ErrorLog();
  Tmek_HighLevelSkill& skill = *mek_HighLevelSkill;
  const int32_t before = skill.Totals[kSunDefence];
  ASSERT_TRUE(skill.SendSunMoonPill(kSunPill));
  ASSERT_TRUE(StepUntil([&] { return skill.BoostTimers[0] != 0; })) << world.ErrorLog();
  EXPECT_EQ(accounts.Boosts.Starts[0], 1);
  EXPECT_EQ(skill.Totals[kSunDefence], before + 200);
  EXPECT_TRUE(NoticeQueued("烈日丹药效开始 日防加200"));

  // Unanswered, the end request repeats about once a second.
  accounts.Boosts.EndsAnswered = false;
  world.Advance(1200000);
  ASSERT_TRUE(StepUntil([&] { return accounts.Boosts.EndRequests[0] >= 3; })) << world.ErrorLog();
  EXPECT_NE(skill.BoostTimers[0], 0u);
  EXPECT_LE(accounts.Boosts.EndRequests[0], 4);

  accounts.Boosts.EndsAnswered = true;
  ASSERT_TRUE(StepUntil([&] { return skill.BoostTimers[0] == 0; })) << world.ErrorLog();
  EXPECT_EQ(skill.Totals[kSunDefence], before);
  EXPECT_TRUE(NoticeQueued("烈日丹药效结束"));
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace boost_demo_test
