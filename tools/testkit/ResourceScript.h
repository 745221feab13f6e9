#pragma once
// The test game server's resource-area family [189], typed as chat
// (AccountScript hands over the text):
// - "#prospect": the radar reading [189] 1 (result 1, value kRadarValue,
//   kind kRadarKind, zone kRadarZone), then the radar value [189] 5
//   kRadarValueLater: the radar window opens and takes the new value;
// - "#confess": player kConfessor confesses to the own character [189] 73
//   (asked with enough online time, else declined);
// - "#champions": the arena champions [189] 67, the second record vacant;
// - "#ownstall": the own stall's contents [189] 21 (kOwnStallItem x
//   kOwnStallCount) and the own stall open [189] 56;
// - "#playerstall": kConfessor's first-kind stall [189] 26 at its place,
//   with one dialogue line.
#include <cstdint>
#include <string>

namespace testkit {

class TestGameServer;

class ResourceScript {
 public:
  static constexpr uint8_t kFamily = 189;
  static constexpr uint8_t kRadarValue = 2, kRadarKind = 3, kRadarValueLater = 1;
  static constexpr uint16_t kRadarZone = 0x0102;
  static constexpr int32_t kConfessor = 10002;
  static constexpr uint16_t kOwnStallItem = 1001, kOwnStallCount = 2;
  static constexpr uint8_t kPlayerStallKind = 3;
  static constexpr const char* kStallLine = "好货便宜卖";

  // The three champion records of "#champions": 李逍遥 (kind 1), vacant,
  // 林月如 (kind 2).
  static std::string ChampionRecords();
  // The record of "#playerstall".
  static std::string PlayerStall();
  // False for a text that is none of the commands above.
  bool Command(TestGameServer& server, const std::string& text);
  int Sent = 0;
};

}  // namespace testkit
