// The command bar, the kill-arena panel and the command menu drawn over the
// battle onto the screen surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "BattleScreenWorld.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Host.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "testkit/StagePictures.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_panels_test {

// Colours of the test pictures; none is a text colour of the panels.
constexpr uint16_t kHighlightedRow = 0x8000, kNormalRow = 0x0400, kHoveredRow = 0x0010;
constexpr uint16_t kTraditionalSix = 0x1111, kSimplifiedSix = 0x2222;
constexpr uint16_t kMenuBack = 0x3333, kArenaButton = 0x4444, kArenaList = 0x5555;
constexpr uint16_t kSpecialLow = 0x6666, kSpecialHigh = 0x7777;
constexpr uint16_t kLabel = 0xFFE0, kGreyed = 0x001F, kWhite = 0xFFFF;
constexpr int32_t kInnerForceSkill = 1234;

std::vector<testkit::UiPicture> PanelPictures(bool menuBackground) {
  std::vector<testkit::UiPicture> out;
  // Three rows of looks, with the two places of button 6's cell marked.
  testkit::UiPicture table2("Table2", 770, 144);
  table2.Fill(0, 0, 770, 48, kHighlightedRow);
  table2.Fill(0, 48, 770, 48, kNormalRow);
  table2.Fill(0, 96, 770, 48, kHoveredRow);
  table2.Fill(240, 0, 50, 144, kTraditionalSix);
  table2.Fill(720, 0, 50, 144, kSimplifiedSix);
  out.push_back(table2);
  for (const char* name : {"Table4", "Table7", "Table8", "Table9", "Table10"}) {
    // Their highlighted and hovered cells lie one pixel lower: 1..48 and
    // 97..144, the normal one 48..95.
    testkit::UiPicture p(name, 290, 145);
    p.Fill(0, 0, 290, 48, kHighlightedRow);
    p.Fill(0, 48, 290, 48, kNormalRow);
    p.Fill(0, 96, 290, 49, kHoveredRow);
    out.push_back(p);
  }
  testkit::UiPicture special("Table30s", 176, 144, kHighlightedRow);
  special.Fill(0, 48, 176, 48, kSpecialLow);
  special.Fill(0, 96, 176, 48, kSpecialHigh);
  out.push_back(special);
  testkit::UiPicture setting("m9_004", 164, 99, 0x0101);
  setting.Fill(0, 33, 82, 33, 0x0202);
  setting.Fill(82, 33, 82, 33, 0x0303);
  out.push_back(setting);
  out.emplace_back("KBut28", 60, 20, kArenaButton);
  out.emplace_back("cwugon29", 200, 260, kArenaList);
  if (menuBackground) out.emplace_back("TalkWin2", 178, 227, kMenuBack);
  return out;
}

std::string U16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string U32(uint32_t v) { return U16(static_cast<uint16_t>(v & 0xFFFF)) + U16(static_cast<uint16_t>(v >> 16)); }

class PanelsWorld : public battle_screen_test::BattleScreenWorld {
 protected:
  PanelsWorld() {
    UsePictures(PanelPictures(true));
    TVH_Fight& f = Enter(1);
    f.commandUi.screenReady = 1;
    f.commandUi.uiState = 1;
    f.sideA[0].sendToken = 1;
    platform::host().FillBackBuffer(0);
  }
  ~PanelsWorld() override { FreeBattlePictures(); }

  // The UI archive with these pictures and the layers made over it.
  void UsePictures(const std::vector<testkit::UiPicture>& pictures) {
    FreeBattlePictures();
    EXPECT_TRUE(testkit::WriteUiArchive(dir.File("pic/menu.mrg"), pictures));
    FreeGlobal(&CachePicDB);
    CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
    LoadBattlePictures();
  }

  TVH_Fight& F() { return *VH_Fight; }
  TableStructure& Button(int32_t n) { return F().buttons[static_cast<size_t>(n)]; }
  void ShowOnly(int32_t n, int32_t x, int32_t y) {
    for (TableStructure& b : F().buttons) b.shown = 0;
    Button(n).shown = 1;
    Button(n).x = x;
    Button(n).y = y;
  }
  void Frame() {
    platform::host().FillBackBuffer(0);
    BattlePanelLayer()->PanelsFrame();
  }

