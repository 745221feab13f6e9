// The attribute weapons' records read from the server's bytes and their
// attribute lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/Lifetime.h"
#include "session/AttributeWeapons.h"
#include "session/TGameSession.h"

namespace {

TEST(AttributeWeapons, TheNamedWeaponsRecordFromIts24Bytes) {
  const std::vector<uint8_t> b = {0x34, 0x12, 0x88, 0x13, 0, 0, 4, 2, 15, 3, 16, 2, 0, 7,
                                  0xDC, 0x05, 0xD0, 0x07, 0x2C, 0x01, 0x90, 0x01, 0x11, 0x22};
  ASSERT_EQ(b.size(), kRaisedWeaponBytes);
  const TGameSession::TRaisedWeapon w = ReadRaisedWeapon(b.data());
  EXPECT_EQ(w.Serial, 0x1234);
  EXPECT_EQ(w.OwnerId, 5000);
  EXPECT_EQ(w.NameIndex, 4);
  EXPECT_EQ(w.Flags, 2);
  EXPECT_EQ(w.Attribute1Kind, 15);
  EXPECT_EQ(w.Attribute1Level, 3);
  EXPECT_EQ(w.Attribute2Kind, 16);
  EXPECT_EQ(w.Attribute2Level, 2);
  EXPECT_EQ(w.AttributePoints, 7);
  EXPECT_EQ(w.Durability, 1500);
  EXPECT_EQ(w.MaxDurability, 2000);
  EXPECT_EQ(w.Proficiency, 300);
  EXPECT_EQ(w.BaseStrength, 400);
  EXPECT_EQ(w.SkillId, 0x2211);
}

TEST(AttributeWeapons, TheAncientWeaponsRecordFromIts25Bytes) {
  const std::vector<uint8_t> b = {9, 0, 0x88, 0x13, 0, 0, 0x18, 0x47, 1, 11, 3, 5, 1, 0, 2,
                                  80, 0, 100, 0, 0xFF, 0xFF, 250, 0, 0x10, 0x0E};
  ASSERT_EQ(b.size(), kAncientWeaponBytes);
  const TGameSession::TAncientWeapon w = ReadAncientWeapon(b.data());
  EXPECT_EQ(w.Serial, 9);
  EXPECT_EQ(w.ItemId, 18200);
  EXPECT_EQ(w.Flags, 1);
  EXPECT_EQ(w.Attribute1Kind, 11);
  EXPECT_EQ(w.Attribute2Level, 1);
  EXPECT_EQ(w.AttributePoints, 2);
  EXPECT_EQ(w.Durability, 80);
  EXPECT_EQ(w.MaxDurability, 100);
  EXPECT_EQ(w.Proficiency, -1);
  EXPECT_EQ(w.BaseStrength, 250);
  EXPECT_EQ(w.SkillId, 3600);
}

TEST(AttributeWeapons, AttributeLines) {
  struct Case {
    uint8_t kind, value;
    const char* text;
  } cases[] = {
      {1, 3, "属性:视 +3"}, {4, 9, "属性:唤 +9"},  {11, 2, "属性:爆 () +2"}, {12, 1, "属性:回 +1"},
      {17, 5, "属性:反 +5"}, {5, 1, "尚未设定武器属性"}, {0, 0, "尚未设定武器属性"}, {18, 1, "尚未设定武器属性"},
  };
  for (const Case& c : cases) EXPECT_EQ(AttributeWeaponLine(c.kind, c.value, 3600), c.text) << int{c.kind};

  EXPECT_EQ(WeaponAttributeText(1, 1), "尚未设定武器属性") << "no session";
  CreateGlobal(ProgramLifetime(), Session, "Session");
  Session->AncientWeapons[40].Attribute2Kind = 13;
  Session->AncientWeapons[40].Attribute2Level = 4;
  Session->RaisedWeapons[4].Attribute1Kind = 2;
  Session->RaisedWeapons[4].Attribute1Level = 6;
  EXPECT_EQ(WeaponAttributeText(40, 2), "属性:吸 +4");
  EXPECT_EQ(SpecialWeaponAttributeText(4, 1), "属性:隐 +6");
  for (int32_t outside : {0, 41, -1}) EXPECT_EQ(WeaponAttributeText(outside, 1), "尚未设定武器属性");
  EXPECT_EQ(SpecialWeaponAttributeText(5, 1), "尚未设定武器属性");
  EXPECT_EQ(SpecialWeaponAttributeText(4, 3), "尚未设定武器属性");
  EndAllLifetimes();
}

}  // namespace
