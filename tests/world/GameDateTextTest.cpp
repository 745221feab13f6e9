// The calendar text of a game time: year, month and day from 1, the branch
// name and the quarter from 0, no padding, and a year counted in full.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/GameCalendar.h"

namespace game_date_text_test {

constexpr uint32_t kYear = 34560;
constexpr uint32_t kMonth = 2880;
constexpr uint32_t kDay = 96;
constexpr uint32_t kBranch = 8;

TEST(GameDateText, CountsFromYearOneAndQuarterZero) {
  struct Case {
    uint32_t count;
    std::string text;
  } cases[] = {
      {0, "Veskar1年1月1日子时0刻"},
      {34559, "Veskar1年12月30日亥时7刻"},
      {kYear, "Veskar2年1月1日子时0刻"},
      {kYear * 9 + kMonth * 9 + kDay * 9 + kBranch * 6 + 3, "Veskar10年10月10日午时3刻"},
      {kMonth + kDay + kBranch + 1, "Veskar1年2月2日丑时1刻"},
      // Past 256 years the year keeps counting.
      {kYear * 256, "Veskar257年1月1日子时0刻"},
      {kYear * 1000 + 95, "Veskar1001年1月1日亥时7刻"},
      {UINT32_MAX, "Veskar124276年9月3日未时7刻"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatGameDateText(c.count), c.text) << c.count;
}

}  // namespace game_date_text_test
