#pragma once
// The test game server's small service windows: the number lottery, the
// zone store's materials and the socketing window.
//
// Requests, each printed ("[84] 00 1F 07", "[93 0F] 02 20 4E 00 00",
// "[9F 38] ..." with the payload in hex) and kept in Printed:
// - the lottery ticket [84] + three numbers: kept in Tickets;
// - the zone store's materials [93 0F] + (tag, 32-bit amount) pairs: kept
//   in MaterialOrders (tag and amount, as they came);
// - the socketing requests [9F 34], [9F 35], [9F 37], [9F 38]: counted in
//   InlayRequests by sub-code.
// None is answered: the server's results are notices the client does not
// wait for. A request of these codes of another length is a fault of the
// run (still printed).
//
// Chat command (alone on the line with its numbers):
// - "#strengthen R L": the strengthening result [169] 210 R L (result R
//   0-255, new level L 0-255).
//
// The zodiac and the inner pill (a block of their own):
// - the zodiac choice [31 C0 01] + the animal byte, printed and kept in
//   ZodiacChoices; the inner pill's requests [31 AF ..] (02 the record
//   asked for, 03 / 04 + 16-bit amount, 05, 06, 08 + 16-bit bead),
//   printed with the sub-code in the head and kept in PillRequests. None
//   is answered.
// - "#zodiac N": the zodiac draw [169] 212 02 N (N 0-255; the client shows
//   only 1-12).
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class SmallServiceScript {
 public:
  static constexpr uint8_t kLotteryRequest = 0x84;
  static constexpr uint8_t kItemOperation = 0x93, kZoneStoreMaterials = 0x0F;
  static constexpr uint8_t kInlayFamily = 0x9F, kFirstInlay = 0x34, kLastInlay = 0x38;
  static constexpr uint8_t kContest = 169, kStrengthenResult = 210;
  static const char* const kStrengthenCommand;
  static constexpr uint8_t kFeatureFamily = 0x31, kZodiacChoice = 0xC0, kZodiacChoiceKind = 0x01, kInnerPill = 0xAF;
  static constexpr uint8_t kZodiacMessage = 212, kZodiacDraw = 2;
  static const char* const kZodiacCommand;

  // The requests above; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // The chat commands; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);

  // A request as printed: the head bytes in brackets, the rest after it.
  static std::string PrintedLine(const std::string& request, size_t headBytes);

  std::vector<std::string> Printed;
  std::vector<std::vector<uint8_t>> Tickets;
  std::vector<std::vector<std::pair<uint8_t, uint32_t>>> MaterialOrders;
  std::map<uint8_t, int> InlayRequests;
  std::vector<uint8_t> ZodiacChoices;
  // Each inner-pill request after its three head bytes: the sub-code and
  // the payload bytes.
  std::vector<std::string> PillRequests;
};

}  // namespace testkit