  static uint16_t At(int32_t x, int32_t y) {
    const platform::Surface16 s = platform::host().BackBuffer();
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return 0;
    return s.pixels[static_cast<size_t>(y) * static_cast<size_t>(s.pitch) + static_cast<size_t>(x)];
  }
  static int32_t Count(int32_t left, int32_t top, int32_t right, int32_t bottom, uint16_t colour) {
    int32_t n = 0;
    for (int32_t y = top; y < bottom; ++y)
      for (int32_t x = left; x < right; ++x) n += At(x, y) == colour ? 1 : 0;
    return n;
  }
  static int32_t CountNonZero() {
    int32_t n = 0;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) n += At(x, y) != 0 ? 1 : 0;
    return n;
  }
  // The screen's pixels inside the rectangle, row by row.
  static std::vector<uint16_t> Pixels(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    std::vector<uint16_t> out;
    for (int32_t y = top; y < bottom; ++y)
      for (int32_t x = left; x < right; ++x) out.push_back(At(x, y));
    return out;
  }
  // What the battle text routine alone draws of the text inside the
  // rectangle (the screen is cleared first).
  std::vector<uint16_t> Reference(int32_t style, int32_t x, int32_t y, const std::string& text, uint16_t colour,
                                  int32_t left, int32_t top, int32_t right, int32_t bottom) {
    platform::host().FillBackBuffer(0);
    VH->DrawStyledText(style, x, y, text, 15, colour);
    return Pixels(left, top, right, bottom);
  }

  // A skill catalogue with named skills and the attribute record of the
  // inner-force skill carrying `mask` at byte 64.
  void MakeCatalogue(const std::vector<std::pair<uint32_t, std::string>>& names, uint16_t mask) {
    CreateGlobal(StageLifetime(), KFManager, "KFManager");
    std::string table = U16(static_cast<uint16_t>(names.size()));
    for (const auto& [id, name] : names) {
      std::string record = U32(id) + static_cast<char>(name.size()) + name;
      record.resize(LBW_KFManager::kNameRecordBytes, '\0');
      table += record;
    }
    KFManager->LoadNameTable(table);
    std::string attribute = U32(kInnerForceSkill);
    attribute.resize(LBW_KFManager::kAttributeRecordBytes, '\0');
    attribute[64] = static_cast<char>(mask & 0xFF);
    attribute[65] = static_cast<char>(mask >> 8);
    KFManager->LoadAttributeTable(U16(1) + attribute);
  }

  // Opens button m's menu with `count` entries.
  void OpenMenu(int32_t m, int32_t x, int32_t y, uint8_t count) {
    ShowOnly(m, x, y);
    Button(m).entryCount = count;
    F().commandUi.uiState = 2;
    F().commandUi.hoveredButton = static_cast<uint8_t>(m);
    F().commandUi.pendingCommand = static_cast<uint8_t>(m);
    F().mouseX = F().mouseY = 0;
  }
  // Entry i's band of the menu of a button at (x, y) without offsets.
  static int32_t RowTop(int32_t y, int32_t i) { return y + 15 + 20 * (i - 1); }
  void PointAtRow(int32_t x, int32_t y, int32_t i) {
    F().mouseX = x + 80;
    F().mouseY = RowTop(y, i) + 10;
  }
};

// --- The per-frame entry -------------------------------------------------------------

TEST_F(PanelsWorld, TheLayersFindTheirUiPictures) {
  for (int32_t slot : {kSlotTable2, kSlotTable4, kSlotTable7, kSlotTable30s, kSlotM9_004, kSlotTalkWin2}) {
    ASSERT_NE(BattlePicture(slot), nullptr) << slot;
    EXPECT_EQ(BattlePicture(slot)->cacheId, CachePicDB->FindPicture(BattleSlotName(slot))) << slot;
    EXPECT_GE(BattlePicture(slot)->cacheId, 0) << slot;
  }
}

TEST_F(PanelsWorld, NothingIsDrawnWhileTheOwnBattleWaitsForItsToken) {
  ShowOnly(1, 100, 100);
  Role->BattleFlag = 1;
  F().sideA[0].sendToken = 0;
  F().openMenuRequest = 1;
  F().sideA[0].actionGauge = 35;
  Frame();
  EXPECT_EQ(CountNonZero(), 0);
  EXPECT_EQ(F().openMenuRequest, 1);  // the frame ends before the bar reopens
  F().sideA[0].sendToken = 1;
  Frame();
  EXPECT_GT(Count(100, 100, 150, 148, kNormalRow), 0);
}

