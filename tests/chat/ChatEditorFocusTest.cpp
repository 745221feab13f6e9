// The chat line during the cursor's timed action: the standard dialogs'
// start-up points the cursor at the control bar's chat editor, which then
// takes the focus while the bar shows.
#include <gtest/gtest.h>

#include "core/Lifetime.h"
#include "support/TestSupport.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Form.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/controlbar/Tqo_ControlForm.h"

namespace {

// The cursor, the window manager and the standard dialogs as the game's
// start-up makes them, with the cursor's hooks.
class CursorTest : public ::testing::Test {
 protected:
  CursorTest() {
    testing_support::ResetHeadlessHost();
    CreateStandardDialogs();
  }
  ~CursorTest() override { EndAllLifetimes(); }

  testing_support::ScopedFakeClock clock_;
};

// The chat line stays usable during a timed action: its editor takes the
// focus, but only while the control bar shows.
TEST_F(CursorTest, ATimedActionFocusesTheChatEditorOnlyWhileTheBarShows) {
  Tqo_ControlForm& bar = *CreateGlobalWindow(ControlForm, "ControlForm", false);
  Cursor->StartTimedAction(1000, [] {}, nullptr);
  EXPECT_EQ(MenuHandler->FocusWidget, nullptr);
  EXPECT_FALSE(bar.Visible);

  Tqo_Form other;
  other.SetBounds(0, 0, 10, 10);
  MenuHandler->AddWindow(&other);
  MenuHandler->SetWindowVisible(&bar, true);
  MenuHandler->SetFocus(&other);
  Cursor->StartTimedAction(1000, [] {}, nullptr);
  EXPECT_EQ(MenuHandler->FocusWidget, bar.ChatEditor);
  EXPECT_EQ(MenuHandler->Windows.Items().back(), &bar);  // the bar came to the front
}

}  // namespace
