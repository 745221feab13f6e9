#include "testkit/CompanionScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char* const CompanionScript::kGhostDemoName = "小青";

std::string CompanionScript::GhostValue(uint8_t field, const std::string& value) {
  return Byte(kGhostValue) + Byte(field) + value;
}

std::string CompanionScript::GhostNamePayload(const std::string& name) { return Byte(kGhostName) + name; }

void CompanionScript::SendHunger(TestGameServer& server) {
  server.SendFrame(kCompanionMessage, GhostValue(kHungerField, Byte(Hunger)));
}

bool CompanionScript::Command(TestGameServer& server, const std::string& text) {
  if (text != "#ghost") return false;
  GhostAlive = true;
  GhostName = kGhostDemoName;
  Hunger = kFullHunger;
  lastHungerStep_ = -1;
  server.SendFrame(kCompanionMessage, GhostNamePayload(GhostName));
  server.SendFrame(kCompanionMessage, GhostValue(kGrowthField, Le16(kGhostDemoGrowth)));
  server.SendFrame(kCompanionMessage, GhostValue(kMaxHpField, Le32(kGhostDemoMaxHp)));
  server.SendFrame(kCompanionMessage, GhostValue(kHpField, Le32(kGhostDemoHp)));
  server.SendFrame(kCompanionMessage, GhostValue(kSkillField, Byte(kGhostDemoSkill)));
  server.SendFrame(kCompanionMessage, GhostValue(kExperienceField, Le32(kGhostDemoExperience)));
  SendHunger(server);
  return true;
}

bool CompanionScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (r.size() < 2 || static_cast<uint8_t>(r[0]) != kFamily) return false;
  switch (static_cast<uint8_t>(r[1])) {
    case kFirstName:
    case kRename:
      Names.push_back(r);
      GhostAlive = true;
      GhostName = r.substr(2);
      server.SendFrame(kCompanionMessage, GhostNamePayload(GhostName));
      return true;
    case kFeed:
      Feeds.push_back(r);
      Hunger = kFullHunger;
      SendHunger(server);
      return true;
    case kDiscard:
      Discards.push_back(r);
      GhostAlive = false;
      return true;
    default: return false;
  }
}

void CompanionScript::Step(TestGameServer& server, int64_t nowMs) {
  if (!GhostAlive || !server.HasClient()) return;
  if (lastHungerStep_ < 0) {
    lastHungerStep_ = nowMs;
    return;
  }
  if (nowMs - lastHungerStep_ < kHungerStepMs) return;
  lastHungerStep_ = nowMs;
  if (Hunger > 0) --Hunger;
  SendHunger(server);
  if (Hunger == 0) GhostAlive = false;
}

}  // namespace testkit