TEST_F(PanelsWorld, TheBarReopensOnlyWithAFullGauge) {
  struct Case {
    uint8_t gauge;
    bool reopens;
  };
  for (const Case c : {Case{35, true}, Case{34, false}}) {
    F().commandUi.screenReady = 0;
    F().commandUi.uiState = 0;
    F().gmViewFlag = 1;
    F().openMenuRequest = 1;
    F().sideA[0].actionGauge = c.gauge;
    Frame();
    EXPECT_EQ(F().commandUi.screenReady, c.reopens ? 1 : 0) << int{c.gauge};
    EXPECT_EQ(F().commandUi.uiState, c.reopens ? 1 : 0) << int{c.gauge};
    EXPECT_EQ(F().gmViewFlag, c.reopens ? 0 : 1) << int{c.gauge};
    EXPECT_EQ(F().openMenuRequest, c.reopens ? 0 : 1) << int{c.gauge};
  }
}

TEST_F(PanelsWorld, TheBarIsHiddenByEachOfItsConditions) {
  ShowOnly(1, 100, 100);
  const std::vector<void (*)(TVH_Fight&)> hide = {
      [](TVH_Fight& f) { f.warKind = 19; },          [](TVH_Fight& f) { f.commandUi.screenReady = 0; },
      [](TVH_Fight& f) { f.commandUi.uiState = 2; }, [](TVH_Fight& f) { f.continuousOn = 1; },
      [](TVH_Fight& f) { f.commandUi.uiBlocked = 1; }, [](TVH_Fight& f) { f.sideA[0].status[10] = 1; }};
  for (size_t i = 0; i < hide.size(); ++i) {
    F().warKind = 1;
    F().commandUi.screenReady = 1;
    F().commandUi.uiState = 1;
    F().continuousOn = 0;
    F().commandUi.uiBlocked = 0;
    F().sideA[0].status[10] = 0;
    Frame();
    EXPECT_GT(Count(100, 100, 150, 148, kNormalRow), 0) << i;
    hide[i](F());
    Frame();
    EXPECT_EQ(Count(100, 100, 150, 148, kNormalRow), 0) << i;
  }
}

// --- Button looks --------------------------------------------------------------------

TEST_F(PanelsWorld, EachLookTakesItsRowOfThePicture) {
  struct Case {
    bool highlight, hovered;
    uint16_t colour;
  };
  for (const Case c : {Case{false, false, kNormalRow}, Case{false, true, kHoveredRow}, Case{true, false, kHighlightedRow},
                       Case{true, true, kHighlightedRow}}) {
    Role->Arts[0].SkillId = 5500;  // the ultimate of button 27
    for (int32_t n : {1, 15, 17, 27}) {
      ShowOnly(n, 200, 200);
      Button(n).highlight = c.highlight ? 1 : 0;
      F().commandUi.hoveredButton = c.hovered ? static_cast<uint8_t>(n) : 0;
      Frame();
      // The raised looks of the second pictures end on the normal row's first line.
      const int32_t rows = n != 1 && c.colour == kHighlightedRow ? 47 : 48;
      EXPECT_EQ(Count(200, 200, 250, 248, c.colour), 50 * rows) << n << " " << c.highlight << c.hovered;
    }
  }
}

TEST_F(PanelsWorld, ButtonSixFollowsTheCharacterSet) {
  const int32_t saved = ChineseType;
  ShowOnly(6, 300, 300);
  for (const auto& [type, colour] : {std::pair{1, kTraditionalSix}, std::pair{0, kSimplifiedSix}}) {
    ChineseType = type;
    Frame();
    EXPECT_EQ(Count(300, 300, 350, 348, colour), 50 * 48) << type;
  }
  ChineseType = saved;
}

TEST_F(PanelsWorld, ButtonThirtyFourShowsTheFightSetting) {
  CreateGlobal(StageLifetime(), CommandPanelState, "CommandPanelState");
  CommandPanelState->FightSetting = 1;
  ShowOnly(34, 100, 400);
  Frame();
  EXPECT_EQ(Count(100, 400, 182, 433, 0x0202), 82 * 33);
  F().commandUi.hoveredButton = 34;
  Frame();
  EXPECT_EQ(Count(100, 400, 182, 433, 0x0303), 82 * 33);
  CommandPanelState->FightSetting = 7;  // not a setting
  Frame();
  EXPECT_EQ(Count(100, 400, 182, 433, 0), 82 * 33);
}

