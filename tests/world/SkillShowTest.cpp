// The skill show over a side-A fighter: which kinds show, the show table's
// entries, the frame strip and its end, the names and their colours, the
// panel's release with the battle model, and the string search of the same
// unit.
#include <gtest/gtest.h>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Files.h"
#include "testkit/FontWriter.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "world/SkillCatalogueWorld.h"
#include "world/arts/TROV_PureShow.h"

using skill_test::SkillCatalogueWorld;

namespace {

constexpr int32_t kX = 400, kY = 300;

class SkillShow : public SkillCatalogueWorld {
 protected:
  SkillShow() {
    // Picture "048": the first four frames (150 x 150) of a strip, each
    // pixel 0x0841, in the second archive of the search (the first lacks
    // it); later frames fall outside the picture and draw nothing.
    testkit::MrgWriter first, second;
    first.Add("049", testkit::EncodeMem8bit(1, 1, 0, 0, {0x0001}));
    second.Add("048", testkit::EncodeMem8bit(150, 600, 0, 0, std::vector<uint16_t>(150 * 600, 0x0841)));
    EXPECT_TRUE(first.Write(dir.File("pic/KongFu2.mrg")));
    EXPECT_TRUE(second.Write(dir.File("pic/KongFu8.mrg")));
    EXPECT_TRUE(LoadChineseFonts(fonts_->File("s.fnt"), fonts_->File("l.fnt")));
    CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 64, 64, 64, 64);
    CreateGlobal(ProgramLifetime(), ROV_PureShow, "ROV_PureShow");
    CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
    screen.Fill(0);
  }

  Human& Fighter(int32_t index, int32_t id) {
    Human& h = VH_Fight->sideA[static_cast<size_t>(index)];
    h.inUse = 1;
    h.fighterId = id;
    return h;
  }
  void Draw(int32_t mode, int32_t fighter) { ROV_PureShow->DrawForFighter(mode, kX, kY, fighter, &screen); }
  // The screen as the text alone would leave it.
  Tqo_PlainPic TextOnly(int32_t x, int32_t y, const std::string& text, uint16_t colour) {
    Tqo_PlainPic expected(800, 600);
    expected.Fill(0);
    ChineseText->DrawTextToPic(x, y, 1, expected, text, 100, 200, 0, colour, 0);
    return expected;
  }
  bool SameAs(const Tqo_PlainPic& other) const {
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x)
        if (screen.Pixel(x, y) != other.Pixel(x, y)) return false;
    return true;
  }
  int32_t Listed() const {
    int32_t n = 0;
    for (const auto& e : KFManager->ShowTable) n += e.FighterId != 0;
    return n;
  }

  // The fonts are written once for the suite: every glyph lights its own
  // pattern, so different texts draw different pixels.
  static void SetUpTestSuite() {
    fonts_ = new testing_support::TempDir;
    testkit::BitmapFontWriter fonts;
    fonts.SetDots([](testkit::GlyphKind, int number, int x, int y) { return (x * 5 + y * 3 + number) % 4 == 0; });
    EXPECT_TRUE(fonts.Write(fonts_->File("s.fnt"), fonts_->File("l.fnt")));
  }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
  }

  Tqo_PlainPic screen{800, 600};
  static testing_support::TempDir* fonts_;
};

testing_support::TempDir* SkillShow::fonts_ = nullptr;

}  // namespace

TEST(LastCharPos, TheLastCharacterIsNotExamined) {
  EXPECT_EQ(LastCharPos("_", "x_y_z"), 4);
  EXPECT_EQ(LastCharPos("z", "x_y_z"), 0);
  EXPECT_EQ(LastCharPos("x", "x_y_z"), 1);
  EXPECT_EQ(LastCharPos("_", ""), 0);
  EXPECT_EQ(LastCharPos("", "x_y_z"), 0);
  EXPECT_EQ(LastCharPos("_", std::string(300, 'a') + "_b"), 0) << "only the first 255 characters";
  EXPECT_EQ(LastCharPos("_", std::string(250, 'a') + "_bbbbbbb"), 251);
}

TEST_F(SkillShow, KindNamesMapToTheArtList) {
  struct Case {
    int32_t kind;
    std::string name;
  } cases[] = {{17, "奇功0"},  {31, "奇功14"}, {32, "奇功15"}, {33, "奇功16"}, {60, "奇功17"},
               {59, "奇功18"}, {61, "奇功19"}, {62, "奇功20"}, {16, ""},      {34, ""},  {63, ""}};
  for (const Case& c : cases) EXPECT_EQ(TROV_PureShow::KindName(c.kind), c.name) << c.kind;
}

TEST_F(SkillShow, TheImageIsTheFirstHitOverTheArchives) {
  ASSERT_NE(ROV_PureShow->Image.Picture, nullptr);
  EXPECT_EQ(ROV_PureShow->Image.Picture->Width(), 150);
  TMyImage1 none("777");
  EXPECT_EQ(none.Picture, nullptr);
  EXPECT_FALSE(platform::FileExists(dir.File("pic/KongFu9.mrg"))) << "a missing archive is skipped, not made";
}

TEST_F(SkillShow, KindsOutsideTheShowsDrawNothing) {
  Fighter(3, 7001).hitEffectCode = 20;
  Draw(2, 3);
  Draw(3, 3);
  EXPECT_EQ(Listed(), 0);
  EXPECT_TRUE(SameAs(TextOnly(0, 0, "", 0)));
  Draw(2, 250);  // past side A
  Draw(2, -1);
  EXPECT_EQ(Listed(), 0);
}

