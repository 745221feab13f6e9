// The talk panel of the story battles: the panel picture, the speaker's
// portrait (a picture, the NPC's figure, the own character's figure for
// 38520, or the own portrait), the speaker's name and the event text after
// it, and the damaged entries that draw no panel. The figures are the
// sample sprites; a figure is checked against the compositor's own drawing
// at the place the panel names.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Host.h"
#include "scene/TZil_EventPack.h"
#include "support/StyledTextRecorder.h"
#include "testkit/EventPackWriter.h"
#include "testkit/MapSprites.h"
#include "testkit/WorldTableWriters.h"
#include "world/npcs/NpcTable.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace talk_panel_test {

constexpr uint16_t kPanel = 0x3333, kPortrait = 0x07E0, kOwnPortrait = 0x0AAA;
constexpr uint16_t kSectSpeaker = 11001, kGuard = 20002, kPlayerSpeaker = 38520;
constexpr int32_t kText = 42212, kOwnPortraitText = 50475;
constexpr TRect kClip{0, 470, 120, 590};

// The sample sprites, written once per process (their encoding takes
// seconds) and copied into each test's data folder.
const std::string& SpriteFolder() {
  // Never freed: the removal at exit still needs the name.
  static const std::string* folder = [] {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("talk_panel_sprites_" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    std::string error;
    EXPECT_TRUE(testkit::WriteMapSprites(path.string(), error)) << error;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(*folder, ignored);
    });
    return new std::string(path.string());
  }();
  return *folder;
}

