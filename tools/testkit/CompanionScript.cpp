#include "testkit/CompanionScript.h"

#include <sstream>

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {

constexpr uint8_t kCompanionOpenings[] = {1, 4, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23};
// The result sub-code by item code 1..11 (index 0: no item code).
constexpr uint8_t kCompanionResults[] = {2, 3, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};
constexpr size_t kCompanionValues = 7;

}  // namespace

const char* const CompanionScript::kGhostDemoName = "小青";

bool CompanionScript::IsOpening(int32_t subCode) {
  for (uint8_t o : kCompanionOpenings)
    if (o == subCode) return true;
  return false;
}

uint8_t CompanionScript::ResultOf(int32_t itemCode) {
  if (itemCode == -1) return kCompanionResults[0];
  if (itemCode < 1 || itemCode > 11) return 0;
  return kCompanionResults[itemCode];
}

std::string CompanionScript::GhostValue(uint8_t field, const std::string& value) {
  return Byte(kGhostValue) + Byte(field) + value;
}

std::string CompanionScript::GhostNamePayload(const std::string& name) { return Byte(kGhostName) + name; }

bool CompanionScript::Command(TestGameServer& server, const std::string& text) {
  return RebornCommand(server, text) || GhostCommand(server, text);
}

bool CompanionScript::Handle(TestGameServer& server, const ClientRequest& request) {
  return Confirmation(server, request) || GhostRequest(server, request);
}

// --- The attribute-point window --------------------------------------------------

bool CompanionScript::RebornCommand(TestGameServer& server, const std::string& text) {
  std::istringstream in(text);
  std::string word;
  in >> word;
  if (word != "#reborn") return false;
  int32_t subCode = -1;
  std::string rest;
  if (!(in >> subCode) || (in >> rest) || !IsOpening(subCode)) {
    server.Faults.push_back("#reborn takes one opening sub-code: " + text);
    return true;
  }
  std::string payload = Byte(subCode);
  for (uint8_t v : kRebornValues) payload += Byte(v);
  server.SendFrame(kTransmigration, payload);
  return true;
}

bool CompanionScript::Confirmation(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kConfirm) return false;
  uint8_t result = 0;
  if (r.size() == 1 + kCompanionValues) result = ResultOf(-1);
  else if (r.size() == 2 + kCompanionValues) result = ResultOf(static_cast<uint8_t>(r.back()));
  if (result == 0) {
    server.Faults.push_back("[8D] of " + std::to_string(r.size()) + " bytes or an unknown item code");
    return true;
  }
  Confirmations.push_back(r.substr(1));
  server.SendFrame(kTransmigration, Byte(result) + Byte(kSuccess));
  return true;
}

// --- The ghost pet --------------------------------------------------------------

void CompanionScript::SendHunger(TestGameServer& server) {
  server.SendFrame(kCompanionMessage, GhostValue(kHungerField, Byte(Hunger)));
}

bool CompanionScript::GhostCommand(TestGameServer& server, const std::string& text) {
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

bool CompanionScript::GhostRequest(TestGameServer& server, const ClientRequest& request) {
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
