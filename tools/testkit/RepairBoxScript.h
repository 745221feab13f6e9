#pragma once
// The test game server's repair box: the role carries a sun repair box
// (48030, two uses left) in bag 3, two damaged sun armours of bag 1 (class
// code 2101, full quality 100: qualities 40 and 70), a whole sun ring of
// bag 2 (2102) and a damaged moon armour (2201) that the sun box does not
// list (RepairBoxDemoBagItems; the records in RepairBoxDemoItemFile).
//
// The repair [9B 1D] + box + 0 + uses + the ticked items (5 bytes each) is
// answered item by item: the damaged instance leaves the bags ([11] with
// the item and count 1) and comes back whole ([190] 51 with key 100); then
// the box leaves ([11]) and, with uses left, comes back with the uses less
// the repaired count ([190] 51). Requests records each request's items. A
// request of a wrong length, without items or with more items than uses,
// is a fault of the run and is not answered.
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/RoleScript.h"

namespace testkit {

class TestGameServer;
struct ClientRequest;

constexpr uint16_t kRepairDemoBox = 48030;
constexpr uint8_t kRepairDemoUses = 2;
constexpr uint16_t kRepairDemoArmour = 21001, kRepairDemoOtherArmour = 21002, kRepairDemoRing = 21101,
                   kRepairDemoMoonArmour = 22001;
constexpr uint8_t kRepairDemoFull = 100;

std::vector<RoleItem> RepairBoxDemoBagItems();
std::string RepairBoxDemoItemFile();

class RepairBoxScript {
 public:
  static constexpr uint8_t kFamily = 0x9B, kRepair = 0x1D;
  static constexpr uint8_t kItemUsed = 11, kCoupleMessage = 190, kItemAdded = 51;

  // The repair requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  struct Repair {
    uint16_t box = 0;
    uint8_t uses = 0;
    std::vector<RoleItem> items;
  };
  std::vector<Repair> Requests;
};

}  // namespace testkit
