// The battle widget kit: the input router's stored state, the talk panel's
// opening rule, its list's hit tests and fitted rows, its closing after a
// chosen row, its drawing, and the window manager keeping presses from the
// windows while the panel is open.
#include <gtest/gtest.h>

#include <string>

#include "BattleScreenWorld.h"
#include "battle/model/BattleScreenHooks.h"
#include "battle/screen/TTalk.h"
#include "battle/screen/TVH_Handle.h"
#include "battle/screen/TVH_ListBox.h"
#include "battle/screen/TVH_Menu.h"
#include "core/Lifetime.h"
#include "platform/Host.h"
#include "platform/Input.h"
#include "support/ScreenInput.h"
#include "testkit/TalkPanelPictures.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/npcs/NpcTable.h"

namespace battle_widget_kit_test {

constexpr uint16_t kPanelColour = 0x39E7;
constexpr uint16_t kPortraitColour = 0x07E0;
// Points of the list (left 305, top 335, rows of 18 pixels).
constexpr int32_t kListX = 400;
constexpr int32_t RowY(int32_t row) { return 335 + 18 * row + 4; }

// A widget under the mouse that counts the presses it gets.
class PressCounter : public Tqo_GrBasic {
 public:
  PressCounter() {
    Visible = true;
    Enabled = true;
  }
  void MouseDown(uint8_t, uint8_t, int32_t, int32_t) override { ++presses; }
  int presses = 0;
};

class BattleWidgetKitTest : public battle_screen_test::BattleScreenWorld {
 protected:
  BattleWidgetKitTest() {
    std::string file = testkit::NpcFileHeader();
    file += testkit::NpcFileRecord(700, "npc700");
    file += testkit::NpcFileRecord(46004, "npc46004");
    dir.Write("Dat\\Npc3.Dat", file);
    dir.Write("Dat\\Npc4.Dat", testkit::NpcFileHeader());
    LoadNpcTable(0);
    BuildNpcIdIndex();
    SetPortrait(46004, 7);
    MakeUiCache({{"tlk002", 593, 377, kPanelColour, {}}, {"s7", 124, 124, kPortraitColour, {}}});
    CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    CreateGlobal(SurfaceLifetime(), VH_Handle, "VH_Handle");
    CreateGlobal(SurfaceLifetime(), VH_Menu, "VH_Menu");
    InstallBattleScreenHooks();
    SceneCtrl->MapNumber = 2000;
    platform::host().FillBackBuffer(0);
  }

  static void SetPortrait(uint16_t id, uint16_t portrait) {
    const uint16_t row = NpcIndexOf(id);
    ASSERT_NE(row, 0);
    NpcTable[row].Bytes[TNpcRecord::kPortrait] = static_cast<uint8_t>(portrait);
    NpcTable[row].Bytes[TNpcRecord::kPortrait + 1] = static_cast<uint8_t>(portrait >> 8);
  }
  TTalk& Talk() { return VH_Menu->Talk(); }
  TVH_ListBox& List() { return *Talk().list; }
  void OpenPanel() {
    BattleScreenHooks.OpenTalkForNpc(46004);
    ASSERT_EQ(Talk().visible, 1);
  }
  void Press(int32_t x, int32_t y) {
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
  }
  void Move(int32_t x, int32_t y) { MenuHandler->MouseMove(0, x, y); }
  int32_t CountOnScreen(int32_t left, int32_t top, int32_t right, int32_t bottom, uint16_t colour) {
    const platform::Surface16 screen = platform::host().BackBuffer();
    int32_t n = 0;
    for (int32_t y = top; y < bottom; ++y)
      for (int32_t x = left; x < right; ++x) n += screen.pixels[y * screen.pitch + x] == colour ? 1 : 0;
    return n;
  }
};

TEST_F(BattleWidgetKitTest, OnlyNpc46004OnMap2000OpensThePanel) {
  struct Case {
    int32_t map;
    int32_t npc;
    bool opens;
  };
  const Case cases[] = {{2000, 46004, true}, {2001, 46004, false}, {1000, 46004, false},
                        {2000, 46005, false}, {2000, 700, false},  {2000, 46004 + 65536, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.map) + " " + std::to_string(c.npc));
    Talk().visible = 0;
    VH_Menu->capturing = 0;
    MenuHandler->BattleWidgetOn = 0;
    SceneCtrl->MapNumber = c.map;
    BattleScreenHooks.OpenTalkForNpc(c.npc);
    EXPECT_EQ(Talk().visible, c.opens ? 1 : 0);
    EXPECT_EQ(VH_Menu->capturing, c.opens ? 1 : 0);
    EXPECT_EQ(MenuHandler->BattleWidgetOn, c.opens ? 1 : 0);
    if (c.opens) {
      EXPECT_EQ(Talk().npcId, 46004);
      EXPECT_EQ(List().visible, 1);
      EXPECT_EQ(List().hoveredRow, -1);
      EXPECT_EQ(List().chosenRow, -1);
    }
  }
}

