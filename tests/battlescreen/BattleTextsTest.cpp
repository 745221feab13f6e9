// The cursor cell and the info texts over the battle: the cursor and the
// name of the item lying on the cell, the formation pictures, the
// game-master overview, the end countdown with the result panel and the
// leave hints, the closing countdown and the spectator hints. Every layer
// has its own colour, so a drawn picture is told by the colour it leaves;
// the texts are read from the battle text routine.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/BattleClocks.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "media/SharedPictures.h"
#include "media/Tqo_PlainPic.h"
#include "session/TProgramSettings.h"
#include "support/StyledTextRecorder.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace battle_texts_test {

constexpr uint16_t kCursor = 0x1005, kMoveMark = 0x2000;  // + the column
constexpr uint16_t kStrip = 0x3131, kPanelTop = 0x3232, kPanelBottom = 0x3333;
constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kBlue = 0x001F;
constexpr uint16_t kSword = 3001, kMarkedItem = 3002;
// "Twelve" + n: one colour each.
constexpr uint16_t Twelve(int32_t n) { return static_cast<uint16_t>(0x4000 + n); }

class BattleTextsTest : public battle_screen_test::BattleScreenWorld {
 protected:
  BattleTextsTest() {
    std::string items = testkit::ItemFileHeader();
    items += testkit::ItemFileRecord(kSword, "长剑");
    items += testkit::ItemFileRecord(kMarkedItem, "令旗");
    dir.Write("Dat\\Item3.dat", items);
    LoadItemTable(0);
    BuildItemIdIndex();

    std::vector<battle_screen_test::TBattlePictureSpec> pictures;
    // "Chip2": columns 0..9 of 96 pixels; rows 0..37 the cursor looks
    // (0x1000 + column), rows 49..81 the move marks (0x2000 + column).
    const int32_t chipW = 960, chipH = 82;
    std::vector<uint16_t> chip(static_cast<size_t>(chipW * chipH), 0);
    for (int32_t y = 0; y < chipH; ++y)
      for (int32_t x = 0; x < chipW; ++x)
        chip[static_cast<size_t>(y * chipW + x)] =
            static_cast<uint16_t>(y < 38 ? 0x1000 + x / 96 : (y >= 49 ? 0x2000 + x / 96 : 0x0101));
    pictures.push_back({"Chip2", chipW, chipH, 0, chip});
    pictures.push_back({"Table5a", 226, 22, kStrip, {}});
    // "Table6a": the top 38 rows one colour, the rest another.
    std::vector<uint16_t> panel(static_cast<size_t>(188 * 110), kPanelTop);
    for (size_t p = 188 * 38; p < panel.size(); ++p) panel[p] = kPanelBottom;
    pictures.push_back({"Table6a", 188, 110, 0, panel});
    for (int32_t n : {1, 2, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}) {
      const int32_t w = n == 12 ? 96 : (n >= 21 ? 20 : 240 * 2), h = n >= 13 && n <= 20 ? 120 : 30;
      std::vector<uint16_t> px(static_cast<size_t>(w * h), Twelve(n));
      // The pictures of 240 x 120 frames: the second frame darker.
      if (w == 480)
        for (int32_t y = 0; y < h; ++y)
          for (int32_t x = 240; x < 480; ++x) px[static_cast<size_t>(y * w + x)] = static_cast<uint16_t>(Twelve(n) + 0x100);
      pictures.push_back({"Twelve" + std::to_string(n), w, h, 0, px});
    }
    EXPECT_TRUE(WriteBattleArchive("FightPic\\FightPic.mrg", pictures));
    LoadBattlePictures();
    chip2 = BattlePicture(kSlotChip2);
    EXPECT_NE(chip2, nullptr);
    previousGmMode = GmMode;
  }
  ~BattleTextsTest() override {
    GmMode = previousGmMode;
    FreeBattlePictures();
  }

