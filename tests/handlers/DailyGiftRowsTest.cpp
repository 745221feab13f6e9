// The notice message's daily gift rows (93, code 4): the state stores the
// word and the claim day and opens the daily-login window by itself at
// most once, only while today's gift is not claimed; the claim result's
// notices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "handlers/chat/NoticeMessages.h"
#include "testkit/LittleEndian.h"
#include "windows/rewards/TDay_Login.h"
#include "world/role/Tqo_Role.h"

namespace daily_gift_rows_test {

using testkit::Byte;
using testkit::Le16;

std::string State(uint16_t word, uint16_t day) { return Byte(4) + Byte(1) + Le16(word) + Le16(day); }
std::string Result(uint8_t result) { return Byte(4) + Byte(2) + Byte(result); }

class DailyGiftRows : public command_test::CommandWorld {
 protected:
  DailyGiftRows() { TakeNotices(); }
};

TEST_F(DailyGiftRows, TheStateIsStoredAndOpensTheWindowOnceWhileNotClaimed) {
  HandleNoticeMessage(State(0x0103, 46001));
  EXPECT_EQ(Role->DailyGiftWord, 0x0103);
  EXPECT_EQ(Role->DailyGiftClaimDay, 46001);
  EXPECT_EQ(Day_Login, nullptr);  // claimed today: no window
  EXPECT_EQ(Role->DailyGiftShown, 1);
  HandleNoticeMessage(State(0x0003, 46002));
  EXPECT_EQ(Day_Login, nullptr);  // the flag was set by the first state
  EXPECT_EQ(Role->DailyGiftWord, 0x0003);
}

TEST_F(DailyGiftRows, AnUnclaimedFirstStateOpensTheWindowAndASecondOpensNothing) {
  HandleNoticeMessage(State(0x0003, 0xFFFF));
  EXPECT_EQ(Role->DailyGiftClaimDay, 0xFFFF);  // zero-extended
  ASSERT_NE(Day_Login, nullptr);
  EXPECT_TRUE(Day_Login->Visible);
  Day_Login->SetVisible(false);
  HandleNoticeMessage(State(0x0004, 46003));
  EXPECT_FALSE(Day_Login->Visible);  // not shown again
}

TEST_F(DailyGiftRows, TheClaimResultShowsItsNotice) {
  struct Case {
    uint8_t result;
    std::vector<std::string> notices;
  };
  const Case cases[] = {{0, {"领取每日奖励成功"}}, {1, {"领取每日奖励失败"}}, {2, {}}, {255, {}}};
  for (const Case& c : cases) {
    HandleNoticeMessage(Result(c.result));
    EXPECT_EQ(TakeNotices(), c.notices) << int(c.result);
  }
  EXPECT_TRUE(TakeRequests().empty());
}

}  // namespace daily_gift_rows_test
