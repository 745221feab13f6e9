#include "testkit/RepairBoxScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"

namespace testkit {

namespace repair_box_script {

constexpr size_t kHeadBytes = 7, kItemBytes = 5;
constexpr uint8_t kBoxKind = 26, kArmourKind = 7, kRingKind = 12;

// A record with the class code (the third effect's type, offset 150) and
// the full-quality byte.
std::string GearRecord(uint16_t id, const char* name, uint8_t kind, int32_t classCode, uint8_t full) {
  std::string record = ItemFileRecord(id, name, kind, 800, 0, 9, 2);
  auto* bytes = reinterpret_cast<uint8_t*>(record.data());
  UnscrambleItemRecord(bytes);
  const auto code = static_cast<uint32_t>(classCode);
  for (size_t i = 0; i < 4; ++i) bytes[TItemRecord::kEffect1Type + 16 + i] = static_cast<uint8_t>(code >> (8 * i));
  bytes[TItemRecord::kMaxDurability] = full;
  UnscrambleItemRecord(bytes);  // its own inverse: scrambles again
  return record;
}

uint16_t WordAt(const std::string& r, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(r[at]) | static_cast<uint8_t>(r[at + 1]) << 8);
}

std::string ItemRecordBytes(uint16_t id, uint16_t extra, uint8_t key) { return Le16(id) + Le16(extra) + Byte(key); }

}  // namespace repair_box_script

std::vector<RoleItem> RepairBoxDemoBagItems() {
  return {{kRepairDemoBox, 0, kRepairDemoUses},
          {kRepairDemoArmour, 1, 40},
          {kRepairDemoOtherArmour, 2, 70},
          {kRepairDemoRing, 3, kRepairDemoFull},
          {kRepairDemoMoonArmour, 4, 30}};
}

std::string RepairBoxDemoItemFile() {
  using repair_box_script::GearRecord;
  return ItemFileRecord(kRepairDemoBox, "日光宝盒", repair_box_script::kBoxKind, 500, 0, 9, 1) +
         GearRecord(kRepairDemoArmour, "烈阳甲", repair_box_script::kArmourKind, 2101, kRepairDemoFull) +
         GearRecord(kRepairDemoOtherArmour, "炎阳甲", repair_box_script::kArmourKind, 2101, kRepairDemoFull) +
         GearRecord(kRepairDemoRing, "烈阳戒", repair_box_script::kRingKind, 2102, kRepairDemoFull) +
         GearRecord(kRepairDemoMoonArmour, "寒月甲", repair_box_script::kArmourKind, 2201, kRepairDemoFull);
}

bool RepairBoxScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace repair_box_script;
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2 || static_cast<uint8_t>(r[1]) != kRepair) return false;
  const size_t count = r.size() >= kHeadBytes ? (r.size() - kHeadBytes) / kItemBytes : 0;
  const uint8_t uses = r.size() >= kHeadBytes ? static_cast<uint8_t>(r[6]) : 0;
  if (r.size() < kHeadBytes || (r.size() - kHeadBytes) % kItemBytes != 0 || count == 0 || count > uses) {
    server.Faults.push_back("repair box request of " + std::to_string(r.size()) + " bytes");
    return true;
  }
  Repair repair{WordAt(r, 2), uses, {}};
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kHeadBytes + kItemBytes * i;
    const RoleItem item{WordAt(r, at), WordAt(r, at + 2), static_cast<uint8_t>(r[at + 4])};
    repair.items.push_back(item);
    server.SendFrame(kItemUsed, ItemRecordBytes(item.id, item.extra, item.key) + Byte(1));
    server.SendFrame(kCoupleMessage, Byte(kItemAdded) + ItemRecordBytes(item.id, item.extra, kRepairDemoFull));
  }
  server.SendFrame(kItemUsed, ItemRecordBytes(repair.box, 0, uses) + Byte(1));
  if (uses > count)
    server.SendFrame(kCoupleMessage,
                     Byte(kItemAdded) + ItemRecordBytes(repair.box, 0, static_cast<uint8_t>(uses - count)));
  Requests.push_back(std::move(repair));
  return true;
}

}  // namespace testkit
