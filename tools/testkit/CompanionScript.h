#pragma once
// The test game server's attribute-point window, typed as world or near
// chat (not echoed):
// - "#reborn N" (N an opening sub-code of [176]: 1, 4, 5, 7, 9, 11, 13,
//   15, 17, 19, 21 or 23) sends [176] N with the seven values of
//   kRebornValues. Another N, or nothing after it, is a fault of the run
//   and sends nothing.
// - The confirmation [8D] + seven values (+ the item code) is answered with
//   the result sub-code of its item code (none 2, 01 3, 02 6, 03 8, 04 10,
//   05 12, 06 14, 07 16, 08 18, 09 20, 0A 22, 0B 24) and status 3 ("设定属
//   性成功"); the values are kept in Confirmations. Another length or item
//   code is a fault of the run and is not answered.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class CompanionScript {
 public:
  static constexpr uint8_t kTransmigration = 176, kConfirm = 0x8D, kSuccess = 3;
  static constexpr std::array<uint8_t, 7> kRebornValues = {30, 20, 15, 26, 25, 40, 18};

  // The result sub-code that answers a confirmation with the item code
  // (-1: none, the eight-byte confirmation); 0 for an unknown code.
  static uint8_t ResultOf(int32_t itemCode);
  static bool IsOpening(int32_t subCode);

  // "#reborn N"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // [8D]; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  // The bytes after 0x8D of every answered confirmation, oldest first.
  std::vector<std::string> Confirmations;
};

}  // namespace testkit
