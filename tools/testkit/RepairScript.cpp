#include "testkit/RepairScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"
#include "world/RecordFields.h"
#include "world/crafting/TZil_ComPos.h"

namespace testkit {

namespace {

constexpr size_t kRepairTriple = 5;
// The request's length (opcode and sub-code included) by sub-code
// kItem..kAnswer.
constexpr size_t kRepairRequestBytes[] = {2 + kRepairTriple + 2, 2 + kRepairTriple, 2 + kRepairTriple,
                                          2 + 1 + kRepairTriple, 2 + 4,             2 + 1};

constexpr uint8_t kRepairDemoSwordKind = 2, kRepairDemoPlainKind = 26, kRepairDemoAdvancedClass = 11;

}  // namespace

std::vector<RoleItem> RepairDemoBagItems() {
  return {{kRepairDemoSword, 0, kRepairDemoDamagedKey},
          {kRepairDemoCrystal, 0, kRepairDemoCrystalKey},
          {kRepairDemoCrystal, 1, kRepairDemoCrystalKey},
          {kRepairDemoCard, 0, 200}};
}

std::string RepairDemoItemFile() {
  std::string sword = ItemFileRecord(kRepairDemoSword, "日曜剑", kRepairDemoSwordKind, 0, 6, 5, 1);
  auto* bytes = reinterpret_cast<uint8_t*>(sword.data());
  UnscrambleItemRecord(bytes);
  bytes[TItemRecord::kTransferClass] = kRepairDemoAdvancedClass;
  bytes[TItemRecord::kMaxDurability] = kRepairDemoWholeKey;
  UnscrambleItemRecord(bytes);  // its own inverse: scrambles
  return sword + ItemFileRecord(kRepairDemoCrystal, "日系1级修复晶", kRepairDemoPlainKind, 0, 0, 5, 1) +
         ItemFileRecord(kRepairDemoCard, "新年贺卡", kRepairDemoPlainKind, 0, 0, 5, 1);
}

std::string RepairDemoRecipeFile() {
  constexpr int32_t kSunClassCode = 215000;
  std::string record(kRecipeRecordSize, '\0');
  auto* bytes = reinterpret_cast<uint8_t*>(record.data());
  PutU16(bytes, kRepairDemoSword);
  bytes[TRecipe::kGradeOffset] = 1;
  PutU32(bytes + TRecipe::kClassOffset, static_cast<uint32_t>(kSunClassCode));
  PutU16(bytes + TRecipe::kFirstLevelOffset, kRepairDemoLevel);
  return record;
}

void RepairScript::Invited(TestGameServer& server) {
  ++Opened;
  server.SendFrame(kReplies, Byte(kOpened) + Le32(server.CharacterId) + Le32(0));
}

bool RepairScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(r[1]);
  if (sub < kItem || sub > kAnswer) return false;
  if (r.size() != kRepairRequestBytes[sub - kItem]) {
    server.Faults.push_back("repair request " + std::to_string(sub) + " of " + std::to_string(r.size()) + " bytes");
    return true;
  }
  Requests.push_back(r.substr(1));
  const std::string fields = r.substr(2);
  switch (sub) {
    case kItem:
      server.SendFrame(kReplies, Byte(kItemPlaced) + fields.substr(0, kRepairTriple) + Byte(kDone));
      break;
    case kCrystalAdd: server.SendFrame(kReplies, Byte(kCrystalAdded) + fields + Byte(kDone)); break;
    case kCrystalRemove: server.SendFrame(kReplies, Byte(kCrystalRemoved) + fields); break;
    case kGivenItem: server.SendFrame(kReplies, Byte(kGivenChanged) + fields + Byte(kDone)); break;
    case kMoney: server.SendFrame(kReplies, Byte(kMoneyShown) + fields); break;
    default: server.SendFrame(kReplies, Byte(kEnded) + Le32(server.CharacterId) + fields); break;
  }
  return true;
}

}  // namespace testkit
