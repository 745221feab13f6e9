#pragma once
// The test game server's answers at the camp fire and at the own resource
// node (the roasting window's demo on map 1000):
// - "#barefire" (typed as world or near chat, not echoed): the own big fire
//   without a grill beside the arrival point, [184] 21 (an own fire already
//   standing goes first, [184] 25).
// - [98 11] + fire id (the grill item used on the own fire): recorded in
//   GrillsPlaced, answered [184] 22 + id (an empty grill is on it).
// - [98 12] + fire id (the roasting request): recorded in RoastingAsked,
//   answered [184] 26 with the two items roasting there (kGrillItems).
// - [98 14] + fire id, item, extra, key (an item dropped on the grill):
//   recorded in Roasts, answered [184] 29 (item, extra, key: it left the
//   bags) and [184] 27 (item: it lies on the grill); kRoastingMs later, as
//   Step is called, [184] 28 (item: off the grill) and [184] 30 (item,
//   extra, key: back in the bags, roasted).
// - [98 15] + fire id + item (a roasted item asked back from the grill):
//   recorded in TakeOuts.
// - [98 13] (the roasting window closed): counted in Closes.
// - [A0 07] + node (the owner asks for a node's permitted workers):
//   recorded in PermitQueries; the demo node (the own ore node of "#nodes",
//   kPermitNode) is answered [189] 9 + node + kPermittedWorker.
// A request of these kinds with another length is a fault of the run.
// Every frame the script sends is also kept in Sent (opcode, payload).
// The demo's items (the grill item, a fish, a chicken and a pig) are in
// the role's bags and the sample item file (RoastingDemoBagItems,
// RoastingDemoItemFile).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testkit/RoleScript.h"

namespace testkit {

class TestGameServer;
struct ClientRequest;

constexpr uint16_t kRoastingDemoGrill = 45029, kRoastingDemoFish = 44051, kRoastingDemoChicken = 44052,
                   kRoastingDemoPig = 44053;

// Two fish and the grill item for the role's bags; the records of the
// grill item and the three foods (all bag 3).
std::vector<RoleItem> RoastingDemoBagItems();
std::string RoastingDemoItemFile();

class RoastingScript {
 public:
  static constexpr uint8_t kFireFamily = 0x98, kPlaceGrill = 0x11, kAskRoasting = 0x12, kLeaveRoasting = 0x13,
                           kRoast = 0x14, kTakeOut = 0x15;
  static constexpr uint8_t kPermitFamily = 0xA0, kPermitList = 0x07;
  static constexpr uint8_t kMiscFeatures = 184, kFireLit = 21, kGrillPutOn = 22, kFireOut = 25, kGrillList = 26,
                           kGrillAdded = 27, kGrillRemoved = 28, kPutOnGrill = 29, kRoastedBack = 30;
  static constexpr uint8_t kResourceArea = 189, kPermittedWorkers = 9;
  static constexpr uint16_t kGrillItems[] = {kRoastingDemoChicken, kRoastingDemoPig};
  static constexpr int64_t kRoastingMs = 5000;
  // The own ore node of the world-object script's "#nodes", and 林月如, whom
  // its owner permits to work there.
  static constexpr uint16_t kPermitNode = 602;
  static constexpr int32_t kPermittedWorker = 10004;

  struct Point {
    int32_t x = 0, y = 0;
  };
  // The own fire, from the own arrival point (ax, ay): where "#campfire"
  // lights it too.
  static Point FirePoint(int32_t ax, int32_t ay) { return {ax + 80, ay + 60}; }

  struct Roast {
    int32_t fire = 0;
    uint16_t item = 0, extra = 0;
    uint8_t key = 0;
  };

  // The payloads after the opcode (the sub-code first).
  static std::string BareFirePayload(int32_t ownId, int32_t ax, int32_t ay);
  static std::string GrillListPayload();
  static std::string ItemPayload(uint8_t sub, const Roast& roast);  // 29 and 30: item, extra, key
  static std::string PermitsPayload();

  // "#barefire"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // The requests above; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // Sends the roasted items that are done by `nowMs`; an item's time starts
  // at the first call after its request.
  void Step(TestGameServer& server, int64_t nowMs);

  std::vector<int32_t> GrillsPlaced;
  std::vector<int32_t> RoastingAsked;
  std::vector<Roast> Roasts;
  std::vector<Roast> TakeOuts;  // fire and item only
  std::vector<uint16_t> PermitQueries;
  int Closes = 0;
  // Items given back roasted so far.
  std::vector<uint16_t> Returned;
  std::vector<std::pair<uint8_t, std::string>> Sent;

 private:
  void Send(TestGameServer& server, uint8_t opcode, const std::string& payload);
  struct Pending {
    Roast roast;
    bool started = false;
    int64_t startMs = 0;
  };
  std::vector<Pending> pending_;
};

}  // namespace testkit
