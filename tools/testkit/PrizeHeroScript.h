#pragma once
// The test game server's tournament prize order and team tournament hero
// roles.
//
// Chat commands (alone on the line, or with their number):
// - "#prize R": [169] 7 for candidate row R (0-255; rows 1-3 are the
//   client's): status 0 and the two numbers PrizeNumbers(R), the last and
//   the first candidate of the row (12020 and 18137 for row 1; rows
//   outside 1-3 get the numbers of row 1).
// - "#heroes": [169] 21, the team's records: the own character with no
//   role, then the scripted player 10003 (赵灵儿) with kPartnerRole.
// A missing or wrong number is a fault of the run.
//
// Requests, each recorded in Requests as it came (opcode first):
// - the prize order [9B 06] + three 16-bit items;
// - the hero-role choice [9B 0F] + role byte;
// - the end of the hero-role choice [9B 13].
// A request of these sub-codes of another length is a fault of the run.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class PrizeHeroScript {
 public:
  static constexpr uint8_t kFamily = 0x9B, kPrizeOrder = 0x06, kRoleChoice = 0x0F, kRoleChoiceEnd = 0x13;
  static constexpr uint8_t kContest = 169, kPrizes = 7, kHeroRoles = 21;
  static constexpr int32_t kPartnerId = 10003;
  static constexpr uint8_t kPartnerRole = 3;
  static const char* const kPrizeCommand;
  static const char* const kHeroesCommand;

  // The two numbers "#prize R" sends.
  static std::array<uint16_t, 2> PrizeNumbers(int row);
  // The chat commands; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // The recorded requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  std::vector<std::string> Requests;
  // The prize orders and the roles chosen, as they came.
  std::vector<std::array<uint16_t, 3>> PrizeOrders;
  std::vector<uint8_t> RoleChoices;
  int RoleChoiceEnds = 0;
};

}  // namespace testkit
