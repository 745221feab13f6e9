#pragma once
// The world of the daily-login and item-exchange window tests: the
// command-panel world with an item table the tests describe (id, name,
// kind, weight), a daily-login schedule, the own character's load capacity
// and today's day number of the fake clock.
#include <cstdint>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "testkit/WorldTableWriters.h"

namespace reward_windows_test {

struct TestItem {
  uint16_t id;
  std::string name;
  uint8_t kind = 0;
  uint8_t weight = 0;
};

class RewardWindowsWorld : public command_test::CommandWorld {
 protected:
  // The own character's maximum load is 100 (arm strength 20).
  RewardWindowsWorld();

  // Writes and loads the item table of these items.
  void LoadItems(const std::vector<TestItem>& items);
  // Writes and loads the daily-login schedule.
  void LoadSchedule(const std::vector<testkit::DayLoginEntry>& records);
  // Today's day number (days since 30 December 1899) of the fake clock.
  static int32_t Today();
};

}  // namespace reward_windows_test