TEST_F(PanelsWorld, SpecialButtonsAndTheArenaButtonsDrawNoCellWithoutTheirCommand) {
  Role->Arts = {};
  for (int32_t n : {27, 28, 29, 30, 31, 32, 33}) {
    ShowOnly(n, 100, 100);
    F().commandUi.hoveredButton = static_cast<uint8_t>(n);
    Frame();
    EXPECT_EQ(CountNonZero(), 0) << n;
  }
}

TEST_F(PanelsWorld, ASpecialCommandOfTheWeaponShowsItsButton) {
  // The own named weapon carries special command 2 (button 31).
  Role->Equipment[6].ItemId = 15901;
  Role->Equipment[6].Extra = 77;
  Session->RaisedWeapons[1].Serial = 77;
  Session->RaisedWeapons[1].Attribute1Kind = 2;
  ASSERT_TRUE(F().SpecialCommandAvailable(2));
  ShowOnly(31, 100, 100);
  Frame();
  EXPECT_EQ(Count(100, 100, 144, 148, kSpecialLow), 44 * 48);
  F().commandUi.hoveredButton = 31;
  Frame();
  EXPECT_EQ(Count(100, 100, 144, 148, kSpecialHigh), 44 * 48);
  EXPECT_EQ(CountNonZero(), 44 * 48);  // the cell of 31 alone (44 wide)
}

// --- Hover labels --------------------------------------------------------------------

TEST_F(PanelsWorld, TheHoverLabelWaitsMoreThanHalfASecond) {
  struct Case {
    int64_t waitMs;
    uint8_t dragging;
    bool shown;
  };
  for (const Case c : {Case{500, 0, false}, Case{501, 0, true}, Case{501, 1, false}, Case{2000, 1, false}}) {
    ShowOnly(1, 100, 100);
    Button(1).name = "移动(W)";
    Button(1).hoverRunning = 0;
    F().commandUi.hoveredButton = 0;
    Frame();  // drawn normal: the clock is not running
    F().commandUi.hoveredButton = 1;
    F().tooltipsOff = c.dragging;
    Frame();  // the look changed: the clock starts
    Advance(c.waitMs);
    Frame();
    EXPECT_EQ(Count(0, 148, 800, 164, kLabel) > 0, c.shown) << c.waitMs << " " << int{c.dragging};
  }
}

TEST_F(PanelsWorld, AButtonBackInItsNormalLookWaitsAgain) {
  ShowOnly(1, 100, 100);
  Button(1).name = "移动(W)";
  F().commandUi.hoveredButton = 1;
  Frame();
  Advance(600);
  Frame();
  ASSERT_GT(Count(0, 148, 800, 164, kLabel), 0);
  F().commandUi.hoveredButton = 0;
  Frame();
  F().commandUi.hoveredButton = 1;
  Frame();
  Advance(400);
  Frame();
  EXPECT_EQ(Count(0, 148, 800, 164, kLabel), 0);
}

TEST_F(PanelsWorld, TheArenaButtonsLabelIsAboveIt) {
  ShowOnly(28, 100, 100);
  Button(28).name = "『 人斩数 』";
  Button(28).highlight = 1;
  Frame();
  Advance(501);
  Frame();
  EXPECT_GT(Count(0, 85, 800, 100, kWhite), 0);
  EXPECT_EQ(Count(0, 148, 800, 164, kLabel), 0);
}

// --- The kill-arena panel ------------------------------------------------------------

