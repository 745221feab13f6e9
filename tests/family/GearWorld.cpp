#include "GearWorld.h"

#include <vector>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace gear_world {

namespace {

std::string Plain(int32_t width, int32_t height, uint16_t colour) {
  return testkit::EncodePlainPic(width, height, std::vector<uint16_t>(static_cast<size_t>(width * height), colour));
}

const testkit::MrgWriter& GearArchive() {
  static const testkit::MrgWriter archive = [] {
    testkit::MrgWriter a;
    EXPECT_TRUE(a.Add("lote06", Plain(570, 449, kGunBackColour)));
    EXPECT_TRUE(a.Add("market03", Plain(232, 168, kBulletGridColour)));
    EXPECT_TRUE(a.Add("itmcell", Plain(44, 40, kCellFrameColour)));
    EXPECT_TRUE(a.Add("itmscrl", Plain(16, 160, kScrollFrameColour)));
    EXPECT_TRUE(a.Add("market02", Plain(640, 414, kBoxBackColour)));
    EXPECT_TRUE(a.Add("seaf75", Plain(20, 20, kTickColour)));
    return a;
  }();
  return archive;
}

// Weapons (kind 5) and armour (kind 7) go to bag 1, rings (kind 12) to bag
// 2, bullets (kind 20) to bag 3.
constexpr uint8_t kWeaponKind = 5, kArmourKind = 7, kRingKind = 12, kBulletKind = 20;

std::string ItemFile() {
  std::string file = testkit::ItemFileHeader();
  file += testkit::ItemFileRecord(kGun, "火绳枪", kWeaponKind);
  file += testkit::ItemFileRecord(kShortGun, "短火枪", kWeaponKind);
  file += testkit::ItemFileRecord(kBullet, "子弹", kBulletKind);
  for (uint16_t i = 0; i < 25; ++i) file += testkit::ItemFileRecord(kSunArmour + i, "日甲" + std::to_string(i), kArmourKind);
  file += testkit::ItemFileRecord(kSunRing, "日戒", kRingKind);
  file += testkit::ItemFileRecord(kMoonArmour, "月甲", kArmourKind);
  file += testkit::ItemFileRecord(kIceArmour, "冰甲", kArmourKind);
  file += testkit::ItemFileRecord(kUnwornSun, "日符", kArmourKind);
  return file;
}

void SetRecord(uint16_t id, int32_t classCode, uint8_t full, uint8_t range = 0) {
  TItemRecord& r = ItemTable[ItemIndexOf(id)];
  const auto code = static_cast<uint32_t>(classCode);
  for (size_t i = 0; i < 4; ++i) r.Bytes[TItemRecord::kEffect1Type + 16 + i] = static_cast<uint8_t>(code >> (8 * i));
  r.Bytes[TItemRecord::kMaxDurability] = full;
  r.Bytes[TItemRecord::kBattleRange] = range;
}

}  // namespace

GearWorld::GearWorld() {
  EXPECT_TRUE(GearArchive().Write(data_.File("pic/menu3.mrg")));
  // A cache that also reads the third archive.
  CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
  data_.Write("Dat\\Item3.dat", ItemFile());
  LoadItemTable(0);
  BuildItemIdIndex();
  SetRecord(kGun, 0, 20, 2);
  SetRecord(kShortGun, 0, 6, 5);
  for (uint16_t i = 0; i < 25; ++i) SetRecord(kSunArmour + i, 2101, kFullQuality);
  SetRecord(kSunRing, 2102, kFullQuality);
  SetRecord(kMoonArmour, 2201, kFullQuality);
  SetRecord(kIceArmour, 2501, kFullQuality);
  SetRecord(kUnwornSun, 2101, 0);
}

void GearWorld::Carry(int32_t bag, uint16_t item, uint16_t extra, uint8_t key) {
  Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
  b.Slots[static_cast<size_t>(b.Length++)] = {item, static_cast<int16_t>(extra), key, 1, 0, 0};
  ++b.ItemCount;
}

void GearWorld::CarryBullets(int32_t count) {
  for (int32_t i = 0; i < count; ++i) Carry(3, kBullet, 0, kBulletKey);
}

void GearWorld::Drag(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  MoveTo(x0, y0);
  MenuHandler->MouseDown(platform::mbLeft, 0, x0, y0);
  MoveTo(x1, y1);
  MenuHandler->MouseUp(platform::mbLeft, 0, x1, y1);
  Frame();
}

void GearWorld::RightClickAt(int32_t x, int32_t y) {
  MoveTo(x, y);
  MenuHandler->MouseDown(platform::mbRight, 0, x, y);
  MenuHandler->MouseUp(platform::mbRight, 0, x, y);
  Frame();
}

}  // namespace gear_world
