// The attribute weapons of the activity message: the named weapons' four
// slots (two own, two others') and the ancient weapons' forty (twenty
// own), gained, replaced by serial, their values from the equipped weapon
// and cleared; a record is taken only whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProtocolError.h"
#include "handlers/MessageRoutines.h"
#include "session/AttributeWeapons.h"
#include "session/TGameSession.h"
#include "support/MapDrawWorld.h"
#include "testkit/LittleEndian.h"
#include "world/role/Tqo_Role.h"

namespace attribute_weapon_messages_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr int32_t kOwnId = 10001, kOtherId = 10002;

// A 24-byte record (or, with `ancient`, the 25-byte one with its item
// number): serial, owner, the first attribute (kind, value), points 3.
std::string Record(uint16_t serial, int32_t owner, uint8_t kind, uint8_t value, bool ancient = false) {
  std::string r = Le16(serial) + Le32(static_cast<uint32_t>(owner));
  r += ancient ? Le16(11180) + Byte(0) : Byte(1) + Byte(0);
  r += Byte(kind) + Byte(value) + Byte(0) + Byte(0) + Byte(0) + Byte(3) + Le16(50) + Le16(100) + Le16(7) + Le16(12) +
       Le16(0);
  return r;
}

class AttributeWeaponMessages : public character_test::MapDrawWorld {
 protected:
  AttributeWeaponMessages() { Role->RoleId = kOwnId; }
  static void Send(const std::string& m) { HandleActivityMessage(m); }
  static TGameSession::TRaisedWeapon& Named(size_t n) { return Session->RaisedWeapons[n]; }
  static TGameSession::TAncientWeapon& Ancient(size_t n) { return Session->AncientWeapons[n]; }
  size_t Notices() const { return NoteLog->SystemMessages.size(); }
  std::string LastNotice() const { return NoteLog->SystemMessages[NoteLog->SystemMessages.size() - 1].Text; }
};

TEST_F(AttributeWeaponMessages, AGainedWeaponTakesTheFirstFreeOwnSlotAndAlwaysPostsTheNotice) {
  Send(Byte(74) + Record(501, kOwnId, 1, 3));
  EXPECT_EQ(Named(1).Serial, 501);
  EXPECT_EQ(Named(1).Attribute1Level, 3);
  EXPECT_EQ(LastNotice(), "获得属性武器");
  Send(Byte(74) + Record(502, kOwnId, 2, 4));
  EXPECT_EQ(Named(2).Serial, 502);
  const size_t before = Notices();
  Send(Byte(74) + Record(503, kOwnId, 2, 4));
  EXPECT_EQ(Notices(), before + 1) << "both own slots taken: the notice alone";
  EXPECT_EQ(LastNotice(), "获得属性武器");
  for (size_t n = 1; n <= 4; ++n) EXPECT_NE(Named(n).Serial, 503);
  EXPECT_THROW(Send(Byte(74) + Record(504, kOwnId, 1, 1).substr(0, 23)), TProtocolError);
  EXPECT_EQ(Notices(), before + 1);
}

TEST_F(AttributeWeaponMessages, RecordsReplaceTheSlotWithTheirSerialOrFillAFreeOne) {
  Send(Byte(75) + Le16(0) + Record(501, kOwnId, 1, 1) + Record(601, kOtherId, 1, 1) + Record(602, kOtherId, 1, 1));
  EXPECT_EQ(Named(1).Serial, 501);
  EXPECT_EQ(Named(3).Serial, 601);
  EXPECT_EQ(Named(4).Serial, 602);
  Send(Byte(75) + Le16(0) + Record(502, kOwnId, 2, 2) + Record(501, kOwnId, 4, 9) + Record(603, kOtherId, 1, 1) +
       Record(503, kOwnId, 1, 1));
  EXPECT_EQ(Named(1).Serial, 501);
  EXPECT_EQ(Named(1).Attribute1Kind, 4) << "replaced in its own slot";
  EXPECT_EQ(Named(2).Serial, 502);
  EXPECT_EQ(Named(3).Serial, 601) << "no free others' slot: dropped";
  EXPECT_EQ(Named(4).Serial, 602);
  EXPECT_THROW(Send(Byte(75) + Le16(0) + Record(602, kOtherId, 7, 7) + Record(601, kOtherId, 7, 7).substr(0, 10)),
               TProtocolError);
  EXPECT_EQ(Named(4).Attribute1Kind, 7) << "the whole record before the cut one stays";
  EXPECT_EQ(Named(3).Attribute1Kind, 1);
}

