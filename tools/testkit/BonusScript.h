#pragma once
// The test game server's bonus dialog and slot machines:
// - "#introducer" sends [174] 20: the client asks for the introducer's
//   account;
// - the introducer [8A 10] + uint32 account is recorded (Introducers) and
//   answered [174] 18 00 (recommended); the exchange [8A 11] + option 1-3
//   is answered [174] 19 00 + the points left (uint32, 10 less the option's
//   3, 5 or 10);
// - the prize choices [98 64..66] + choice byte and the recycle [99 23] +
//   its groups are printed (Printed, as "[98 64 04]");
// - the use of machine 1's ticket [0B] kSlotDemoTicket ... is answered with
//   the prize [190] 16 + kSlotDemoPrize (the ticket stays: the demo spins
//   again);
// - machine 4's play [31 88] is answered [169] 184 + kSlotDemoMachine4Prize,
//   the first time followed by the bonus prize [189] 72 +
//   kSlotDemoBonusPrize.
// A request of these sub-codes of another length is a fault of the run.
// The demo role carries the ticket and the prize-choice item 58006
// (BonusDemoBagItems; their records and the machine-1 symbols' in
// BonusDemoItemFile, icons kSlotDemoIcons of testkit/SlotDemoItems.h).
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/RoleScript.h"
#include "testkit/SlotDemoItems.h"

namespace testkit {

class TestGameServer;
struct ClientRequest;

std::vector<RoleItem> BonusDemoBagItems();
std::string BonusDemoItemFile();

class BonusScript {
 public:
  static constexpr uint8_t kMarriage = 0x8A, kIntroducer = 0x10, kExchange = 0x11;
  static constexpr uint8_t kFamily98 = 0x98, kFirstChoice = 100, kLastChoice = 102;
  static constexpr uint8_t kFamily99 = 0x99, kRecycle = 0x23;
  static constexpr uint8_t kUseItem = 0x0B, kFamily31 = 0x31, kMachine4Play = 0x88;
  static constexpr uint8_t kAuctionAndBonus = 174, kIntroducerResult = 18, kExchangeResult = 19,
                           kAskIntroducer = 20;
  static constexpr uint8_t kMarriageAndDuel = 190, kSlotPrize = 16;
  static constexpr uint8_t kContest = 169, kMachine4Prize = 184;
  static constexpr uint8_t kResourceArea = 189, kBonusPrize = 72;
  static constexpr uint32_t kDemoPoints = 10;

  bool Command(TestGameServer& server, const std::string& text);
  // The requests above; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  std::vector<uint32_t> Introducers;
  std::vector<std::string> Printed;
  int Spins = 0;
  int Machine4Plays = 0;
};

}  // namespace testkit
