// The child management window: the frame fixed to its kind, the status
// page (portrait, guardian, load and capacity), the skills page's three
// sub-pages, and the keep, pickup and own resource filter lists with their
// limits, questions, prompts and requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "session/TNoteLog.h"
#include "support/ScreenInput.h"
#include "session/Tqo_GameSet.h"
#include "support/TextInputSteps.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollBar.h"
#include "windows/family/TDru_ChildMenu.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/assistant/Tqo_RandomPath.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"

namespace child_menu_test {

using W = TDru_ChildMenu;
using Texts = std::vector<TDrawnText>;

constexpr int32_t kOwnChildId = command_test::kOwnId + 30000000;
constexpr int32_t kMother = 501, kFather = 502;
// Ten ids of the child's keep tables (logging 7, mining 3).
const std::vector<uint16_t> kTenKept = {44151, 44152, 44153, 44154, 44155, 44156, 44169, 44001, 44002, 44003};
// Ten ids that are not among kind 8's defaults.
const std::vector<uint16_t> kTenForeign = {50001, 50002, 50003, 50004, 50005,
                                           50006, 50007, 50008, 50009, 50010};

std::string NameOf(uint16_t id) { return "物" + std::to_string(id); }

class ChildMenu : public command_test::CommandWorld {
 protected:
  ChildMenu() {
    std::string file = testkit::ItemFileHeader();
    std::vector<uint16_t> named = kTenKept;
    named.insert(named.end(), kTenForeign.begin(), kTenForeign.end());
    for (uint16_t id : W::DefaultPickupIds()) named.push_back(id);
    for (int32_t tab = 1; tab <= 4; ++tab)
      for (uint16_t id : W::BaseIds(9, tab)) named.push_back(id);
    for (uint16_t id : {uint16_t{58413}, uint16_t{58415}, uint16_t{60001}}) named.push_back(id);
    std::vector<uint16_t> done;
    for (uint16_t id : named) {
      if (std::find(done.begin(), done.end(), id) != done.end()) continue;
      done.push_back(id);
      file += testkit::ItemFileRecord(id, NameOf(id), 0, 0, 0, 0, id == 60001 ? 7 : 1);
    }
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    CreateGlobal(StageLifetime(), Dru_ChildManager, "Dru_ChildManager");
    const int32_t index = M().AddChild(kOwnChildId);
    M().OwnChild = M().ChildAt(index);
    Child().SetName("小宝");
    Child().SetLook(3);
    M().MotherId = kMother;
    M().FatherId = kFather;
    M().MotherName = "阿兰";
    M().FatherName = "阿飞";
    TakeRequests();
    TakeNotices();
  }
  ~ChildMenu() override {
    if (Dru_ChildMenu) Dru_ChildMenu->Close();
    Frame();
  }
// [A4 sub] + the ten ids as 16-bit values.
    static std::string TenIdsRequest(int sub, const std::vector<uint16_t>& ids) {
    std::string notation = "[A4 " + std::string(sub == 18 ? "12" : "13");
    char byte[8];
    for (size_t i = 0; i < 10; ++i) {
      const uint16_t id = i < ids.size() ? ids[i] : 0;
      std::snprintf(byte, sizeof byte, " %02X %02X", id & 0xFF, id >> 8);
      notation += byte;
    }
    return Request(notation + "]");
  }
  static TDru_ChildManager& M() { return *Dru_ChildManager; }
  static TDru_ChildMan& Child() { return *Dru_ChildManager->OwnChild; }
  static W& Open(int32_t kind) {
    OpenChildMenu(kind);
    EXPECT_NE(Dru_ChildMenu, nullptr);
    return *Dru_ChildMenu;
  }
  static void StoreKept(const std::vector<uint16_t>& ids) {
    for (size_t i = 0; i < ids.size(); ++i) M().KeepList[i + 1] = ids[i];
  }
  static void StorePickups(const std::vector<uint16_t>& ids) {
    for (size_t i = 0; i < ids.size(); ++i) M().PickUpList[i + 1] = ids[i];
  }
  static void Carry(size_t place, uint16_t id, uint8_t key = 200) { M().Bags[3][place] = {id, 1, key, 0}; }
  // A click at window-relative (x, y).
  static void PressAt(int32_t x, int32_t y) { testing_support::ClickIn(*Dru_ChildMenu, x, y); }
  static void PressRow(int32_t r) { PressAt(100, 145 + 20 * r); }
  void PressButton(const Tqo_GrBasic* widget) {
    ASSERT_NE(widget, nullptr);
    const TPoint at = widget->ScreenPos();
    const int32_t x = at.X + widget->Width / 2, y = at.Y + widget->Height / 2;
    Wait(300);  // past the buttons' repeat lock
    MoveTo(x, y);
    MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
    Frame();
  }
  // The text drawn at window-relative (x, y); empty when none.
  static std::string TextAt(const Texts& texts, int32_t x, int32_t y) {
    const W& w = *Dru_ChildMenu;
    for (const TDrawnText& t : texts)
      if (t.X == w.Left + x && t.Y == w.Top + y) return t.Text;
    return {};
  }
  static Texts Drawn() { return Dru_ChildMenu->FrameTexts(0, 0); }
  bool ClosedAfterFrame() {
    Frame();
    return Dru_ChildMenu == nullptr;
  }
};

// --- Frame and openers -------------------------------------------------------------

TEST_F(ChildMenu, EachKindTakesItsPlaceAndASecondOpenerDoesNothing) {
  const struct {
    int32_t kind, left, top, width, height, closeX, closeY;
  } cases[] = {
      {1, 240, 30, 523, 458, 435, 67}, {2, 240, 30, 523, 458, 435, 67}, {3, 240, 30, 523, 458, 435, 67},
      {4, 200, 70, 500, 379, 472, 12}, {5, 100, 50, 619, 418, 560, 56}, {6, 100, 50, 619, 418, 560, 56},
      {7, 290, 45, 317, 449, 290, 11}, {8, 290, 45, 317, 449, 290, 11}, {9, 290, 45, 317, 449, 290, 11},
  };
  for (const auto& c : cases) {
    W& w = Open(c.kind);
    EXPECT_EQ(w.Kind, c.kind);
    EXPECT_EQ(w.Left, c.left) << c.kind;
    EXPECT_EQ(w.Top, c.top) << c.kind;
    EXPECT_EQ(w.Width, c.width) << c.kind;
    EXPECT_EQ(w.Height, c.height) << c.kind;
    EXPECT_EQ(w.CloseBox->Left, c.closeX) << c.kind;
    EXPECT_EQ(w.CloseBox->Top, c.closeY) << c.kind;
    EXPECT_EQ(MenuHandler->ModalWindow, &w);
    // A second opener, of any kind, leaves the window as it is.
    OpenChildMenu(c.kind == 1 ? 2 : 1);
    EXPECT_EQ(Dru_ChildMenu, &w);
    EXPECT_EQ(w.Kind, c.kind);
    PressButton(w.CloseBox);
    EXPECT_EQ(Dru_ChildMenu, nullptr) << c.kind;
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  }
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(ChildMenu, TheWindowClosesOnTheFirstFrameWithoutAnOwnChild) {
  for (int32_t kind : {1, 2, 7, 8}) {
    Open(kind);
    M().OwnChild = nullptr;
    EXPECT_TRUE(ClosedAfterFrame()) << kind;
    EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
    M().OwnChild = M().ChildOfId(kOwnChildId);
  }
  // The player's own filter needs no child.
  Open(9);
  M().OwnChild = nullptr;
  EXPECT_FALSE(ClosedAfterFrame());
}

// --- Status page --------------------------------------------------------------------

TEST_F(ChildMenu, ThePortraitAndSexFollowTheLookByte) {
  const struct {
    uint8_t look;
    const char* portrait;
    const char* sex;
  } cases[] = {{130, "hgd103", "女"}, {3, "hbd103", "男"}, {128, "hgd101", "女"}, {127, "hbd10127", "男"}};
  for (const auto& c : cases) {
    Child().SetLook(c.look);
    W& w = Open(1);
    EXPECT_EQ(w.PortraitName, c.portrait);
    EXPECT_EQ(w.SexText, c.sex);
    EXPECT_EQ(TextAt(Drawn(), 263, 156), c.sex);
    w.Close();
    Frame();
  }
}

TEST_F(ChildMenu, TheLoadLimitAndPlacesFollowTheCarriedBag) {
  Carry(0, 60001);  // weight 7
  EXPECT_EQ(W::SlotCapacity(), 58);
  W& plain = Open(1);
  EXPECT_EQ(TextAt(Drawn(), 335, 276), "7/50");
  EXPECT_EQ(TextAt(Drawn(), 327, 256), "1");
  plain.Close();
  Frame();
  Carry(1, 58415);
  Carry(2, 58413, 100);  // not under the carried key: no bag
  EXPECT_EQ(W::SlotCapacity(), 208);
  Open(1);
  EXPECT_EQ(TextAt(Drawn(), 335, 276), "9/200");
  Dru_ChildMenu->Close();
  Frame();
  Carry(2, 58413);
  EXPECT_EQ(W::SlotCapacity(), 308);
  EXPECT_EQ(W::LoadLimit(), 300);
}

TEST_F(ChildMenu, TheGuardianIsTheParentWhoseIdItCarries) {
  const struct {
    int32_t guardian;
    const char* text;
  } cases[] = {{kMother, "阿兰"}, {kFather, "阿飞"}, {777, ""}};
  for (const auto& c : cases) {
    M().GuardianId = c.guardian;
    W& w = Open(1);
    EXPECT_EQ(w.GuardianText, c.text);
    EXPECT_EQ(TextAt(Drawn(), 279, 236), c.text);
    EXPECT_EQ(TextAt(Drawn(), 215, 236), "监护人:");
    w.Close();
    Frame();
  }
}

TEST_F(ChildMenu, TheStatusPageShowsTheNameCentredAndTheFloors) {
  M().MinQi = 120;
  M().MinInnerForce = 80;
  Open(1);
  const Texts texts = Drawn();
  // Four bytes: (130 - 32) / 2 = 49 past 72.
  EXPECT_EQ(TextAt(texts, 121, 208), "小宝");
  EXPECT_EQ(TextAt(texts, 263, 136), "小宝");
  EXPECT_EQ(TextAt(texts, 295, 196), "阿飞");
  EXPECT_EQ(TextAt(texts, 295, 216), "阿兰");
  EXPECT_EQ(TextAt(texts, 327, 296), "120");
  EXPECT_EQ(TextAt(texts, 343, 316), "80");
  // The marker wanders while the page is drawn.
  Frame();
  Wait(2000);
  Frame();
  EXPECT_NE(Dru_ChildMenu->Path, nullptr);
  EXPECT_EQ(Dru_ChildMenu->Path->Speed, 0.004f);
}

// --- Skills page --------------------------------------------------------------------

TEST_F(ChildMenu, TheArrowsHideAtTheFirstAndLastSubPage) {
  W& w = Open(2);
  EXPECT_EQ(w.SubPage, 1);
  EXPECT_FALSE(w.PreviousArrow->Visible);
  EXPECT_TRUE(w.NextArrow->Visible);
  PressButton(w.NextArrow);
  EXPECT_EQ(w.SubPage, 2);
  EXPECT_TRUE(w.PreviousArrow->Visible);
  EXPECT_TRUE(w.NextArrow->Visible);
  PressButton(w.NextArrow);
  EXPECT_EQ(w.SubPage, 3);
  EXPECT_FALSE(w.NextArrow->Visible);
  w.NextSubPage();
  EXPECT_EQ(w.SubPage, 3);
  PressButton(w.PreviousArrow);
  PressButton(w.PreviousArrow);
  EXPECT_EQ(w.SubPage, 1);
  EXPECT_FALSE(w.PreviousArrow->Visible);
  EXPECT_TRUE(w.NextArrow->Visible);
  w.PreviousSubPage();
  EXPECT_EQ(w.SubPage, 1);
}

TEST_F(ChildMenu, TheSkillRowsShowLevelAndProficiencyInTheirOrder) {
  M().Skills[1] = {0, 3, 150};
  M().Skills[4] = {0, 12, 7};
  Open(2);
  const Texts texts = Drawn();
  EXPECT_EQ(TextAt(texts, 215, 136), "一般技能  等级    熟练度");
  EXPECT_EQ(TextAt(texts, 231, 156), "伐木");
  EXPECT_EQ(TextAt(texts, 231, 176), "捕鱼");
  EXPECT_EQ(TextAt(texts, 231, 196), "采矿");
  EXPECT_EQ(TextAt(texts, 231, 216), "农夫");
  EXPECT_EQ(TextAt(texts, 304, 156), "  3         150");
  EXPECT_EQ(TextAt(texts, 304, 216), " 12           7");
}

TEST_F(ChildMenu, TenKeptResourcesShowNineInAColumnAndTheTenthBeside) {
  StoreKept(kTenKept);
  StorePickups({50001, 0, 50003});
  W& w = Open(2);
  w.NextSubPage();
  Texts texts = Drawn();
  EXPECT_EQ(TextAt(texts, 285, 136), "保留资源");
  for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(TextAt(texts, 215, 156 + 20 * i), NameOf(kTenKept[i])) << i;
  EXPECT_EQ(TextAt(texts, 327, 156), NameOf(kTenKept[9]));
  EXPECT_EQ(TextAt(texts, 215, 336), "");
  w.NextSubPage();
  texts = Drawn();
  EXPECT_EQ(TextAt(texts, 285, 136), "设定捡取物品");
  EXPECT_EQ(TextAt(texts, 215, 156), NameOf(50001));
  EXPECT_EQ(TextAt(texts, 215, 176), NameOf(50003));
  EXPECT_EQ(TextAt(texts, 327, 156), "");
  // The all flags replace the lists.
  M().KeepAll = 1;
  M().PickUpAll = 1;
  EXPECT_EQ(TextAt(Drawn(), 230, 156), "全部捡取");
  w.PreviousSubPage();
  EXPECT_EQ(TextAt(Drawn(), 230, 156), "全部保留");
}

// --- Kind 7 -------------------------------------------------------------------------

TEST_F(ChildMenu, KindSevenWithTenStoredRefusesMoreUntilOneIsCleared) {
  StoreKept(kTenKept);
  W& w = Open(7);
  EXPECT_EQ(w.SelectedCount, 10);
  EXPECT_EQ(TextAt(Drawn(), 110, 115), "10");
  // Tab 2 (mining): rows 0-2 are stored, row 3 is not.
  PressAt(100, 50);
  EXPECT_EQ(w.CurrentTab, 2);
  EXPECT_EQ(w.RowNames.size(), 11u);
  PressRow(3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"最多只能设定10项"});
  EXPECT_EQ(w.CurrentList().Flags[3], 0);
  PressRow(0);  // cleared
  EXPECT_EQ(w.SelectedCount, 9);
  PressRow(3);
  EXPECT_EQ(w.CurrentList().Flags[3], 1);
  EXPECT_EQ(w.SelectedCount, 10);
  PressRow(4);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"最多只能设定10项"});
  // Clearing the tab recounts over the four tabs.
  PressButton(w.ClearButton);
  EXPECT_EQ(w.SelectedCount, 7);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(ChildMenu, KindSevensFifthTabAsksAndNeverBecomesCurrent) {
  W& w = Open(7);
  PressAt(240, 50);
  EXPECT_EQ(w.CurrentTab, 1);
  EXPECT_EQ(OKCancelForm->Prompt, "确定小孩做技能时，开采系所获得的资源全部保留");
  OKCancelForm->Cancel();
  Frame();
  EXPECT_EQ(Dru_ChildMenu, &w);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_TRUE(TakeRequests().empty());
  PressAt(240, 50);
  EXPECT_EQ(w.CurrentTab, 1);
  OKCancelForm->Confirm();
  Frame();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A4 19 01]")});
  EXPECT_EQ(Dru_ChildMenu, nullptr);
}

