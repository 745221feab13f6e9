#include "testkit/RewardScript.h"

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace reward_script {

constexpr size_t kPrizeChoiceBytes = 2 + 2 * RewardScript::kPrizeCount, kSpinBytes = 2, kChoiceBytes = 3,
                 kLeaveBytes = 2;

size_t ExpectedBytes(uint8_t sub) {
  switch (sub) {
    case RewardScript::kPrizeChoice: return kPrizeChoiceBytes;
    case RewardScript::kSpin: return kSpinBytes;
    case RewardScript::kChoice: return kChoiceBytes;
    default: return kLeaveBytes;
  }
}

}  // namespace reward_script

uint16_t RewardScript::NamedPrize() const {
  if (Prizes.empty()) return 0;
  return Prizes[NamedIndex < Prizes.size() ? NamedIndex : Prizes.size() - 1];
}

bool RewardScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(r[1]);
  if (sub != kPrizeChoice && sub != kSpin && sub != kChoice && sub != kLeave) return false;
  if (r.size() != reward_script::ExpectedBytes(sub)) {
    server.Faults.push_back("slot machine request [31 " + std::to_string(sub) + "] of " + std::to_string(r.size()) +
                            " bytes");
    return true;
  }
  const TPayloadReader reader(r);
  if (sub == kChoice) {
    const uint8_t choice = reader.Byte(2);
    if (choice != kLeftSide && choice != kRightSide && choice != kCollect) {
      server.Faults.push_back("slot machine choice " + std::to_string(choice));
      return true;
    }
  }
  Requests.push_back(r);
  switch (sub) {
    case kPrizeChoice:
      Prizes.clear();
      for (size_t i = 0; i < kPrizeCount; ++i) Prizes.push_back(reader.Word(2 + 2 * i));
      server.SendFrame(kActivity, Byte(kOpened) + Byte(1));
      break;
    case kSpin:
      ++Spins;
      server.SendFrame(kActivity, Byte(kPrize) + Le16(NamedPrize()));
      break;
    case kChoice: {
      const uint8_t choice = reader.Byte(2);
      if (choice == kCollect) {
        ++Collects;
        break;
      }
      Doubles.push_back(choice);
      server.SendFrame(kActivity, Byte(kDouble) + Le16(0) + Byte(DoubleWins));
      break;
    }
    default:
      ++Leaves;
      break;
  }
  return true;
}

}  // namespace testkit