class TalkPanelTest : public battle_screen_test::BattleScreenWorld {
 protected:
  TalkPanelTest() {
    std::filesystem::copy(SpriteFolder(), dir.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    CreateGlobal(ProgramLifetime(), Mainrole, "Mainrole");
    std::string npcs = testkit::NpcFileHeader();
    npcs += testkit::NpcFileRecord(kSectSpeaker, "master", static_cast<uint16_t>(testkit::kSampleNpcLooks[0]));
    npcs += testkit::NpcFileRecord(kGuard, "guard", static_cast<uint16_t>(testkit::kSampleNpcLooks[1]));
    npcs += testkit::NpcFileRecord(kPlayerSpeaker, "player", static_cast<uint16_t>(testkit::kSampleNpcLooks[2]));
    dir.Write("Dat\\Npc3.Dat", npcs);
    dir.Write("Dat\\Npc4.Dat", testkit::NpcFileHeader());
    LoadNpcTable(0);
    BuildNpcIdIndex();
    const uint16_t row = NpcIndexOf(kSectSpeaker);
    EXPECT_NE(row, 0);
    NpcTable[row].Bytes[TNpcRecord::kPortrait] = 7;
    NpcTable[row].Bytes[TNpcRecord::kPortrait + 1] = 0;
    MakeUiCache({{"TalkWin1", 800, 140, kPanel, {}}, {"f7", 100, 60, kPortrait, {}}, {"hgd303", 90, 50, kOwnPortrait, {}}});
    EXPECT_TRUE(WriteBattleArchive("FightPic\\FightPic.mrg", {{"TalkWin2", 178, 227, 0x1234, {}}}));
    LoadBattlePictures();
    CreateGlobal(StageLifetime(), Zil_Event, "Zil_Event");
    Zil_Event->LoadTextTable(2, testkit::TextArchiveEntry({{kText, "hello there"}, {kOwnPortraitText, "who"}}));
    Role->Sex = 2;
    Role->Look = 130;  // the second sex's third face
    Own().SetPlayerBattleLook(129);
  }
  ~TalkPanelTest() override { FreeBattlePictures(); }

  // A talk of the war kind whose shown entry has the speaker and text.
  TVH_Fight& Talk(uint8_t warKind, int32_t speaker, int32_t text) {
    TVH_Fight& f = Enter(warKind);
    f.sideA[0].name = "hero";
    f.currentTalk = 3;
    f.talkList[3].kind = static_cast<int16_t>(speaker);
    f.talkList[3].text = text;
    VH->talkPlaying = 1;
    return f;
  }
  void Draw() {
    platform::host().FillBackBuffer(0);
    texts.Clear();
    BattleTalkFrame(*VH);
  }
  static uint16_t At(int32_t x, int32_t y) {
    const platform::Surface16 s = platform::host().BackBuffer();
    return s.pixels[static_cast<size_t>(y) * static_cast<size_t>(s.pitch) + static_cast<size_t>(x)];
  }
  static std::vector<uint16_t> Region(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    std::vector<uint16_t> out;
    for (int32_t y = top; y < bottom; ++y)
      for (int32_t x = left; x < right; ++x) out.push_back(At(x, y));
    return out;
  }
  static int32_t CountNot(int32_t left, int32_t top, int32_t right, int32_t bottom, uint16_t colour) {
    int32_t n = 0;
    for (int32_t y = top; y < bottom; ++y)
      for (int32_t x = left; x < right; ++x) n += At(x, y) != colour ? 1 : 0;
    return n;
  }
  static bool NothingDrawn() { return CountNot(0, 0, 800, 600, 0) == 0; }
  // The panel picture alone, then `figure` drawn into the screen: what the
  // panel must leave in the portrait's rectangle.
  template <class F>
  static std::vector<uint16_t> Expected(F figure) {
    platform::host().FillBackBuffer(0);
    CachePicDB->DrawPicture(CachePicDB->FindPicture("TalkWin1"), platform::host().BackBuffer(), 0, 460, 1);
    Tqo_PlainPic screen;
    screen.Attach(platform::host().BackBuffer());
    figure(screen);
    return Region(0, 400, 130, 600);
  }

  battle_screen_test::StyledTextRecorder texts;
};

TEST_F(TalkPanelTest, Speaker38520DrawsTheOwnFigureAt60And570) {
  Talk(6, kPlayerSpeaker, kText);
  Draw();
  const std::vector<uint16_t> drawn = Region(0, 400, 130, 600);
  EXPECT_GT(CountNot(kClip.Left, kClip.Top, kClip.Right, kClip.Bottom, kPanel), 0) << "a figure in the rectangle";
  EXPECT_EQ(At(0, 400), 0) << "no portrait picture";
  const std::vector<uint16_t> expected = Expected([](Tqo_PlainPic& screen) {
    Mainrole->DrawPlayerOnScreen(screen, 60, 570, kClip, OwnMan()->LookRecord(), 2, 5, 0);
  });
  EXPECT_TRUE(drawn == expected);
  const std::vector<uint16_t> elsewhere = Expected([](Tqo_PlainPic& screen) {
    Mainrole->DrawPlayerOnScreen(screen, 70, 570, kClip, OwnMan()->LookRecord(), 2, 5, 0);
  });
  EXPECT_FALSE(drawn == elsewhere) << "the place tells";
  // The own name, not the table's, goes with it.
  Draw();
  EXPECT_NE(texts.Find("hero:"), nullptr);
}

TEST_F(TalkPanelTest, AnNpcWithAPortraitShowsItsPictureAt0And400) {
  Talk(6, kSectSpeaker, kText);
  Draw();
  EXPECT_EQ(At(0, 400), kPortrait);
  EXPECT_EQ(At(99, 459), kPortrait);
  EXPECT_EQ(At(100, 400), 0);
  EXPECT_EQ(CountNot(kClip.Left, kClip.Top, kClip.Right, kClip.Bottom, kPanel), 0) << "no figure";
  EXPECT_EQ(At(0, 460), kPanel) << "TalkWin1 at (0, 460)";
  EXPECT_EQ(At(799, 599), kPanel);
  EXPECT_EQ(At(0, 459 - 60), 0);
}

TEST_F(TalkPanelTest, AnNpcWithoutAPortraitShowsItsFigure) {
  Talk(3, kGuard, kText);
  Draw();
  const std::vector<uint16_t> drawn = Region(0, 400, 130, 600);
  EXPECT_GT(CountNot(kClip.Left, kClip.Top, kClip.Right, kClip.Bottom, kPanel), 0);
  const std::vector<uint16_t> expected = Expected([](Tqo_PlainPic& screen) {
    Mainrole->DrawFigureOnScreen(screen, 60, 570, kClip, testkit::kSampleNpcLooks[1], 2, 5, 0);
  });
  EXPECT_TRUE(drawn == expected);
}

TEST_F(TalkPanelTest, TheTextFollowsTheNameAndItsColon) {
  struct TCase {
    int32_t speaker;
    const char* name;
  };
  const TCase cases[] = {{kGuard, "guard"}, {kSectSpeaker, "master"}, {kPlayerSpeaker, "hero"}, {-1, "hero"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Talk(9, c.speaker, kText);
    Draw();
    ASSERT_EQ(texts.calls.size(), 2u);
    const battle_screen_test::TStyledTextCall& name = texts.calls[0];
    EXPECT_EQ(name.text, std::string(c.name) + ":");
    EXPECT_EQ(name.style, 2);
    EXPECT_EQ(name.x, 220);
    EXPECT_EQ(name.y, 500);
    EXPECT_EQ(name.lineHeight, 22);
    EXPECT_EQ(name.colour, 0xFFE0);
    const battle_screen_test::TStyledTextCall& text = texts.calls[1];
    EXPECT_EQ(text.text, "hello there");
    EXPECT_EQ(text.style, 2);
    EXPECT_EQ(text.x, 220 + 10 * static_cast<int32_t>(std::string(c.name).size()));
    EXPECT_EQ(text.y, 500);
    EXPECT_EQ(text.colour, 0xFFE0);
    VH->LeaveBattle();
  }
}

TEST_F(TalkPanelTest, TheOwnPortraitShowsForASpeakerWithoutARowAndForText50475) {
  struct TCase {
    const char* what;
    int32_t speaker, text;
  };
  const TCase cases[] = {{"no row", -1, kText}, {"text 50475", kSectSpeaker, kOwnPortraitText},
                         {"38520 with 50475", kPlayerSpeaker, kOwnPortraitText}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    Talk(18, c.speaker, c.text);
    Draw();
    EXPECT_EQ(At(0, 400), kOwnPortrait) << "hgd303: the second sex's face 130 - 127";
    EXPECT_EQ(At(89, 449), kOwnPortrait);
    EXPECT_EQ(CountNot(kClip.Left, 460, kClip.Right, kClip.Bottom, kPanel), 0) << "no figure";
    VH->LeaveBattle();
  }
}

TEST_F(TalkPanelTest, OnlyTheStoryWarKindsWhileTheTalkPlaysShowThePanel) {
  for (uint8_t warKind : {3, 6, 9, 18, 32, 1, 4, 10, 33}) {
    SCOPED_TRACE(static_cast<int>(warKind));
    const bool story = warKind == 3 || warKind == 6 || warKind == 9 || warKind == 18 || warKind == 32;
    Talk(warKind, kSectSpeaker, kText);
    Draw();
    EXPECT_EQ(At(0, 460) == kPanel, story);
    VH->talkPlaying = 0;
    Draw();
    EXPECT_TRUE(NothingDrawn());
    VH->LeaveBattle();
  }
}

TEST_F(TalkPanelTest, AnEntryIndexAbove64OrAnNpcRowOf10000DrawsNoPanel) {
  TVH_Fight& f = Talk(6, kSectSpeaker, kText);
  f.currentTalk = 64;
  f.talkList[64] = f.talkList[3];
  Draw();
  EXPECT_EQ(At(0, 460), kPanel) << "entry 64 is the last one";
  for (uint8_t index : {65, 200, 255}) {
    f.currentTalk = index;
    Draw();
    EXPECT_TRUE(NothingDrawn()) << static_cast<int>(index);
    EXPECT_TRUE(texts.calls.empty());
  }
  // A table whose speaker sits in row 10000: rows 1..9999 hold lower ids.
  f.currentTalk = 3;
  f.talkList[3].kind = static_cast<int16_t>(60000);
  for (uint16_t row = 1; row < 10000; ++row) {
    NpcTable[row] = TNpcRecord{};
    NpcTable[row].Bytes[TNpcRecord::kId] = static_cast<uint8_t>(row);
    NpcTable[row].Bytes[TNpcRecord::kId + 1] = static_cast<uint8_t>(row >> 8);
  }
  NpcTable[10000] = TNpcRecord{};
  NpcTable[10000].Bytes[TNpcRecord::kId] = static_cast<uint8_t>(60000 & 0xFF);
  NpcTable[10000].Bytes[TNpcRecord::kId + 1] = static_cast<uint8_t>(60000 >> 8);
  NpcCount = 10000;
  ASSERT_EQ(NpcIndexOf(60000), 10000);
  Draw();
  EXPECT_TRUE(NothingDrawn());
  EXPECT_TRUE(texts.calls.empty());
  // Row 9999 still draws.
  f.talkList[3].kind = 9999;
  ASSERT_EQ(NpcIndexOf(9999), 9999);
  Draw();
  EXPECT_EQ(At(0, 460), kPanel);
}

}  // namespace talk_panel_test
