#pragma once
// The daily-login reward's rules on the own character's state: the day the
// schedule shows today and the local checks of a claim. The role keeps the
// server's word (low byte the day key, high byte 1 once today's reward is
// taken) in DailyGiftWord and the day number of that record (days since
// 30 December 1899) in DailyGiftClaimDay.
#include <cstdint>

struct TDailyLoginDay {
  int32_t Key = 1;
  bool Claimed = false;
};

// The day shown, from the stored key and claimed byte, with d = today -
// lastDay: d = 1 advances a claimed run (key + 1, back to 1 beyond
// `count`) or restarts an unclaimed one at 1; d = 0 keeps the stored day;
// any other d starts at day 1. The claimed flag of a new day is off.
TDailyLoginDay DailyLoginShownDay(uint16_t word, int32_t lastDay, int32_t today, int32_t count);

// Today's day number: the whole days of the program clock's date-time.
int32_t DailyLoginToday();

// The result of the local claim checks.
enum class TDailyClaim : uint8_t { Send, AlreadyClaimed, Refused };
// Today's record already claimed, no record for the stored key, or a load
// or item count the reward would overfill (the load must stay below the
// maximum, the items below 300): the claim is refused. Refused without a
// character or a reward table.
TDailyClaim CheckDailyClaim(int32_t today);
