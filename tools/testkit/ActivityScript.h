#pragma once
// The test game server's activity messages ([50] with a sub-code of 12 or
// more), typed as world or near chat (not echoed):
// - "#act SUB HEX": sub-code SUB (12..255, decimal) followed by the bytes of
//   HEX (pairs of hexadecimal digits, blanks allowed between pairs; none
//   for an empty body).
// - "#schedule": the tournament's next match, sub-code 86 with S = 1, the
//   date kScheduleDate and the opponent kScheduleOpponent.
// - "#deletion": the deletion notice, sub-code 123 with kDeletionDate.
// A malformed command (a sub-code outside 12..255, an odd or non-hex
// digit, anything after "#schedule" or "#deletion") is a fault of the run
// and sends nothing. Every frame sent is also kept in Sent.
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/ListScript.h"

namespace testkit {

class TestGameServer;

class ActivityScript {
 public:
  static constexpr uint8_t kActivity = 50;
  static constexpr uint8_t kTournamentAnswer = 86, kNextMatch = 1, kDeletionNotice = 123;
  // 2027-03-05 14:05:09 and 2027-01-02 (days since 30 December 1899).
  static constexpr double kScheduleDate = 46451.0 + (14 * 3600 + 5 * 60 + 9) / 86400.0;
  static constexpr double kDeletionDate = 46389.0;
  static const char* const kScheduleOpponent;  // "华山派 令狐冲"

  // The bytes of a date field.
  static std::string DateBytes(double date);
  // The payloads (sub-code first) of "#schedule" and "#deletion".
  static std::string SchedulePayload();
  static std::string DeletionPayload();
  // The payload of "#act SUB HEX", false when the text is malformed.
  static bool ParseAct(const std::string& arguments, std::string& payload);

  // "#act", "#schedule", "#deletion"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);

  std::vector<ListFrame> Sent;  // every message the script sent, oldest first
};

}  // namespace testkit
