// The child functions menu: its drawing and hit areas, the three checks in
// their order (the child aboard or the jail map, the child's activity, the
// close before the action), the action of every entry, the rename prompt,
// the nanny's map click and the close on a frame without a walking child.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/MapMouse.h"
#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/NetCommon.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/family/TDru_ChildMenu.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/family/TDru_KidsMenu.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/lists/FillListWindow.h"
#include "world/children/KidsMenuHooks.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace kids_menu_test {

using command_test::kOwnId;
using W = TDru_KidsMenu;
using Lines = std::vector<std::string>;

constexpr int32_t kSpouse = 6001, kStranger = 6002;
constexpr const char* kRefused = "目前状态，无法使用此指令";
constexpr const char* kHalted = "请先停止小孩做技能状态";

class KidsMenu : public command_test::CommandWorld {
 protected:
  KidsMenu() {
    CreateGlobal(StageLifetime(), Dru_ChildManager, "Dru_ChildManager");
    Dru_ChildManager->AddChild(kOwnId + 30000000);
    Role->SpouseId = kSpouse;
    Own().PlaceAt(400, 300, 4);
    InstallKidsMenuHooks();
    StageHooks.CheckChatText.Set([](const std::string& text) { return text.find("坏") == std::string::npos; });
  }
  ~KidsMenu() override { StageHooks.CheckChatText.Clear(); }

  TDru_ChildMan& Child() { return *Dru_ChildManager->OwnChild; }
  W& Menu() {
    OpenKidsMenu();
    EXPECT_NE(Dru_KidsMenu, nullptr);
    return *Dru_KidsMenu;
  }
  // The screen point in the middle of entry n's button.
  static std::pair<int32_t, int32_t> EntryPoint(int32_t n) {
    const int32_t i = (n - 1) % 6;
    return {W::kLeft + (n <= 6 ? 45 : 175) + 46, W::kTop + 80 + 50 * i + 21};
  }
  void Press(int32_t n) {
    const auto [x, y] = EntryPoint(n);
    testing_support::ClickAt(x, y);
  }
  // The kind of the child window that opened (0 none).
  static int32_t OpenedKind() { return Dru_ChildMenu ? Dru_ChildMenu->Kind : 0; }
  void CloseChildWindow() { FreeGlobal(&Dru_ChildMenu); }
  // After a press: whether the menu went and nothing else happened.
  void ExpectRefused(int32_t n, const char* notice) {
    Menu();
    Press(n);
    EXPECT_EQ(Dru_KidsMenu, nullptr) << n;
    EXPECT_EQ(TakeNotices(), Lines{notice}) << n;
    EXPECT_TRUE(TakeRequests().empty()) << n;
    EXPECT_EQ(OpenedKind(), 0) << n;
    EXPECT_FALSE(Dru_Form && Dru_Form->Shown) << n;
    EXPECT_FALSE(Cursor->ClickHandlerArmed()) << n;
    Frame();
  }
  // Entry n passed its checks: its action is visible (a page, a list, a
  // request, the prompt or the armed click).
  bool Acted(int32_t n) {
    const bool acted = OpenedKind() != 0 || (Dru_Form && Dru_Form->Shown) || !TakeRequests().empty() ||
                       Cursor->ClickHandlerArmed() || (n == 6 && TextInputForm->Visible);
    if (Dru_Form && Dru_Form->Shown) Dru_Form->Close();
    if (Dru_KidsMenu) Dru_KidsMenu->Close();
    if (TextInputForm->Visible) TextInputForm->Cancel();
    Cursor->Reset();
    CloseChildWindow();
    Frame();
    return acted;
  }
};

// --- Opening and drawing -------------------------------------------------------------------

TEST_F(KidsMenu, OpensModalWithTheTwelveLabelsAndOnlyOnce) {
  W& menu = Menu();
  EXPECT_EQ(MenuHandler->ModalWindow, &menu);
  EXPECT_EQ(menu.Labels, (Lines{"小孩状况", "装备物品", "贩卖物品", "练习技能", "放置物品", "更改名字", "技能列表",
                                "购买物品", "战斗辅助", "保留资源", "取出物品", "更换保姆"}));
  EXPECT_EQ(W::EntryLabel(5), "放置物品");
  EXPECT_EQ(W::EntryLabel(13), "");
  OpenKidsMenu();
  EXPECT_EQ(Dru_KidsMenu, &menu) << "a second opener keeps the open menu";
  EXPECT_TRUE(KidsMenuHooks.Shown());
  menu.Close();
  EXPECT_FALSE(KidsMenuHooks.Shown());
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  Frame();
}