TEST_F(SkillShow, AFullTableGivesANewFighterNoShow) {
  for (int32_t i = 0; i < LBW_KFManager::kShowEntries; ++i) ROV_PureShow->AddEntry(9000 + i);
  EXPECT_TRUE(ROV_PureShow->IsListed(9499));
  Fighter(0, 7001).hitEffectCode = 17;
  Draw(2, 0);
  EXPECT_FALSE(ROV_PureShow->IsListed(7001));
  EXPECT_TRUE(SameAs(TextOnly(0, 0, "", 0))) << "nothing drawn";
}

TEST_F(SkillShow, ModeTwoStripsThePictureWithTheArtNameUntilFrame17) {
  Human& h = Fighter(5, 7001);
  h.hitEffectCode = 0;
  h.ArtShowKind2 = 18;  // the second kind's name when the first has none
  h.auraEffectCode = 35;
  Draw(2, 5);
  EXPECT_TRUE(ROV_PureShow->IsListed(7001));
  EXPECT_EQ(ROV_PureShow->Image.Rect, Rect(0, 0, 150, 149));
  EXPECT_EQ(screen.Pixel(kX - 75, kY - 120), 0x0841) << "the strip's first frame over the head";
  EXPECT_EQ(screen.Pixel(kX - 76, kY - 120), 0);

  // Frame by frame, 20 ms apart, to frame 17.
  int32_t draws = 0;
  while (ROV_PureShow->IsListed(7001) && draws < 200) {
    Advance(20);
    Draw(2, 5);
    ++draws;
  }
  ASSERT_FALSE(ROV_PureShow->IsListed(7001)) << "the entry is freed at frame 17";
  EXPECT_EQ(h.hitEffectCode, 0);
  EXPECT_EQ(h.ArtShowKind2, 0);
  EXPECT_EQ(h.auraEffectCode, 35) << "mode 2 leaves the inner art";
  EXPECT_EQ(ROV_PureShow->Image.Rect, Rect(0, 150 * 16, 150, 150 * 16 + 149)) << "frame 16 was the last drawn";
}

TEST_F(SkillShow, TheArtNameTakesTheColourOfTheFrame) {
  Human& h = Fighter(0, 7001);
  h.hitEffectCode = 21;
  ROV_PureShow->Image.Picture.reset();  // the text alone
  struct Case {
    int32_t frame;
    uint16_t colour;
  } cases[] = {{1, 0x0000}, {2, 0xFFFF}, {3, 0xFFE0}, {4, 0xF800}, {14, 0xFFFF}, {16, 0xF800}};
  for (const Case& c : cases) {
    KFManager->ShowTable = {};
    ROV_PureShow->AddEntry(7001);
    KFManager->ShowTable[0].Frame = c.frame;
    ROV_PureShow->Watch = LbwTime();
    screen.Fill(0);
    Draw(2, 0);
    ASSERT_EQ(KFManager->ShowTable[0].Frame, c.frame) << "no time passed";
    EXPECT_TRUE(SameAs(TextOnly(kX - 35, kY - 60, "奇功4", c.colour))) << c.frame;
  }
}

TEST_F(SkillShow, ModeThreeFlashesTheInnerNameAndOnlyKind43HasThePicture) {
  Human& h = Fighter(1, 7002);
  h.auraEffectCode = 40;
  Draw(3, 1);
  EXPECT_TRUE(SameAs(TextOnly(kX - 35, kY - 109, "内劲6", 0xA800))) << "frame 0: the last colour, no picture";

  h.auraEffectCode = 73;
  screen.Fill(0);
  KFManager->ShowTable = {};
  ROV_PureShow->AddEntry(7002);
  KFManager->ShowTable[0].Frame = 3;
  ROV_PureShow->Watch = LbwTime();
  Draw(3, 1);
  EXPECT_TRUE(SameAs(TextOnly(kX - 35, kY - 109, "内劲11", 0xAD60)));

  h.auraEffectCode = 43;
  screen.Fill(0);
  Draw(3, 1);
  EXPECT_EQ(screen.Pixel(kX - 75, kY - 120), 0x0841);

  KFManager->ShowTable[0].Frame = 17;
  h.ArtShowKind2 = 5;
  h.hitEffectCode = 20;
  Draw(3, 1);
  EXPECT_FALSE(ROV_PureShow->IsListed(7002));
  EXPECT_EQ(h.auraEffectCode, 0);
  EXPECT_EQ(h.ArtShowKind2, 0);
  EXPECT_EQ(h.hitEffectCode, 20);
  h.auraEffectCode = 44;
  Draw(3, 1);
  EXPECT_FALSE(ROV_PureShow->IsListed(7002)) << "kind 44 shows nothing";
}

TEST_F(SkillShow, TheBattlesEndReleasesThePanelAndTheNextBattleHasItAgain) {
  CreateGlobal(ProgramLifetime(), VH, "VH");
  VH->LeaveBattle();
  EXPECT_EQ(ROV_PureShow, nullptr);
  EXPECT_EQ(VH_Fight, nullptr);
  ASSERT_NE(PureShowPanel(), nullptr);
  EXPECT_NE(ROV_PureShow, nullptr);
  TROV_PureShow::Release();
  FreeGlobal(&KFManager);
  EXPECT_EQ(PureShowPanel(), nullptr) << "no catalogue, no panel";
}

TEST_F(SkillShow, TheSampleStripHasSeventeenFramesInTheFirstArchive) {
  std::string error;
  ASSERT_TRUE(testkit::WriteSampleSkillShowPicture(dir.Path(), error)) << error;
  TMyImage1 image("048");
  ASSERT_NE(image.Picture, nullptr);
  EXPECT_EQ(image.Picture->Width(), 150);
  EXPECT_EQ(image.Picture->Height(), 150 * 17);
  EXPECT_NE(image.Picture->Pixel(75 + 20, 75), 0) << "the first frame's ring";
}
