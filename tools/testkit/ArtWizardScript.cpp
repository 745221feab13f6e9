#include "testkit/ArtWizardScript.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/MartialArtsDemo.h"
#include "testkit/RoleScript.h"
#include "testkit/ServerWire.h"
#include "testkit/SkillTables.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace art_wizard_script {

constexpr uint8_t kAttributes = 123, kTableValues = 118, kSkillRecord = 128;
constexpr uint8_t kCombatExperienceCode = 43, kFameCode = 61, kWorldExperienceCode = 68, kComprehensionCode = 32,
                  kLearningPointsCode = 40;
constexpr uint8_t kBasicSkillTable = 100, kLevelField = 1;
constexpr size_t kComprehensionAt = 2;  // in RoleValues::attributes

// Raises `value` to `need`; true when it was below.
template <typename T, typename U>
bool Raise(T& value, U need) {
  if (value >= need) return false;
  value = static_cast<T>(need);
  return true;
}

// A [118] record: table, entry, field, the 5-byte wide value.
std::string TableRecord(uint8_t table, size_t entry, uint8_t field, uint32_t value) {
  return Byte(table) + Byte(static_cast<int>(entry)) + Byte(field) + Byte(1) + Le32(value);
}

}  // namespace art_wizard_script

void ArtWizardScript::PrepareRole(TestGameServer& server, RoleValues& role) {
  using namespace art_wizard_script;
  std::vector<std::pair<uint8_t, int64_t>> attributes;
  if (Raise(role.combatExperience, kCombatExperience)) attributes.emplace_back(kCombatExperienceCode, role.combatExperience);
  if (Raise(role.fame, kFame)) attributes.emplace_back(kFameCode, role.fame);
  if (Raise(role.worldExperience, kWorldExperience)) attributes.emplace_back(kWorldExperienceCode, role.worldExperience);
  if (Raise(role.attributes[kComprehensionAt], kComprehension))
    attributes.emplace_back(kComprehensionCode, role.attributes[kComprehensionAt]);
  if (Raise(role.learningPoints, kLearningPoints)) attributes.emplace_back(kLearningPointsCode, role.learningPoints);
  if (!attributes.empty()) server.SendFrame(kAttributes, AttributePayload(attributes));

  std::string skills;
  if (Raise(role.basicSkills[kInnerPowerKind], kInnerPowerLevel))
    skills += TableRecord(kBasicSkillTable, kInnerPowerKind, kLevelField, role.basicSkills[kInnerPowerKind]);
  if (Raise(role.basicSkills[kSwordKind], kSwordLevel))
    skills += TableRecord(kBasicSkillTable, kSwordKind, kLevelField, role.basicSkills[kSwordKind]);
  if (!skills.empty()) server.SendFrame(kTableValues, skills);

  auto art = std::find_if(role.arts.begin(), role.arts.end(),
                          [](const std::pair<uint16_t, uint16_t>& a) { return a.first == kSampleReferenceArt; });
  if (art == role.arts.end()) art = role.arts.insert(role.arts.end(), {kSampleReferenceArt, 0});
  if (Raise(art->second, kReferenceLevel))
    server.SendFrame(kSkillRecord, Le16(kSampleReferenceArt) + Le16(art->second) + Le32(0));

  if (role.activeArts[kSwordKind] == 0) {
    role.activeArts[kSwordKind] = kSampleReferenceArt;
    server.SendFrame(MartialArtsScript::kSkillSwitched, Byte(static_cast<int>(kSwordKind)) + Le16(kSampleReferenceArt));
  }
}

bool ArtWizardScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  // The self-challenge's fight request (war kind 9 at offset 8) is taken
  // without a battle: the challenge's result follows [96 0D] at once.
  if (request.Opcode() == kFightRequest) {
    if (r.size() <= kWarKindAt || static_cast<uint8_t>(r[kWarKindAt]) != kSelfMadeArtWar) return false;
    ++ChallengeFights;
    return true;
  }
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  const TPayloadReader reader(r);
  switch (static_cast<uint8_t>(r[1])) {
    case kChallenge:
      // 96 0D, kind 1.
      if (r.size() != 3) return false;
      Requests.push_back(r.substr(1));
      server.SendFrame(kMessage, Byte(kChallengeResult) + Byte(1) + Byte(1) + Le32(server.CharacterId) + Le32(0));
      return true;
    case kInvite: {
      // 96 05, partner id 4, kind 1.
      if (r.size() != 7) return false;
      Requests.push_back(r.substr(1));
      const auto partner = static_cast<uint32_t>(reader.Int32(2));
      if (partner == kPartnerId) server.SendFrame(kMessage, Byte(kInvitationAnswer) + Le32(partner) + Byte(1));
      else server.SendFrame(kMessage, Byte(kInvitationFailed) + Byte(1));
      return true;
    }
    case kInviteAnswer:
    case kReferenceChoice:
    case kCallOff:
      Requests.push_back(r.substr(1));
      return true;
    default:
      return false;
  }
}

bool ArtWizardScript::Command(TestGameServer& server, const std::string& text, RoleValues& role) {
  if (text != "#create") return false;
  PrepareRole(server, role);
  server.SendFrame(kMessage, Byte(kNewSet) + Byte(0));
  return true;
}

}  // namespace testkit
