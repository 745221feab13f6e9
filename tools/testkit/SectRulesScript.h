#pragma once
// The test game server's record of the sect rules and duty requests: the
// changed rules [A1 02] (entries of number, length and text), the set
// punishment rows [A1 03] (entries of a row number and the 11-byte row),
// the cleared rows [A1 04] + row and the duty holders [A1 07] (eight
// 32-bit ids). Nothing is answered. A request whose entries do not fill it
// exactly, a rule or row number outside its range, or a duty request of
// another length is a fault of the run.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class SectRulesScript {
 public:
  static constexpr uint8_t kFamily = 0xA1;
  static constexpr uint8_t kRules = 2, kSetRows = 3, kClearRow = 4, kDuties = 7;

  struct Rule {
    uint8_t number = 0;
    std::string text;
  };
  struct Row {
    uint8_t row = 0;
    uint8_t enabled = 0;
    int32_t low = 0, high = 0;
    uint8_t kind = 0, minutes = 0;
  };

  // The four requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  std::vector<std::vector<Rule>> RuleChanges;  // one list per [A1 02]
  std::vector<std::vector<Row>> RowSets;       // one list per [A1 03]
  std::vector<uint8_t> ClearedRows;            // in the order received
  std::vector<std::array<int32_t, 8>> Duties;  // one per [A1 07]

 private:
  bool ReadRules(const std::string& r);
  bool ReadRows(const std::string& r);
};

}  // namespace testkit
