#include "testkit/WorldObjectScript.h"

#include <iterator>
#include <sstream>

#include "testkit/LittleEndian.h"
#include "testkit/MapCharacters.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char* const WorldObjectScript::kStallTitle = "李逍遥的杂货摊";

namespace world_object_script {

constexpr uint8_t kAddNode = 1;
constexpr int kSandcastleSteps = static_cast<int>(std::size(WorldObjectScript::kSandcastleProgress));

// A 10-byte camp fire record: id, x, y (16-bit), grill, fire.
std::string FireRecord(int32_t id, WorldObjectScript::Point at, uint8_t grill, uint8_t fire) {
  return Le32(static_cast<uint32_t>(id)) + Le16(static_cast<uint32_t>(at.x)) + Le16(static_cast<uint32_t>(at.y)) +
         Byte(grill) + Byte(fire);
}

// A 13-byte node record: item, owner, node id, x, y, operation.
std::string NodeRecord(uint16_t item, int32_t owner, uint16_t node, WorldObjectScript::Point at) {
  return Le16(item) + Le32(static_cast<uint32_t>(owner)) + Le16(node) + Le16(static_cast<uint32_t>(at.x)) +
         Le16(static_cast<uint32_t>(at.y)) + Byte(kAddNode);
}

// A text with its length byte.
std::string Counted(const std::string& text) { return Byte(static_cast<int>(text.size())) + text; }

}  // namespace world_object_script

WorldObjectScript::Point WorldObjectScript::KeeperFirePoint() { return {kSecondX + 90, kSecondY + 40}; }
WorldObjectScript::Point WorldObjectScript::SandcastlePoint() { return {kThirdX + 160, kThirdY + 60}; }
WorldObjectScript::Point WorldObjectScript::StallPoint() {
  return {CharacterScript::kPointAX, CharacterScript::kPointY};
}

const std::vector<std::pair<uint8_t, uint16_t>>& WorldObjectScript::StallGoods() {
  static const std::vector<std::pair<uint8_t, uint16_t>> goods{{1, 1001}, {2, 1201}, {3, 1401}};
  return goods;
}

const std::vector<std::string>& WorldObjectScript::StallLines() {
  static const std::vector<std::string> lines{"物美价廉，欢迎选购", "刀剑衣物样样都有"};
  return lines;
}

std::string WorldObjectScript::CampFirePayload(int32_t ownId, int32_t ax, int32_t ay) {
  using world_object_script::FireRecord;
  return Byte(kCampFireList) + FireRecord(ownId, OwnFirePoint(ax, ay), kOwnGrill, kOwnFire) +
         FireRecord(kFireKeeper, KeeperFirePoint(), kKeeperGrill, kKeeperFire);
}

std::string WorldObjectScript::WishTreePayload(uint16_t map, int32_t ax, int32_t ay, uint16_t value) {
  const Point at = WishTreePoint(ax, ay);
  return Byte(kWishTreeAdded) + Le16(map) + Le16(static_cast<uint32_t>(at.x)) + Le16(static_cast<uint32_t>(at.y)) +
         Le16(value);
}

std::string WorldObjectScript::WishPayload(const std::string& text) {
  return Byte(kWishShown) + Le32(static_cast<uint32_t>(kWisher)) + text;
}

std::string WorldObjectScript::SandcastlePayload() {
  const Point at = SandcastlePoint();
  return Byte(kSandcastleAdded) + Le32(static_cast<uint32_t>(kBuilder)) + Le16(static_cast<uint32_t>(at.x)) +
         Le16(static_cast<uint32_t>(at.y)) + Byte(kSandcastleDesign);
}

std::string WorldObjectScript::SandcastleProgressPayload(uint8_t value) {
  return Byte(kSandcastleProgressSub) + Le32(static_cast<uint32_t>(kBuilder)) + Byte(value);
}

std::string WorldObjectScript::SandcastleFinishedPayload() {
  return Byte(kSandcastleFinished) + Le32(static_cast<uint32_t>(kBuilder)) +
         Le32(static_cast<uint32_t>(kSandcastleTotal));
}

std::string WorldObjectScript::NodesPayload(int32_t ownId, int32_t ax, int32_t ay) {
  using world_object_script::NodeRecord;
  return Byte(kResourceNodes) + NodeRecord(kWoodItem, kNodeOwner, kWoodNode, WoodPoint(ax, ay)) +
         NodeRecord(kOreItem, ownId, kOreNode, OrePoint(ax, ay)) +
         NodeRecord(kFishItem, kNodeOwner, kFishNode, FishPoint(ax, ay)) +
         NodeRecord(kFarmItem, kNodeOwner, kFarmNode, FarmPoint(ax, ay));
}

std::string WorldObjectScript::StallPayload() {
  using world_object_script::Counted;
  const Point at = StallPoint();
  std::string out = Byte(kAdvertisedStalls) + Le32(static_cast<uint32_t>(kStallOwner)) +
                    Le32(static_cast<uint32_t>(at.x)) + Le32(static_cast<uint32_t>(at.y)) + Byte(kStallLook) +
                    Byte(kStallState) + Byte(static_cast<int>(StallGoods().size()));
  for (const auto& [display, item] : StallGoods()) out += Byte(display) + Le16(item);
  out += Byte(static_cast<int>(StallLines().size()));
  for (const std::string& line : StallLines()) out += Counted(line);
  return out + Counted(kStallTitle);
}

