#include "testkit/PrizeHeroScript.h"

#include <sstream>

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char* const PrizeHeroScript::kPrizeCommand = "#prize";
const char* const PrizeHeroScript::kHeroesCommand = "#heroes";

namespace prize_hero_script {

constexpr size_t kPrizeOrderBytes = 8, kRoleChoiceBytes = 3, kRoleChoiceEndBytes = 2;

// The last and the first candidate of each row.
constexpr std::array<std::array<uint16_t, 2>, 3> kRowNumbers = {{{18137, 12020}, {18135, 12170}, {18133, 12169}}};

// Reads "#prize R": false when the text is no prize command; `row` -1 when
// its number is missing or wrong.
bool ParsePrizeCommand(const std::string& text, int& row) {
  std::istringstream in(text);
  std::string word;
  in >> word;
  if (word != PrizeHeroScript::kPrizeCommand) return false;
  long r = -1;
  row = (in >> r) && r >= 0 && r <= 255 ? static_cast<int>(r) : -1;
  std::string rest;
  if (row >= 0 && (in >> rest)) row = -1;
  return true;
}

}  // namespace prize_hero_script

std::array<uint16_t, 2> PrizeHeroScript::PrizeNumbers(int row) {
  using namespace prize_hero_script;
  return kRowNumbers[row >= 1 && row <= 3 ? static_cast<size_t>(row - 1) : 0];
}

bool PrizeHeroScript::Command(TestGameServer& server, const std::string& text) {
  if (text == kHeroesCommand) {
    server.SendFrame(kContest, Byte(kHeroRoles) + Le32(server.CharacterId) + Byte(0) + Le32(kPartnerId) +
                                   Byte(kPartnerRole));
    return true;
  }
  int row = -1;
  if (!prize_hero_script::ParsePrizeCommand(text, row)) return false;
  if (row < 0) {
    server.Faults.push_back("#prize needs a row: R");
    return true;
  }
  const std::array<uint16_t, 2> numbers = PrizeNumbers(row);
  server.SendFrame(kContest, Byte(kPrizes) + Byte(row) + Byte(0) + Le16(numbers[0]) + Le16(numbers[1]));
  return true;
}

bool PrizeHeroScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace prize_hero_script;
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(r[1]);
  if (sub != kPrizeOrder && sub != kRoleChoice && sub != kRoleChoiceEnd) return false;
  const size_t expected = sub == kPrizeOrder ? kPrizeOrderBytes : sub == kRoleChoice ? kRoleChoiceBytes : kRoleChoiceEndBytes;
  if (r.size() != expected) {
    server.Faults.push_back("tournament request [9B " + std::to_string(sub) + "] of " + std::to_string(r.size()) +
                            " bytes");
    return true;
  }
  Requests.push_back(r);
  const TPayloadReader reader(r);
  if (sub == kPrizeOrder) PrizeOrders.push_back({reader.Word(2), reader.Word(4), reader.Word(6)});
  else if (sub == kRoleChoice) RoleChoices.push_back(reader.Byte(2));
  else ++RoleChoiceEnds;
  return true;
}

}  // namespace testkit
