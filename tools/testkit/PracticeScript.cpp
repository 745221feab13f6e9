#include "testkit/PracticeScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace {
constexpr uint8_t kPracticeWorkFamily = 0xA0, kPracticeBookStep = 0x06;
constexpr uint8_t kPracticeSkillFamily = 0x9E, kPracticeLifeRepeat = 0x30, kPracticeLifeStart = 0x31;
constexpr uint8_t kPracticeLumberingLevel = 30;

std::string PracticeResult(uint8_t grade, uint8_t kind, uint8_t level, int32_t experience) {
  return Byte(PracticeScript::kResult) + Le16(PracticeScript::kReward) + Le16(0) + Byte(1) + Byte(grade) + Byte(kind) +
         Byte(level) + Le32(static_cast<uint32_t>(experience));
}
}  // namespace

std::vector<RoleItem> PracticeDemoBagItems() { return {{kPracticeDemoBook, 1, 100}, {kPracticeDemoLifeItem, 1, 100}}; }

std::string PracticeDemoItemFile() {
  // The book is a book (bag 4), the practice item a consumable (bag 3).
  constexpr uint8_t kBookKind = 45, kConsumableKind = 18;
  return ItemFileRecord(kPracticeDemoBook, "伐木修练书", kBookKind, 0, 0, 5, 1) +
         ItemFileRecord(kPracticeDemoLifeItem, "狩猎修练丹", kConsumableKind, 0, 0, 5, 1) +
         ItemFileRecord(PracticeScript::kReward, "上等木材", 0, 0, 0, 5, 1);
}

bool PracticeScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (r.size() < 2) return false;
  const uint8_t family = request.Opcode(), sub = static_cast<uint8_t>(r[1]);
  if (family == kPracticeWorkFamily && sub == kPracticeBookStep) {
    if (r.size() != 4) {
      server.Faults.push_back("practice book request of " + std::to_string(r.size()) + " bytes");
      return true;
    }
    ++Books;
    Experience += kExperiencePerStep;
    const uint8_t grade = static_cast<uint8_t>(r[2]), kind = static_cast<uint8_t>(r[3]);
    server.SendFrame(kResourceArea, Byte(kProgress) + Byte(grade) + Byte(kind) + Byte(kPracticeLumberingLevel) +
                                        Le32(static_cast<uint32_t>(Experience)) + Le16(kEnergy));
    server.SendFrame(kResourceArea, PracticeResult(grade, kind, kPracticeLumberingLevel, Experience));
    return true;
  }
  if (family != kPracticeSkillFamily || (sub != kPracticeLifeStart && sub != kPracticeLifeRepeat)) return false;
  const size_t expected = sub == kPracticeLifeStart ? 4 : 3;
  if (r.size() != expected) {
    server.Faults.push_back("life-skill practice request of " + std::to_string(r.size()) + " bytes");
    return true;
  }
  ++(sub == kPracticeLifeStart ? LifeStarts : LifeRepeats);
  server.SendFrame(kResourceArea, PracticeResult(0, 0, 0, 0));
  return true;
}

}  // namespace testkit
