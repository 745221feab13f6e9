// The housing choice menu (the look chosen at creation, the lines and their
// hit rectangles, the choices of each kind, the house tax in money or by
// the tax item) and the house permit list (its rows, status and thumb).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadquartersWorld.h"
#include "core/Lifetime.h"
#include "text/HomeTables.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/housing/HousingWindows_Hooks.h"
#include "windows/housing/Tmek_PermitFriListForm.h"
#include "windows/housing/Tmek_PickUpForm.h"
#include "windows/commands/CompanionWindows.h"
#include "world/housing/HousingWindowHooks.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/role/Tqo_Role.h"

namespace housing_menus_test {

using namespace headquarters_world;
using Lines = std::vector<std::string>;

constexpr int32_t kWindowX = 300, kWindowY = 200, kClient = 8;
constexpr uint16_t kTaxItem = 63063, kHouseItem = 40840;

class HousingMenus : public HeadquartersWorld {
 protected:
  HousingMenus() {
    InstallHousingWindowHooks();
    HousingWindowHooks.ShowInputDialog.Set([this] { inputs.push_back(Home().InputPurpose); });
    Role->Money = 5000000;
    GoTo(23001);
    Sent();
    Notices();
  }
  ~HousingMenus() override {
    if (mek_PickUpForm) mek_PickUpForm->Close();
    if (mek_PermitFriListForm) mek_PermitFriListForm->Close();
    Frame();
  }
  static Tmek_homeHandle& Home() { return *mek_homeHandle; }
  Tmek_PickUpForm& Menu(uint8_t kind) {
    Home().MenuKind = kind;
    HousingWindowHooks.ShowChoiceMenu();
    EXPECT_NE(mek_PickUpForm, nullptr);
    Frame();
    return *mek_PickUpForm;
  }
  // A press on line `i` of the menu as it is drawn now.
  void PressLine(int32_t i) {
    for (const Tmek_PickUpForm::TLine& line : mek_PickUpForm->Lines())
      if (line.Index == i) return ClickAt(kWindowX + line.X + 12, kWindowY + line.Y + 4);
    ADD_FAILURE() << "no line " << i;
  }
  // Own-plot records: (street, plot, style) each.
  static void OwnPlots(const std::vector<Tmek_homeHandle::TOwnPlotEntry>& entries) {
    Home().ReplaceOwnPlots(entries);
  }
  std::vector<uint8_t> inputs;
};

// --- Look and lines ----------------------------------------------------------------

TEST_F(HousingMenus, TheKindAtCreationChoosesTheCancelPlace) {
  const struct {
    uint8_t kind;
    int32_t x, y;
  } cases[] = {{0, 80, 156}, {1, 80, 156}, {2, 90, 198}, {3, 90, 198}, {4, 80, 156}, {5, 80, 156}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Tmek_PickUpForm& w = Menu(c.kind);
    EXPECT_EQ(w.Left, kWindowX);
    EXPECT_EQ(w.Top, kWindowY);
    EXPECT_EQ(w.Width, 254);
    EXPECT_EQ(w.Height, 240);
    EXPECT_EQ(w.CancelButton->ScreenPos().X, kWindowX + kClient + c.x);
    EXPECT_EQ(w.CancelButton->ScreenPos().Y, kWindowY + kClient + c.y);
    EXPECT_EQ(w.CreatedKind, c.kind);
    ClickAt(w.CancelButton->ScreenPos().X + 4, w.CancelButton->ScreenPos().Y + 4);
    Frame();
    EXPECT_EQ(mek_PickUpForm, nullptr) << "Cancel frees the menu";
    EXPECT_EQ(Sent(), Lines{});
  }
}

TEST_F(HousingMenus, LineGeometryByKind) {
  const struct {
    uint8_t kind;
    size_t count;
    int32_t x, y0, step;
    const char* title;
  } cases[] = {{0, 3, 18, 45, 25, "请选择授权方式"},         {1, 4, 10, 42, 25, "请选择取消授权方式"},
               {2, 7, 10, 45, 23, "请选择想放置的招牌"},     {3, 6, 10, 45, 23, "请选择家俱授权使用方式"},
               {5, 4, 18, 45, 25, "请点选要如何处理此空地"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Tmek_PickUpForm& w = Menu(c.kind);
    EXPECT_EQ(w.Title(), c.title);
    const auto lines = w.Lines();
    ASSERT_EQ(lines.size(), c.count);
    for (size_t i = 0; i < lines.size(); ++i) {
      const int32_t n = static_cast<int32_t>(i);
      EXPECT_EQ(lines[i].X, c.x);
      EXPECT_EQ(lines[i].Y, c.y0 + c.step * n);
      EXPECT_EQ(lines[i].HitBottom, 61 + c.step * n);
      EXPECT_EQ(lines[i].HitRight, 12 * static_cast<int32_t>(lines[i].Text.size()));
      EXPECT_EQ(w.LineAt(20, c.y0 + c.step * n), n);
    }
    EXPECT_EQ(w.LineAt(17, c.y0), -1) << "the hit rectangles begin at x 18";
    w.Close();
    Frame();
  }
}

TEST_F(HousingMenus, TheLineUnderTheMouseIsRed) {
  Menu(5);
  const std::string line = "2. 我要在此空地建造房子";
  const int32_t wrap = 12 * static_cast<int32_t>(line.size());
  MoveTo(kWindowX + 40, kWindowY + 72);
  Frame();
  EXPECT_TRUE(TextShown(kWindowX + 18, kWindowY + 70, line, 0xF800, 16, wrap));
  EXPECT_TRUE(TextShown(kWindowX + 18, kWindowY + 45, "1. 我要卖掉此空地给系统", 0x001F, 16,
                        12 * static_cast<int32_t>(std::string("1. 我要卖掉此空地给系统").size())));
}

TEST_F(HousingMenus, APressBetweenTwoLinesClosesOnlyTheFurnishingMenu) {
  for (uint8_t kind : {0, 1, 2, 3, 4, 5}) {
    SCOPED_TRACE(static_cast<int>(kind));
    OwnPlots({{21000, 3, 2}, {21000, 4, 2}});
    Tmek_PickUpForm& w = Menu(kind);
    // Below line 0's rectangle, above line 1's (the first line's row of 23
    // or 25 pixels ends at 61).
    const int32_t gapY = kind == 2 || kind == 3 ? 64 : 65;
    ASSERT_EQ(w.LineAt(30, gapY), -1);
    ClickAt(kWindowX + 30, kWindowY + gapY);
    Frame();
    EXPECT_EQ(mek_PickUpForm != nullptr, kind != 3);
    EXPECT_EQ(Sent(), Lines{});
    EXPECT_EQ(inputs, std::vector<uint8_t>{});
    if (mek_PickUpForm) mek_PickUpForm->Close();
    Frame();
  }
}

// --- Choices ---------------------------------------------------------------------------

TEST_F(HousingMenus, AuthorisingTheOrganisationNeedsAGroundFloorAndAnOrganisation) {
  const struct {
    const char* what;
    int32_t map;
    int32_t rank;
    Lines notices, requests;
  } cases[] = {
      {"ground floor, organisation", 23001, 1, {}, {Request("[9E 08 01]")}},
      {"ground floor, none", 23001, 0, {"你并无任何组织 无法使用此指令"}, {}},
      {"upper floor, organisation", 23002, 1, {"2楼无法授权给组织"}, {}},
      {"upper floor, none", 23002, 0, {"2楼无法授权给组织"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GoTo(c.map);
    Join(c.rank);
    Menu(0);
    PressLine(0);
    Frame();
    EXPECT_EQ(mek_PickUpForm, nullptr);
    EXPECT_EQ(Notices(), c.notices);
    EXPECT_EQ(Sent(), c.requests);
  }
}

TEST_F(HousingMenus, TheFixedLinesSendOrOpenTheInputDialog) {
  const struct {
    uint8_t kind;
    int32_t line;
    Lines requests;
    std::vector<uint8_t> inputs;
    uint8_t action;  // the name-list action afterwards (set to 9 before)
  } cases[] = {
      {0, 1, {}, {2}, 9},
      {0, 2, {Request("[9E 07]")}, {}, 9},
      {1, 0, {Request("[9E 08 02]")}, {}, 9},
      {1, 1, {}, {2}, 9},
      {1, 2, {Request("[9E 06]")}, {}, 9},
      {1, 3, {Request("[9E 07]")}, {}, 9},
      {3, 0, {}, {2}, 1},
      {3, 1, {}, {2}, 2},
      {3, 2, {Request("[9D 09] + uint8 7 + uint8 1")}, {}, 9},
      {3, 3, {Request("[9D 09] + uint8 7 + uint8 2")}, {}, 9},
      {3, 4, {Request("[9D 0D] + uint8 7")}, {}, 9},
      {3, 5, {Request("[9D 0A] + uint8 7")}, {}, 9},
      {5, 3, {}, {7}, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.line));
    inputs.clear();
    Home().ChosenFurnishing = 7;
    Home().NameListAction = 9;
    Menu(c.kind);
    PressLine(c.line);
    Frame();
    EXPECT_EQ(mek_PickUpForm, nullptr);
    EXPECT_EQ(Sent(), c.requests);
    EXPECT_EQ(inputs, c.inputs);
    EXPECT_EQ(Home().NameListAction, c.action);
  }
}

TEST_F(HousingMenus, TheSignboardMenuSetsTheKindAndLineSixSendsNoSignboardAtOnce) {
  for (int32_t line = 0; line <= 6; ++line) {
    SCOPED_TRACE(line);
    inputs.clear();
    Menu(2);
    PressLine(line);
    Frame();
    EXPECT_EQ(mek_PickUpForm, nullptr);
    EXPECT_EQ(ChosenSignboardKind(), line);
    EXPECT_EQ(Home().InputPurpose, 4);
    if (line < 6) {
      EXPECT_EQ(inputs, std::vector<uint8_t>{4});
      EXPECT_EQ(Sent(), Lines{});
    } else {
      EXPECT_EQ(inputs, std::vector<uint8_t>{}) << "no dialog for no signboard";
      EXPECT_EQ(Sent(), Lines{Request("[9E 09 00]")});
    }
  }
}

TEST_F(HousingMenus, SellingThePlotToTheSystemAsksFirst) {
  Home().SelectedTable = 5;
  Home().SelectedStreet = 21000;
  Home().SelectedPlot = 5;
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    Menu(5);
    PressLine(0);
    Frame();
    EXPECT_EQ(mek_PickUpForm, nullptr);
    ASSERT_NE(OKCancelForm, nullptr);
    EXPECT_TRUE(OKCancelForm->Visible);
    EXPECT_EQ(OKCancelForm->Prompt, "你确定要卖掉此空地吗?");
    EXPECT_EQ(Sent(), Lines{}) << "nothing before the answer";
    if (yes) OKCancelForm->Confirm();
    else OKCancelForm->Cancel();
    Frame();
    EXPECT_EQ(Sent(), yes ? Lines{Request("[9E 19] + uint16 21000 + uint8 5")} : Lines{});
  }
}

TEST_F(HousingMenus, TheLandTaxNeedsTheMoney) {
  Home().SelectedTable = 5;
  Home().SelectedStreet = 21000;
  Home().SelectedPlot = 5;
  const int32_t tax = EmptySpaceTable()[4].landTax;
  ASSERT_GT(tax, 0);
  const struct {
    int32_t money;
    bool pays;
  } cases[] = {{tax - 1, false}, {tax, true}, {tax + 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.money);
    Role->Money = c.money;
    Menu(5);
    PressLine(2);
    Frame();
    EXPECT_EQ(mek_PickUpForm, nullptr);
    EXPECT_EQ(Sent(), c.pays ? Lines{Request("[9E 1E] + uint16 21000 + uint8 5")} : Lines{});
    EXPECT_EQ(Notices(), c.pays ? Lines{} : Lines{"你的金钱不足, 缴税失败"});
  }
}

// --- The house tax ---------------------------------------------------------------------

TEST_F(HousingMenus, TheTaxMenuListsOnlyOwnHousesWithAGapForAnEmptyPlot) {
  OwnPlots({{21000, 3, 2}, {21000, 4, 0}, {22001, 2, 12}});
  Tmek_PickUpForm& w = Menu(4);
  EXPECT_EQ(w.OwnPlotCount, 3);
  EXPECT_EQ(w.OwnHouseCount, 2);
  const auto lines = w.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Index, 0);
  EXPECT_EQ(lines[0].Y, 45);
  EXPECT_EQ(lines[0].Text, FindBuiltInPlot(21000, 3)->plotName);
  EXPECT_EQ(lines[1].Index, 2);
  EXPECT_EQ(lines[1].Y, 95) << "row 1 stays empty";
  EXPECT_EQ(lines[1].Text, FindBuiltInPlot(22001, 2)->plotName);
  EXPECT_EQ(w.LineAt(20, 72), -1);
}

TEST_F(HousingMenus, TheHouseTaxInMoneyOrByTheTaxItem) {
  // Style 3 (class 2) on 21000 plot 3: ground floor 23005.
  const int32_t tax = HomeStyleTable[2].houseTax;
  ASSERT_GT(tax, 0);
  const std::string pay = Request("[9E 0F] + uint16 40840 + uint16 23005 + uint8 2");
  const struct {
    const char* what;
    bool byItem, taxItem;
    int16_t deed;  // the second word of a carried 40840, 0 none
    int64_t money;
    Lines notices, requests;
    bool taxItemUsed;
  } cases[] = {
      {"money: exactly the tax", false, false, 0, tax, {"你的金钱不足, 缴税失败"}, {}, false},
      {"money: one more", false, false, 0, tax + 1, {}, {pay}, false},
      {"money: the item without the flag", false, true, 23005, tax + 1, {}, {pay}, false},
      {"flag without the tax item", true, false, 23005, tax + 1, {}, {pay}, false},
      {"by item: twelve times is too much", true, true, 23005, 12LL * tax - 1, {"你的金钱不足, 缴税失败"}, {}, false},
      {"by item: no deed", true, true, 0, 12LL * tax, {"房贷尚未缴完前 不用缴税"}, {}, false},
      {"by item: another house's deed", true, true, 23007, 12LL * tax, {"房贷尚未缴完前 不用缴税"}, {}, false},
      {"by item: the deed", true, true, 23005, 12LL * tax, {}, {pay}, true},
      {"by item: the upper floor's deed", true, true, 23006, 12LL * tax, {}, {pay}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Role->Bags[3] = {};
    if (c.taxItem) Carry(3, kTaxItem);
    if (c.deed != 0) Carry(3, kHouseItem, c.deed);
    Role->Money = static_cast<int32_t>(c.money);
    OwnPlots({{21000, 3, 3}});
    CommandForm->HomeFlag = c.byItem ? 1 : 0;
    Menu(4);
    PressLine(0);
    Frame();
    EXPECT_EQ(mek_PickUpForm, nullptr);
    EXPECT_EQ(CommandForm->HomeFlag, 0) << "closing clears the flag";
    EXPECT_EQ(Notices(), c.notices);
    const Lines sent = Sent();
    ASSERT_GE(sent.size(), c.requests.size());
    // Using the tax item asks the server first (its own request).
    EXPECT_EQ(Lines(sent.end() - static_cast<ptrdiff_t>(c.requests.size()), sent.end()), c.requests);
    EXPECT_EQ(sent.size() > c.requests.size(), c.taxItemUsed);
  }
}

TEST_F(HousingMenus, TheHouseClassByStyle) {
  const struct {
    uint8_t style;
    int houseClass;
  } cases[] = {{3, 2}, {6, 2}, {9, 2}, {11, 2}, {1, 3}, {2, 3}, {7, 3}, {8, 3}, {14, 4},
               {16, 4}, {19, 4}, {20, 4}, {12, 5}, {13, 5}, {17, 5}, {18, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    OwnPlots({{22000, 1, c.style}});
    Menu(4);
    PressLine(0);
    Frame();
    EXPECT_EQ(Sent(), Lines{Request("[9E 0F] + uint16 40840 + uint16 24001 + uint8 " + std::to_string(c.houseClass))});
  }
}

// --- The permit list ------------------------------------------------------------------

TEST_F(HousingMenus, AnEmptyPermitListShowsTheStatusAndTheHead) {
  for (int flag : {0, 1, 2}) {
    SCOPED_TRACE(flag);
    FillPermitList(flag, {}, true);
    ASSERT_NE(mek_PermitFriListForm, nullptr);
    Tmek_PermitFriListForm& w = *mek_PermitFriListForm;
    Frame();
    EXPECT_TRUE(w.Visible);
    EXPECT_EQ(w.Count, 0);
    EXPECT_EQ(w.RowsShown, 0);
    EXPECT_EQ(w.Thumb->Position(), 78);
    const std::string status = flag == 1 ? "~你已经授权给你的组织~" : "~你尚未授权给你的组织~";
    EXPECT_EQ(w.StatusLine(), status);
    EXPECT_TRUE(TextShown(290 + 40, 85 + 50, status, 0xFFE0, 16, 12 * static_cast<int32_t>(status.size())));
    EXPECT_TRUE(TextShown(290 + 18, 85 + 72, "授 权 人 姓 名", 0x07FF, 16,
                          12 * static_cast<int32_t>(std::string("授 权 人 姓 名").size())));
    w.Close();
    Frame();
    EXPECT_EQ(mek_PermitFriListForm, nullptr);
  }
}

TEST_F(HousingMenus, ThirteenNamesScrollOneRow) {
  Lines names;
  for (int i = 1; i <= 13; ++i) names.push_back("name" + std::to_string(i));
  FillPermitList(1, names, true);
  ASSERT_NE(mek_PermitFriListForm, nullptr);
  Tmek_PermitFriListForm& w = *mek_PermitFriListForm;
  Frame();
  EXPECT_EQ(w.Names, names);
  EXPECT_EQ(w.RowsShown, 12);
  EXPECT_TRUE(TextShown(290 + 18, 85 + 92, "name1", 0xFFFF, 16, 128));
  w.RowDown();
  EXPECT_EQ(w.TopRow, 1);
  EXPECT_EQ(w.Thumb->Position(), 300);
  w.RowDown();
  EXPECT_EQ(w.TopRow, 1) << "no further";
  Frame();
  EXPECT_TRUE(TextShown(290 + 18, 85 + 92, "name2", 0xFFFF, 16, 128));
  EXPECT_TRUE(TextShown(290 + 18, 85 + 92 + 21 * 11, "name13", 0xFFFF, 16, 128));
  w.RowUp();
  EXPECT_EQ(w.TopRow, 0);
  EXPECT_EQ(w.Thumb->Position(), 78);
  w.RowUp();
  EXPECT_EQ(w.TopRow, 0);
}

TEST_F(HousingMenus, TheDraggedThumbChoosesTheTopRow) {
  Lines names(42, "x");
  FillPermitList(0, names, true);
  Tmek_PermitFriListForm& w = *mek_PermitFriListForm;
  const struct {
    int32_t position, top;
  } cases[] = {{78, 0}, {189, 15}, {300, 30}};
  for (const auto& c : cases) {
    w.Thumb->SetPosition(c.position);
    w.ThumbMoved();
    EXPECT_EQ(w.TopRow, c.top) << c.position;
  }
}

TEST_F(HousingMenus, AHiddenPermitWindowStartsOver) {
  FillPermitList(1, {"old1", "old2"}, false);
  ASSERT_NE(mek_PermitFriListForm, nullptr);
  EXPECT_FALSE(mek_PermitFriListForm->Visible);
  FillPermitList(0, {"new"}, true);
  EXPECT_EQ(mek_PermitFriListForm->Names, Lines{"new"});
  EXPECT_EQ(mek_PermitFriListForm->OrganizationAuthorized, 0);
  EXPECT_TRUE(mek_PermitFriListForm->Visible);
}

}  // namespace housing_menus_test
