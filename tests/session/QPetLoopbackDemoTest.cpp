// The Q-pet demo over the loopback test server: "#buypet" gives the own
// character a pet that follows it, "#care 17" feeds it, "#errand 6" sends
// it to search the friend who came online and reports where he is, and
// "#pettrade" has player 10002 offer its pet, which the own confirm brings
// into the second pet place.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "testkit/PetErrandScript.h"
#include "testkit/PetScript.h"
#include "testkit/PetTradeScript.h"
#include "windows/pets/Tux_PetTradeForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

namespace qpet_loopback_demo_test {

struct QPetLoopbackDemo : session_test::LoopbackDemo {
  // The errand script runs on the game clock.
  bool StepWithPets(const std::function<bool()>& done) {
    return world.StepUntil(done, 200, [this] { accounts.Pets.Step(server, world.GameClock()); });
  }
  static bool Noticed(const std::string& text) {
    if (!NoteLog) return false;
    for (const TNoteNotice& n : NoteLog->Notices)
      if (n.Text == text) return true;
    return false;
  }
};

TEST_F(QPetLoopbackDemo, APetIsBoughtFedSentToSearchAndTraded) {
  ASSERT_TRUE(LogInAtSampleArrival());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && OwnMan() && GameSet; }))
      << world.ErrorLog();

  Chat("#buypet");
  ASSERT_TRUE(StepUntil([] {
    return Role->CurrentPet == 1 && OwnMan()->Pet && OwnMan()->Pet->Kind == testkit::PetScript::kDemoPetKind;
  })) << world.ErrorLog();
  EXPECT_EQ(Role->PetName(), "小Q");
  EXPECT_TRUE(Noticed("购买Q宝成功!"));

  Chat("#care 17");
  ASSERT_TRUE(StepUntil([] { return Noticed("小Q吃完食物后,一脸满足的样子"); })) << world.ErrorLog();

  ASSERT_TRUE(StepUntil([] {
    return PlayerManager && PlayerManager->PlayerOfId(static_cast<int32_t>(testkit::PetErrandScript::kFriendId));
  })) << world.ErrorLog();
  Chat("#errand 6");
  ASSERT_TRUE(StepWithPets([] { return OwnMan()->Pet->WorkSkill[5]; })) << world.ErrorLog();
  EXPECT_TRUE(Noticed("你的宠物正在寻人"));
  ASSERT_TRUE(StepWithPets([] {
    return Noticed(std::string("你的宠物已成功找到") + testkit::PetErrandScript::kFriendName +
                   "行踪  位置将显示于地图(用绿点表示)");
  })) << world.ErrorLog();
  EXPECT_EQ(SceneCtrl->Tracking.Map, testkit::PetErrandScript::kFriendMap);
  EXPECT_FALSE(OwnMan()->Pet->WorkSkill[5]);
  EXPECT_TRUE(OwnMan()->Pet->ReturnedWell);

  GameSet->OptionSwitches[Tqo_GameSet::kPetTradeSwitch - 1] = 1;
  Chat("#pettrade");
  ASSERT_TRUE(StepUntil([] { return PetTradeForm && PetTradeForm->Visible; })) << world.ErrorLog();
  EXPECT_EQ(PetTradeForm->Mode, Tux_PetTradeForm::kModePartner);
  EXPECT_EQ(PetTradeForm->Pet.Kind, testkit::PetTradeScript::kOtherPetKind);
  PetTradeForm->ConfirmClicked();
  ASSERT_TRUE(StepUntil([] { return Role->CurrentPet == 2 && Role->PetKind() == testkit::PetTradeScript::kOtherPetKind; }))
      << world.ErrorLog();
  EXPECT_TRUE(Noticed("完成Q宝交易!"));
  EXPECT_EQ(Role->Pets[1].Kind, testkit::PetScript::kDemoPetKind);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace qpet_loopback_demo_test