std::string WorldObjectScript::StallGonePayload() {
  return Byte(kStallsGone) + Le32(static_cast<uint32_t>(kStallOwner));
}

std::string WorldObjectScript::GuisePayload(int32_t id, uint16_t code, bool deferred) {
  return Byte(kGuiseChange) + Le32(static_cast<uint32_t>(id)) + Le16(code) + (deferred ? Byte(1) : std::string());
}

std::string WorldObjectScript::WaistPackPayload() {
  std::string out = Byte(kWaistPack);
  for (const uint16_t item : kWaistPackItems) out += Le16(item) + Le16(0) + Byte(0);
  return out;
}

std::string WorldObjectScript::MemoryPointPayload(int32_t ax, int32_t ay) {
  return Byte(kMemoryPoint) + Le16(kRememberedMap) + Le16(static_cast<uint16_t>(ax)) + Le16(static_cast<uint16_t>(ay));
}

void WorldObjectScript::Send(TestGameServer& server, uint8_t opcode, const std::string& payload) {
  Sent.emplace_back(opcode, payload);
  server.SendFrame(opcode, payload);
}

bool WorldObjectScript::Command(TestGameServer& server, const std::string& text) {
  std::istringstream in(text);
  std::string word, rest;
  in >> word;
  const int32_t ax = server.EnterX, ay = server.EnterY;
  const auto own = static_cast<int32_t>(server.CharacterId);
  if (word == "#wish") {
    // The text after the command's space, its bytes as they came.
    const size_t at = text.find(' ');
    const std::string wish = at == std::string::npos ? std::string() : text.substr(at + 1);
    if (text.compare(0, 6, "#wish ") != 0 || wish.empty()) {
      server.Faults.push_back("#wish needs a TEXT");
      return true;
    }
    Send(server, kMiscFeatures, WishPayload(wish));
    return true;
  }
  if (word == "#wishtree") {
    // An optional value, a whole number and nothing after it.
    long value = kWishTreeValue;
    const bool given = static_cast<bool>(in >> rest);
    bool ok = !given || (!rest.empty() && rest.find_first_not_of("0123456789") == std::string::npos &&
                         rest.size() <= 5 && (value = std::stol(rest)) <= 0xFFFF);
    if (ok && given && (in >> rest)) ok = false;
    if (!ok) {
      server.Faults.push_back("#wishtree takes a value 0-65535: V");
      return true;
    }
    Send(server, kMiscFeatures, WishTreePayload(server.MapNumber, ax, ay, static_cast<uint16_t>(value)));
    return true;
  }
  const bool known = word == "#campfire" || word == "#sandcastle" || word == "#nodes" || word == "#stall" ||
                     word == "#unstall" || word == "#guise" || word == "#waistpack" || word == "#remember" ||
                     word == "#warning";
  if (!known) return false;
  if (in >> rest) {
    server.Faults.push_back(word + " takes nothing after it");
    return true;
  }
  if (word == "#guise") {
    Send(server, kMiscFeatures, GuisePayload(own, kOwnGuiseCode, true));
    Send(server, kMiscFeatures, GuisePayload(kFireKeeper, kKeeperGuiseCode, false));
  } else if (word == "#waistpack") {
    Send(server, kMiscFeatures, WaistPackPayload());
  } else if (word == "#warning") {
    Send(server, kCartAndMentor, Byte(kWarningLetter) + Byte(kWarningLetters));
  } else if (word == "#remember") {
    Send(server, kCartAndMentor, MemoryPointPayload(ax, ay));
  } else if (word == "#campfire") {
    Send(server, kMiscFeatures, CampFirePayload(own, ax, ay));
  } else if (word == "#sandcastle") {
    Send(server, kMiscFeatures, SandcastlePayload());
    SandcastleStep = 0;
    clockSet_ = false;
  } else if (word == "#nodes") {
    Send(server, kResourceArea, NodesPayload(own, ax, ay));
  } else if (word == "#stall") {
    Send(server, kResourceArea, StallPayload());
  } else {
    Send(server, kResourceArea, StallGonePayload());
  }
  return true;
}

void WorldObjectScript::Step(TestGameServer& server, int64_t nowMs) {
  using world_object_script::kSandcastleSteps;
  if (SandcastleStep < 0) return;
  if (!clockSet_) {
    clockSet_ = true;
    startMs_ = nowMs;
    return;
  }
  while (SandcastleStep <= kSandcastleSteps && nowMs - startMs_ >= (SandcastleStep + 1) * kSandcastleStepMs) {
    if (SandcastleStep < kSandcastleSteps)
      Send(server, kMiscFeatures, SandcastleProgressPayload(kSandcastleProgress[SandcastleStep]));
    else
      Send(server, kMiscFeatures, SandcastleFinishedPayload());
    ++SandcastleStep;
  }
  if (SandcastleStep > kSandcastleSteps) SandcastleStep = -1;
}

}  // namespace testkit
