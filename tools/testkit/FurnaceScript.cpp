#include "testkit/FurnaceScript.h"

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace furnace_script {
constexpr size_t kComposeBytes = 4, kTimeUpBytes = 2, kRefineStartBytes = 2, kRefineFinishBytes = 8;
constexpr size_t kRecipeBytes = 55;
constexpr uint8_t kToolKind = '#';

bool Fault(TestGameServer& server, const char* what, size_t size) {
  server.Faults.push_back(std::string(what) + " of " + std::to_string(size) + " bytes");
  return true;
}
}  // namespace furnace_script

std::vector<RoleItem> FurnaceDemoBagItems() {
  return {{kFurnaceDemoTool, 1, 200}, {kFurnaceDemoIngredient, 0, 200}, {kFurnaceDemoIngredient, 0, 200},
          {kRefineDemoFurnace, 1, 200}, {kRefineDemoSun, 0, 200},        {kRefineDemoMoon, 0, 200}};
}

std::string FurnaceDemoItemFile() {
  using furnace_script::kToolKind;
  return ItemFileRecord(kFurnaceDemoTool, "炼金炉", kToolKind, 0, 0, 5, 1) +
         ItemFileRecord(kFurnaceDemoIngredient, "炼金原料", kToolKind, 0, 0, 5, 0) +
         ItemFileRecord(kFurnaceDemoProduct, "第一级虚拟宝物", kToolKind, 0, 0, 5, 0) +
         ItemFileRecord(kRefineDemoFurnace, "晶炼炉", kToolKind, 0, 0, 5, 1) +
         ItemFileRecord(kRefineDemoSun, "日晶石", kToolKind, 0, 0, 5, 0) +
         ItemFileRecord(kRefineDemoMoon, "月晶石", kToolKind, 0, 0, 5, 0);
}

std::string FurnaceDemoRecipeFile() {
  std::string record(furnace_script::kRecipeBytes, '\0');
  const std::string fields = Le16(kFurnaceDemoProduct) + Le16(kFurnaceDemoIngredient) + Le32(1);
  record.replace(0, fields.size(), fields);
  return record;
}

void FurnaceScript::Start(TestGameServer& server) {
  server.SendFrame(kReplies, Byte(kAlchemySkill) + Byte(kToolAlchemy) + Le16(kLevel) + Le32(0));
}

bool FurnaceScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace furnace_script;
  const std::string& r = request.request;
  if (r.size() < 2) return false;
  const auto opcode = static_cast<uint8_t>(r[0]), sub = static_cast<uint8_t>(r[1]);
  const TPayloadReader reader(r);
  if (opcode == kFamily && sub == kCompose) {
    if (r.size() != kComposeBytes) return Fault(server, "furnace composition", r.size());
    Compositions.push_back(reader.Word(2));
    server.SendFrame(kReplies, Byte(kBurning));
    return true;
  }
  if (opcode == kFamily && sub == kTimeUp) {
    if (r.size() != kTimeUpBytes) return Fault(server, "furnace time-up", r.size());
    ++TimeUps;
    server.SendFrame(kReplies, Byte(kResult) + Le16(kFurnaceDemoProduct) + Le16(0) + Byte(200) + Byte(1));
    return true;
  }
  if (opcode == kRefineFamily && sub == kRefineStart) {
    if (r.size() != kRefineStartBytes) return Fault(server, "refining start", r.size());
    ++RefineStarts;
    return true;
  }
  if (opcode == kRefineFamily && sub == kRefineFinish) {
    if (r.size() != kRefineFinishBytes) return Fault(server, "refining finish", r.size());
    Refines.push_back({reader.Word(2), reader.Word(4), reader.Word(6)});
    return true;
  }
  return false;
}

}  // namespace testkit
