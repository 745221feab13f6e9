// The test server's gun and repair box: a load or unload changes the gun's
// two counts in its extra, one beyond the capacity or out of an empty gun
// is a fault; the repair box records the ticked items, and a request of a
// wrong length, without items or with more items than uses is a fault;
// other requests are left to the other scripts.
#include <gtest/gtest.h>

#include <string>

#include "testkit/GunScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/RepairBoxScript.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace gun_and_repair_box_script_test {

using testkit::Byte;
using testkit::Le16;

struct GearScriptTest : ::testing::Test {
  static std::string Gun(int sub, uint16_t extra) {
    return Byte(0xA3) + Byte(sub) + Le16(testkit::kGunDemoGun) + Le16(extra) + Byte(testkit::kGunDemoGunKey);
  }
  bool HandleGun(const std::string& bytes) { return guns.Handle(server, testkit::ReadRequestOf(bytes)); }
  bool HandleBox(const std::string& bytes) { return boxes.Handle(server, testkit::ReadRequestOf(bytes)); }
  static uint16_t Extra(int magazine, int loaded, int low = 0) {
    return static_cast<uint16_t>(low | magazine << 2 | loaded << 10);
  }

  testkit::TestGameServer server;
  testkit::GunScript guns;
  testkit::RepairBoxScript boxes;
};

TEST_F(GearScriptTest, LoadsAndUnloadsChangeBothCountsAndKeepTheOtherBits) {
  ASSERT_TRUE(HandleGun(Gun(0x07, Extra(1, 2, 0x0203))));
  EXPECT_EQ(guns.Loads, 1);
  EXPECT_EQ(guns.GunExtra, Extra(2, 3, 0x0203));
  ASSERT_TRUE(HandleGun(Gun(0x08, Extra(2, 3))));
  EXPECT_EQ(guns.Unloads, 1);
  EXPECT_EQ(guns.GunExtra, Extra(1, 2));
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(GearScriptTest, AFullOrEmptyGunAndACutRequestAreFaults) {
  EXPECT_TRUE(HandleGun(Gun(0x07, Extra(0, testkit::kGunDemoCapacity))));
  EXPECT_TRUE(HandleGun(Gun(0x08, Extra(0, 3))));
  EXPECT_TRUE(HandleGun(Byte(0xA3) + Byte(0x07) + Le16(1)));
  EXPECT_EQ(server.Faults.size(), 3u);
  EXPECT_EQ(guns.Loads, 0);
  EXPECT_EQ(guns.Unloads, 0);
  EXPECT_FALSE(HandleGun(Byte(0xA3) + Byte(0x09) + Le16(1) + Le16(2) + Byte(3)));
  EXPECT_FALSE(HandleGun(Byte(0xA2) + Byte(0x07) + Le16(1) + Le16(2) + Byte(3)));
}

TEST_F(GearScriptTest, TheRepairIsRecordedWithItsItems) {
  ASSERT_TRUE(HandleBox(Byte(0x9B) + Byte(0x1D) + Le16(testkit::kRepairDemoBox) + Le16(0) + Byte(2) +
                        Le16(testkit::kRepairDemoArmour) + Le16(1) + Byte(40) + Le16(testkit::kRepairDemoRing) +
                        Le16(3) + Byte(90)));
  ASSERT_EQ(boxes.Requests.size(), 1u);
  const testkit::RepairBoxScript::Repair& r = boxes.Requests[0];
  EXPECT_EQ(r.box, testkit::kRepairDemoBox);
  EXPECT_EQ(r.uses, 2);
  ASSERT_EQ(r.items.size(), 2u);
  EXPECT_EQ(r.items[1].id, testkit::kRepairDemoRing);
  EXPECT_EQ(r.items[1].extra, 3);
  EXPECT_EQ(r.items[1].key, 90);
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(GearScriptTest, AMalformedRepairIsAFault) {
  const std::string head = Byte(0x9B) + Byte(0x1D) + Le16(testkit::kRepairDemoBox) + Le16(0);
  const std::string item = Le16(testkit::kRepairDemoArmour) + Le16(1) + Byte(40);
  EXPECT_TRUE(HandleBox(head + Byte(1)));                     // no item
  EXPECT_TRUE(HandleBox(head + Byte(1) + item + item));       // more items than uses
  EXPECT_TRUE(HandleBox(head + Byte(2) + item + Byte(1)));    // a cut item
  EXPECT_TRUE(HandleBox(Byte(0x9B) + Byte(0x1D) + Le16(1)));  // a cut head
  EXPECT_EQ(server.Faults.size(), 4u);
  EXPECT_TRUE(boxes.Requests.empty());
  EXPECT_FALSE(HandleBox(Byte(0x9B) + Byte(0x1F) + Byte(1)));
}

}  // namespace gun_and_repair_box_script_test
