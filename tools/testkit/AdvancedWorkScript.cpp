#include "testkit/AdvancedWorkScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace {
constexpr size_t kAdvancedWorkStepBytes = 16;
constexpr size_t kAdvancedWorkActionAt = 6;
constexpr uint8_t kAdvancedWorkStart = 1, kAdvancedWorkContinue = 2, kAdvancedWorkStop = 3;
constexpr uint8_t kAdvancedLumbering = 1, kAdvancedMining = 6, kAdvancedSwordCasting = 8, kAdvancedSun = 1;

std::string AdvancedRecord(uint8_t grade, uint8_t kind, uint16_t level, int32_t experience) {
  return Byte(grade) + Byte(kind) + Le16(level) + Le32(static_cast<uint32_t>(experience));
}
}  // namespace

std::vector<RoleItem> AdvancedWorkDemoBagItems() {
  return {{kAdvancedDemoAxe, 1, 100}, {kAdvancedDemoProspector, 1, 100}, {kAdvancedDemoRepairTool, 1, 100}};
}

std::string AdvancedWorkDemoItemFile() {
  constexpr uint8_t kToolKind = '#';
  return ItemFileRecord(kAdvancedDemoAxe, "进阶斧头", kToolKind, 0, 0, 5, 3) +
         ItemFileRecord(kAdvancedDemoProspector, "日探勘器", kToolKind, 0, 0, 5, 1) +
         ItemFileRecord(kAdvancedDemoRepairTool, "修复工具", kToolKind, 0, 0, 5, 1);
}

void AdvancedWorkScript::Start(TestGameServer& server) {
  server.SendFrame(kResourceArea, Byte(kRecords) + AdvancedRecord(kAdvancedSun, kAdvancedLumbering, kLevel, 0) +
                                      AdvancedRecord(kAdvancedSun, kAdvancedMining, kLevel, 0) +
                                      AdvancedRecord(kAdvancedSun, kAdvancedSwordCasting, 10, 0));
}

bool AdvancedWorkScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2 || static_cast<uint8_t>(r[1]) != kWorkStep) return false;
  if (r.size() != kAdvancedWorkStepBytes) {
    server.Faults.push_back("work step of " + std::to_string(r.size()) + " bytes");
    return true;
  }
  switch (static_cast<uint8_t>(r[kAdvancedWorkActionAt])) {
    case kAdvancedWorkStart: ++Starts; break;
    case kAdvancedWorkContinue: ++Continues; break;
    case kAdvancedWorkStop: ++Stops; return true;
    default: return true;
  }
  Experience += kExperiencePerStep;
  server.SendFrame(kResourceArea, Byte(kWorkResult) + Le16(kWorkItem) + Byte(1) + Byte(kAdvancedSun) +
                                      Byte(kAdvancedLumbering) + Byte(kLevel) +
                                      Le32(static_cast<uint32_t>(Experience)));
  return true;
}

}  // namespace testkit
