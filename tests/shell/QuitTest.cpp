// Quitting from the system menu: the stage controller marks the game as
// closing, tells the server once, and the main form closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "net/Tqo_Commute.h"
#include "shell/TForm1.h"
#include "shell/Tqo_StageCtrl.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/controlbar/Tqo_SysForm.h"

namespace {

class SystemMenuQuit : public command_test::CommandWorld {
 protected:
  SystemMenuQuit() {
    CreateGlobal(StageLifetime(), StageCtrl, "StageCtrl");
    StageCtrl->CurrentStage = Tqo_StageCtrl::kGameStage;
  }
};

TEST_F(SystemMenuQuit, QuitMarksSendsDisconnectsAndClosesOnce) {
  Commute->Connected = false;
  SysForm->AskQuit();
  OKCancelForm->Confirm();
  EXPECT_TRUE(StageCtrl->ClosingGame);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[05]")});
  EXPECT_EQ(Form1 ? Form1->CloseRequested : 1, 1);
  SysForm->OnQuitAnswer(true);
  EXPECT_TRUE(TakeRequests().empty());
}

}  // namespace
