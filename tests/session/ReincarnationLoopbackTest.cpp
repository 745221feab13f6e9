// The attribute-point window over the loopback: "#reborn 5" opens it in
// mode 5 with the script's values; one point placed and OK send the values
// with item code 02, and the server's result closes it with its notice. An
// unknown opening is a fault of the run.
#include <gtest/gtest.h>

#include <string>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "testkit/AccountScript.h"
#include "testkit/CompanionScript.h"
#include "testkit/TestGameServer.h"
#include "windows/character/LBWTransmigration.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/role/Tqo_Role.h"

namespace reincarnation_loopback_test {

using Script = testkit::CompanionScript;
using ReincarnationLoopback = session_test::LoopbackDemo;

bool Noticed(const std::string& text) {
  if (!NoteLog) return false;
  for (const auto& line : NoteLog->SystemMessages)
    if (line.Text == text) return true;
  return false;
}

TEST(CompanionScriptAnswers, EachItemCodeHasItsResultSubCode) {
  EXPECT_EQ(Script::ResultOf(-1), 2);
  const uint8_t results[] = {3, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};
  for (int32_t code = 1; code <= 11; ++code) EXPECT_EQ(Script::ResultOf(code), results[code - 1]) << code;
  EXPECT_EQ(Script::ResultOf(0), 0);
  EXPECT_EQ(Script::ResultOf(12), 0);
  for (int32_t sub : {1, 4, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23}) EXPECT_TRUE(Script::IsOpening(sub)) << sub;
  for (int32_t sub : {0, 2, 3, 6, 24, 25}) EXPECT_FALSE(Script::IsOpening(sub)) << sub;
}

TEST_F(ReincarnationLoopback, OnePointPlacedIsConfirmedAndTheResultClosesTheWindow) {
  accounts.Accounts["player"] = {"secret1", "侠客"};
  ASSERT_GT(server.Start(), 0);
  world.LoginAtLoopback(server.Port());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && CommandForm && Role; }))
      << world.ErrorLog();

  Chat("#reborn 99");
  Chat("#reborn 5");
  ASSERT_TRUE(StepUntil([] { return Transmigration != nullptr; })) << world.ErrorLog();
  EXPECT_EQ(Transmigration->Mode, 5);
  EXPECT_EQ(Transmigration->UnassignedPoints, 1);
  for (size_t i = 0; i < Script::kRebornValues.size(); ++i) EXPECT_EQ(Transmigration->Values[i], Script::kRebornValues[i]);
  ASSERT_EQ(server.Faults.size(), 1u);

  Transmigration->PlusClick(0);
  Transmigration->OkClick();
  ASSERT_TRUE(StepUntil([] { return Transmigration == nullptr; })) << world.ErrorLog();
  EXPECT_TRUE(Noticed("设定属性成功"));
  ASSERT_EQ(accounts.Companions.Confirmations.size(), 1u);
  EXPECT_EQ(accounts.Companions.Confirmations[0], std::string("\x1F\x14\x0F\x1A\x19\x28\x12\x02", 8));
  EXPECT_EQ(server.Faults.size(), 1u);
}

}  // namespace reincarnation_loopback_test
