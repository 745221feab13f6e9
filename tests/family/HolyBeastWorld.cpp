#include "HolyBeastWorld.h"

#include <vector>

#include "core/Lifetime.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "session/TGameSession.h"
#include "testkit/HolyBeastDemo.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/WorldTableWriters.h"
#include "windows/headquarters/Trov_NewHoly.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace holy_beast_test {

namespace {

std::string HolyBeastPlain(int32_t width, int32_t height, uint16_t colour) {
  return testkit::EncodePlainPic(width, height, std::vector<uint16_t>(static_cast<size_t>(width * height), colour));
}

// A picture of one colour with a rectangle of another.
std::string WithPart(int32_t width, int32_t height, uint16_t colour, TRect part, uint16_t partColour) {
  std::vector<uint16_t> pixels(static_cast<size_t>(width * height), colour);
  for (int32_t y = part.Top; y < part.Bottom; ++y)
    for (int32_t x = part.Left; x < part.Right; ++x) pixels[static_cast<size_t>(y * width + x)] = partColour;
  return testkit::EncodePlainPic(width, height, pixels);
}

const testkit::MrgWriter& HolyBeastArchive() {
  static const testkit::MrgWriter archive = [] {
    testkit::MrgWriter a;
    EXPECT_TRUE(a.Add("market01", HolyBeastPlain(522, 397, kMarketColour)));
    EXPECT_TRUE(a.Add("lote01", WithPart(258, 30, kButtonOtherColour, Rect(86, 0, 172, 30), kButtonPartColour)));
    EXPECT_TRUE(a.Add("gstove1", HolyBeastPlain(241, 38, kBarFrameColour)));
    EXPECT_TRUE(a.Add("gstove2", HolyBeastPlain(229, 26, kBarFillColour)));
    EXPECT_TRUE(a.Add("psn001", WithPart(483, 363, kFeedingColour, Rect(100, 34, 260, 130), kFeedingPlateColour)));
    EXPECT_TRUE(a.Add("advskl01", WithPart(210, 30, kCloseColour, Rect(70, 0, 210, 30), kCloseColour + 1)));
    EXPECT_TRUE(a.Add("add004", HolyBeastPlain(194, 133, kAmountColour)));
    EXPECT_TRUE(a.Add("flw002s", HolyBeastPlain(144, 20, kOkColourS)));
    EXPECT_TRUE(a.Add("flw003s", HolyBeastPlain(144, 20, kCancelColourS)));
    return a;
  }();
  return archive;
}

}  // namespace

HolyBeastWorld::HolyBeastWorld() {
  EXPECT_TRUE(HolyBeastArchive().Write(data_.File("pic/menu3.mrg")));
  CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
  if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
  data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::HolyBeastDemoItemFile() +
                                    testkit::ItemFileRecord(kPlainBag4Item, "铁矿", 45));
  LoadItemTable(0);
  BuildItemIdIndex();
  testkit::MrgWriter figures;
  figures.Add("lookmap", std::string(4, '\0'));
  testkit::AddHolyBeastSprites(figures);
  EXPECT_TRUE(figures.Write(data_.File("rol/figure.mrg")));
  CreateGlobal(ProgramLifetime(), Mainrole, "Mainrole");
}

void HolyBeastWorld::GoTo(int32_t map) { Own().SetMapNo(static_cast<uint16_t>(map)); }

void HolyBeastWorld::SetRecord(int32_t h, uint8_t line, uint8_t level, int32_t feed, int32_t look) {
  Session->HeadquartersRecords[static_cast<size_t>(h)] = {line, level, feed, look};
}

Trov_NewHoly& HolyBeastWorld::OpenOn(int32_t map) {
  GoTo(map);
  OpenHolyBeastWindow();
  EXPECT_NE(rov_NewHoly, nullptr) << map;
  MoveTo(5, 5);
  return *rov_NewHoly;
}

void HolyBeastWorld::Carry(uint16_t item, int32_t count, int16_t extra) {
  for (int32_t i = 0; i < count; ++i) EXPECT_TRUE(Role->AddItem(item, extra, 0, 200)) << item;
}

int HolyBeastWorld::RunOf(uint16_t colour, int32_t x, int32_t y) const {
  int n = 0;
  while (x + n < 800 && frame_.Pixel(x + n, y) == colour) ++n;
  return n;
}

int HolyBeastWorld::CountOf(uint16_t colour, int32_t left, int32_t top, int32_t width, int32_t height) const {
  int n = 0;
  for (int32_t y = top; y < top + height; ++y)
    for (int32_t x = left; x < left + width; ++x) n += frame_.Pixel(x, y) == colour;
  return n;
}

}  // namespace holy_beast_test