TEST_F(ChildMenu, KindSevensConfirmSendsTheModeAndTenIdsAndStoresThem) {
  W& w = Open(7);
  PressButton(w.ConfirmButton);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[A4 19 02]"), TenIdsRequest(18, {})}));
  EXPECT_EQ(Dru_ChildMenu, nullptr);

  W& again = Open(7);
  PressRow(1);  // 44152
  PressAt(190, 50);  // fishing
  EXPECT_EQ(again.RowNames.size(), 18u);
  EXPECT_EQ(again.RowNames[17], NameOf(40939));
  PressRow(17 - again.FirstShownRow());  // a row past the window changes nothing
  again.ScrollBar->SetPosition(6);
  PressRow(11);  // 40939
  EXPECT_EQ(again.SelectedCount, 2);
  again.ConfirmKeepList();
  EXPECT_EQ(TakeRequests(),
            (std::vector<std::string>{Request("[A4 19 02]"), TenIdsRequest(18, {44152, 40939})}));
  EXPECT_EQ(M().KeepList[1], 44152);
  EXPECT_EQ(M().KeepList[2], 40939);
  EXPECT_EQ(M().KeepList[3], 0);
}

TEST_F(ChildMenu, KindSevensLinkOpensTheDestinationList) {
  Open(7);
  PressAt(60, 80);
  Frame();
  ASSERT_NE(Dru_Form, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
}

// --- Kind 8 -------------------------------------------------------------------------

TEST_F(ChildMenu, KindEightPutsForeignStoredIdsOnTopAndCountsFromZero) {
  StorePickups(kTenForeign);
  W& w = Open(8);
  ASSERT_EQ(w.RowNames.size(), 100u);
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(w.RowNames[i], NameOf(kTenForeign[9 - i])) << i;
    EXPECT_EQ(w.Lists[0].Flags[i], 1);
  }
  EXPECT_EQ(w.RowNames[10], NameOf(33002));
  EXPECT_EQ(w.SelectedCount, 0);
  EXPECT_EQ(w.ScrollBar->MaxValue, 100 - W::kVisibleRows);
  // The count starts at 0: one more row is taken, then the limit holds.
  PressRow(10);
  EXPECT_EQ(w.SelectedCount, 11);
  PressRow(11);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"最多只能设定10项"});
  w.ScrollBar->SetPosition(88);
  PressRow(11);  // the last row, 12054
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"最多只能设定10项"});
  PressButton(w.ClearButton);
  EXPECT_EQ(w.SelectedCount, 0);
}