TEST_F(KidsMenu, DrawsFrameButtonsTitleAndHighlightsTheLabelUnderTheMouse) {
  W& menu = Menu();
  Frame();
  ASSERT_EQ(Dru_KidsMenu, &menu);
  // Every button is drawn, nothing between them.
  for (int32_t n = 1; n <= 12; ++n) {
    const auto [x, y] = EntryPoint(n);
    EXPECT_GT(LitPixels(x - 40, y - 2, 10, 4), 0) << n;
  }
  EXPECT_EQ(LitPixels(W::kLeft + 139, W::kTop + 80, 36, 42), 0);
  EXPECT_EQ(LitPixels(W::kLeft + 45, W::kTop + 123, 93, 7), 0);
  // The header's two pieces of "Life01" meet at x 219 and span 69-241.
  EXPECT_EQ(LitPixels(W::kLeft + 69, W::kTop + 27, 173, 34), 173 * 34);
  EXPECT_EQ(LitPixels(W::kLeft + 60, W::kTop + 27, 9, 34), 0);
  EXPECT_EQ(LitPixels(W::kLeft + 242, W::kTop + 27, 9, 34), 0);
  EXPECT_EQ(LitPixels(W::kLeft + 69, W::kTop + 61, 173, 5), 0);
  const std::vector<TDrawnText> texts = menu.FrameTexts(0);
  const TDrawnText* title = FindDrawnText(texts, "小孩功能表");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(std::pair(title->X, title->Y), std::pair(W::kLeft + 112, W::kTop + 37));
  EXPECT_EQ(title->Colour, 0xFFE0);
  const struct {
    const char* label;
    int32_t x, y;
  } labels[] = {{"小孩状况", 61, 93}, {"更改名字", 61, 343}, {"技能列表", 191, 93}, {"更换保姆", 191, 343}};
  for (const auto& l : labels) {
    const TDrawnText* t = FindDrawnText(texts, l.label);
    ASSERT_NE(t, nullptr) << l.label;
    EXPECT_EQ(std::pair(t->X, t->Y), std::pair(W::kLeft + l.x, W::kTop + l.y)) << l.label;
    EXPECT_EQ(t->Colour, 0xFFFF) << l.label;
  }
  const auto [x, y] = EntryPoint(9);
  MoveTo(x, y);
  EXPECT_EQ(menu.EntryAt(x, y), 9);
  EXPECT_EQ(FindDrawnText(menu.FrameTexts(9), "战斗辅助")->Colour, 0xFFE0);
  EXPECT_EQ(FindDrawnText(menu.FrameTexts(9), "购买物品")->Colour, 0xFFFF);
}

TEST_F(KidsMenu, ButtonsHitTheirEntriesInsideTheirCorners) {
  W& menu = Menu();
  const struct {
    int32_t x, y, entry;
  } cases[] = {
      {45, 80, 1},   {138, 122, 1},  {139, 100, 0}, {100, 123, 0}, {45, 130, 2},  {100, 372, 6}, {100, 373, 0},
      {175, 80, 7},  {268, 122, 7},  {269, 100, 0}, {200, 330, 12}, {44, 80, 0},  {150, 100, 0}, {268, 372, 12},
  };
  for (const auto& c : cases) EXPECT_EQ(menu.EntryAt(W::kLeft + c.x, W::kTop + c.y), c.entry) << c.x << "," << c.y;
  // A press outside the buttons does nothing.
  testing_support::ClickAt(W::kLeft + 150, W::kTop + 100);

  EXPECT_EQ(Dru_KidsMenu, &menu);
  EXPECT_TRUE(TakeNotices().empty());
}

// --- The checks ------------------------------------------------------------------------------

TEST_F(KidsMenu, OnTheJailMapOnlyStatusEquipRenameAndSkillsWork) {
  SceneCtrl->MapNumber = W::kJailMap;
  for (int32_t n = 1; n <= 12; ++n) {
    if (n == 1 || n == 2 || n == 6 || n == 7) {
      Menu();
      Press(n);
      EXPECT_TRUE(TakeNotices().empty()) << n;
      EXPECT_TRUE(Acted(n)) << n;
    } else {
      ExpectRefused(n, kRefused);
    }
  }
}