TEST_F(AttributeWeaponMessages, ValuesGoToTheSlotOfTheEquippedWeaponAndNeedFiveBytes) {
  Send(Byte(75) + Le16(0) + Record(501, kOwnId, 1, 1) + Record(601, kOtherId, 1, 1));
  Role->Equipment[6].Extra = 601;
  Send(Byte(77) + Le16(static_cast<uint16_t>(-3)) + Le16(44) + Byte(8));
  EXPECT_EQ(Named(3).Proficiency, -3) << "value F";
  EXPECT_EQ(Named(3).Durability, 44) << "value E";
  EXPECT_EQ(Named(3).AttributePoints, 8) << "value D";
  EXPECT_EQ(Named(1).Proficiency, 7);
  EXPECT_THROW(Send(Byte(77) + Le16(1) + Le16(2)), TProtocolError);
  EXPECT_EQ(Named(3).Proficiency, -3);
  // No weapon worn: no slot, not even a free one.
  Role->Equipment[6].Extra = 0;
  Send(Byte(77) + Le16(1) + Le16(2) + Byte(3));
  EXPECT_EQ(Named(2).AttributePoints, 0);
}

TEST_F(AttributeWeaponMessages, ARemovalClearsTheFirstSlotWithTheSerial) {
  Send(Byte(75) + Le16(0) + Record(501, kOwnId, 1, 1) + Record(501, kOtherId, 1, 1));
  Send(Byte(83) + Le16(501));
  EXPECT_EQ(Named(1).Serial, 0);
  EXPECT_EQ(Named(1).Attribute1Kind, 0);
  EXPECT_EQ(Named(3).Serial, 501);
}

TEST_F(AttributeWeaponMessages, TheAncientWeaponsUseTwentyOwnSlotsOfTwentyFiveBytes) {
  for (uint16_t i = 0; i < 21; ++i) Send(Byte(105) + Record(static_cast<uint16_t>(700 + i), kOwnId, 1, 1, true));
  EXPECT_EQ(Ancient(1).Serial, 700);
  EXPECT_EQ(Ancient(1).ItemId, 11180);
  EXPECT_EQ(Ancient(20).Serial, 719);
  EXPECT_EQ(Ancient(21).Serial, 0) << "the 21st is not kept among the others'";
  EXPECT_EQ(LastNotice(), "获得属性武器");
  Send(Byte(106) + Le16(0) + Record(800, kOtherId, 2, 2, true) + Record(705, kOwnId, 9, 9, true));
  EXPECT_EQ(Ancient(21).Serial, 800);
  EXPECT_EQ(Ancient(6).Attribute1Kind, 9);
  Role->Equipment[6].Extra = 800;
  Send(Byte(107) + Le16(5) + Le16(6) + Byte(7));
  EXPECT_EQ(Ancient(21).Proficiency, 5);
  EXPECT_EQ(Ancient(21).Durability, 6);
  EXPECT_EQ(Ancient(21).AttributePoints, 7);
  Send(Byte(108) + Le16(800));
  EXPECT_EQ(Ancient(21).Serial, 0);
  EXPECT_THROW(Send(Byte(105) + Record(900, kOwnId, 1, 1, true).substr(0, 24)), TProtocolError);
}

}  // namespace attribute_weapon_messages_test
