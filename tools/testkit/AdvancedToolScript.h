#pragma once
// The test game server's part of the advanced tools: the prospecting
// choice and the repair invitation.
//
// - The prospecting choice [A0 01] + item id, extra (words) and key of the
//   prospecting tool + word resource code is recorded (Prospects) and
//   answered with the radar reading [189] 01: result 1, level
//   kProspectLevel, direction kProspectDirection and word ProspectZone.
// - The repair invitation [A0 0B] + int32 character + word tool + word slot
//   + byte slot is counted (RepairInvitations, the invited ids in
//   RepairTargets), then answered by OnRepairTarget when it is set (the
//   account script's scripted repairer, testkit/RepairScript.h).
// A request of these sub-codes of another length is a fault of the run.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class AdvancedToolScript {
 public:
  static constexpr uint8_t kFamily = 0xA0, kProspect = 0x01, kRepairTarget = 0x0B;
  static constexpr uint8_t kReplies = 189, kRadarReading = 1, kFound = 1;
  static constexpr uint8_t kProspectLevel = 3, kProspectDirection = 5;

  // The prospecting choice and the repair invitation; false for any other
  // request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  // The zone id the radar reading names.
  uint16_t ProspectZone = 2101;
  // The resource codes prospected, in order.
  std::vector<uint16_t> Prospects;
  int RepairInvitations = 0;
  std::vector<int32_t> RepairTargets;
  std::function<void(TestGameServer&)> OnRepairTarget;
};

}  // namespace testkit