TEST_F(KidsMenu, AChildAboardAShipOrABoatRefusesAsTheJailDoes) {
  for (const bool onShip : {true, false}) {
    (onShip ? Child().ShipId : Child().BoatOwnerId) = 77;
    for (int32_t n : {3, 4, 5, 8, 9, 10, 11, 12}) ExpectRefused(n, kRefused);
    for (int32_t n : {1, 2, 6, 7}) {
      Menu();
      Press(n);
      EXPECT_TRUE(Acted(n)) << n;
    }
    Child().ShipId = Child().BoatOwnerId = 0;
  }
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(KidsMenu, TheChildsActivityDecidesTheEntriesThatNeedAnIdleChild) {
  // Halted work: the status passes, the equipment is refused.
  Child().Activity = 7;
  Menu();
  Press(1);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(OpenedKind(), 1);
  EXPECT_TRUE(Acted(1));
  ExpectRefused(2, kHalted);
  const struct {
    uint8_t activity;
    const char* notice;  // nil: passes
  } cases[] = {{0, nullptr}, {1, kRefused}, {6, kRefused}, {7, kHalted}, {8, nullptr}, {200, nullptr}};
  for (const auto& c : cases) {
    Child().Activity = c.activity;
    for (int32_t n : {2, 3, 5, 8, 11, 12}) {
      if (c.notice) {
        ExpectRefused(n, c.notice);
      } else {
        Menu();
        Press(n);
        EXPECT_TRUE(TakeNotices().empty()) << n;
        EXPECT_TRUE(Acted(n)) << n << " activity " << int{c.activity};
      }
    }
    // The others never ask for an idle child.
    for (int32_t n : {1, 4, 7, 9, 10}) {
      Menu();
      Press(n);
      EXPECT_TRUE(Acted(n)) << n << " activity " << int{c.activity};
    }
  }
  EXPECT_TRUE(TakeNotices().empty());
}

// --- The actions -------------------------------------------------------------------------------

TEST_F(KidsMenu, EntriesOpenTheirPagesOnlyWhileNoChildWindowExists) {
  const struct {
    int32_t entry, kind;
  } cases[] = {{1, 1}, {2, 3}, {3, 4}, {5, 5}, {10, 7}, {11, 6}};
  for (const auto& c : cases) {
    W& menu = Menu();
    Press(c.entry);
    EXPECT_EQ(Dru_KidsMenu, nullptr) << c.entry;
    EXPECT_NE(&menu, nullptr);
    EXPECT_EQ(OpenedKind(), c.kind) << c.entry;
    // A child window already open is left as it is.
    Menu();
    Press(c.entry == 1 ? 10 : 1);
    EXPECT_EQ(OpenedKind(), c.kind) << c.entry;
    CloseChildWindow();
    Frame();
  }
}

TEST_F(KidsMenu, EquipSellAndTakePagesShowTheBagsPacked) {
  for (int32_t n : {1, 2, 3, 5, 10, 11}) {
    Dru_ChildManager->Bags[1] = {};
    Dru_ChildManager->Bags[1][3] = {41001, 0, 1, 0};
    Menu();
    Press(n);
    const bool packed = Dru_ChildManager->Bags[1][0].ItemId == 41001;
    EXPECT_EQ(packed, n == 2 || n == 3 || n == 11) << n;
    CloseChildWindow();
    Frame();
  }
}

TEST_F(KidsMenu, TheSkillListAsksTheServerAndTheListsOpenTheirKinds) {
  Menu();
  Press(7);
  EXPECT_EQ(Dru_KidsMenu, nullptr);
  EXPECT_EQ(TakeRequests(), Lines{Request("[A4 0D]")});
  EXPECT_EQ(OpenedKind(), 0) << "the server's answer opens the skills page";
  for (const auto& [n, title] : {std::pair{4, "选择技能"}, std::pair{8, "购买物品"}, std::pair{9, "战斗辅助"}}) {
    Menu();
    Press(n);
    ASSERT_TRUE(Dru_Form && Dru_Form->Shown) << n;
    EXPECT_EQ(Dru_Form->Title, title);
    Dru_Form->Close();
  }
  EXPECT_TRUE(TakeRequests().empty());
}

// --- Renaming ------------------------------------------------------------------------------------

TEST_F(KidsMenu, RenameHidesTheMenuAndSendsAnAcceptedName) {
  W& menu = Menu();
  Press(6);
  EXPECT_EQ(Dru_KidsMenu, &menu) << "the menu waits for the name";
  EXPECT_FALSE(menu.Visible);
  EXPECT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, TextInputForm);
  EXPECT_TRUE(KidsMenuHooks.Shown()) << "no second menu meanwhile";
  TextInputForm->Editor->SetText("小宝");
  TextInputForm->Confirm();
  EXPECT_EQ(Dru_KidsMenu, nullptr);
  EXPECT_EQ(TakeRequests(), Lines{Request("[A4 0C] + text \"小宝\"")});
  EXPECT_TRUE(TakeNotices().empty());
  Frame();
}