  TVH_Fight& Battle(uint8_t warKind, int32_t map = 0) {
    TVH_Fight& f = Enter(warKind, map);
    f.viewMode = 1;
    f.mouseX = f.mouseY = 0;
    return f;
  }
  // Cell (row, col) in play and on the screen at (x, y), under the mouse.
  TBattleCell& Hover(int32_t row, int32_t col, int32_t x, int32_t y) {
    TVH_Fight& f = *VH_Fight;
    f.TerrainAt(row, col)->inPlay = 1;
    TBattleCell& cell = *f.CellAt(row, col);
    cell.screenX = x;
    cell.screenY = y;
    cell.onScreen = 1;
    f.clickedCellY = static_cast<uint8_t>(row);
    f.clickedCellX = static_cast<uint8_t>(col);
    return cell;
  }
  void DrawCursor() {
    WorkPicture->Fill(0);
    texts.Clear();
    chip2->DrawCursorCell();
  }
  void DrawInfo() {
    WorkPicture->Fill(0);
    texts.Clear();
    chip2->DrawInfoTexts();
  }
  uint16_t At(int32_t x, int32_t y) const { return WorkPicture->Pixel(x, y); }
  // The one text at the hint place, or "" when there is none there.
  std::string Hint() const {
    for (const battle_screen_test::TStyledTextCall& c : texts.calls)
      if (c.x == 300 && c.y == 5) return c.text;
    return "";
  }
  uint16_t HintColour() const {
    for (const battle_screen_test::TStyledTextCall& c : texts.calls)
      if (c.x == 300 && c.y == 5) return c.colour;
    return 0;
  }

  TMyImage* chip2 = nullptr;
  battle_screen_test::StyledTextRecorder texts;
  uint8_t previousGmMode = 0;
};

// --- The cursor cell ------------------------------------------------------------------

TEST_F(BattleTextsTest, TheCursorCellShowsTheItemsNameFifteenPixelsAboveIt) {
  Battle(1);
  TBattleCell& cell = Hover(20, 30, 200, 300);
  cell.itemId = kSword;
  DrawCursor();
  EXPECT_EQ(At(200 + 48, 300 + 20), kCursor) << "the 96 x 38 cursor look";
  EXPECT_EQ(At(200 + 48, 300 + 37), kCursor);
  EXPECT_EQ(At(200 + 48, 300 + 38), 0);
  ASSERT_EQ(texts.calls.size(), 1u);
  const battle_screen_test::TStyledTextCall& name = texts.calls[0];
  EXPECT_EQ(name.text, "长剑");
  EXPECT_EQ(name.x, 200 + 48 - 4 * 4);
  EXPECT_EQ(name.y, 300 - 15);
  EXPECT_EQ(name.colour, kYellow);
  EXPECT_EQ(name.style, 1);
  // Off the screen the cursor stays, the name goes.
  cell.onScreen = 0;
  DrawCursor();
  EXPECT_EQ(At(248, 320), kCursor);
  EXPECT_TRUE(texts.calls.empty());
  // An empty cell has no name.
  cell.onScreen = 1;
  cell.itemId = 0;
  DrawCursor();
  EXPECT_TRUE(texts.calls.empty());
}