TEST_F(ChildMenu, KindEightTicksStoredDefaultsAndConfirmsInListOrder) {
  StorePickups({31004, 0, 12054});
  W& w = Open(8);
  EXPECT_EQ(w.RowNames.size(), 90u);
  // The first entries of ids listed twice.
  EXPECT_EQ(w.Lists[0].Flags[11], 1);
  EXPECT_EQ(w.Lists[0].Flags[32], 0);
  EXPECT_EQ(w.Lists[0].Flags[67], 1);
  EXPECT_EQ(w.Lists[0].Flags[89], 0);
  PressRow(0);
  PressButton(w.ConfirmButton);
  EXPECT_EQ(TakeRequests(),
            (std::vector<std::string>{Request("[A4 1A 02]"), TenIdsRequest(19, {33002, 31004, 12054})}));
  EXPECT_EQ(M().PickUpList[1], 33002);
  EXPECT_EQ(M().PickUpList[3], 12054);
  EXPECT_EQ(Dru_ChildMenu, nullptr);
}

TEST_F(ChildMenu, KindEightsPickAllAsksAndSendsOnYes) {
  W& w = Open(8);
  PressAt(200, 50);
  EXPECT_EQ(OKCancelForm->Prompt, "是否设定小孩在战斗中，捡取所有掉落的物品");
  OKCancelForm->Cancel();
  Frame();
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_TRUE(TakeRequests().empty());
  PressAt(200, 50);
  OKCancelForm->Confirm();
  Frame();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[A4 1A 01]")});
  EXPECT_EQ(Dru_ChildMenu, nullptr);
}

