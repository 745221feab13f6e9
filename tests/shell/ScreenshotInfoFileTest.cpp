// The screenshot's information file: its size, the five fixed records and
// their scrambled fields with the documented addends and masks, the names
// reversed and cut, the characters and NPCs in view (the area's edges, the
// map, the cart, the own character, the 250-entry bound), the battle's
// fighters, the mode rules, the file's name beside the picture and a failed
// write; and the Print Screen key, which saves the picture after the file
// even when the file could not be written.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/model/BattleRecords.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "handlers/chat/ChatMessages.h"
#include "media/CharacterSet.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "shell/ROV_PhCamera.h"
#include "shell/ScreenshotKey.h"
#include "support/NpcWorld.h"
#include "support/TestSupport.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/characters/Tqo_Man.h"
#include "world/map/Tqo_MapCtrl.h"

namespace screenshot_info_test {

using C = ROV_PhCamera;

// 2026-03-04 05:06:07 as days since 30 Dec 1899.
double CaptureTime() { return platform::EncodeDateTime({2026, 3, 4, 5, 6, 7, 0}); }

uint32_t U32(const std::string& file, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(file[at + static_cast<size_t>(i)]);
  return v;
}

// A record of the file with its fields as stored.
struct TRecord {
  uint32_t Field[3] = {};
  std::string Name;  // the stored bytes, as long as the length byte says
  std::string Tail;  // the name bytes past the length
};

TRecord RecordOf(const std::string& file, size_t record) {
  TRecord r;
  const size_t at = record * C::kRecordSize;
  for (size_t f = 0; f < 3; ++f) r.Field[f] = U32(file, at + 4 * f);
  const size_t length = static_cast<uint8_t>(file[at + 12]);
  r.Name = file.substr(at + 13, length);
  r.Tail = file.substr(at + 13 + length, C::kNameBytes - length);
  return r;
}

// The value of a slot, undone with the documented constants.
uint32_t Unscramble(int32_t slot, uint32_t stored, uint32_t r) {
  const uint32_t e[] = {0x1B873593u, 0x0CC9E2D5u, 0x3E6546B6u, 0x21C2B2AEu, 0x135A2F1Du, 0x27D4EB2Fu, 0x165667B1u, 0x0D3A2646u};
  const uint32_t m[] = {0x9E3779B9u, 0x85EBCA6Bu, 0xC2B2AE35u, 0x27D4EB2Fu, 0x61C88647u, 0xB5297A4Du, 0x68E31DA4u, 0x1B56C4E9u};
  const size_t j = static_cast<size_t>(slot - 1);
  uint32_t v = (stored ^ m[j]) - e[j];
  if (slot == 3 || slot == 6) v -= r * r;
  else if (slot >= 4) v -= r;
  return v;
}

std::string Reversed(const std::string& s) { return std::string(s.rbegin(), s.rend()); }

class ScreenshotInfo : public character_test::NpcWorld {
 protected:
  ScreenshotInfo() {
    character_test::QueueProgramRandom({kR});
    ChineseType = 0;
    OnMap(1001, 0);
    Own().SetPlayerName("own");
    SceneCtrl->RegionOriginX = 30;
    SceneCtrl->RegionOriginY = 40;
    ServerTimeText = "12:00";
  }
  ~ScreenshotInfo() override {
    ChineseType = 0;
    ServerTimeText.clear();
  }

  std::string Picture(const std::string& name = "shot.bmp") const { return dir.File(name); }
  // The file of one writing with `kind`, read back ("" when missing).
  std::string Write(uint8_t kind = 1, const std::string& picture = "") {
    const std::string path = picture.empty() ? Picture() : picture;
    character_test::QueueProgramRandom({kR});
    ROV_PhCamera camera;
    written = camera.WriteInfoFile(path, kind, CaptureTime(), "BM");
    std::string file;
    platform::ReadWholeFile(C::InfoFilePath(path), file);
    return file;
  }
  // The ids of records 5.. up to the first empty one.
  std::vector<uint32_t> EntryIds(const std::string& file) const {
    std::vector<uint32_t> ids;
    for (size_t rec = 5; rec < C::kRecords; ++rec) {
      const TRecord r = RecordOf(file, rec);
      if (r.Field[0] == 0 && r.Field[1] == 0) break;
      ids.push_back(Unscramble(6, r.Field[0], kR));
    }
    return ids;
  }
  Tqo_Man& Other(int32_t id, int32_t x, int32_t y, const std::string& name = "other") {
    Tqo_Man& man = Placed(id, x, y);
    man.SetPlayerName(name);
    return man;
  }