TEST_F(BattleTextsTest, NoCursorWhileMovingOffPlayOrWhileAButtonIsDragged) {
  struct TCase {
    const char* what;
    uint8_t moveStarted, inPlay, tooltipsOff;
    bool cursor;
  };
  const TCase cases[] = {{"plain", 0, 1, 0, true},
                         {"moving", 1, 1, 0, false},
                         {"not in play", 0, 0, 0, false},
                         {"dragging", 0, 1, 1, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TVH_Fight& f = Battle(1);
    TBattleCell& cell = Hover(20, 30, 200, 300);
    cell.itemId = kSword;
    f.TerrainAt(20, 30)->inPlay = c.inPlay;
    f.moveStarted = c.moveStarted;
    f.tooltipsOff = c.tooltipsOff;
    DrawCursor();
    EXPECT_EQ(At(248, 320) == kCursor, c.cursor);
    EXPECT_EQ(texts.Find("长剑") != nullptr, c.cursor);
    VH->LeaveBattle();
  }
}

TEST_F(BattleTextsTest, TheLocalFightersOwnCellShowsTheMoveMarkOfItsStep) {
  TVH_Fight& f = Battle(1);
  Hover(20, 30, 200, 300);
  f.sideA[0].cellY = 20;
  f.sideA[0].cellX = 30;
  for (uint8_t step : {1, 2}) {
    f.moveStarted = step;
    DrawCursor();
    EXPECT_EQ(At(248, 316), kMoveMark + 4 + step) << "column moveStarted + 4, the look 49 pixels down";
    EXPECT_EQ(At(248, 333), 0) << "33 high";
  }
  // Another cell under the mouse: no mark.
  f.sideA[0].cellX = 31;
  DrawCursor();
  EXPECT_EQ(At(248, 316), 0);
}

TEST_F(BattleTextsTest, TheMarkedItemsMapNamesTheItemOfAnActiveMark) {
  for (const auto& [warKind, map, named] : {std::tuple{14, 1736603, true}, {14, 1736600, false}, {1, 1736603, false}}) {
    SCOPED_TRACE(std::to_string(warKind) + " " + std::to_string(map));
    TVH_Fight& f = Battle(static_cast<uint8_t>(warKind), map);
    Hover(20, 30, 200, 300);
    f.SetCellMark(30, 20, false, kMarkedItem, 2);
    DrawCursor();
    const battle_screen_test::TStyledTextCall* name = texts.Find("令旗");
    EXPECT_EQ(name != nullptr, named);
    if (name) {
      EXPECT_EQ(name->y, 285);
    }
    VH->LeaveBattle();
  }
}

TEST_F(BattleTextsTest, ACursorCellOutsideTheGridDrawsNothing) {
  TVH_Fight& f = Battle(1);
  f.clickedCellY = 251;  // beyond the grid's last row
  f.clickedCellX = 3;
  DrawCursor();
  EXPECT_EQ(CountOnWork(0, 0, 800, 600, 0), 800 * 600);
  EXPECT_TRUE(texts.calls.empty());
}

// --- The end of the battle ----------------------------------------------------------

TEST_F(BattleTextsTest, EndCode122ShowsNothingForASecondThenTheResultPanelAndTheLeaveHint) {
  TVH_Fight& f = Battle(1);
  Role->LearningPoints = 130;
  f.startLearnPoints = 100;
  f.startExperience = Role->TotalCombatExp() - 2500;
  f.endCode = 122;
  f.endTimer->Restart();
  Advance(1000);
  DrawInfo();
  EXPECT_TRUE(texts.calls.empty());
  EXPECT_EQ(CountOnWork(0, 0, 800, 600, kPanelTop), 0);
  Advance(1);
  DrawInfo();
  EXPECT_EQ(At(306, 206), kPanelTop);
  EXPECT_EQ(At(306 + 187, 206 + 37), kPanelTop);
  EXPECT_EQ(At(306, 206 + 38), kPanelBottom) << "the top cell is 74 high";
  EXPECT_EQ(At(306, 280), kPanelBottom) << "the lower cell starts 38 pixels into the picture";
  EXPECT_EQ(At(306, 349), kPanelBottom);
  EXPECT_EQ(At(306, 350), 0);
  const battle_screen_test::TStyledTextCall* gained = texts.Find("得到学点: 30");
  ASSERT_NE(gained, nullptr);
  EXPECT_EQ(gained->x, 335);
  EXPECT_EQ(gained->y, 230);
  EXPECT_EQ(gained->colour, kYellow);
  ASSERT_NE(texts.Find("累积学点: 130"), nullptr);
  EXPECT_EQ(texts.Find("累积学点: 130")->y, 250);
  ASSERT_NE(texts.Find("得到实战经验: 2500"), nullptr);
  EXPECT_EQ(texts.Find("得到实战经验: 2500")->y, 270);
  EXPECT_EQ(Hint(), "按键盘任何键离开战场 13 秒");
  EXPECT_EQ(HintColour(), kWhite);
}

TEST_F(BattleTextsTest, TheResultPanelIsLeftOutInTheEventWarKinds) {
  for (uint8_t warKind : {11, 13, 15, 17, 1}) {
    SCOPED_TRACE(static_cast<int>(warKind));
    TVH_Fight& f = Battle(warKind);
    f.endCode = 22;
    f.endTimer->Restart();
    Advance(2000);
    DrawInfo();
    EXPECT_EQ(texts.Find("累积学点: 0") != nullptr, warKind == 1);
    EXPECT_EQ(Hint(), "按键盘任何键离开战场 13 秒");
    VH->LeaveBattle();
  }
}

TEST_F(BattleTextsTest, EndCode33NeverShowsTheLeaveTextsAnd34Does) {
  struct TCase {
    uint16_t code;
    const char* hint;
  };
  const TCase cases[] = {{33, ""}, {34, "   按键盘任何键离开战场 "}, {6, ""}, {1000, ""}, {999, "   按键盘任何键离开战场 "},
                         {111, "按键盘任何键离开战场 12 秒"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.code);
    TVH_Fight& f = Battle(1);
    f.endCode = c.code;
    f.endTimer->Restart();
    Advance(2500);
    DrawInfo();
    EXPECT_EQ(Hint(), c.hint);
    VH->LeaveBattle();
  }
}

TEST_F(BattleTextsTest, TheLeaveHintTurnsBlueWhileTheMouseIsOnTheStrip) {
  struct TCase {
    int32_t x, y;
    bool on;
  };
  const TCase cases[] = {{301, 6, true},   {499, 21, true},  {400, 12, true}, {300, 12, false},
                         {500, 12, false}, {400, 5, false},  {400, 22, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    TVH_Fight& f = Battle(1);
    f.endCode = 34;
    f.endTimer->Restart();
    Advance(1500);
    f.mouseX = c.x;
    f.mouseY = c.y;
    DrawInfo();
    EXPECT_EQ(Hint(), c.on ? "   点选滑鼠左键离开战场 " : "   按键盘任何键离开战场 ");
    EXPECT_EQ(HintColour(), c.on ? kBlue : kWhite);
    EXPECT_EQ(At(290, 1) == kStrip, c.on) << "the leave strip";
    EXPECT_EQ(At(290 + 225, 1 + 21) == kStrip, c.on);
    VH->LeaveBattle();
  }
}

TEST_F(BattleTextsTest, TheCountdownThatRunsOutShowsZeroAndForcesTheExit) {
  TVH_Fight& f = Battle(1);
  f.endCode = 111;
  f.endTimer->Restart();
  Advance(15999);
  DrawInfo();
  EXPECT_EQ(Hint(), "按键盘任何键离开战场 0 秒") << "15.999 s still truncates to 0";
  EXPECT_EQ(f.endCodeSeen, 0) << "no judgement yet";
  Advance(1);
  DrawInfo();
  EXPECT_EQ(Hint(), "按键盘任何键离开战场 0 秒") << "a negative rest shows 0";
  EXPECT_EQ(f.endCodeSeen, 111) << "the forced judgement ran";
  EXPECT_EQ(f.endJudgeForced, 0) << "and took the forcing";
}

TEST_F(BattleTextsTest, TheClosingCountdownNamesItsEventAndCountsDown) {
  struct TCase {
    uint8_t warKind, kind, decided;
    int64_t ms;
    const char* text;
  };
  const TCase cases[] = {
      {11, 4, 0, 0, "Veskar玩家大对决再过 15 秒即将结束"},
      {13, 0, 0, 1000, "光明顶总坛战再过 14 秒即将结束"},
      {15, 5, 0, 15000, "跨伺服器擂台战再过 0 秒即将结束"},
      {15, 1, 0, 40000, "总坛攻防战再过 0 秒即将结束"},
      {1, 3, 0, 0, " 门派竞技再过 12 秒即将结束"},
      {1, 2, 0, 1999, "武林大会擂台战再过 10 秒即将结束"},
      {1, 9, 0, 0, "12 秒即将结束"},
      {1, 0, 1, 3000, "圣兽毁灭,总坛攻防战结束 9 秒"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    TVH_Fight& f = Battle(c.warKind);
    f.closingStarted = 1;
    f.closingEventKind = c.kind;
    f.outcomeDecided = c.decided;
    f.endTimer->Restart();
    Advance(c.ms);
    DrawInfo();
    EXPECT_EQ(Hint(), c.text);
    EXPECT_EQ(HintColour(), kWhite);
    // Without the closing nothing shows.
    f.closingStarted = 0;
    DrawInfo();
    EXPECT_EQ(Hint(), "");
    VH->LeaveBattle();
  }
}

TEST_F(BattleTextsTest, TheHintsBlinkSixFramesOnThreeOff) {
  TVH_Fight& f = Battle(1);
  f.endCode = 34;
  f.endTimer->Restart();
  Advance(1500);
  for (uint16_t frame = 0; frame < 20; ++frame) {
    chip2->frameCounter = frame;
    DrawInfo();
    EXPECT_EQ(Hint().empty(), frame % 9 > 5) << frame;
  }
  chip2->frameCounter = 0;
}

// --- Spectating ---------------------------------------------------------------------

TEST_F(BattleTextsTest, AWatcherSeesHowToEndWatching) {
  struct TCase {
    int32_t x, y;
    uint16_t scene;
    const char* hint;
    uint16_t colour;
    bool strip;
  };
  const TCase cases[] = {
      {0, 0, 1101, "  按<F11> 键结束观战 ", kWhite, false},
      {316, 6, 1101, " 点选滑鼠左键离开战场", kBlue, true},
      {452, 21, 1101, " 点选滑鼠左键离开战场", kBlue, true},
      {315, 10, 1101, "  按<F11> 键结束观战 ", kWhite, false},
      {453, 10, 1101, "  按<F11> 键结束观战 ", kWhite, false},
      {400, 22, 1101, "  按<F11> 键结束观战 ", kWhite, false},
      {400, 10, 17011, "观战", kWhite, false},
      {0, 0, 17090, "观战", kWhite, false},
      {0, 0, 17091, "  按<F11> 键结束观战 ", kWhite, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.scene));
    TVH_Fight& f = Battle(1);
    f.viewMode = 6;
    f.mouseX = c.x;
    f.mouseY = c.y;
    Own().MapNo = c.scene;
    DrawInfo();
    EXPECT_EQ(Hint(), c.hint);
    EXPECT_EQ(HintColour(), c.colour);
    EXPECT_EQ(At(290, 1) == kStrip, c.strip);
    VH->LeaveBattle();
  }
}

TEST_F(BattleTextsTest, AWatcherWhoseBattleEndedSeesTheEndTexts) {
  TVH_Fight& f = Battle(1);
  f.viewMode = 6;
  f.endCode = 34;
  f.endTimer->Restart();
  Advance(1500);
  DrawInfo();
  EXPECT_EQ(Hint(), "   按键盘任何键离开战场 ");
}

// --- Formations, the overview and the mock duel's countdown ---------------------------

TEST_F(BattleTextsTest, TheFormationFrameShowsTheProgressCountingDownTheSlots) {
  struct TCase {
    uint8_t progress;
    int32_t twelve;  // 0: no progress picture
  };
  const TCase cases[] = {{0, 25}, {4, 21}, {5, 12}, {12, 14}, {13, 13}, {14, 2}, {15, 1}, {16, 0}, {255, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.progress));
    TVH_Fight& f = Battle(1);
    f.sideA[0].formationCode = 412701;
    f.sideA[0].formationProgress = c.progress;
    DrawInfo();
    EXPECT_EQ(At(670, 140), Twelve(12));
    EXPECT_EQ(At(765, 169), Twelve(12));
    EXPECT_EQ(At(770, 140), c.twelve ? Twelve(c.twelve) : 0);
    EXPECT_EQ(At(789, 169), c.twelve ? Twelve(c.twelve) : 0) << "20 x 30";
    EXPECT_EQ(At(790, 140), 0);
    // Formed: the frame goes.
    f.sideA[0].formationFormed = 1;
    DrawInfo();
    EXPECT_NE(At(670, 140), Twelve(12));
    VH->LeaveBattle();
  }
}

TEST_F(BattleTextsTest, AFormedFormationShowsItsPictureAndACancelledOneItsOwn) {
  for (int32_t kind = 1; kind <= 4; ++kind) {
    SCOPED_TRACE(kind);
    TVH_Fight& f = Battle(1);
    f.sideA[0].formationCode = (kind + 4126) * 100 + 1;
    f.sideA[0].formationFormed = 1;
    BattlePicture(kSlotTwelve13)->frameCounter = 0;
    DrawInfo();
    EXPECT_EQ(At(560, 100), Twelve(12 + kind));
    EXPECT_EQ(At(799, 219), Twelve(12 + kind));
    BattlePicture(kSlotTwelve13)->frameCounter = 1;
    DrawInfo();
    EXPECT_EQ(At(560, 100), Twelve(12 + kind) + 0x100) << "the frame of Twelve13's counter";
    f.sideA[0].formationCode = 0;
    f.sideA[0].lastFormation = static_cast<uint8_t>(kind);
    BattlePicture(kSlotTwelve14)->frameCounter = 0;
    DrawInfo();
    EXPECT_EQ(At(610, 100), Twelve(16 + kind));
    EXPECT_EQ(At(609, 100), 0);
    VH->LeaveBattle();
  }
  BattlePicture(kSlotTwelve13)->frameCounter = 0;
  // A code that names no slot draws nothing.
  TVH_Fight& f = Battle(1);
  f.sideA[0].formationCode = 2147483647;
  f.sideA[0].formationFormed = 1;
  f.sideA[0].lastFormation = 200;
  DrawInfo();
  EXPECT_EQ(CountOnWork(0, 0, 800, 600, 0), 800 * 600);
}

TEST_F(BattleTextsTest, TheOverviewShowsOnlyToTheGameMastersFighterInTheEventWars) {
  struct TCase {
    uint8_t warKind, gm;
    int32_t fighter;
    bool shown;
  };
  const TCase cases[] = {{14, 1, 4, true}, {13, 1, 4, true}, {15, 1, 4, true},
                         {1, 1, 4, false}, {14, 0, 4, false}, {14, 1, 5, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.warKind) + " " + std::to_string(c.gm) + " " + std::to_string(c.fighter));
    GmMode = c.gm;
    TVH_Fight& f = Battle(c.warKind);
    f.sideA[0].fighterId = c.fighter;
    f.fighterLimit = 50;
    f.mouseX = 123;
    f.mouseY = 45;
    f.clickedCellY = 7;
    f.clickedCellX = 8;
    f.isThinker = 1;
    f.countA = 3;
    f.countB = 9;
    f.highestCamp = 2;
    f.viewX = -40;
    f.viewY = 60;
    DrawInfo();
    const std::vector<std::string> expected = {"总人数:50", "(mx,my):123,45", "(j,i):7,8", "思考人:True",
                                               "玩家数:3",  "Npc 计:9",       "阵营数:2",   "(gx,gy):-40,60"};
    const uint16_t colours[] = {kWhite, 0xF800, kYellow, kWhite, kWhite, kWhite, kWhite, kWhite};
    for (size_t k = 0; k < expected.size(); ++k) {
      const battle_screen_test::TStyledTextCall* line = texts.Find(expected[k]);
      ASSERT_EQ(line != nullptr, c.shown) << expected[k];
      if (!line) continue;
      EXPECT_EQ(line->x, 20);
      EXPECT_EQ(line->y, 30 + 20 * static_cast<int32_t>(k));
      EXPECT_EQ(line->colour, colours[k]);
    }
    VH->LeaveBattle();
  }
}

TEST_F(BattleTextsTest, BoolTextSaysTrueForAnyNonZeroFlag) {
  EXPECT_EQ(TVH::BoolText(0), "False");
  EXPECT_EQ(TVH::BoolText(1), "True");
  EXPECT_EQ(TVH::BoolText(-7), "True");
}

TEST_F(BattleTextsTest, TheMockDuelsCountdownShowsForItsSecondWithTheStripUnderTheMouse) {
  TVH_Fight& f = Battle(1);
  f.jumpText->Start(1, 30);
  f.mouseX = 400;
  f.mouseY = 10;
  DrawInfo();
  EXPECT_EQ(Hint(), f.jumpText->Text());
  EXPECT_FALSE(Hint().empty());
  EXPECT_EQ(At(290, 1), kStrip);
  Advance(1200);
  DrawInfo();
  EXPECT_EQ(Hint(), "");
  // Another kind has no text.
  f.jumpText->Start(2, 30);
  DrawInfo();
  EXPECT_EQ(Hint(), "");
}

}  // namespace battle_texts_test
