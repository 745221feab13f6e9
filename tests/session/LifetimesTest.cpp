// What the stages free: a window made on first use belongs to the stage it
// was made in and goes when that stage ends, though no stage code names
// it; and the check after every test fails a test that leaves a window (or
// any global) alive, names it and frees it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "media/DragIcon.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "support/LifetimeCheck.h"
#include "ui/StageWindows.h"
#include "ui/TN_ChooseForm.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/shops/TFal_store.h"
#include "windows/controlbar/Tqo_MonthCardForm3.h"
#include "windows/chat/Tqo_NoteForm2.h"

using session_test::SessionWorld;

namespace {

// A window some routine makes on first use, and the global it lives in.
struct FirstUseWindow {
  const char* name;
  std::function<Tqo_GrBasic*()> open;
  std::function<Tqo_GrBasic*()> global;
};

const std::vector<FirstUseWindow>& FirstUseWindows() {
  static const std::vector<FirstUseWindow> windows = {
      {"chooser", [] { return TN_ChooseForm::OpenInstance(); }, [] { return N_ChooseForm; }},
      {"real-name registration",
       [] {
         ShowRealNameRegistration();
         return MonthCardForm3;
       },
       [] { return MonthCardForm3; }},
      {"practice window", [] { return CreateGlobalWindow(Dru_DrillWugon, "Dru_DrillWugon", true); },
       [] { return Dru_DrillWugon; }},
  };
  return windows;
}

}  // namespace

TEST(StageLifetime, AWindowMadeOnFirstUseInTheGameGoesWhenTheGameEnds) {
  for (const FirstUseWindow& w : FirstUseWindows()) {
    SCOPED_TRACE(w.name);
    SessionWorld world;
    world.EnterGame();
    Tqo_GrBasic* window = w.open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(MenuHandler->HasWindow(window));
    world.Stage().LeaveStage();  // the game ends: the quit stage
    EXPECT_EQ(world.Stage().CurrentStage, Tqo_StageCtrl::kQuitStage);
    EXPECT_EQ(w.global(), nullptr);
    EXPECT_EQ(MenuHandler->Windows.Count(), 0);
    EXPECT_TRUE(StageLifetime().Empty());
  }
}

TEST(StageLifetime, AWindowMadeOnFirstUseInTheLoginStageGoesWhenTheLoginEnds) {
  for (const FirstUseWindow& w : FirstUseWindows()) {
    SCOPED_TRACE(w.name);
    SessionWorld world;
    world.Stage().LeaveStage();  // the login stage
    ASSERT_EQ(world.Stage().CurrentStage, Tqo_StageCtrl::kLoginStage);
    Tqo_GrBasic* window = w.open();
    ASSERT_NE(window, nullptr);
    const void* made = ObjectAddress(window);
    testing_support::ScopedFreedObjects freed;
    world.EnterGame();
    EXPECT_EQ(w.global(), nullptr);
    // Freed with the login stage; the game stage's windows may take its address.
    EXPECT_TRUE(freed.Freed(made));
    EXPECT_EQ(world.Stage().CurrentStage, Tqo_StageCtrl::kGameStage);
  }
}

TEST(StageLifetime, ClosingAWindowEarlyFreesItOnce) {
  SessionWorld world;
  world.EnterGame();
  const size_t held = StageLifetime().Names().size();
  ShowRealNameRegistration();
  ASSERT_NE(MonthCardForm3, nullptr);
  EXPECT_EQ(StageLifetime().Names().size(), held + 1);
  MonthCardForm3->Close();
  EXPECT_EQ(MonthCardForm3, nullptr);
  EXPECT_EQ(StageLifetime().Names().size(), held);
  world.Stage().LeaveStage();
  EXPECT_TRUE(StageLifetime().Empty());
}

// The check the tests' main runs after every test, run here directly: a
// game-stage window nobody freed fails the test, is named and is freed.
TEST(LifetimeCheck, AGameStageWindowLeftAliveFailsTheTestAndIsFreed) {
  CreateGlobalWindow(Fal_store, "Fal_store", false);
  EXPECT_NONFATAL_FAILURE(testing_support::CheckNothingLeftAlive(), "the stage lifetime holds Fal_store");
  EXPECT_EQ(Fal_store, nullptr);
  EXPECT_TRUE(StageLifetime().Empty());
  EXPECT_TRUE(testing_support::CheckNothingLeftAlive());  // the next test starts clean
}

TEST(LifetimeCheck, EverythingLeftIsNamedInOneFailureAndFreed) {
  CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  CreateDragIconPicture();
  CreateGlobalWindow(Fal_store, "Fal_store", false);
  Tqo_NoteForm2 smallLog;
  NoteForm2 = &smallLog;
  ::testing::TestPartResultArray results;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    EXPECT_FALSE(testing_support::CheckNothingLeftAlive());
  }
  ASSERT_EQ(results.size(), 1);
  const std::string message = results.GetTestPartResult(0).message();
  for (const char* part : {"the program lifetime holds GameSet", "the surface lifetime holds DragIconPicture",
                           "the stage lifetime holds Fal_store", "set outside any lifetime: NoteForm2"})
    EXPECT_NE(message.find(part), std::string::npos) << part << " in " << message;
  // Only that one: the lifetimes' globals are not named again.
  EXPECT_TRUE(message.ends_with("set outside any lifetime: NoteForm2")) << message;
  for (const void* global : {static_cast<const void*>(GameSet), static_cast<const void*>(DragIconPicture),
                             static_cast<const void*>(Fal_store), static_cast<const void*>(NoteForm2)})
    EXPECT_EQ(global, nullptr);
}

TEST(LifetimeCheck, AGlobalSetWithoutALifetimeIsNamedAndCleared) {
  Tqo_NoteForm2 smallLog;
  NoteForm2 = &smallLog;
  EXPECT_NONFATAL_FAILURE(testing_support::CheckNothingLeftAlive(), "set outside any lifetime: NoteForm2");
  EXPECT_EQ(NoteForm2, nullptr);
}