TEST_F(PanelsWorld, TheKillListSkipsEmptyNamesWithoutGaps) {
  SceneCtrl->MapNumber = 1750;
  F().killArenaExpanded = 1;
  const int32_t X = 300, Y = 100;
  ShowOnly(28, X, Y);
  Role->FamousWarKills[1].Name = "甲乙";
  Role->FamousWarKills[1].Kills = 7;
  Role->FamousWarKills[3].Name = "丙丁";
  Role->FamousWarKills[3].Kills = 12;
  Role->BootyMoney = 345;
  Frame();
  // The list's pictures: the button, then the list below it.
  EXPECT_EQ(At(X, Y), kArenaButton);
  EXPECT_EQ(At(X, Y + 25), kArenaList);
  struct Row {
    int32_t x, y;
    std::string text;
    uint16_t colour;
  };
  const std::vector<Row> rows = {{X + 50, Y + 30, "玩家名称:", 0xFC00}, {X + 140, Y + 30, "人斩:", 0xFC00},
                                 {X + 10, Y + 60, "甲乙", 0x0015},      {X + 153, Y + 60, "7", 0xF800},
                                 {X + 10, Y + 80, "丙丁", 0x0015},      {X + 153, Y + 80, "12", 0xF800},
                                 {X + 40, Y + 236, "战利金:345金", 0xF800}};
  // Each text's own width (8 pixels a byte), clear of its neighbours.
  const auto Right = [](const Row& r) { return r.x + 8 * static_cast<int32_t>(r.text.size()) + 1; };
  std::vector<std::vector<int32_t>> drawn;
  for (const Row& r : rows) {
    std::vector<int32_t> mask;
    for (uint16_t p : Pixels(r.x, r.y, Right(r), r.y + 15)) mask.push_back(p == r.colour);
    drawn.push_back(mask);
  }
  EXPECT_EQ(Count(X, Y + 100, X + 200, Y + 120, 0x0015), 0);  // no third row
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    std::vector<int32_t> expected;
    for (uint16_t p : Reference(2, r.x, r.y, r.text, r.colour, r.x, r.y, Right(r), r.y + 15))
      expected.push_back(p == r.colour);
    EXPECT_EQ(drawn[i], expected) << r.text;
    EXPECT_GT(std::count(expected.begin(), expected.end(), 1), 0) << r.text;
  }
}

TEST_F(PanelsWorld, TheFoldedArenaPanelShowsOnlyItsButton) {
  SceneCtrl->MapNumber = 1751;
  F().killArenaExpanded = 0;
  ShowOnly(1, 500, 500);
  Button(28).x = 300;
  Button(28).y = 100;
  Role->FamousWarKills[1].Name = "甲乙";
  Frame();
  EXPECT_EQ(At(300, 100), kArenaButton);
  EXPECT_EQ(At(300, 125), 0);
  EXPECT_EQ(Count(0, 0, 800, 600, 0x0015), 0);
}

// --- The command menu ----------------------------------------------------------------

TEST_F(PanelsWorld, TheMenuMovesAwayFromTheRightAndBottomEdges) {
  struct Case {
    int32_t x, y, offsetX, offsetY;
  };
  for (const Case c : {Case{640, 100, -150, 0}, Case{630, 100, 0, 0}, Case{100, 261, 0, -200}, Case{100, 260, 0, 0},
                       Case{700, 400, -150, -200}}) {
    OpenMenu(20, c.x, c.y, 0);
    Frame();
    EXPECT_EQ(F().commandUi.menuOffsetX, c.offsetX) << c.x;
    EXPECT_EQ(F().commandUi.menuOffsetY, c.offsetY) << c.y;
    const int32_t x0 = c.x + c.offsetX, y0 = c.y + c.offsetY;
    const int32_t right = std::min(x0 + 178, 800), bottom = std::min(y0 + 227, 600);
    EXPECT_EQ(Count(x0, y0, right, bottom, kMenuBack), (right - x0) * (bottom - y0))
        << c.x << "," << c.y;
  }
}

TEST_F(PanelsWorld, AMenuWithoutEntriesShowsOnlyItsBackground) {
  OpenMenu(21, 100, 100, 0);
  Frame();
  EXPECT_EQ(CountNonZero(), 178 * 227);
  EXPECT_EQ(F().commandUi.hoveredRow, 0);
}

TEST_F(PanelsWorld, EntriesPastSixteenAreNeverDrawn) {
  std::vector<std::pair<uint32_t, std::string>> names;
  for (uint32_t id = 2001; id <= 2016; ++id) names.emplace_back(id, "招式");
  MakeCatalogue(names, 0);
  OpenMenu(20, 100, 50, 40);
  for (int32_t i = 1; i <= 16; ++i) Button(20).entries[static_cast<size_t>(i)].skillId = 2000 + i;
  Frame();
  for (int32_t i = 1; i <= 16; ++i) EXPECT_GT(Count(100, RowTop(50, i), 278, RowTop(50, i) + 15, kLabel), 0) << i;
  EXPECT_EQ(Count(0, RowTop(50, 17) - 2, 800, 600, kLabel), 0);
  // The row under the mouse is never past 16 either.
  PointAtRow(100, 50, 18);
  Frame();
  EXPECT_EQ(F().commandUi.hoveredRow, 0);
}

