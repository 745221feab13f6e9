// Message 190's refuse list: sub-code 4 opens the list editor in kind 3
// with the server's names unless a list window is open; sub-code 5 hands
// the change result to the open editor and is dropped without one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "handlers/WorldMessages.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/social/TDru_StopListen.h"
#include "windows/commands/Tqo_CommandForm.h"

namespace refuse_list_messages_test {

using W = TDru_StopListen;
using RefuseListMessages = command_test::CommandWorld;

TEST_F(RefuseListMessages, TheListOpensTheEditorOnceAndResultsReachIt) {
  OnCoupleMessage(std::string("\x05\x01\x01", 3));  // no window: nothing
  EXPECT_EQ(Dru_StopListen, nullptr);
  OnCoupleMessage(std::string("\x04\x03" "Ann\x03" "Bob", 9));
  ASSERT_NE(Dru_StopListen, nullptr);
  EXPECT_EQ(Dru_StopListen->Kind, W::kRefuseKind);
  EXPECT_EQ(Dru_StopListen->IgnoreNames, (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_StopListen);
  // A second list while the window is open is dropped.
  OnCoupleMessage(std::string("\x04\x03" "Cid", 5));
  EXPECT_EQ(Dru_StopListen->IgnoreNames.size(), 2u);
  CommandForm->PendingRefuseName = "Cid";
  OnCoupleMessage(std::string("\x05\x01\x01", 3));
  EXPECT_EQ(Dru_StopListen->IgnoreNames, (std::vector<std::string>{"Ann", "Bob", "Cid"}));
  // Cut short: dropped.
  OnCoupleMessage(std::string("\x05\x02", 2));
  EXPECT_EQ(Dru_StopListen->RowCount, 3);
  Dru_StopListen->Close();
  Frame();
  // The friends list open (the name dialog's hidden one): 190/4 waits.
  OpenStopListenHidden(W::kFriendKind);
  OnCoupleMessage(std::string("\x04\x03" "Ann", 5));
  EXPECT_EQ(Dru_StopListen->Kind, W::kFriendKind);
  Dru_StopListen->Close();
}

}  // namespace refuse_list_messages_test
