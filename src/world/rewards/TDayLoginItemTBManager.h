#pragma once
// The daily-login reward table of "dat\DayLoginItem.dat": for each day of
// the schedule up to three (item, count) rewards.
#include <cstdint>
#include <string>
#include <vector>

struct TDayLoginItemRecord {
  int32_t Day;  // the key
  uint16_t Item1, Count1, Item2, Count2, Item3, Count3;
};
constexpr size_t kDayLoginItemRecordSize = 16;

class TDayLoginItemTBManager {
 public:
  // A missing file shows "DayLoginItem.Dat Not Found" and leaves the table
  // empty; otherwise reads the records (a file shorter than its count says
  // keeps the whole records it holds and logs the fault). True in every
  // case: the schedule is not needed to play.
  bool Load(const std::string& fileName);
  // The first record of that day, nullptr for day 0 or when none.
  const TDayLoginItemRecord* FindByKey(int32_t day) const;
  // MaxDay: the largest day of the file, 0 for an empty table.
  int32_t Count() const { return MaxDay; }

  int32_t MaxDay = 0;

 private:
  std::vector<TDayLoginItemRecord> records_;
};

extern TDayLoginItemTBManager* DayLoginItemTBManager;
