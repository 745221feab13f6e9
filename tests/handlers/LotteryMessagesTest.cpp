// The mall, exchange and lottery results of the activity message: each
// result's notice (and none for a value outside the table), the slot
// machine's answers with and without its window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family/PointWindowsWorld.h"
#include "handlers/MessageRoutines.h"
#include "ui/StageWindows.h"
#include "windows/rewards/TRov_Laba.h"

namespace lottery_messages_test {

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

class LotteryMessages : public point_windows::PointWindowsWorld {
 protected:
  LotteryMessages() { TakeNotices(); }
  ~LotteryMessages() override { FreeGlobal(&Rov_Laba); }
};

TEST_F(LotteryMessages, ResultsPostTheirNotices) {
  struct Case {
    int sub, value;
    std::vector<std::string> notices;
  };
  const std::vector<Case> cases = {
      {95, 3, {"该物品已超过单日购买上限"}}, {95, 5, {"商城购买人数太拥挤了，请等待"}}, {95, 0, {}}, {95, 9, {}},
      {125, 0, {"兑换成功！"}},                {125, 1, {"兑换点数不足"}},                {125, 2, {"物品信息有误"}},
      {125, 3, {}},                            {99, 1, {"购买成功"}},                     {99, 3, {"资格不符"}},
      {99, 5, {}},                             {96, 2, {"点数不足"}},                     {96, 4, {"物品种类不对"}},
  };
  for (const Case& c : cases) {
    HandleActivityMessage(B({c.sub, c.value}));
    EXPECT_EQ(TakeNotices(), c.notices) << c.sub << " " << c.value;
  }
  EXPECT_EQ(Rov_Laba, nullptr);
}

TEST_F(LotteryMessages, TheSlotMachinesAnswersWithAndWithoutItsWindow) {
  // Item 0 is refused even with the window closed; another item needs it.
  HandleActivityMessage(B({97, 0, 0}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"点数不足"});
  HandleActivityMessage(B({97, 5, 0}));
  HandleActivityMessage(B({98, 0, 0, 2}));
  EXPECT_EQ(Rov_Laba, nullptr);
  EXPECT_TRUE(TakeNotices().empty());
  CreateGlobalWindow(Rov_Laba, "Rov_Laba", true);
  HandleActivityMessage(B({98, 0, 0, 2}));
  EXPECT_EQ(Rov_Laba->DoubleResult, 2);
  EXPECT_EQ(Rov_Laba->State, TRov_Laba::kDoubling);
}

}  // namespace lottery_messages_test
