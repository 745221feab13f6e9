// The jail, the horse, the number lotto and the dissolution over the
// loopback test server: "#rescue 2" gives the rescue's money notice and the
// client asks the jail list again, which the server fills; "#horse" puts
// the own character on its horse and then hungers it ("马儿快饿死了");
// "#lotto" buys a group and draws its issue into the chat log; "#dissolve"
// removes the own guild from the table.
#include <gtest/gtest.h>

#include <string>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "games/windows/TableGameWindows.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "testkit/HorseScript.h"
#include "testkit/SocialLists.h"
#include "windows/social/Tux_PureListForm.h"
#include "world/characters/Tqo_Horse.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/role/Tqo_Role.h"

namespace horse_lotto_loopback_test {

using HorseLottoLoopback = session_test::LoopbackDemo;
using Script = testkit::HorseScript;

bool ChatLineShown(const std::string& text) {
  if (!NoteLog) return false;
  for (const TChatLine& line : NoteLog->ChatLines)
    if (line.Text == text) return true;
  return false;
}

bool NoticeShown(const std::string& text) {
  if (!NoteLog) return false;
  for (size_t i = 0; i < NoteLog->SystemMessages.size(); ++i)
    if (NoteLog->SystemMessages[i].Text == text) return true;
  return false;
}

TEST_F(HorseLottoLoopback, TheJailTheHorseTheLottoAndTheDissolution) {
  ASSERT_TRUE(LogInAtSampleArrival());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && OwnMan() && GameSet; }))
      << world.ErrorLog();

  Chat("#rescue 2");
  ASSERT_TRUE(StepUntil([] { return NoticeShown("银两不足，救人失败！"); })) << world.ErrorLog();
  ASSERT_TRUE(StepUntil([] { return PureListForm && !PureListForm->Records.empty(); })) << world.ErrorLog();
  EXPECT_EQ(PureListForm->Title, "狱中玩家名单");

  Chat("#horse");
  ASSERT_TRUE(StepUntil([] { return NoticeShown("马儿快饿死了"); })) << world.ErrorLog();
  ASSERT_NE(OwnMan()->Horse, nullptr);
  EXPECT_EQ(OwnMan()->Horse->Kind, 4);
  EXPECT_EQ(OwnMan()->Horse->Name, "飞影");
  EXPECT_EQ(Role->HorseHunger(), Script::kLowHunger);

  GameSet->OptionSwitches[23 - 1] = 0;
  Chat("#lotto");
  ASSERT_TRUE(StepUntil([] { return ChatLineShown("乐透讯息:第15期乐透彩开奖结果"); })) << world.ErrorLog();
  EXPECT_TRUE(ChatLineShown("3,8,17,23,26,36,特别号:5"));
  EXPECT_TRUE(NoticeShown("购买玩家选号成功"));
  ASSERT_NE(SelectNumForm, nullptr);
  EXPECT_TRUE(SelectNumForm->Drawn);
  EXPECT_EQ(Role->Money, static_cast<uint32_t>(Script::kMoneyAfterLotto));

  ASSERT_TRUE(StepUntil([] { return OrgManager && OrgManager->OrgOfId(testkit::kScriptedGuildId); })) << world.ErrorLog();
  Chat("#dissolve");
  ASSERT_TRUE(StepUntil([] { return !OrgManager->OrgOfId(testkit::kScriptedGuildId); })) << world.ErrorLog();
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace horse_lotto_loopback_test
