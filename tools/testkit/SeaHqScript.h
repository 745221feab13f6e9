#pragma once
// The test game server's sea headquarters (docs/testkit.md "The scripted
// sea headquarters"):
// (No message of the client sets the sea headquarters' holder, site 9 of
// the site holders: the demo test sets it; the server answers the requests
// of whoever asks.)
// - [A6 02] (start editing) is answered with [194] 1 (a stored layout of a
//   gun tower and water gate 1), [194] 2 (the device counts, kDevices) and
//   [194] 3 1 (start).
// - [A6 01] (submit) is recorded (Submitted) and answered with [194] 3 4
//   (done); [A6 03] is recorded as a cancel.
// - [A6 04] (beast state) is answered with [194] 4: level kBeastLevel,
//   feeding value kBeastFeed, value 0.
// - [A6 05] item + count (feeding) is answered with [194] 5 and the count
//   x kFeedPerItem.
// - [A6 06] (depot) is answered with [194] 2.
// - [A6 07] amount (feeding price) is recorded.
// A request of these sub-codes of another length is a fault of the run.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class SeaHqScript {
 public:
  static constexpr uint8_t kFamily = 0xA6, kOpcode = 194;
  static constexpr uint8_t kSeaSite = 9;  // the site holders' slot
  static constexpr uint8_t kBeastLevel = 2;
  static constexpr int32_t kBeastFeed = 3750, kFeedPerItem = 10;
  static constexpr uint16_t kDevices[5] = {4, 3, 1, 6, 6};
  static constexpr uint16_t kTowerX = 3000, kTowerY = 3000;

  bool Handle(TestGameServer& server, const ClientRequest& request);
  // The stored layout the server keeps and sends.
  static std::string StoredLayout();
  static std::string DeviceRecords();

  std::vector<std::string> Submitted;  // the A6 01 payloads
  int32_t Cancels = 0;
  std::vector<int32_t> FeedingPrices;
};

}  // namespace testkit
