#pragma once
// The test game server's world objects on the map (docs/testkit.md "The
// scripted world objects"), each on a chat command (typed as world or near
// chat, not echoed):
// - "#campfire": the camp fires [184] 20, two 10-byte records: the own
//   character's big fire with a roasting chicken beside the arrival point,
//   and kFireKeeper's medium fire without a grill beside that player.
// - "#wishtree [V]": the wish tree [184] 162 of the server's map (the id is
//   the map number) left of the arrival point, with the light-show value V
//   (0-65535, 1 when left out: the lights run).
// - "#wish TEXT": kWisher's wish [184] 163: the id, then TEXT as its bytes
//   came (GBK from the client).
// - "#sandcastle": kBuilder's sandcastle [184] 92 (progress 15) beside that
//   player; then, one every kSandcastleStepMs as Step is called, the
//   progress [184] 91 to each of kSandcastleProgress (the last 100), and
//   one step later the castle is finished [184] 95 with the organisation's
//   total kSandcastleTotal.
// - "#nodes": the resource nodes [189] 2: a wood, an ore, a fish and a
//   farm node around the arrival point (13-byte records, all added); the
//   ore node is the own character's, the others kNodeOwner's.
// - "#stall" / "#unstall": kStallOwner's advertised stall [189] 46 at that
//   player's first walking point (look 1, three goods, two lines, a
//   title), and its removal [189] 47.
// - "#guise": the own guise [184] 150 with the deferred flag (figure code 9,
//   shown after the 5-second cursor action), then kFireKeeper's guise
//   (code 5) in a second frame.
// - "#waistpack": the waist pack [184] 17 with kWaistPackItems.
// - "#remember": the memorised point [185] 32 on map 1000 at the arrival
//   point (the client asks whether to teleport there).
// - "#warning": the master's warning letter [185] 21, the second one.
// Every frame the script sends is also kept in Sent (opcode, payload).
// The game clock "#clock VALUE" (testkit/WorldScript.h) turns the night on
// for the fires' glow: "#clock 8" is the second double hour of day 0.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class TestGameServer;

class WorldObjectScript {
 public:
  static constexpr uint8_t kMiscFeatures = 184, kResourceArea = 189;
  static constexpr uint8_t kCampFireList = 20, kSandcastleProgressSub = 91, kSandcastleAdded = 92,
                           kSandcastleFinished = 95, kWishTreeAdded = 162, kWishShown = 163;
  static constexpr uint8_t kResourceNodes = 2, kAdvertisedStalls = 46, kStallsGone = 47;
  static constexpr uint8_t kCartAndMentor = 185, kGuiseChange = 150, kWaistPack = 17, kMemoryPoint = 32,
                           kWarningLetter = 21, kWarningLetters = 2;
  static constexpr uint16_t kOwnGuiseCode = 9, kKeeperGuiseCode = 5, kRememberedMap = 1000;
  static constexpr uint16_t kWaistPackItems[] = {58006, 58216};

  // The scripted players the objects belong to (testkit/SocialLists.h):
  // 赵灵儿 keeps a fire, makes the wish and owns three of the nodes; 林月如
  // (of the own guild) builds the sandcastle; 李逍遥, the walker, keeps the
  // stall.
  static constexpr int32_t kFireKeeper = 10003;
  static constexpr int32_t kWisher = 10003;
  static constexpr int32_t kNodeOwner = 10003;
  static constexpr int32_t kBuilder = 10004;
  static constexpr int32_t kStallOwner = 10002;

  // The own fire: the big fire (0) with the chicken (4) on its grill; the
  // keeper's: the medium fire (1), no grill (0).
  static constexpr uint8_t kOwnGrill = 4, kOwnFire = 0, kKeeperGrill = 0, kKeeperFire = 1;
  // The wish tree's default light-show value.
  static constexpr uint16_t kWishTreeValue = 1;
  static constexpr uint8_t kSandcastleDesign = 2;
  static constexpr int64_t kSandcastleStepMs = 1000;
  static constexpr uint8_t kSandcastleProgress[] = {35, 55, 75, 90, 100};
  static constexpr int32_t kSandcastleTotal = 300;
  // The nodes' ids and resource items: wood (class 4), ore (class 2: the
  // moon), fish (class 9), farm (class 12).
  static constexpr uint16_t kWoodNode = 601, kOreNode = 602, kFishNode = 603, kFarmNode = 604;
  static constexpr uint16_t kWoodItem = 59301, kOreItem = 59034, kFishItem = 59501, kFarmItem = 59601;
  static constexpr uint8_t kStallLook = 1, kStallState = 0;

  struct Point {
    int32_t x = 0, y = 0;
  };
  // Where the objects stand, from the own arrival point (ax, ay).
  static Point OwnFirePoint(int32_t ax, int32_t ay) { return {ax + 80, ay + 60}; }
  static Point WishTreePoint(int32_t ax, int32_t ay) { return {ax - 220, ay - 40}; }
  static Point WoodPoint(int32_t ax, int32_t ay) { return {ax - 330, ay + 260}; }
  static Point OrePoint(int32_t ax, int32_t ay) { return {ax + 300, ay + 230}; }
  static Point FishPoint(int32_t ax, int32_t ay) { return {ax - 120, ay + 330}; }
  static Point FarmPoint(int32_t ax, int32_t ay) { return {ax + 120, ay + 330}; }
  // Beside the scripted players (testkit/MapCharacters.h).
  static Point KeeperFirePoint();
  static Point SandcastlePoint();
  static Point StallPoint();

  // The payloads after the opcode (the sub-code first).
  static std::string CampFirePayload(int32_t ownId, int32_t ax, int32_t ay);
  static std::string WishTreePayload(uint16_t map, int32_t ax, int32_t ay, uint16_t value);
  static std::string WishPayload(const std::string& text);
  static std::string SandcastlePayload();
  static std::string SandcastleProgressPayload(uint8_t value);
  static std::string SandcastleFinishedPayload();
  static std::string NodesPayload(int32_t ownId, int32_t ax, int32_t ay);
  static std::string StallPayload();
  static std::string StallGonePayload();
  static std::string GuisePayload(int32_t id, uint16_t code, bool deferred);
  static std::string WaistPackPayload();
  static std::string MemoryPointPayload(int32_t ax, int32_t ay);
  // The stall's goods (display byte, item), lines and title.
  static const std::vector<std::pair<uint8_t, uint16_t>>& StallGoods();
  static const std::vector<std::string>& StallLines();
  static const char* const kStallTitle;

  // Runs a command above; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // Sends the sandcastle's steps that are due by `nowMs`; the first call
  // after "#sandcastle" starts its clock.
  void Step(TestGameServer& server, int64_t nowMs);

  std::vector<std::pair<uint8_t, std::string>> Sent;
  // The sandcastle steps sent so far (progress messages, then the finish);
  // -1 while no castle is being built.
  int SandcastleStep = -1;

 private:
  void Send(TestGameServer& server, uint8_t opcode, const std::string& payload);
  bool clockSet_ = false;
  int64_t startMs_ = 0;
};

}  // namespace testkit