TEST_F(PanelsWorld, TheHoveredSkillIsHighlighted) {
  MakeCatalogue({{2001, "甲"}, {2002, "乙"}}, 0);
  OpenMenu(20, 100, 50, 2);
  Button(20).entries[1].skillId = 2001;
  Button(20).entries[2].skillId = 2002;
  PointAtRow(100, 50, 2);
  Frame();
  EXPECT_EQ(F().commandUi.hoveredRow, 2);
  EXPECT_GT(Count(100, RowTop(50, 1), 278, RowTop(50, 1) + 15, kLabel), 0);
  EXPECT_EQ(Count(100, RowTop(50, 2), 278, RowTop(50, 2) + 15, kLabel), 0);
  EXPECT_GT(Count(100, RowTop(50, 2), 278, RowTop(50, 2) + 15, kWhite), 0);
}

class InnerForceMenu : public PanelsWorld {
 protected:
  InnerForceMenu() {
    UsePictures(PanelPictures(false));  // texts alone on the screen
    F().sideA[0].fighterId = 5000;
  }
  void Open(uint8_t count, uint16_t mask) {
    MakeCatalogue({}, mask);
    OpenMenu(17, 100, 50, count);
    Button(17).entries[1].skillId = kInnerForceSkill;
  }
  // The pixels of row i's band.
  static std::vector<uint16_t> RowPixels(int32_t i) { return Pixels(0, RowTop(50, i), 800, RowTop(50, i) + 17); }
  std::vector<uint16_t> Expected(int32_t style, const std::string& text, uint16_t colour, int32_t i) {
    const int32_t x = 100 + 85 - 4 * static_cast<int32_t>(text.size());
    return Reference(style, x, RowTop(50, i), text, colour, 0, RowTop(50, i), 800, RowTop(50, i) + 17);
  }
};

const std::vector<std::string> kInnerTexts = {"",
                                              "   内力逼毒   ",
                                              "   内力冲穴   ",
                                              "    传内力    ",
                                              "   内力攻击   ",
                                              "   吸取内力   ",
                                              "   化去内力   ",
                                              "     取消     "};

TEST_F(InnerForceMenu, EntriesWhoseMaskBitIsClearAreGreyedAndCannotBeChosen) {
  Open(7, 0x0005);  // entries 1 and 3
  std::vector<std::vector<uint16_t>> rows;
  Frame();
  for (int32_t i = 1; i <= 7; ++i) rows.push_back(RowPixels(i));
  for (int32_t i = 1; i <= 7; ++i) {
    // The last entry (cancel) is never greyed.
    const bool greyed = i == 2 || i == 4 || i == 5 || i == 6;
    EXPECT_EQ(rows[static_cast<size_t>(i - 1)], Expected(2, kInnerTexts[static_cast<size_t>(i)], greyed ? kGreyed : kLabel, i))
        << i;
  }
  // A greyed row under the mouse keeps its look; a selectable one lights.
  PointAtRow(100, 50, 2);
  Frame();
  const std::vector<uint16_t> second = RowPixels(2);
  EXPECT_EQ(second, Expected(2, kInnerTexts[2], kGreyed, 2));
  PointAtRow(100, 50, 3);
  Frame();
  const std::vector<uint16_t> third = RowPixels(3);
  EXPECT_EQ(third, Expected(3, kInnerTexts[3], kWhite, 3));
}

TEST_F(InnerForceMenu, StatusSixColoursFiveEntriesButKeepsThemSelectable) {
  Open(7, 0x00FF);
  F().sideA[0].status[6] = 1;
  Frame();
  std::vector<std::vector<uint16_t>> rows;
  for (int32_t i = 1; i <= 7; ++i) rows.push_back(RowPixels(i));
  for (int32_t i = 1; i <= 7; ++i) {
    const bool blue = i == 1 || i == 3 || i == 4 || i == 5 || i == 6;
    EXPECT_EQ(rows[static_cast<size_t>(i - 1)], Expected(2, kInnerTexts[static_cast<size_t>(i)], blue ? kGreyed : kLabel, i))
        << i;
  }
  PointAtRow(100, 50, 4);
  Frame();
  const std::vector<uint16_t> fourth = RowPixels(4);
  const std::vector<uint16_t> lit = Expected(3, kInnerTexts[4], kGreyed, 4);
  EXPECT_EQ(fourth, lit);
  EXPECT_NE(lit, Expected(2, kInnerTexts[4], kGreyed, 4));  // the two looks differ
}

