// The tournament prize order and the hero-role choice over the loopback:
// "#prize 2" opens the prize window with the two received numbers placed,
// a candidate dragged into the third place completes the order, OK sends
// it and the test server records the three items; "#heroes" fills the team
// slots and opens the team contest's choice, a press on a role sends it,
// the partner's role is taken, and OK ends the choice with [9B 13].
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "LoopbackDemo.h"
#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/AccountScript.h"
#include "testkit/PrizeHeroScript.h"
#include "testkit/TestGameServer.h"
#include "text/StringTables.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/contests/Tqo_PrizeForm.h"
#include "windows/contests/Tqo_PrizeImage.h"
#include "windows/contests/Trov_SelectNpcRole.h"
#include "world/role/Tqo_Role.h"

namespace prize_hero_loopback_test {

using Script = testkit::PrizeHeroScript;
using PrizeHeroLoopback = session_test::LoopbackDemo;

TEST_F(PrizeHeroLoopback, ThreePrizesAreOrderedAndAHeroRoleIsChosen) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();

  // The prize order.
  Chat("#prize 2");
  ASSERT_TRUE(StepUntil([] { return PrizeForm && PrizeForm->Visible; })) << world.ErrorLog();
  Tqo_PrizeForm& prizes = *PrizeForm;
  const std::array<uint16_t, 2> received = Script::PrizeNumbers(2);
  EXPECT_EQ(prizes.Places[0]->Item, received[0]);
  EXPECT_EQ(prizes.Places[1]->Item, received[1]);
  EXPECT_TRUE(prizes.Places[2]->Empty);
  const uint16_t third = prizes.Candidates[0]->Item;
  ASSERT_NE(third, 0);
  const TPoint from = prizes.Candidates[0]->ScreenPos(), to = prizes.Places[2]->ScreenPos();
  testing_support::DragFromTo(from.X + 18, from.Y + 18, to.X + 18, to.Y + 18);
  ASSERT_EQ(prizes.Places[2]->Item, third);
  const TPoint ok = prizes.OkButton->ScreenPos();
  testing_support::ClickAt(ok.X + 5, ok.Y + 5);
  ASSERT_TRUE(StepUntil([this] { return !accounts.PrizeHeroes.PrizeOrders.empty(); })) << world.ErrorLog();
  EXPECT_EQ(accounts.PrizeHeroes.PrizeOrders[0], (std::array<uint16_t, 3>{received[0], received[1], third}));
  ASSERT_TRUE(StepUntil([&prizes] { return !prizes.Visible; })) << world.ErrorLog();

  // The hero roles.
  if (!StringTables) CreateGlobal(StageLifetime(), StringTables, "StringTables");
  for (size_t i = 0; i < StringTables->RovNpcMartials.size(); ++i)
    if (StringTables->RovNpcMartials[i].Name.empty()) StringTables->RovNpcMartials[i].Name = "英雄" + std::to_string(i + 1);
  Chat("#heroes");
  ASSERT_TRUE(StepUntil([] { return Rov_SelectNpcRole != nullptr; })) << world.ErrorLog();
  Trov_SelectNpcRole& heroes = *Rov_SelectNpcRole;
  EXPECT_FALSE(heroes.Individual) << "two members named: the team contest";
  EXPECT_EQ(SceneCtrl->TeamSlots[1].Id, Script::kPartnerId);
  EXPECT_EQ(SceneCtrl->TeamSlots[1].Role, Script::kPartnerRole);
  // Role 5, row 5 of the first page.
  testing_support::ClickAt(Trov_SelectNpcRole::kLeft + 82, Trov_SelectNpcRole::kTop + 80 + 25 * 5 + 2);
  ASSERT_TRUE(StepUntil([this] { return !accounts.PrizeHeroes.RoleChoices.empty(); })) << world.ErrorLog();
  EXPECT_EQ(accounts.PrizeHeroes.RoleChoices, std::vector<uint8_t>{5});
  const TPoint finish = heroes.OkButton->ScreenPos();
  testing_support::ClickAt(finish.X + 5, finish.Y + 5);
  ASSERT_TRUE(StepUntil([this] { return accounts.PrizeHeroes.RoleChoiceEnds == 1; })) << world.ErrorLog();
  EXPECT_EQ(Rov_SelectNpcRole, nullptr);
  world.Advance(50000);
  StepUntil([] { return false; });
  EXPECT_EQ(accounts.PrizeHeroes.RoleChoiceEnds, 1) << "sent once";
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace prize_hero_loopback_test
