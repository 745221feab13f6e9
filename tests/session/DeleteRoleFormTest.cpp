// The password and PIN confirmation dialog: its layouts by mode and the
// requests it sends.
#include <gtest/gtest.h>

#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "windows/services/ServiceWindows.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/lifeskills/LBW_DelSKillForm.h"
#include "windows/controlbar/Tqo_DeleteRoleForm.h"

using session_test::SessionWorld;

namespace {

class DeleteRole : public ::testing::Test {
 protected:
  DeleteRole() {
    world.EnterGame();
    world.TakeQueued();
  }
  Tqo_DeleteRoleForm& Form() {
    if (!DeleteRoleForm) CreateGlobalWindow(DeleteRoleForm, "DeleteRoleForm", false);
    return *DeleteRoleForm;
  }
  // The request the dialog sends for the mode with the texts typed.
  std::string Sent(int32_t mode, const std::string& password, const std::string& pin) {
    Tqo_DeleteRoleForm& f = Form();
    f.ShowMode(mode);
    f.Editors[0]->SetText(password);
    f.Editors[1]->SetText(pin);
    f.Apply();
    const std::vector<std::string> queued = world.TakeQueued();
    return queued.empty() ? std::string() : queued.back();
  }
  SessionWorld world;
};

TEST_F(DeleteRole, ModeOneMovesTheEditorsAndButtonsDownAndTheNextModeBack) {
  Tqo_DeleteRoleForm& f = Form();
  const auto tops = [&f] {
    return std::vector<int32_t>{f.Editors[0]->Top, f.Editors[1]->Top, f.OkButton->Top, f.CancelButton->Top};
  };
  f.ShowMode(1);
  EXPECT_EQ(tops(), (std::vector<int32_t>{105, 159, 196, 196}));
  EXPECT_EQ(f.Caption, "！！！删除角色将丧失所有资料(含物流中心物品)");
  f.ShowMode(5);
  EXPECT_EQ(tops(), (std::vector<int32_t>{80, 134, 186, 186}));
  // Mode 9 has mode 2's caption.
  f.ShowMode(9);
  EXPECT_EQ(f.Caption, Tqo_DeleteRoleForm::CaptionOf(2));
  // A new showing clears what was typed.
  f.Editors[0]->SetText("x");
  f.ShowMode(4);
  EXPECT_EQ(f.Editors[0]->Text, "");
}

TEST_F(DeleteRole, TextsAreSentUpperCasedInTheModesRequest) {
  struct Case {
    int32_t mode;
    std::string bytes;
  } cases[] = {
      {1, std::string("\x33\x01\x03" "ABC" "PIN", 9)},
      {4, std::string("\x98\x0D\x03" "ABC" "\x03" "PIN", 10)},
      {5, std::string("\x99\x13\x03" "ABC" "\x03" "PIN", 10)},
      {6, std::string("\xA3\x10\x03" "ABC" "\x03" "PIN", 10)},
      {7, std::string("\xA4\x05\x03" "ABC" "PIN", 9)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(Sent(c.mode, "abc", "pin"), c.bytes);
    EXPECT_EQ(DeleteRoleForm, nullptr);  // freed after sending
  }
}

TEST_F(DeleteRole, LeavingTheSectSendsTheSameBytesFromModesTwoAndNine) {
  const std::string two = Sent(2, "abc", "pin");
  const std::string nine = Sent(9, "abc", "pin");
  ASSERT_EQ(two.size(), 13u);
  ASSERT_EQ(nine.size(), 13u);
  EXPECT_EQ(two[0], '\x67');
  // The sequence number (bytes 1-4) moves on; the rest is equal.
  EXPECT_EQ(two.substr(5), nine.substr(5));
  EXPECT_EQ(two.substr(5), std::string("\x03" "ABC" "\x03" "PIN", 8));
}

TEST_F(DeleteRole, TheServerMoveCarriesAndClearsTheListedTarget) {
  Dru_Form->ServerEntries[100].second = "host";
  EXPECT_EQ(Sent(8, "a", "b"), std::string("\x31\x49\x01" "A" "\x01" "B" "host", 10));
  EXPECT_EQ(Dru_Form->ServerEntries[100].second, "");
}

TEST_F(DeleteRole, SkillRemovalSendsTheRequestTextWithThePageAndEveryAdvancedEntry) {
  CreateGlobalWindow(DelSKillForm, "DelSKillForm", false);
  DelSKillForm->RequestText = "S";
  DelSKillForm->Mode = 2;
  DelSKillForm->AdvancedEntries = {"L1", "L2"};
  Tqo_DeleteRoleForm& f = Form();
  f.ShowMode(3);
  f.Editors[0]->SetText("p");
  f.Editors[1]->SetText("n");
  f.Apply();
  EXPECT_EQ(world.TakeQueued(), (std::vector<std::string>{std::string("\x6A\x02\x01P\x01NS", 7),
                                                          std::string("\xA0\x05\x01P\x01NL1", 8),
                                                          std::string("\xA0\x05\x01P\x01NL2", 8)}));
  EXPECT_EQ(DelSKillForm, nullptr);
}

// Only advanced lines ticked: no [6A] without a request text, the advanced
// entries still go, and the removal window is freed.
TEST_F(DeleteRole, SkillRemovalWithoutRequestTextSendsOnlyTheAdvancedEntries) {
  CreateGlobalWindow(DelSKillForm, "DelSKillForm", false);
  DelSKillForm->Mode = 3;
  DelSKillForm->AdvancedEntries = {std::string("\x02\x06", 2)};
  Tqo_DeleteRoleForm& f = Form();
  f.ShowMode(3);
  f.Editors[0]->SetText("p");
  f.Editors[1]->SetText("n");
  f.Apply();
  EXPECT_EQ(world.TakeQueued(), std::vector<std::string>{std::string("\xA0\x05\x01P\x01N\x02\x06", 8)});
  EXPECT_EQ(DelSKillForm, nullptr);
}

}  // namespace
