#pragma once
// The test game server's companions of the growth windows, typed as world
// or near chat (not echoed), and their requests:
// - "#ghost": the demo ghost is named (183 sub-code 51, GhostName) and its
//   values sent (183 sub-code 50: growth, maximum HP, HP, skill, experience
//   and a full hunger of 24); from then on Step lowers the hunger by one
//   every 10 s (kHungerStepMs) and sends it, down to 0, where the ghost
//   dies and the lowering stops.
// - the first name [97 28] + name and the rename [97 2A] + name are
//   answered with that name (sub-code 51); the feed [97 2B] + item, extra,
//   key with a hunger of 24; the discard [97 29] ends the ghost. Each is
//   recorded, whole, in its list.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class CompanionScript {
 public:
  static constexpr uint8_t kCompanionMessage = 183, kGhostValue = 50, kGhostName = 51;
  static constexpr uint8_t kGrowthField = 1, kHpField = 2, kHungerField = 3, kSkillField = 4, kExperienceField = 5,
                           kMaxHpField = 6;
  static constexpr uint8_t kFamily = 0x97, kFirstName = 0x28, kDiscard = 0x29, kRename = 0x2A, kFeed = 0x2B;
  static constexpr uint8_t kFullHunger = 24;
  static constexpr int64_t kHungerStepMs = 10000;
  // The demo ghost of "#ghost" (a growth of stage 1, which eats 46011).
  static const char* const kGhostDemoName;  // "小青"
  static constexpr uint16_t kGhostDemoGrowth = 150;
  static constexpr int32_t kGhostDemoHp = 180, kGhostDemoMaxHp = 240, kGhostDemoExperience = 1200;
  static constexpr uint8_t kGhostDemoSkill = 2;

  // The payloads (sub-code first) of a ghost value and of a ghost name.
  static std::string GhostValue(uint8_t field, const std::string& value);
  static std::string GhostNamePayload(const std::string& name);

  // "#ghost"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // The ghost's requests above; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // The hunger's fall, at the server's clock in milliseconds.
  void Step(TestGameServer& server, int64_t nowMs);

  bool GhostAlive = false;
  std::string GhostName;
  uint8_t Hunger = kFullHunger;
  std::vector<std::string> Names, Feeds, Discards;  // the requests, whole

 private:
  void SendHunger(TestGameServer& server);
  int64_t lastHungerStep_ = -1;  // -1: the next Step starts the count
};

}  // namespace testkit
