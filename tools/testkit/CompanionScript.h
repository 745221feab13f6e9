#pragma once
// The test game server's companions of the growth windows, typed as world
// or near chat (not echoed), and their requests.
//
// The attribute-point window:
// - "#reborn N" (N an opening sub-code of [176]: 1, 4, 5, 7, 9, 11, 13,
//   15, 17, 19, 21 or 23) sends [176] N with the seven values of
//   kRebornValues. Another N, or nothing after it, is a fault of the run
//   and sends nothing.
// - The confirmation [8D] + seven values (+ the item code) is answered with
//   the result sub-code of its item code (none 2, 01 3, 02 6, 03 8, 04 10,
//   05 12, 06 14, 07 16, 08 18, 09 20, 0A 22, 0B 24) and status 3 ("设定属
//   性成功"); the values are kept in Confirmations. Another length or item
//   code is a fault of the run and is not answered.
//
// The ghost pet:
// - "#ghost": the demo ghost is named (183 sub-code 51, GhostName) and its
//   values sent (183 sub-code 50: growth, maximum HP, HP, skill, experience
//   and a full hunger of 24); from then on Step lowers the hunger by one
//   every 10 s (kHungerStepMs) and sends it, down to 0, where the ghost
//   dies and the lowering stops.
// - the first name [97 28] + name and the rename [97 2A] + name are
//   answered with that name (sub-code 51); the feed [97 2B] + item, extra,
//   key with a hunger of 24; the discard [97 29] ends the ghost. Each is
//   recorded, whole, in its list.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class CompanionScript {
 public:
  // --- The attribute-point window ------------------------------------------
  static constexpr uint8_t kTransmigration = 176, kConfirm = 0x8D, kSuccess = 3;
  static constexpr std::array<uint8_t, 7> kRebornValues = {30, 20, 15, 26, 25, 40, 18};

  // The result sub-code that answers a confirmation with the item code
  // (-1: none, the eight-byte confirmation); 0 for an unknown code.
  static uint8_t ResultOf(int32_t itemCode);
  static bool IsOpening(int32_t subCode);

  // --- The ghost pet ----------------------------------------------------------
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

  // "#reborn N" and "#ghost"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // [8D] and the ghost's requests above; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // The ghost's hunger falling, at the server's clock in milliseconds.
  void Step(TestGameServer& server, int64_t nowMs);

  // The bytes after 0x8D of every answered confirmation, oldest first.
  std::vector<std::string> Confirmations;

  bool GhostAlive = false;
  std::string GhostName;
  uint8_t Hunger = kFullHunger;
  std::vector<std::string> Names, Feeds, Discards;  // the ghost's requests, whole

 private:
  bool RebornCommand(TestGameServer& server, const std::string& text);
  bool GhostCommand(TestGameServer& server, const std::string& text);
  bool Confirmation(TestGameServer& server, const ClientRequest& request);
  bool GhostRequest(TestGameServer& server, const ClientRequest& request);
  void SendHunger(TestGameServer& server);
  int64_t lastHungerStep_ = -1;  // -1: the next Step starts the count
};

}  // namespace testkit
