#include "testkit/SectScript.h"

#include <algorithm>
#include <array>

#include "testkit/LittleEndian.h"
#include "testkit/RoleScript.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char* const SectScript::kSectName = "逍遥门";

namespace sect_script {

constexpr size_t kRuleBytes = 101;
constexpr size_t kStatusRecordBytes = 104, kNameField = 17, kTitleField = 9;

// A short string in a field of `field` bytes (its text held to field - 1).
std::string Field(const std::string& text, size_t field) {
  const size_t n = std::min(text.size(), field - 1);
  std::string out = Byte(static_cast<int>(n)) + text.substr(0, n);
  out.resize(field, '\0');
  return out;
}

struct TMember {
  const char* name;
  const char* title;
  uint8_t formal;
};
constexpr std::array<TMember, SectScript::kMembers> kSectScriptMembers = {{
    {"阿青", "大师兄", 1},
    {"小虎", "二师兄", 1},
    {"白露", "", 1},
    {"墨竹", "", 0},
}};

}  // namespace sect_script

bool SectScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  switch (static_cast<uint8_t>(r[1])) {
    case kFoundingAsked:
      ++FoundingsAsked;
      foundingArmed_ = true;
      foundingDueMs_ = -1;
      return true;
    case kRulesAsked:
      ++RulesRequests;
      server.SendFrame(kSectMessages, RulesPayload());
      return true;
    case kStatusAsked:
      ++StatusRequests;
      server.SendFrame(kSectMessages, StatusPayload(server.CharacterName));
      return true;
    default: return false;
  }
}

void SectScript::Step(TestGameServer& server, int64_t nowMs) {
  if (!foundingArmed_) return;
  if (foundingDueMs_ < 0) {
    foundingDueMs_ = nowMs + kFoundingDelayMs;
    return;
  }
  if (nowMs < foundingDueMs_) return;
  foundingArmed_ = false;
  ++FoundingsAnswered;
  server.SendFrame(kSectMessages, FoundedPayload(server.CharacterId));
}

void SectScript::GiveFoundingValues(RoleValues& values) {
  constexpr size_t kInnerPower = 5, kDodge = 12, kParry = 13;  // classes 6, 13 and 14
  values.fame = std::max<uint32_t>(values.fame, 3000);
  values.worldExperience = std::max<uint32_t>(values.worldExperience, 3000);
  values.combatExperience = std::max<uint32_t>(values.combatExperience, 8000000);
  for (size_t c : {kInnerPower, kDodge, kParry})
    values.basicSkills[c] = std::max<uint16_t>(values.basicSkills[c], 80);
  values.money = std::max<uint32_t>(values.money, 5000000);
  const bool hasArt = std::any_of(values.arts.begin(), values.arts.end(),
                                  [](const std::pair<uint16_t, uint16_t>& a) { return a.first == kSelfMadeArt; });
  if (!hasArt) values.arts.emplace_back(kSelfMadeArt, 1);
}

std::string SectScript::FoundedPayload(uint32_t founderId) {
  return Byte(kFounded) + Le32(founderId) + Le16(kSect) + Byte(kFoundingKind) + kSectName;
}

std::string SectScript::RulesPayload() {
  using namespace sect_script;
  static const std::array<const char*, 3> rules = {"同门不得相残", "每月需捐款一次", "尊师重道"};
  std::string block;
  for (size_t n = 0; n < 15; ++n) block += Field(n < rules.size() ? rules[n] : "", kRuleBytes);
  // Row 1 (PK value 10..50, jail for 30 minutes) and row 4 (100..200,
  // no learning for 10 minutes) are set, the others clear.
  auto row = [](uint8_t enabled, int32_t low, int32_t high, uint8_t kind, uint8_t minutes) {
    return Byte(enabled) + Le32(static_cast<uint32_t>(low)) + Le32(static_cast<uint32_t>(high)) + Byte(kind) +
           Byte(minutes);
  };
  block += row(1, 10, 50, 1, 30) + row(0, 0, 0, 0, 0) + row(0, 0, 0, 0, 0) + row(1, 100, 200, 2, 10) +
           row(0, 0, 0, 0, 0);
  return Byte(kRulesShown) + block;
}

std::string SectScript::StatusPayload(const std::string& leaderName) {
  using namespace sect_script;
  std::string record = std::string(4, '\0') + Field(leaderName, kNameField) + Field(leaderName, kNameField) +
                       std::string(2, '\0') + Field(kSectName, 9);
  record += Le32(1000000) + Le32(5000) + Le32(2880 * 13) + Le32(2880 * 12) + Le16(kMembers) + Byte(kFreePoints) +
            Byte(0) + Le32(1);
  for (int i = 0; i < 10; ++i) record += Le16(i == 2 ? 1 : 0);
  record += Byte(0) + Le16(0) + Le16(0) + Le16(0) + Le16(0) + Le16(0);
  record.resize(kStatusRecordBytes, '\0');
  std::string holders = Field(kSectScriptMembers[0].name, kNameField);
  holders.resize(8 * kNameField, '\0');
  std::string members = Le16(kSectScriptMembers.size());
  for (const TMember& m : kSectScriptMembers) members += Field(m.name, kNameField) + Field(m.title, kTitleField) + Byte(m.formal);
  return Byte(kStatusShown) + record + holders + members;
}

}  // namespace testkit
