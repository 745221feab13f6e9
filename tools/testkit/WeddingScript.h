#pragma once
// The test game server's wedding proposal and calendar, each on a chat
// command typed as world or near chat (not echoed):
// - "#propose": the scripted player kProposer (赵灵儿) proposes to the own
//   character: [174] 5 + her id.
// - "#calendar": the wedding calendar in booking mode, [174] 1 + the base
//   date (the game day of the server's world clock, its day's first ke) +
//   the booking of kHost (李逍遥) in slot kHostSlot (column 2, row 0) with
//   the gifts kHostGifts, each booking a slot byte and a 36-byte record
//   (date code, name in a length byte and 16 bytes, three gift entries of
//   item id, count and flags).
// The proposal's answer [8A 07] + id + answer is recorded (Answers). The
// booking [8A 02] + date code is recorded (Bookings) and answered with
// [174] 2 result 1, then kCards invitation cards kCard come into the bags
// ([190] 51 each, key 200). A request of the wrong length is a fault of
// the run and is not answered.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

// The items of the wedding demo (invitation card and the host's gifts) for
// the sample item file.
std::string WeddingDemoItemFile();

class WeddingScript {
 public:
  static constexpr uint8_t kFamily = 0x8A, kBooking = 0x02, kAnswer = 0x07;
  static constexpr uint8_t kMessage = 174, kCalendar = 1, kBookingResult = 2, kProposal = 5;
  static constexpr uint8_t kCoupleMessage = 190, kItemAdded = 51;
  static constexpr int32_t kProposer = 10003, kHost = 10002;
  static constexpr uint8_t kHostSlot = 9;
  static constexpr uint16_t kCard = 40386;
  static constexpr int kCards = 3;
  static constexpr uint8_t kCardKey = 200;
  static constexpr std::array<uint16_t, 3> kHostGifts = {40387, 40388, 40389};
  static const char* const kProposeCommand;   // "#propose"
  static const char* const kCalendarCommand;  // "#calendar"

  // The answers and bookings; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // "#propose" or "#calendar"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // The payload of [174] 1 from the base date.
  static std::string CalendarPayload(uint32_t baseDate);
  // The first ke of the world clock's game day.
  static uint32_t CalendarBase(const TestGameServer& server);

  std::vector<std::pair<int32_t, uint8_t>> Answers;  // proposer id, answer
  std::vector<uint32_t> Bookings;                    // date codes
  int ProposalsSent = 0;
  int CalendarsSent = 0;
};

}  // namespace testkit