TEST_F(BattleWidgetKitTest, RowsAreFittedToFortyOneBytesTheSecondCutTheOthersPadded) {
  const std::string written[] = {"1.我选择佣兵全自动", "2.我选择回避23456sfadfdsfadfasdfadsfadsfadfds7890123343434",
                                 "3.我选择逃离战场", "4.取消"};
  ASSERT_EQ(List().width, 343);
  ASSERT_EQ(List().rowCount, 4);
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    const std::string& row = List().rows[static_cast<size_t>(r)];
    ASSERT_EQ(row.size(), 41u);
    if (r == 1) {
      ASSERT_GT(written[r].size(), 41u);
      EXPECT_EQ(row, written[r].substr(0, 41));
    } else {
      ASSERT_LT(written[r].size(), 41u);
      EXPECT_EQ(row, written[r] + std::string(41 - written[r].size(), ' '));
    }
  }
  // The two Chinese rows are counted in GBK bytes, two a character.
  EXPECT_EQ(written[0].size(), 18u);
}

TEST_F(BattleWidgetKitTest, KeypadDigitsAreStoredAsDigits) {
  struct Case {
    uint16_t key, stored;
  };
  const Case cases[] = {{96, 48}, {101, 53}, {105, 57}, {95, 95}, {106, 106}, {65, 65}, {48, 48}};
  for (const Case& c : cases) {
    uint16_t key = c.key;
    MenuHandler->KeyDown(key, 0);
    EXPECT_EQ(VH_Handle->key, c.stored) << c.key;
    EXPECT_EQ(key, c.key) << "the key goes on to the windows unchanged";
  }
}

TEST_F(BattleWidgetKitTest, PressesAndReleasesStoreThePositionAndButton) {
  MenuHandler->MouseDown(platform::mbRight, 0, 12, 34);
  EXPECT_EQ(VH_Handle->mouseX, 12);
  EXPECT_EQ(VH_Handle->mouseY, 34);
  EXPECT_EQ(VH_Handle->button, platform::mbRight);
  MenuHandler->MouseUp(platform::mbLeft, 0, 56, 78);
  EXPECT_EQ(VH_Handle->mouseX, 56);
  EXPECT_EQ(VH_Handle->mouseY, 78);
  EXPECT_EQ(VH_Handle->button, platform::mbLeft);
}

TEST_F(BattleWidgetKitTest, TheRowUnderTheMouseIsTakenFromThePositionBeforeTheLatestMove) {
  OpenPanel();
  Move(kListX, RowY(0));
  EXPECT_EQ(List().hoveredRow, -1) << "the panel saw the point before the first move";
  Move(kListX, RowY(2));
  EXPECT_EQ(List().hoveredRow, 0);
  EXPECT_EQ(VH_Handle->mouseY, RowY(2));
  // No move: the panels hear nothing.
  Move(kListX, RowY(2));
  EXPECT_EQ(List().hoveredRow, 0);
  Move(10, 10);
  EXPECT_EQ(List().hoveredRow, 2);
  Move(20, 20);
  EXPECT_EQ(List().hoveredRow, -1);
}

TEST_F(BattleWidgetKitTest, APressInsideThePanelButOnNoRowDoesNotCloseIt) {
  OpenPanel();
  struct Case {
    int32_t x, y;
    const char* where;
  };
  const Case cases[] = {{kListX, 348, "between rows 1 and 2"},
                        {kListX, 420, "in the list below the last row"},
                        {200, 200, "in the panel outside the list"},
                        {305, RowY(0), "on the list's left edge"},
                        {50, 50, "outside the panel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Press(c.x, c.y);
    EXPECT_EQ(Talk().closing, 0);
    EXPECT_EQ(List().chosenRow, -1);
  }
  Advance(1000);
  VH_Menu->Draw();
  EXPECT_EQ(Talk().visible, 1);
  EXPECT_EQ(MenuHandler->BattleWidgetOn, 1);
}

TEST_F(BattleWidgetKitTest, ThePanelClosesOnTheFirstDrawMoreThan150MsAfterARowWasClicked) {
  OpenPanel();
  Press(kListX, RowY(1));
  EXPECT_EQ(Talk().closing, 1);
  EXPECT_EQ(List().chosenRow, 1);
  EXPECT_EQ(Talk().closingStart, Now());
  Advance(150);
  VH_Menu->Draw();
  EXPECT_EQ(Talk().visible, 1) << "150 ms exactly";
  Advance(1);
  EXPECT_EQ(Talk().visible, 1) << "only a draw closes it";
  VH_Menu->Draw();
  EXPECT_EQ(Talk().visible, 0);
  EXPECT_EQ(Talk().closing, 0);
  EXPECT_EQ(List().visible, 0);
  EXPECT_EQ(VH_Menu->capturing, 0);
  EXPECT_EQ(MenuHandler->BattleWidgetOn, 0);
  // A hidden panel ignores presses.
  Press(kListX, RowY(2));
  EXPECT_EQ(Talk().closing, 0);
  EXPECT_EQ(List().chosenRow, 1);
}

TEST_F(BattleWidgetKitTest, WhileThePanelIsOpenPressesReachNoWindow) {
  // A shown window over the whole screen: the frame's hover pass finds it
  // under every press.
  PressCounter window;
  window.Width = platform::kScreenWidth;
  window.Height = platform::kScreenHeight;
  MenuHandler->AddWindow(&window);
  testing_support::ClickAt(kListX, RowY(3));
  EXPECT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&window));
  EXPECT_EQ(window.presses, 1) << "no panel: the window takes it";
  OpenPanel();
  testing_support::ClickAt(kListX, 200);
  testing_support::ClickAt(kListX, RowY(3));
  EXPECT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&window));
  EXPECT_EQ(window.presses, 1);
  EXPECT_EQ(Talk().closing, 1) << "the panel took the press";
  Advance(151);
  VH_Menu->Draw();
  ASSERT_EQ(MenuHandler->BattleWidgetOn, 0);
  testing_support::ClickAt(kListX, RowY(3));
  EXPECT_EQ(window.presses, 2);
  MenuHandler->RemoveWindow(&window);
  MenuHandler->HoverObject = nullptr;
}

