#pragma once
// The test game server's children (docs/formats.md "The scripted
// children").
//
// - After the world entry: the own child's record [191] 68 (id = own id +
//   30000000, named "小宝", standing 40 px right of the own character, on
//   the own map, a hoe and a seed in its bags), then the child of the
//   scripted player 10003 [191] 82 ("灵儿", beside that player).
// - A work request [A4] 16 (work mode, spot, tool or hoe and seed) is
//   answered with the own child's activity [191] 76 (activity 4).
#include <cstdint>
#include <string>

namespace testkit {

class TestGameServer;
struct ClientRequest;

// The records of the child's hoe and seed for the sample item table's
// second file (kind 5: the child's first bag).
std::string ChildDemoItemFile();

class ChildScript {
 public:
  static constexpr int64_t kChildIdOffset = 30000000;
  static constexpr uint32_t kOtherOwner = 10003;
  static constexpr uint16_t kOtherX = 1140, kOtherY = 940;
  static constexpr uint16_t kHoe = 45014, kSeed = 44203;

  void Start(TestGameServer& server);
  bool Handle(TestGameServer& server, const ClientRequest& request);

  // The 39-byte appearance record of a child.
  static std::string AppearanceRecord(uint32_t id, const std::string& name, uint8_t activity, uint16_t x, uint16_t y);
  // The 1777-byte own-child record.
  static std::string OwnChildRecord(uint32_t id, const std::string& name, uint16_t x, uint16_t y, uint16_t map);

  int WorkRequests = 0;
  std::string LastWorkRequest;  // the request's bytes after the sub-code
};

}  // namespace testkit
