#include "testkit/AdvancedSkillScript.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "testkit/LittleEndian.h"
#include "testkit/SocialLists.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {
constexpr uint8_t kTrainedSkill = 0, kTrainedLevel = 71;
constexpr uint16_t kTrainEnergy = 50;
constexpr uint8_t kStarted = 1, kEnded = 2;
constexpr uint8_t kYes = 1, kNo = 2;
constexpr uint32_t kOwlFinds[] = {10002, 10003};
}  // namespace

bool AdvancedSkillScript::Command(TestGameServer& server, const std::string& text) {
  std::istringstream in(text);
  std::string word;
  in >> word;
  if (word == "#train") {
    server.SendFrame(kLandAndHouse, Byte(kLifeSkill) + Byte(kTrainedSkill) + Byte(kTrainedLevel) +
                                        Le32(static_cast<uint32_t>(kTrainExperience)) + Le16(kTrainEnergy));
    return true;
  }
  if (word == "#pill") {
    int pill = 0;
    in >> pill;
    if (!in || pill < 1 || pill > 4) {
      server.Faults.push_back("#pill needs a pill 1-4");
      return true;
    }
    const uint8_t p = static_cast<uint8_t>(pill);
    server.SendFrame(kLandAndHouse, Byte(kDefencePill) + Byte(p) + Byte(kStarted));
    pending_.push_back({p, -1});
    return true;
  }
  if (word == "#owl") {
    std::string ids;
    for (uint32_t id : kOwlFinds) ids += Le32(id);
    server.SendFrame(kLandAndHouse, Byte(kOwlMarks) + ids);
    return true;
  }
  if (word == "#merge") {
    server.SendFrame(kLandAndHouse, Byte(kMergeInvite) + Le32(kInviter));
    return true;
  }
  return false;
}

bool AdvancedSkillScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2 || static_cast<unsigned char>(r[1]) != kMergeAnswer) return false;
  const unsigned answer = r.size() == 3 ? static_cast<unsigned char>(r[2]) : 0;
  if (answer == kYes) {
    ++MergeYes;
    server.SendFrame(kLandAndHouse, Byte(kMergeVote) + Le16(kScriptedSectId));
  } else if (answer == kNo) {
    ++MergeNo;
  } else {
    server.Faults.push_back("sect merge answer of " + std::to_string(r.size()) + " bytes, answer " + std::to_string(answer));
  }
  return true;
}

void AdvancedSkillScript::Step(TestGameServer& server, int64_t nowMs) {
  for (Pending& p : pending_) {
    if (p.dueMs < 0) {
      p.dueMs = nowMs + kPillMs;
      continue;
    }
    if (nowMs >= p.dueMs) server.SendFrame(kLandAndHouse, Byte(kDefencePill) + Byte(p.pill) + Byte(kEnded));
  }
  std::erase_if(pending_, [nowMs](const Pending& p) { return p.dueMs >= 0 && nowMs >= p.dueMs; });
}

}  // namespace testkit
