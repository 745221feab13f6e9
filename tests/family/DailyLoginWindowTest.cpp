// The daily-login window: the day it marks from the role's state and the
// clock, the sixteen rows it lists, the claim's checks and request, its
// opener command 8030 and its close (the daily gift state's opening is
// the handlers' test).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "RewardWindowsWorld.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/rewards/TDay_Login.h"
#include "world/rewards/TDayLoginItemTBManager.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/role/Tqo_Role.h"

namespace daily_login_window_test {

constexpr uint16_t kHerb = 30001, kStone = 30002, kAmulet = 30003;
constexpr uint8_t kMaterialKind = '#';

uint16_t Word(int32_t key, bool claimed) { return static_cast<uint16_t>(key | (claimed ? 0x100 : 0)); }

class DailyLoginWindow : public reward_windows_test::RewardWindowsWorld {
 protected:
  DailyLoginWindow() {
    LoadItems({{kHerb, "药草", kMaterialKind, 0}, {kStone, "石头", kMaterialKind, 10}, {kAmulet, "护符", kMaterialKind, 1}});
    // Twenty days; day 3 weighs 100, day 4 is 299 units, day 5 300 units,
    // day 6 weighs 99.
    std::vector<testkit::DayLoginEntry> days;
    for (int32_t d = 1; d <= 20; ++d) days.push_back({d, kHerb, 1, 0, 0, 0, 0});
    days[2] = {3, kStone, 10, 0, 0, 0, 0};
    days[3] = {4, kHerb, 200, kAmulet, 0, kHerb, 99};
    days[4] = {5, kHerb, 200, kHerb, 100, 0, 0};
    days[5] = {6, kStone, 9, kAmulet, 9, 0, 0};
    LoadSchedule(days);
    TakeNotices();
  }
  ~DailyLoginWindow() override { FreeGlobal(&Day_Login); }

  TDay_Login& Open(uint16_t word, int32_t lastDay) {
    Role->DailyGiftWord = word;
    Role->DailyGiftClaimDay = static_cast<uint16_t>(lastDay);
    GlobalWindowOnce(Day_Login, "Day_Login").Show();
    return *Day_Login;
  }
};

TEST_F(DailyLoginWindow, TheMarkedDayAndTheRowsFollowTheLastRecord) {
  struct Case {
    const char* what;
    uint16_t word;
    int32_t lastDay;
    int32_t key;
    bool claimed;
    int32_t firstRow;
  };
  const int32_t today = Today();
  const Case cases[] = {
      {"not claimed yesterday", Word(9, false), today - 1, 1, false, 1},
      {"claimed yesterday", Word(9, true), today - 1, 10, false, 5},
      {"claimed yesterday on the last day", Word(20, true), today - 1, 1, false, 1},
      {"two days ago", Word(9, true), today - 2, 1, false, 1},
      {"in the future", Word(9, true), today + 1, 1, false, 1},
      {"claimed today", Word(3, true), today, 3, true, 3},
      {"not claimed today", Word(18, false), today, 18, false, 5},
  };
  for (const Case& c : cases) {
    TDay_Login& window = Open(c.word, c.lastDay);
    EXPECT_EQ(window.ShownDay().Key, c.key) << c.what;
    EXPECT_EQ(window.ShownDay().Claimed, c.claimed) << c.what;
    const std::vector<int32_t> keys = window.ShownKeys();
    ASSERT_EQ(keys.size(), 16u) << c.what;
    EXPECT_EQ(keys.front(), c.firstRow) << c.what;
    EXPECT_EQ(keys.back(), c.firstRow + 15) << c.what;
  }
}

TEST_F(DailyLoginWindow, AShortScheduleListsTheDaysItHas) {
  LoadSchedule({{1, kHerb, 1, 0, 0, 0, 0}, {2, kHerb, 2, 0, 0, 0, 0}, {4, kHerb, 4, 0, 0, 0, 0}});
  TDay_Login& window = Open(Word(2, false), Today());
  EXPECT_EQ(window.ShownKeys(), (std::vector<int32_t>{1, 2, 4}));
  Frame();  // draws the rows without reading past the table
}

TEST_F(DailyLoginWindow, TheRewardTextJoinsTheNonEmptyPairs) {
  const TDayLoginItemRecord record{7, kHerb, 2, kAmulet, 0, kStone, 1};
  EXPECT_EQ(TDay_Login::RewardText(record), "药草X2+石头X1");
  EXPECT_EQ(TDay_Login::RewardText(TDayLoginItemRecord{7, 0, 5, 0, 0, 0, 0}), "");
}

TEST_F(DailyLoginWindow, TheClaimChecksTodayTheRecordTheLoadAndTheItemCount) {
  struct Case {
    const char* what;
    uint16_t word;
    int32_t lastDayOffset;
    bool sent;
    const char* notice;
  };
  const Case cases[] = {
      {"already claimed today", Word(1, true), 0, false, "今日奖励已经领取!"},
      {"claimed on another day", Word(1, true), -1, true, nullptr},
      {"no record for the key", Word(21, false), 0, false, "领取失败，请确认空间负重。"},
      {"load exactly at the maximum", Word(3, false), 0, false, "领取失败，请确认空间负重。"},
      {"load just below the maximum", Word(6, false), 0, true, nullptr},
      {"299 units after the claim", Word(4, false), 0, true, nullptr},
      {"300 units after the claim", Word(5, false), 0, false, "领取失败，请确认空间负重。"},
  };
  for (const Case& c : cases) {
    TDay_Login& window = Open(c.word, Today() + c.lastDayOffset);
    window.Claim();
    EXPECT_EQ(TakeRequests(), c.sent ? std::vector<std::string>{Request("[C1 04 02]")} : std::vector<std::string>{})
        << c.what;
    EXPECT_EQ(TakeNotices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{}) << c.what;
    EXPECT_TRUE(window.Visible) << c.what;  // the window stays open
  }
}

TEST_F(DailyLoginWindow, AClickOnTheClaimTextClaimsAndElsewhereNot) {
  TDay_Login& window = Open(Word(1, false), Today());
  testing_support::ClickAt(window.Left + 300, window.Top + 410);
  EXPECT_TRUE(TakeRequests().empty());
  testing_support::ClickAt(window.Left + 360, window.Top + 410);

  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[C1 04 02]")});
}

TEST_F(DailyLoginWindow, TheCommandOpensItModalAndTheCloseBoxFreesIt) {
  Wait(1001);                          // past the action limiter
  CommandForm->ExecuteCommand(8016);  // position 16 of the system tab: command 8030
  ASSERT_NE(Day_Login, nullptr);
  EXPECT_TRUE(Day_Login->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, Day_Login);
  Frame();
  testing_support::ClickCentreOf(*Day_Login->CloseBox);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Frame();
  EXPECT_EQ(Day_Login, nullptr);
}

}  // namespace daily_login_window_test
