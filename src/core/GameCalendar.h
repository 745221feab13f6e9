#pragma once
// The game calendar: a game time is an unsigned count of quarter-hours
// (刻), 8 to a double-hour (时), 96 to a day, 30 days to a month and 12
// months to a year, with no leap rules. The double-hours are named by the
// twelve earthly branches.
#include <cstdint>
#include <string>

struct TGameDate {
  uint8_t Year = 0;  // time div one year; a year above 255 keeps its low 8 bits
  uint8_t Month = 1;  // 1..12
  uint8_t Day = 1;    // 1..30
};

TGameDate DecodeGameDate(uint32_t time);
// n in decimal; 0..9 get one leading blank.
std::string PadTwoDigits(uint32_t n);
// Kind 1 "MM月DD日", 2 the year, 3 the month, 4 the day, 5 the branch index,
// 6 the quarter of the branch; any other kind the whole text
// "MM月DD日" + branch name + "时" + quarter + "刻".
std::string FormatGameTime(uint32_t time, int32_t kind);
// The calendar text of a game time: "Veskar" + year + "年" + month + "月"
// + day + "日" + branch name + "时" + quarter + "刻", the year, month and
// day counted from 1 and the quarter from 0, every number in decimal
// without padding. The year is counted in full, past 256 as well.
std::string FormatGameDateText(uint32_t count);
// The branch name of index 0..11 ("子" .. "亥"); empty for another index.
// The one table of the twelve names, read by every clock and calendar text.
const char* BranchText(int64_t index);
std::string BranchName(uint32_t index);
// The month, day, double-hour and quarter of a game time, as the war news
// shows an end date: month + "月" + day + "日" + branch name + "时" +
// quarter + "刻", the month and day counted from 1 and the quarter from 0,
// within the year (the year is not shown). Empty for 0 and for a negative
// count, which names no time.
std::string GameMonthDayText(int32_t count);
