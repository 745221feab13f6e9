// The portable bank, logistics and escort menus over the game stage: the
// entries' boxes (the last holding the point wins, a press between entries
// does nothing), the bank's item steps behind the action gate, the
// logistics requests with their purpose, the escort steps keeping an open
// session's mode, and the closing after an action that ran.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "SessionTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "session/TNoteLog.h"
#include "support/TestSupport.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/storage/LBW_BankForms.h"
#include "windows/storage/LBW_BankHandle.h"
#include "windows/services/LBW_BodyGaurdItemForm.h"
#include "windows/services/LBW_EscortSessions.h"
#include "windows/services/Tmek_VIBank.h"
#include "windows/services/Tmek_VIBodyGuard.h"
#include "windows/services/Tmek_VIExpress.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

using session_test::SessionWorld;

namespace portable_menus_test {

class PortableMenus : public ::testing::Test {
 protected:
  PortableMenus() {
    world.EnterGame();
    NoteLog->Notices.clear();
    world.TakeQueued();
  }
  // A press on the middle of entry `n`'s box (from 0).
  static void PressEntry(TPortableMenu& menu, int32_t n) {
    testing_support::ClickAt(menu.Left + 85, menu.Top + 100 + 28 * n + 6);
  }
  std::vector<std::string> Heads(size_t bytes) {
    std::vector<std::string> out;
    for (const std::string& r : world.TakeQueued()) out.push_back(testing_support::ToHex(r.substr(0, bytes)));
    return out;
  }
  static std::string Hex(const std::string& notation) { return session_test::ExpectedHex(notation).at(0); }
  static Tmek_VIBank& Bank() {
    CreateGlobalWindow(mek_VIBank, "mek_VIBank", false)->Show();
    return *mek_VIBank;
  }
  static Tmek_VIExpress& Express() {
    CreateGlobalWindow(mek_VIExpress, "mek_VIExpress", false)->Show();
    return *mek_VIExpress;
  }
  static Tmek_VIBodyGuard& Escort() {
    CreateGlobalWindow(mek_VIBodyGuard, "mek_VIBodyGuard", false)->Show();
    return *mek_VIBodyGuard;
  }

