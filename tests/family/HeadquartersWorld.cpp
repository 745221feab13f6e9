#include "HeadquartersWorld.h"

#include <vector>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace headquarters_world {

namespace {

constexpr uint16_t kGuild = 21;

std::string PlainPicture(int32_t width, int32_t height, uint16_t colour) {
  return testkit::EncodePlainPic(width, height, std::vector<uint16_t>(static_cast<size_t>(width * height), colour));
}

const testkit::MrgWriter& HeadquartersArchive() {
  static const testkit::MrgWriter archive = [] {
    testkit::MrgWriter a;
    EXPECT_TRUE(a.Add("psn001", PlainPicture(483, 420, kNecklaceBackColour)));
    EXPECT_TRUE(a.Add("famark24", PlainPicture(210, 30, kUpgradeColour)));
    EXPECT_TRUE(a.Add("advskl01", PlainPicture(210, 30, kCancelButtonColour)));
    return a;
  }();
  return archive;
}

std::string ItemFile() {
  std::string file = testkit::ItemFileHeader();
  for (uint16_t ring : {23054, 23055, 23056, 23057, 23058, 23059, 23060, 23061, 23062, 23063, 23104, 23105, 23106,
                        23107, 23108, 23109})
    file += testkit::ItemFileRecord(ring, "戒" + std::to_string(ring), kRingKind);
  for (uint16_t necklace = 24034; necklace <= 24038; ++necklace)
    file += testkit::ItemFileRecord(necklace, "链" + std::to_string(necklace), kNecklaceKind);
  for (uint16_t stone = 44037; stone <= 44041; ++stone)
    file += testkit::ItemFileRecord(stone, "石" + std::to_string(stone), kStoneKind);
  return file;
}

}  // namespace

HeadquartersWorld::HeadquartersWorld() {
  EXPECT_TRUE(HeadquartersArchive().Write(data_.File("pic/menu3.mrg")));
  // A cache that also reads the third archive.
  CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
  data_.Write("Dat\\Item3.dat", ItemFile());
  LoadItemTable(0);
  BuildItemIdIndex();
}

void HeadquartersWorld::GoTo(int32_t map) {
  Own().SetMapNo(static_cast<uint16_t>(map));
  SceneCtrl->MapNumber = map;
}

void HeadquartersWorld::Carry(int32_t bag, uint16_t item, int16_t extra, uint8_t key) {
  Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
  b.Slots[static_cast<size_t>(b.Length++)] = {item, extra, key, 1, 0, 0};
  ++b.ItemCount;
}

void HeadquartersWorld::Join(int32_t rank) {
  if (rank == 0) {
    Role->SetOrgId(0);
    return;
  }
  if (!OrgManager->OrgOfId(kGuild)) OrgManager->AddOrg(kGuild);
  Tqo_Organization& org = *OrgManager->OrgOfId(kGuild);
  org.Places = {};
  if (rank == 1) org.Places[0] = {command_test::kOwnId, 1};
  else org.Places[5] = {command_test::kOwnId, rank};
  Role->SetOrgId(kGuild);
}

void HeadquartersWorld::Drag(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  MoveTo(x0, y0);
  MenuHandler->MouseDown(platform::mbLeft, 0, x0, y0);
  MoveTo(x1, y1);
  MenuHandler->MouseUp(platform::mbLeft, 0, x1, y1);
  Frame();
}

}  // namespace headquarters_world