TEST_F(InnerForceMenu, AMaskOfNoSkillGreysEveryEntryButTheLast) {
  struct Case {
    int32_t skill;
  };
  // 9999 and on, and a skill the attribute table does not hold.
  for (const Case c : {Case{9999}, Case{4321}}) {
    Open(7, 0x00FF);
    Button(17).entries[1].skillId = c.skill;
    Frame();
    for (int32_t i = 1; i <= 6; ++i)
      EXPECT_EQ(Count(0, RowTop(50, i), 800, RowTop(50, i) + 15, kLabel), 0) << c.skill << " " << i;
    EXPECT_GT(Count(0, RowTop(50, 7), 800, RowTop(50, 7) + 15, kLabel), 0) << c.skill;
    FreeGlobal(&KFManager);
  }
}

TEST_F(InnerForceMenu, TheOwnCharacter3948HasTwoMoreEntries) {
  Own().Id = 3948;
  F().sideA[0].fighterId = 3948;
  Open(9, 0x007F);
  Frame();
  const std::vector<std::string> texts = {"   菩提结界   ", "   大地之力   ", "     取消     "};
  std::vector<std::vector<uint16_t>> rows;
  for (int32_t i = 7; i <= 9; ++i) rows.push_back(RowPixels(i));
  for (int32_t i = 7; i <= 9; ++i) {
    // Bit 7 is clear: entry 8 is greyed; 9 is the last.
    const uint16_t colour = i == 8 ? kGreyed : kLabel;
    EXPECT_EQ(rows[static_cast<size_t>(i - 7)], Expected(2, texts[static_cast<size_t>(i - 7)], colour, i)) << i;
  }
  EXPECT_NE(rows[0], Expected(2, kInnerTexts[7], kLabel, 7));
}

TEST_F(InnerForceMenu, AnotherCharacterWithTheIdKeepsTheShortTexts) {
  // The local fighter carries the id but is not the own map character.
  F().sideA[0].fighterId = 3948;
  Open(7, 0x00FF);
  Frame();
  const std::vector<uint16_t> seventh = RowPixels(7);
  EXPECT_EQ(seventh, Expected(2, kInnerTexts[7], kLabel, 7));
}

TEST_F(InnerForceMenu, TheMercenaryMenuNamesItsModes) {
  OpenMenu(21, 100, 50, 10);
  Frame();
  const std::vector<std::string> texts = {"   主动攻击   ", "   弱点攻击   ", "   台柱攻击   ", "   回避攻击   ",
                                          "   完全防御   ", "   保护雇主   ", "   退后防御   ", "   走为上策   ",
                                          "   玩家控制   ", "     取消     "};
  std::vector<std::vector<uint16_t>> rows;
  for (int32_t i = 1; i <= 10; ++i) rows.push_back(RowPixels(i));
  for (int32_t i = 1; i <= 10; ++i)
    EXPECT_EQ(rows[static_cast<size_t>(i - 1)], Expected(2, texts[static_cast<size_t>(i - 1)], kLabel, i)) << i;
}

}  // namespace battle_panels_test

namespace battle_panels_test {

TEST_F(PanelsWorld, ButtonsPlacedAnywhereDrawNothingOffTheScreen) {
  // Layout files may place a button anywhere.
  SceneCtrl->MapNumber = 1750;
  F().killArenaExpanded = 1;
  Role->FamousWarKills[1].Name = "甲乙";
  for (const auto& [x, y] : {std::pair{INT32_MIN, INT32_MAX}, std::pair{INT32_MAX, INT32_MIN}}) {
    for (int32_t n = 1; n <= 34; ++n) {
      Button(n).shown = 1;
      Button(n).x = x;
      Button(n).y = y;
      Button(n).name = "移动(W)";
      Button(n).highlight = 1;
    }
    F().commandUi.uiState = 1;
    Frame();
    Advance(501);
    Frame();
    EXPECT_EQ(CountNonZero(), 0);
    F().commandUi.uiState = 2;
    F().commandUi.hoveredButton = 21;
    F().commandUi.pendingCommand = 21;
    Button(21).entryCount = 10;
    Frame();
    EXPECT_EQ(CountNonZero(), 0);
  }
}

}  // namespace battle_panels_test