  SessionWorld world;
};

TEST_F(PortableMenus, AShownMenuIsFocusedAndModal) {
  Tmek_VIBank& bank = Bank();
  EXPECT_TRUE(bank.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &bank);
  EXPECT_EQ(bank.Left, 92);
  EXPECT_EQ(bank.Width, 599);
  EXPECT_EQ(bank.Entries.size(), 6u);
  EXPECT_EQ(bank.Entries[2], "3. 我想寄放物品到钱庄");
}

TEST_F(PortableMenus, EntryBoxesSpanTheirTextAndThe13PixelsBelowTheirTop) {
  Tmek_VIExpress& menu = Express();
  // "1. 存放物品." is 12 bytes: x 80..190.
  const struct {
    int32_t x, y, entry;
  } cases[] = {{80, 100, 0},  {190, 113, 0}, {191, 100, -1}, {79, 100, -1}, {80, 114, -1},
               {80, 127, -1}, {80, 128, 1},  {80, 268, 6},   {80, 282, -1}};
  for (const auto& c : cases) EXPECT_EQ(menu.EntryAt(c.x, c.y), c.entry) << c.x << "," << c.y;
}

TEST_F(PortableMenus, APressBetweenEntriesDoesNothing) {
  Tmek_VIExpress& menu = Express();
  testing_support::ClickAt(menu.Left + 85, menu.Top + 100 + 20);
  EXPECT_TRUE(world.TakeQueued().empty());
  EXPECT_EQ(mek_VIExpress, &menu);
  EXPECT_TRUE(menu.Visible);
}

TEST_F(PortableMenus, LogisticsEntriesSendTheirRequestsAndClose) {
  const struct {
    int32_t entry;
    const char* request;
    int purpose;  // -1: untouched
  } cases[] = {{0, "[9E 2A]", -1}, {1, "[9E 2F]", 1}, {2, "[9E 2F]", 2}, {3, "[9E 2C]", -1},
               {4, "[9E 28]", -1}, {5, "[9E 2F]", 3}, {6, nullptr, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    if (mek_HighLevelSkill) mek_HighLevelSkill->ExpressKind = 0;
    PressEntry(Express(), c.entry);
    if (c.request) EXPECT_EQ(Heads(2), (std::vector<std::string>{Hex(c.request)}));
    else EXPECT_TRUE(world.TakeQueued().empty());
    ASSERT_NE(mek_HighLevelSkill, nullptr);
    EXPECT_EQ(mek_HighLevelSkill->ExpressKind, c.purpose < 0 ? 0 : c.purpose);
    EXPECT_EQ(mek_VIExpress, nullptr) << "the menu closes";
    world.Tick();
  }
}

TEST_F(PortableMenus, TheBankWithdrawalsOpenTheBankInTheirMode) {
  PressEntry(Bank(), 1);
  EXPECT_EQ(Heads(1), (std::vector<std::string>{Hex("[23]")}));
  EXPECT_EQ(GetBankHandle().Mode, 0);
  EXPECT_EQ(mek_VIBank, nullptr);
  world.Tick();
  PressEntry(Bank(), 3);
  EXPECT_EQ(Heads(1), (std::vector<std::string>{Hex("[23]")}));
  EXPECT_EQ(GetBankHandle().Mode, 1);
  EXPECT_EQ(mek_VIBank, nullptr);
}

TEST_F(PortableMenus, ASixthItemDepositWithinOneSecondLeavesTheMenuOpenAndDoesNothing) {
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(Role->AllowAction());
  Tmek_VIBank& bank = Bank();
  PressEntry(bank, 2);
  EXPECT_EQ(mek_VIBank, &bank);
  EXPECT_TRUE(bank.Visible);
  EXPECT_EQ(BankItemForm, nullptr);
  PressEntry(bank, 3);
  EXPECT_TRUE(world.TakeQueued().empty());
  EXPECT_EQ(mek_VIBank, &bank);
  // A second later the gate opens again.
  world.Advance(1001);
  PressEntry(bank, 2);
  EXPECT_NE(BankItemForm, nullptr);
  EXPECT_EQ(mek_VIBank, nullptr);
}

TEST_F(PortableMenus, TheLeaveEntriesOnlyClose) {
  PressEntry(Bank(), 5);
  EXPECT_EQ(mek_VIBank, nullptr);
  PressEntry(Escort(), 2);
  EXPECT_EQ(mek_VIBodyGuard, nullptr);
  EXPECT_TRUE(world.TakeQueued().empty());
  EXPECT_EQ(BodyGaurdHandle, nullptr);
  world.Tick();
}

TEST_F(PortableMenus, EscortStepsMakeTheSessionInTheirModeOrKeepAnOpenOnesMode) {
  PressEntry(Escort(), 1);
  ASSERT_NE(BodyGaurdHandle, nullptr);
  EXPECT_EQ(BodyGaurdHandle->Mode, LBW_BodyGaurdHandle::kReceive);
  EXPECT_EQ(Heads(1), (std::vector<std::string>{Hex("[3E]")}));
  EXPECT_EQ(mek_VIBodyGuard, nullptr);
  world.Tick();
  BodyGaurdHandle->Mode = LBW_BodyGaurdHandle::kJobs;
  PressEntry(Escort(), 0);
  EXPECT_EQ(BodyGaurdHandle->Mode, LBW_BodyGaurdHandle::kJobs);
  EXPECT_NE(BodyGaurdItemForm, nullptr);  // the consign window opened
  EXPECT_EQ(mek_VIBodyGuard, nullptr);
  FreeGlobal(&BodyGaurdHandle);
  world.Tick();
  PressEntry(Escort(), 0);
  ASSERT_NE(BodyGaurdHandle, nullptr);
  EXPECT_EQ(BodyGaurdHandle->Mode, LBW_BodyGaurdHandle::kConsign);
}

}  // namespace portable_menus_test