  static constexpr uint32_t kR = 1234;
  bool written = false;
};

TEST_F(ScreenshotInfo, WithNobodyInViewTheFileHoldsTheFiveFixedRecordsAndZeros) {
  const std::string file = Write(1);
  ASSERT_EQ(file.size(), 9472u);
  EXPECT_TRUE(written);
  const TRecord r0 = RecordOf(file, 0);
  EXPECT_EQ(Unscramble(1, r0.Field[0], kR), kR);
  EXPECT_EQ(Unscramble(2, r0.Field[1], kR), 1u);
  EXPECT_EQ(r0.Field[2], 202u) << "the character set is not scrambled";
  EXPECT_EQ(r0.Name, Reversed("2026-3-4 5:06:07"));
  const TRecord r3 = RecordOf(file, 3);
  EXPECT_EQ(Unscramble(3, r3.Field[0], kR), 1001u);
  EXPECT_EQ(Unscramble(4, r3.Field[1], kR), 1030u);
  EXPECT_EQ(Unscramble(5, r3.Field[2], kR), 1040u);
  EXPECT_EQ(r3.Name, Reversed("12:00"));
  const TRecord r4 = RecordOf(file, 4);
  EXPECT_EQ(Unscramble(6, r4.Field[0], kR), static_cast<uint32_t>(Own().Id));
  EXPECT_EQ(Unscramble(7, r4.Field[1], kR), static_cast<uint32_t>(1000 - MapCtrl->ViewLeft));
  EXPECT_EQ(Unscramble(8, r4.Field[2], kR), static_cast<uint32_t>(1000 - MapCtrl->ViewTop));
  EXPECT_EQ(r4.Name, "nwo");
  EXPECT_EQ(file.substr(5 * C::kRecordSize), std::string(251 * C::kRecordSize, '\0'));
}

TEST_F(ScreenshotInfo, TheScramblingUsesTheDrawnValueAndTheDocumentedConstants) {
  const struct {
    int32_t slot;
    uint32_t value, r, stored;
  } cases[] = {
      {1, 5, 5, (5u + 0x1B873593u) ^ 0x9E3779B9u},
      {2, 2, 9, (2u + 0x0CC9E2D5u) ^ 0x85EBCA6Bu},
      {3, 1000, 7, (1000u + 0x3E6546B6u + 49u) ^ 0xC2B2AE35u},
      {4, 10, 7, (10u + 0x21C2B2AEu + 7u) ^ 0x27D4EB2Fu},
      {5, 10, 7, (10u + 0x135A2F1Du + 7u) ^ 0x61C88647u},
      {6, 100000007, 4095, (100000007u + 0x27D4EB2Fu + 4095u * 4095u) ^ 0xB5297A4Du},
      {7, 0xFFFFFFFFu, 1, (0x165667B1u) ^ 0x68E31DA4u},
      {8, 3, 0, (3u + 0x0D3A2646u) ^ 0x1B56C4E9u},
  };
  for (const auto& c : cases) EXPECT_EQ(C::Scramble(c.slot, c.value, c.r), c.stored) << c.slot;
  EXPECT_EQ(C::kFileSize, 9472u);
  EXPECT_EQ(C::kRandomBound, 4096);
}

TEST_F(ScreenshotInfo, NamesAreReversedAndKeepTheirLast24Bytes) {
  const struct {
    std::string text, stored;
  } cases[] = {{"", ""},
               {"abc", "cba"},
               {std::string(24, 'x'), std::string(24, 'x')},
               {"0123456789abcdefghijklmnopqrstuvwxyz", Reversed("cdefghijklmnopqrstuvwxyz")}};
  for (const auto& c : cases) EXPECT_EQ(C::StoredName(c.text), c.stored) << c.text;
  ServerTimeText = "0123456789abcdefghijklmnopqrstuvwxyz";
  const TRecord r3 = RecordOf(Write(1), 3);
  EXPECT_EQ(r3.Name, Reversed("cdefghijklmnopqrstuvwxyz"));
}

TEST_F(ScreenshotInfo, CharactersAndNpcsInViewFollowTheOwnRecordsCharactersFirst) {
  Standing(77, 5000, 1100, 1100).Name = "npc";
  Other(11, 600, 700);            // the area's left and top edges are inside
  Other(12, 1399, 1299);          // its far corner still inside
  Other(13, 1400, 1000);          // the right edge is outside
  Other(14, 1000, 1300);          // so is the bottom edge
  Other(15, 1000, 1000).MapNo = 1002;  // another map
  Other(16, 1000, 1000).CartLink = 5;  // riding a cart
  Standing(78, 5000, 1200, 1200).Visible = 0;  // a hidden NPC
  Standing(79, 5000, 200, 1200);               // out of the area
  const std::string file = Write(1);
  EXPECT_EQ(EntryIds(file), (std::vector<uint32_t>{11, 12, 100000077}));
  const TRecord first = RecordOf(file, 5);
  EXPECT_EQ(Unscramble(7, first.Field[1], kR), static_cast<uint32_t>(600 - MapCtrl->ViewLeft));
  EXPECT_EQ(Unscramble(8, first.Field[2], kR), static_cast<uint32_t>(700 - MapCtrl->ViewTop));
  EXPECT_EQ(first.Name, "rehto");
  EXPECT_EQ(RecordOf(file, 7).Name, "cpn");
}

TEST_F(ScreenshotInfo, TheCollectedListEndsAt250Entries) {
  for (int32_t i = 0; i < 260; ++i) Other(100 + i, 900 + i, 1000);
  int32_t count = 0;
  std::vector<C::TEntry> list;
  ROV_PhCamera().CollectVisible(count, list);
  EXPECT_EQ(count, 250);
  ASSERT_EQ(list.size(), 250u);
  EXPECT_EQ(list.back().Id, 349);
  const std::string file = Write(1);
  EXPECT_EQ(EntryIds(file).size(), 250u);
  EXPECT_EQ(RecordOf(file, 255).Field[0], 0u);
}

TEST_F(ScreenshotInfo, TheSceneModeAndKindChooseTheRecords) {
  Other(11, 1000, 1000);
  const struct {
    uint8_t mode, kind;
    size_t size;
    size_t entries;
  } cases[] = {{0, 1, 9472, 1}, {0, 2, 9472, 1}, {1, 1, 9472, 1}, {1, 2, 0, 0}, {2, 1, 0, 0}, {3, 1, 0, 0}};
  for (const auto& c : cases) {
    SceneCtrl->SceneMode = c.mode;
    const std::string file = Write(c.kind);
    EXPECT_TRUE(written);
    ASSERT_EQ(file.size(), c.size) << int(c.mode) << " " << int(c.kind);
    if (c.size) EXPECT_EQ(EntryIds(file).size(), c.entries);
  }
  EXPECT_TRUE(platform::FileExists(dir.File("shot.psf"))) << "the empty file is there";
}

TEST_F(ScreenshotInfo, InABattleTheFightersAreWrittenAndTheOwnOneRewritesRecordFour) {
  Other(11, 1000, 1000);  // on the map, but a battle lists only fighters
  CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  SceneCtrl->SceneMode = 2;
  auto fighter = [](Human& h, int32_t id, uint8_t col, uint8_t row, const std::string& name) {
    h.inUse = 1;
    h.characterId = id;
    h.cellX = col;
    h.cellY = row;
    h.name = name;
  };
  VH_Fight->countA = 3;
  VH_Fight->countB = 1;
  fighter(*VH_Fight->SideA(0), 21, 3, 4, "ally");
  fighter(*VH_Fight->SideA(1), Own().Id, 7, 8, "me");
  fighter(*VH_Fight->SideA(2), 22, 1, 1, "down");
  VH_Fight->SideA(2)->fallen = 1;
  fighter(*VH_Fight->SideB(0), 5001, 9, 2, "wolf");
  const std::string file = Write(2);
  ASSERT_EQ(file.size(), 9472u);
  const TRecord r4 = RecordOf(file, 4);
  EXPECT_EQ(Unscramble(6, r4.Field[0], kR), static_cast<uint32_t>(Own().Id));
  EXPECT_EQ(Unscramble(7, r4.Field[1], kR), 7u);
  EXPECT_EQ(Unscramble(8, r4.Field[2], kR), 8u);
  EXPECT_EQ(r4.Name, "em");
  EXPECT_EQ(EntryIds(file), (std::vector<uint32_t>{21, 5001}));
  EXPECT_EQ(Unscramble(7, RecordOf(file, 6).Field[1], kR), 9u);
  FreeGlobal(&VH_Fight);
}

TEST_F(ScreenshotInfo, ATraditionalClientMarksRecordZeroWith193) {
  ChineseType = 1;
  EXPECT_EQ(RecordOf(Write(1), 0).Field[2], 193u);
}

TEST_F(ScreenshotInfo, TheFileTakesThePictureNamesOwnExtensionOnly) {
  const struct {
    std::string picture, info;
  } cases[] = {{"screenshot\\a.bmp", "screenshot\\a.psf"},
               {"a.b/shot.bmp", "a.b/shot.psf"},
               {"x.y\\z.w\\pic", "x.y\\z.w\\pic.psf"},
               {"pic.tar.bmp", "pic.tar.psf"},
               {"plain", "plain.psf"}};
  for (const auto& c : cases) EXPECT_EQ(C::InfoFilePath(c.picture), c.info) << c.picture;
  ASSERT_TRUE(platform::CreateDirectories(dir.File("a.b")));
  Write(1, dir.File("a.b/shot.bmp"));
  EXPECT_TRUE(written);
  EXPECT_EQ(platform::FileSize(dir.File("a.b/shot.psf")), 9472);
  EXPECT_FALSE(platform::FileExists(dir.File("a.psf")));
}

TEST_F(ScreenshotInfo, AFailedWriteIsLoggedOnceAndTheWriterIsReleased) {
  ASSERT_TRUE(platform::CreateDirectories(dir.File("shot.psf")));  // a folder where the file goes
  CreateGlobal(ProgramLifetime(), PhCamera, "PhCamera");
  EXPECT_FALSE(PhCamera->WriteInfoFile(Picture(), 1, CaptureTime(), "BM"));
  EXPECT_EQ(dir.Read("shot.bmp"), "BM");  // the picture saved alone
  EXPECT_EQ(PhCamera, nullptr);
  const std::string errors = logs.ErrorText();
  EXPECT_NE(errors.find("shot.psf could not be written"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("could not be written"), errors.rfind("could not be written"));
}

// --- The key ------------------------------------------------------------------------------

class ScreenshotKeyTest : public ScreenshotInfo {
 protected:
  ScreenshotKeyTest() : cwd(dir.Path()) {
    testing_support::ResetHeadlessHost();
    CreateGlobal(StageLifetime(), ScreenshotKey, "ScreenshotKey");
  }
  testing_support::ScopedCurrentDir cwd;
};

TEST_F(ScreenshotKeyTest, PrintScreenSavesTheBackBufferBesideItsInformationFile) {
  platform::host().FillBackBuffer(0xF800);
  clock->SetWallTime({2026, 3, 4, 5, 6, 7, 0});
  uint16_t key = platform::VK_SNAPSHOT;
  MenuHandler->KeyDown(key, 0);
  const std::string bmp = dir.File("screenshot/20260304-050607.bmp");
  std::string picture;
  ASSERT_TRUE(platform::ReadWholeFile(bmp, picture));
  ASSERT_EQ(picture.size(), 54u + 800u * 600u * 3u);
  EXPECT_EQ(picture.substr(0, 2), "BM");
  EXPECT_EQ(U32(picture, 18), 800u);
  EXPECT_EQ(U32(picture, 22), 600u);
  EXPECT_EQ(static_cast<uint8_t>(picture[28]), 24);
  // The top-right pixel (the last row's end): pure red.
  const size_t last = picture.size() - 3;
  EXPECT_EQ(static_cast<uint8_t>(picture[last]), 0);
  EXPECT_EQ(static_cast<uint8_t>(picture[last + 1]), 0);
  EXPECT_EQ(static_cast<uint8_t>(picture[last + 2]), 0xFF);
  EXPECT_EQ(platform::FileSize(dir.File("screenshot/20260304-050607.psf")), 9472);
  EXPECT_EQ(PhCamera, nullptr);
  // A second picture of the same second keeps the first.
  MenuHandler->KeyDown(key, 0);
  EXPECT_TRUE(platform::FileExists(dir.File("screenshot/20260304-050607-2.bmp")));
}

TEST_F(ScreenshotKeyTest, UnderAModalWindowTheKeyStillTakesThePicture) {
  clock->SetWallTime({2026, 3, 4, 5, 6, 7, 0});
  MenuHandler->SetModal(true, nullptr);
  uint16_t key = platform::VK_SNAPSHOT;
  MenuHandler->KeyDown(key, 0);
  MenuHandler->SetModal(false, nullptr);
  EXPECT_TRUE(platform::FileExists(dir.File("screenshot/20260304-050607.bmp")));
  EXPECT_TRUE(platform::FileExists(dir.File("screenshot/20260304-050607.psf")));
}

TEST_F(ScreenshotKeyTest, APictureIsSavedEvenWhenItsInformationFileCannotBe) {
  clock->SetWallTime({2026, 3, 4, 5, 6, 7, 0});
  ASSERT_TRUE(platform::CreateDirectories(dir.File("screenshot/20260304-050607.psf")));
  EXPECT_EQ(ScreenshotKey->TakeScreenshot(), "screenshot\\20260304-050607.bmp");
  EXPECT_TRUE(platform::FileExists(dir.File("screenshot/20260304-050607.bmp")));
  const std::string errors = logs.ErrorText();
  EXPECT_NE(errors.find("could not be written"), std::string::npos);
  EXPECT_EQ(errors.find("could not be written"), errors.rfind("could not be written")) << "one line";
}

TEST(ScreenshotBmp, RowsGoBottomUpPaddedToFourBytes) {
  uint16_t pixels[] = {0x001F, 0x07E0, 0xF800, 0xFFFF, 0x0000, 0x0000};
  const platform::Surface16 s{pixels, 1, 2, 3};  // 1 x 2 inside a pitch of 3
  const std::string bmp = TScreenshotKey::EncodeBmp24(s);
  ASSERT_EQ(bmp.size(), 54u + 2u * 4u);
  EXPECT_EQ(U32(bmp, 2), 62u);
  EXPECT_EQ(U32(bmp, 34), 8u);
  // Bottom row first: pixel (0, 1) = white, then the top row's blue.
  EXPECT_EQ(bmp.substr(54, 4), std::string("\xFF\xFF\xFF\0", 4));
  EXPECT_EQ(bmp.substr(58, 4), std::string("\xFF\0\0\0", 4));
  EXPECT_EQ(TScreenshotKey::PictureName(CaptureTime(), 1), "20260304-050607.bmp");
  EXPECT_EQ(TScreenshotKey::PictureName(CaptureTime(), 3), "20260304-050607-3.bmp");
}

}  // namespace screenshot_info_test
