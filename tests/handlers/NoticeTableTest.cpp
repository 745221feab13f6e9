// The numbered notice texts: empty entries and numbers past the table give
// an empty text, shared texts are equal, and the parameter list clears.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "handlers/chat/NoticeTable.h"

namespace {

TEST(NoticeTable, EmptyEntriesAndNumbersPastTheTableGiveAnEmptyText) {
  for (uint16_t number : {0, 15, 101, 312, 247, 296, 313, 314, 1000, 65535})
    EXPECT_EQ(NoticeText(number), "") << number;
}

TEST(NoticeTable, NumbersGiveTheirTexts) {
  EXPECT_EQ(NoticeText(1), "门派生死场马上开始，请玩家做好准备");
  EXPECT_EQ(NoticeText(20), "药效还在,效用持续中");
  EXPECT_EQ(NoticeText(311), "已中化内状态，无法修炼内力");
  EXPECT_EQ(NoticeText(22), "取得门派生死场胜利");
}

TEST(NoticeTable, SharedTextsAreEqual) {
  EXPECT_EQ(NoticeText(21), NoticeText(20));
  EXPECT_EQ(NoticeText(132), NoticeText(20));
  EXPECT_EQ(NoticeText(278), NoticeText(275));
  EXPECT_NE(NoticeText(275), "");
}

TEST(NoticeTable, OnlyTheSixEmptyNumbersLackATextAndTheLastTextsKeepTheirPlaces) {
  // A text dropped or doubled in the table moves every later number.
  int empty = 0;
  for (uint32_t number = 0; number < kNoticeCount; ++number)
    if (NoticeText(static_cast<uint16_t>(number)).empty()) ++empty;
  EXPECT_EQ(empty, 6);
  EXPECT_EQ(NoticeText(297), "守护神显灵,合成物多一个");
  EXPECT_EQ(NoticeText(310), "7秒内获得吸血效果");
  // The neighbours of the empty numbers 101 and 247.
  EXPECT_EQ(NoticeText(100), "5秒内不受伤害");
  EXPECT_EQ(NoticeText(102), "离上一次战斗时间太近,无法开启战役");
  EXPECT_EQ(NoticeText(248), "时间已经过了30分钟!请把握时间");
  EXPECT_NE(NoticeText(246), "");
}

TEST(NoticeTable, ClearingSetsEveryParameterToZeroAndAnEmptyText) {
  for (size_t i = 0; i < kNoticeParamCount; ++i) NoticeParams[i] = {static_cast<int32_t>(i) - 7, "x" + std::to_string(i)};
  ClearNoticeParams();
  for (const TNetSimpleMessage& param : NoticeParams) {
    EXPECT_EQ(param.Value, 0);
    EXPECT_EQ(param.Text, "");
  }
}

}  // namespace
