// The held kite over the loopback test server: "#kite" gives the own
// character a new kite, which its kite place and its map character's look
// take; "#kite 0" reports it broken, and the place and the look are empty
// again with "风筝已损坏" in the log.
#include <gtest/gtest.h>

#include <string>

#include "LoopbackDemo.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "testkit/FighterScript.h"
#include "world/role/HeldItemState.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace kite_loopback_test {

using testkit::FighterScript;
using KiteLoopback = session_test::LoopbackDemo;

bool LogHas(const std::string& text) {
  if (!NoteLog) return false;
  for (size_t i = 0; i < NoteLog->SystemMessages.size(); ++i)
    if (NoteLog->SystemMessages[i].Text == text) return true;
  return false;
}

TEST_F(KiteLoopback, ANewKiteAndItsBreaking) {
  ASSERT_TRUE(LogInAtSampleArrival());
  ASSERT_TRUE(StepUntil([] { return SceneCtrl && SceneCtrl->SceneChanging == 0 && Role && OwnMan(); }))
      << world.ErrorLog();
  EXPECT_EQ(Role->Equipment[kKitePlace].ItemId, 0);

  Chat("#kite");
  ASSERT_TRUE(StepUntil([] { return Role->Equipment[kKitePlace].ItemId == FighterScript::kKiteItem; }))
      << world.ErrorLog();
  EXPECT_EQ(Role->Equipment[kKitePlace].Key, FighterScript::kKiteKey);
  EXPECT_EQ(Role->Equipment[kKitePlace].State, 0);
  EXPECT_EQ(OwnMan()->Pieces[1].ItemId, static_cast<int16_t>(FighterScript::kKiteItem));
  EXPECT_EQ(KiteSpeedClass(), 6);

  Chat("#kite 0");
  ASSERT_TRUE(StepUntil([] { return LogHas("风筝已损坏"); })) << world.ErrorLog();
  EXPECT_EQ(Role->Equipment[kKitePlace].ItemId, 0);
  EXPECT_EQ(Role->Equipment[kKitePlace].State, 0);
  EXPECT_EQ(OwnMan()->Pieces[1].ItemId, 0);
  EXPECT_EQ(OwnMan()->Pieces[1].Key, 0);
  EXPECT_EQ(KiteSpeedClass(), 0);
  EXPECT_EQ(Role->SlotCountOfItem(FighterScript::kKiteItem), 0);
  ASSERT_EQ(accounts.Fighters.Sent.size(), 2u);
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace kite_loopback_test