TEST_F(ChildMenu, KindEightsNamePromptAddsOnlyAKnownName) {
  W& w = Open(8);
  PressAt(200, 105);
  EXPECT_EQ(TextInputForm->Prompt, "请输入物品名称");
  testing_support::AnswerTextInput(*TextInputForm, true, "没有这个");
  Frame();
  EXPECT_EQ(w.RowNames.size(), 90u);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  PressAt(200, 105);
  testing_support::AnswerTextInput(*TextInputForm, true, NameOf(60001));
  Frame();
  ASSERT_EQ(w.RowNames.size(), 91u);
  EXPECT_EQ(w.RowNames[0], NameOf(60001));
  EXPECT_EQ(w.Lists[0].Ids[0], 60001);
  EXPECT_EQ(w.Lists[0].Flags[0], 0);
  EXPECT_EQ(w.ScrollBar->MaxValue, 91 - W::kVisibleRows);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  PressAt(200, 105);
  testing_support::AnswerTextInput(*TextInputForm, false, NameOf(60001));
  Frame();
  EXPECT_EQ(w.RowNames.size(), 91u);
  EXPECT_TRUE(TakeRequests().empty());
}

// --- Kind 9 -------------------------------------------------------------------------

TEST_F(ChildMenu, KindNinesExtraEntriesKeepTheirFlagsAndAreWrittenBack) {
  auto& keep = GameSet->ResourceKeepFlags;
  keep.First[50 + 2] = 1;   // mining, base entry 2
  keep.Second[100 + 0] = 1;  // mining, extra 61745
  keep.Second[100 + 25] = 1;  // mining, extra 36015
  keep.Second[0 + 3] = 1;    // logging, extra 61727
  W& w = Open(9);
  EXPECT_EQ(w.RowNames.size(), 7u);
  EXPECT_EQ(w.Lists[0].Ids.size(), 7u + 31u);
  EXPECT_EQ(w.Lists[3].Ids.size(), 23u + 7u);
  PressAt(110, 50);
  EXPECT_EQ(w.CurrentTab, 2);
  ASSERT_EQ(w.RowNames.size(), 11u);  // the extras are never rows
  const W::TFilterTab& mining = w.Lists[1];
  EXPECT_EQ(mining.Flags[2], 1);
  EXPECT_EQ(mining.Ids[11], 61745);
  EXPECT_EQ(mining.Flags[11], 1);
  EXPECT_EQ(mining.Ids[11 + 25], 36015);
  EXPECT_EQ(mining.Flags[11 + 25], 1);
  // No limit on kind 9.
  for (int32_t r = 0; r < 11; ++r) PressRow(r);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(mining.Flags[2], 0);
  EXPECT_EQ(mining.Flags[3], 1);
  // Clearing the tab clears its extras too; the other tab keeps its own.
  PressButton(w.ClearButton);
  for (uint8_t f : mining.Flags) EXPECT_EQ(f, 0);
  EXPECT_EQ(w.Lists[0].Flags[7 + 3], 1);
  PressRow(5);
  PressButton(w.ConfirmButton);
  EXPECT_EQ(keep.First[50 + 5], 1);
  EXPECT_EQ(keep.First[50 + 2], 0);
  EXPECT_EQ(keep.Second[100], 0);
  EXPECT_EQ(keep.Second[125], 0);
  EXPECT_EQ(keep.Second[3], 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"设定技能要保留的资源 完成"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Dru_ChildMenu, nullptr);
  // The discard list follows the flags.
  const auto& unkept = GameSet->UnkeptResources;
  EXPECT_EQ(std::count(unkept.begin(), unkept.end(), uint16_t{44006}), 0);  // mining entry 5
  EXPECT_EQ(std::count(unkept.begin(), unkept.end(), uint16_t{44003}), 1);
}

TEST_F(ChildMenu, TheListsRowsAreCheckedAndHighlightedUnderTheMouse) {
  W& w = Open(9);
  const Texts texts = w.FrameTexts(w.Left + 100, w.Top + 165);
  const TDrawnText* hovered = FindDrawnText(texts, NameOf(44152));
  ASSERT_NE(hovered, nullptr);
  EXPECT_EQ(hovered->X, w.Left + 70);
  EXPECT_EQ(hovered->Y, w.Top + 160);
  EXPECT_EQ(hovered->Back, 0xF800);
  EXPECT_EQ(FindDrawnText(texts, NameOf(44151))->Back, 0);
  EXPECT_EQ(FindDrawnText(texts, "伐木")->Colour, 0xFFE0);  // the current tab
  EXPECT_EQ(FindDrawnText(texts, "采矿")->Colour, 0xFFFF);
  EXPECT_EQ(FindDrawnText(w.FrameTexts(w.Left + 110, w.Top + 50), "采矿")->Colour, 0xFFE0);
}

}  // namespace child_menu_test