TEST_F(BattleWidgetKitTest, ARouterMadeBeforeTheWindowManagerIsAttachedLater) {
  FreeGlobal(&MenuHandler);
  FreeGlobal(&VH_Handle);
  CreateGlobal(SurfaceLifetime(), VH_Handle, "VH_Handle");
  CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
  uint16_t key = 100;
  MenuHandler->KeyDown(key, 0);
  EXPECT_EQ(VH_Handle->key, 0) << "not yet attached";
  VH_Handle->AttachInput();
  VH_Handle->AttachInput();
  MenuHandler->KeyDown(key, 0);
  EXPECT_EQ(VH_Handle->key, 52);
}

TEST_F(BattleWidgetKitTest, TheOpenPanelDrawsItsPictureThePortraitTheNameAndTheHoveredRow) {
  VH_Menu->Draw();
  EXPECT_EQ(CountOnScreen(100, 100, 693, 477, kPanelColour), 0) << "hidden";
  OpenPanel();
  Move(kListX, RowY(0));
  Move(kListX + 1, RowY(0));
  ASSERT_EQ(List().hoveredRow, 0);
  VH_Menu->Draw();
  // Background at (100, 100), 593 x 377.
  EXPECT_EQ(CountOnScreen(100, 100, 110, 110, kPanelColour), 100);
  EXPECT_EQ(CountOnScreen(683, 467, 693, 477, kPanelColour), 100);
  EXPECT_EQ(CountOnScreen(693, 100, 700, 477, kPanelColour), 0);
  // Portrait "s7" at (150, 158).
  EXPECT_EQ(CountOnScreen(150, 158, 274, 282, kPortraitColour), 124 * 124);
  // Name "npc46004" (8 bytes) from x 100 + 107 - 32 at y 311, in white.
  EXPECT_GT(CountOnScreen(175, 311, 175 + 64, 326, 0xFFFF), 0);
  EXPECT_EQ(CountOnScreen(100, 311, 174, 326, 0xFFFF), 0);
  // The text at (307, 150).
  EXPECT_GT(CountOnScreen(307, 150, 627, 170, 0xFFFF), 0);
  // The hovered row red, the others white.
  EXPECT_GT(CountOnScreen(305, 335, 648, 350, 0xF800), 0);
  EXPECT_EQ(CountOnScreen(305, 335, 648, 350, 0xFFFF), 0);
  EXPECT_GT(CountOnScreen(305, 353, 648, 368, 0xFFFF), 0);
  EXPECT_EQ(CountOnScreen(305, 353, 648, 407, 0xF800), 0);
}

TEST_F(BattleWidgetKitTest, AnNpcWithoutARecordDrawsNoNameAndNoPortrait) {
  FreeGlobal(&VH_Menu);
  CreateGlobal(SurfaceLifetime(), VH_Menu, "VH_Menu");
  OpenPanel();
  Talk().npcId = 46003;  // not in the table
  VH_Menu->Draw();
  EXPECT_EQ(CountOnScreen(150, 158, 274, 282, kPortraitColour), 0);
  EXPECT_EQ(CountOnScreen(100, 311, 400, 326, 0xFFFF), 0);
}

TEST_F(BattleWidgetKitTest, TheSampleUiArchiveHoldsTheTalkPanelBackground) {
  const std::vector<testkit::UiPicture> pictures = testkit::TalkPanelPictures();
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].Name, "tlk002");
  EXPECT_EQ(pictures[0].Width, 593);
  EXPECT_EQ(pictures[0].Height, 377);
}

}  // namespace battle_widget_kit_test