TEST_F(KidsMenu, AnEmptyCancelledOrRejectedNameSendsNothingAndCloses) {
  Menu();
  Press(6);
  TextInputForm->Editor->SetText("小宝");
  TextInputForm->Cancel();
  EXPECT_EQ(Dru_KidsMenu, nullptr);
  Frame();
  const struct {
    bool ok;
    const char* text;
    const char* notice;  // nil: none
  } cases[] = {{true, "", nullptr}, {false, "小宝", nullptr}, {true, "坏蛋", "请输入适当的文字"}};
  for (const auto& c : cases) {
    Menu().OnNameEntered(c.ok, c.text);
    EXPECT_EQ(Dru_KidsMenu, nullptr) << c.text;
    EXPECT_EQ(TakeNotices(), c.notice ? Lines{c.notice} : Lines{}) << c.text;
    Frame();
  }
  EXPECT_TRUE(TakeRequests().empty());
}

// --- The nanny -----------------------------------------------------------------------------------

TEST_F(KidsMenu, TheNannyMustBeTheSpouseWithinReach) {
  Menu();
  Press(12);
  EXPECT_EQ(Dru_KidsMenu, nullptr) << "the menu closes before the click";
  EXPECT_EQ(Cursor->Kind, W::kNannyCursor);
  ASSERT_TRUE(Cursor->ClickHandlerArmed());
  const struct {
    int32_t id, x, y;
    const char* notice;  // nil: sent
  } cases[] = {
      {kStranger, 330, 300, "对方不是你的配偶"},
      {kSpouse, 490, 420, nullptr},        // exactly 150
      {kSpouse, 551, 300, "距离太远"},     // 151
      {kSpouse, 506, 406, nullptr},        // 149.9
      {kSpouse, 550, 313, nullptr},        // 150.56 truncated to 150
      {kSpouse, 507, 407, "距离太远"},     // 151.3
  };
  testing_support::MapMouse mouse(data_.Path());
  bool first = true;
  for (const auto& c : cases) {
    // The first press armed the click; each later one is armed again.
    if (!first) {
      Menu();
      Press(12);
      ASSERT_TRUE(Cursor->ClickHandlerArmed());
    }
    first = false;
    Tqo_Man& man = AddMan(c.id, c.x, c.y, c.id == kSpouse ? "配偶" : "路人");
    testing_support::MapMouse::GiveFigure(man);
    CommandForm->NannyId = 0;
    mouse.FrameOn(man);
    EXPECT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&man)) << c.x;
    mouse.ClickOn(man);
    if (c.notice) {
      EXPECT_EQ(TakeNotices(), Lines{c.notice}) << c.x;
      EXPECT_TRUE(TakeRequests().empty()) << c.x;
      EXPECT_EQ(CommandForm->NannyId, 0);
    } else {
      EXPECT_TRUE(TakeNotices().empty()) << c.x;
      EXPECT_EQ(TakeRequests(), Lines{Request("[A4 16] + int32 " + std::to_string(kSpouse))}) << c.x;
      EXPECT_EQ(CommandForm->NannyId, kSpouse);
    }
    // The armed click runs the check once.
    EXPECT_FALSE(Cursor->ClickHandlerArmed()) << c.x;
  }
  // Something that is no map character: nothing.
  Menu();
  Press(12);
  ASSERT_TRUE(Cursor->ClickHandlerArmed());
  mouse.ClickMapPoint(740, 60);
  EXPECT_EQ(MenuHandler->HoverObject, nullptr);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(Cursor->ClickHandlerArmed());
}

// --- The child going away -------------------------------------------------------------------------

TEST_F(KidsMenu, AFrameWithoutAWalkingChildClosesTheMenu) {
  Menu();
  Frame();
  EXPECT_NE(Dru_KidsMenu, nullptr);
  Dru_ChildManager->RemoveChild(kOwnId + 30000000);
  ASSERT_EQ(Dru_ChildManager->OwnChild, nullptr);
  Frame();
  EXPECT_EQ(Dru_KidsMenu, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  EXPECT_NE(logs_.LogText().find("kids menu: no walking child"), std::string::npos);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeRequests().empty());
}

}  // namespace kids_menu_test
