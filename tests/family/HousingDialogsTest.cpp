// The housing confirmation dialog and the rent and sale offer window: the
// look chosen at creation, the lines of each purpose, OK by purpose (the
// own-plot limit, the money checks, the stall requests, the goods' weight),
// Cancel; the offer's address and offerer, Accept (the answer, the money
// at once, the tenant marks), Refuse, and the close during a battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadquartersWorld.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "testkit/WorldTableWriters.h"
#include "text/HomeTables.h"
#include "media/CharacterSet.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/housing/HousingWindows_Hooks.h"
#include "windows/housing/Tmek_OkCancelForm.h"
#include "windows/housing/Tmek_TradeAnsForm.h"
#include "world/housing/HousingWindowHooks.h"
#include "world/items/ItemTable.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/role/Tqo_Role.h"

namespace housing_dialogs_test {

using namespace headquarters_world;
using Lines = std::vector<std::string>;
using command_test::kOwnId;

constexpr uint16_t kHeavyGoods = 30001, kUnknownGoods = 30002;
constexpr uint8_t kGoodsWeight = 20;
constexpr uint16_t kBlue = 0x001F, kRed = 0xF800;
constexpr int32_t kWindowX = 300, kWindowY = 200, kClient = 8;

class HousingDialogs : public HeadquartersWorld {
 protected:
  HousingDialogs() {
    data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() +
                                      testkit::ItemFileRecord(kHeavyGoods, "石狮", 5, 0, 0, 0, kGoodsWeight));
    LoadItemTable(0);
    BuildItemIdIndex();
    InstallHousingWindowHooks();
    Role->Money = 5000000;
    Sent();
    Notices();
  }
  ~HousingDialogs() override {
    if (mek_OkCancelForm) mek_OkCancelForm->Close();
    if (mek_TradeAnsForm) mek_TradeAnsForm->Close();
    Frame();
  }
  static Tmek_homeHandle& Home() { return *mek_homeHandle; }
  // Plot `plot` of village 21000 selected, as a click selects it.
  static void SelectPlot(uint8_t plot) {
    Home().SelectedTable = plot;  // 21000 holds table numbers 1..23
    Home().SelectedStreet = 21000;
    Home().SelectedPlot = plot;
  }
  static void OwnPlots(int count) {
    for (auto& record : Home().OwnPlots) record = Rmek_EmptySpace{};
    for (int i = 0; i < count; ++i) {
      Home().OwnPlots[static_cast<size_t>(i)].street = 21001;
      Home().OwnPlots[static_cast<size_t>(i)].plotNumber = static_cast<uint8_t>(i + 1);
    }
  }
  // The confirmation of `purpose` opened through the family's hook, drawn.
  Tmek_OkCancelForm& Confirmation(uint8_t purpose) {
    Home().ConfirmPurpose = purpose;
    HousingWindowHooks.ShowConfirmation();
    EXPECT_NE(mek_OkCancelForm, nullptr);
    Frame();
    return *mek_OkCancelForm;
  }
  // The offer of kind `kind` handed over through the family's hook, drawn.
  Tmek_TradeAnsForm& Offer(uint8_t kind, uint16_t mapOrStreet, int32_t offerer, uint8_t plot, int32_t price) {
    Home().OfferKind = kind;
    HousingWindowHooks.ShowOffer(mapOrStreet, offerer, plot, price);
    EXPECT_NE(mek_TradeAnsForm, nullptr);
    Frame();
    return *mek_TradeAnsForm;
  }
  void Press(const Tqo_GrBasic* button) { ClickAt(button->ScreenPos().X + 4, button->ScreenPos().Y + 4); }
  // Whether the window text shows at window point (x, y) as the dialogs draw
  // it: small font, line height 12, wrap 12 x bytes.
  bool Shown(int32_t x, int32_t y, const std::string& text, uint16_t colour = kBlue, int32_t wrap = -1) const {
    return TextShown(kWindowX + x, kWindowY + y, text, colour, 12,
                     wrap < 0 ? 12 * static_cast<int32_t>(text.size()) : wrap);
  }
  // A street-list record of 21005 for door `door`.
  static Rmek_EmptySpace StreetRecord(uint8_t door, int32_t owner) {
    Rmek_EmptySpace r;
    r.street = 21005;
    r.ownerId = owner;
    r.plotNumber = door;
    r.houseStyle = 1;
    r.groundFloorMap = static_cast<int16_t>(Tmek_homeHandle::HouseMapNumber(21005, door));
    r.upperFloorMap = static_cast<int16_t>(r.groundFloorMap + 1);
    r.instalmentsLeft = 4;
    return r;
  }
};

// --- The confirmation dialog ---------------------------------------------------

TEST_F(HousingDialogs, ThePurposeAtCreationChoosesTheButtonsAndALaterPurposeKeepsThem) {
  const struct {
    uint8_t purpose;
    int32_t okX, okY, cancelX, cancelY;
  } cases[] = {{0, 36, 96, 142, 96}, {2, 30, 89, 112, 89}, {3, 30, 89, 112, 89}, {5, 30, 89, 112, 89}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.purpose));
    Tmek_OkCancelForm& w = Confirmation(c.purpose);
    EXPECT_EQ(w.Left, kWindowX);
    EXPECT_EQ(w.Top, kWindowY);
    EXPECT_EQ(w.Width, 194);
    EXPECT_EQ(w.Height, 133);
    EXPECT_EQ(w.OkButton->ScreenPos().X, kWindowX + kClient + c.okX);
    EXPECT_EQ(w.OkButton->ScreenPos().Y, kWindowY + kClient + c.okY);
    EXPECT_EQ(w.CancelButton->ScreenPos().X, kWindowX + kClient + c.cancelX);
    EXPECT_EQ(w.CancelButton->ScreenPos().Y, kWindowY + kClient + c.cancelY);
    // Another purpose while it is open: the same window, the same look.
    Home().ConfirmPurpose = c.purpose == 0 ? 2 : 0;
    HousingWindowHooks.ShowConfirmation();
    EXPECT_EQ(mek_OkCancelForm, &w);
    EXPECT_EQ(w.OkButton->ScreenPos().X, kWindowX + kClient + c.okX);
    EXPECT_EQ(w.CreatedPurpose, c.purpose);
    w.Close();
    Frame();
    EXPECT_EQ(mek_OkCancelForm, nullptr);
  }
}

TEST_F(HousingDialogs, TheButtonsTakeTheTraditionalPicturesOutsideTheSimplifiedSetting) {
  const int32_t saved = ChineseType;
  ChineseType = 1;
  ASSERT_NE(UiPicture("flw002"), -1);
  ASSERT_NE(UiPicture("flw003"), -1);
  {
    Tmek_OkCancelForm& w = Confirmation(2);
    EXPECT_EQ(w.OkButton->PictureId, UiPicture("flw002"));
    EXPECT_EQ(w.CancelButton->PictureId, UiPicture("flw003"));
    w.Close();
    Frame();
    Tmek_TradeAnsForm& offer = Offer(0, 23511, 777, 0, 1);
    EXPECT_EQ(offer.AcceptButton->PictureId, UiPicture("flw002"));
    EXPECT_EQ(offer.RefuseButton->PictureId, UiPicture("flw003"));
    offer.Close();
    Frame();
  }
  ChineseType = 0;
  Tmek_OkCancelForm& w = Confirmation(2);
  EXPECT_NE(w.OkButton->PictureId, UiPicture("flw002")) << "\"flw002s\" in the simplified setting";
  EXPECT_TRUE(MenuHandler->ModalOn);
  w.Close();
  Frame();
  EXPECT_FALSE(MenuHandler->ModalOn) << "the modal state released";
  ChineseType = saved;
}

TEST_F(HousingDialogs, ThePurchaseShowsThePlotNameAndItsLandPrice) {
  SelectPlot(5);
  Confirmation(0);
  EXPECT_TRUE(Shown(12, 15, "百花村5号"));
  EXPECT_TRUE(Shown(55, 45, "此地价1000000 两"));
  EXPECT_TRUE(Shown(53, 76, "欲购买请点选确定"));
}

TEST_F(HousingDialogs, BuyingChecksTheOwnPlotsThenTheMoneyAndAlwaysCloses) {
  const std::string buy = Request("[9E 01] + uint16 21000 + uint8 5");
  const struct {
    const char* what;
    int ownPlots;
    uint32_t money;
    Lines notices, requests;
  } cases[] = {
      {"three plots owned", 3, 5000000, {"你所拥有的空地数量已满(最多3栋) 无法再购买任何空地"}, {}},
      {"three plots and no money", 3, 0, {"你所拥有的空地数量已满(最多3栋) 无法再购买任何空地"}, {}},
      {"two plots, too little money", 2, 999999, {"你的金钱不足, 购买失败"}, {}},
      {"two plots, the price exactly", 2, 1000000, {}, {buy}},
      {"none owned, plenty", 0, 5000000, {}, {buy}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SelectPlot(5);
    OwnPlots(c.ownPlots);
    Role->Money = c.money;
    Tmek_OkCancelForm& w = Confirmation(0);
    Press(w.OkButton);
    EXPECT_EQ(mek_OkCancelForm, nullptr) << "the purchase window always closes";
    EXPECT_EQ(Notices(), c.notices);
    EXPECT_EQ(Sent(), c.requests);
    EXPECT_EQ(Role->Money, c.money) << "the server takes the money";
  }
}

TEST_F(HousingDialogs, APurchaseWithoutASelectedPlotSendsNothing) {
  Home().SelectedTable = 0;
  OwnPlots(0);
  Press(Confirmation(0).OkButton);
  EXPECT_EQ(mek_OkCancelForm, nullptr);
  EXPECT_EQ(Sent(), Lines{});
  EXPECT_NE(logs_.ErrorText().find("no plot is selected"), std::string::npos);
}

TEST_F(HousingDialogs, TheLoanLinesNameTheInstalmentsLeftAndTooLittleMoneyKeepsTheWindowOpen) {
  Home().InstalmentsLeft = 2;
  Home().CurrentLoanInstalment = 1000000;
  Role->Money = 999999;
  Tmek_OkCancelForm& w = Confirmation(2);
  EXPECT_TRUE(Shown(40, 15, "贷款期数6期"));
  EXPECT_TRUE(Shown(35, 40, "第2期1000000 两"));
  EXPECT_TRUE(Shown(31, 65, "欲缴纳请点选确定"));
  Press(w.OkButton);
  EXPECT_EQ(Notices(), Lines{"你的金钱不足, 缴贷失败"});
  EXPECT_EQ(Sent(), Lines{});
  ASSERT_EQ(mek_OkCancelForm, &w) << "the loan window stays";
  Role->Money = 1000000;
  Wait(1000);  // a second press, not a double click
  Press(w.OkButton);
  EXPECT_EQ(Sent(), Lines{Request("[9E 0D]")});
  EXPECT_EQ(mek_OkCancelForm, nullptr);
}

TEST_F(HousingDialogs, ANegativeInstalmentIsPaidWithAnyMoney) {
  Home().CurrentLoanInstalment = -5;
  Role->Money = 0;
  Press(Confirmation(2).OkButton);
  EXPECT_EQ(Sent(), Lines{Request("[9E 0D]")});
  EXPECT_EQ(Notices(), Lines{});
}

TEST_F(HousingDialogs, TheStallPurposesShowTheirEntryAndSendItsSlot) {
  Home().WantedName = "石狮";
  Home().WantedQuantity = 3;
  Home().WantedAmount = 9000;
  Home().WantedSlot = 7;
  {
    Tmek_OkCancelForm& w = Confirmation(3);
    EXPECT_TRUE(Shown(20, 15, "收购品名: 石狮"));
    EXPECT_TRUE(Shown(20, 40, "收购数量: 3"));
    EXPECT_TRUE(Shown(20, 65, "收购总额: 9000"));
    Press(w.OkButton);
    EXPECT_EQ(Sent(), Lines{Request("[9E 13] + uint8 7")});
    EXPECT_EQ(mek_OkCancelForm, nullptr);
  }
  {
    Tmek_OkCancelForm& w = Confirmation(4);
    EXPECT_TRUE(Shown(28, 32, "你确定要取消收购"));
    EXPECT_TRUE(Shown(40, 65, "石狮"));
    Press(w.OkButton);
    EXPECT_EQ(Sent(), Lines{Request("[9E 12] + uint8 7")});
    EXPECT_EQ(mek_OkCancelForm, nullptr);
  }
}

TEST_F(HousingDialogs, TakingGoodsBackWeighsTheItemAgainstTheCapacity) {
  Role->ArmStrength = 0;
  Role->Constitution = 0;
  Home().ChosenRowName = "石狮";
  Home().ChosenPosition = 4;
  const std::string takeBack = Request("[9E 16] + uint8 4");
  const struct {
    const char* what;
    uint16_t item;
    int32_t capacity;
    bool sent;
  } cases[] = {
      {"weight 20, capacity 21", kHeavyGoods, 21, true},
      {"weight 20, capacity 20", kHeavyGoods, 20, false},
      {"an unknown item weighs 0: capacity 1", kUnknownGoods, 1, true},
      {"an unknown item weighs 0: capacity 0", kUnknownGoods, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Role->LoadBonus = c.capacity;
    ASSERT_EQ(Role->MaxLoad(), c.capacity);
    Home().ChosenItemId = static_cast<int16_t>(c.item);
    Tmek_OkCancelForm& w = Confirmation(5);
    EXPECT_TRUE(Shown(28, 32, "你确定要取消贩卖"));
    EXPECT_TRUE(Shown(40, 65, "石狮"));
    Press(w.OkButton);
    EXPECT_EQ(Sent(), c.sent ? Lines{takeBack} : Lines{});
    EXPECT_EQ(Notices(), c.sent ? Lines{} : Lines{"空间或负重不足"});
    EXPECT_EQ(mek_OkCancelForm == nullptr, c.sent) << "a refusal keeps the window";
    if (mek_OkCancelForm) mek_OkCancelForm->Close();
    Frame();
  }
  EXPECT_NE(logs_.ErrorText().find("item 30002 is not in the item table, weight 0"), std::string::npos);
}

TEST_F(HousingDialogs, CancelSendsNothingAndFreesTheWindow) {
  for (uint8_t purpose : {0, 2, 3, 4, 5}) {
    SCOPED_TRACE(static_cast<int>(purpose));
    SelectPlot(1);
    Press(Confirmation(purpose).CancelButton);
    EXPECT_EQ(mek_OkCancelForm, nullptr);
    EXPECT_EQ(Sent(), Lines{});
    EXPECT_EQ(Notices(), Lines{});
  }
}

// --- The offer window ------------------------------------------------------------

TEST_F(HousingDialogs, ARentOfferShowsTheOffererTheAddressAndTheRent) {
  AddMan(777, 10, 10, "房东");
  Tmek_TradeAnsForm& w = Offer(0, 23511, 777, 0, 50000);
  EXPECT_EQ(w.AcceptButton->ScreenPos().X, kWindowX + kClient + 24);
  EXPECT_EQ(w.AcceptButton->ScreenPos().Y, kWindowY + kClient + 150);
  EXPECT_EQ(w.RefuseButton->ScreenPos().X, kWindowX + kClient + 106);
  EXPECT_TRUE(Shown(22, 18, "~房屋租卖确定表格~", kBlue, 216));
  EXPECT_TRUE(Shown(15, 39, "房主"));
  EXPECT_TRUE(Shown(85, 39, "房东"));
  EXPECT_TRUE(Shown(15, 64, "地址"));
  EXPECT_TRUE(Shown(20, 85, "天禄村6号", kRed));
  EXPECT_TRUE(Shown(15, 108, "租卖价钱"));
  EXPECT_TRUE(Shown(85, 108, "50000 两"));
  EXPECT_TRUE(Shown(33, 136, "欲租贷请点选确定"));
  EXPECT_EQ(Home().CurrentStreet, 21005) << "the address decodes the house map";
  EXPECT_EQ(Home().CurrentPlot, 6);
}

TEST_F(HousingDialogs, AcceptingARentOfferAnswersPaysAtOnceAndMarksTheTenant) {
  GoTo(21005);
  Home().StreetList = {StreetRecord(6, 777), StreetRecord(7, 777)};
  AddMan(777, 10, 10, "房东");
  Role->Money = 120000;
  Press(Offer(0, 23511, 777, 0, 50000).AcceptButton);
  EXPECT_EQ(Sent(), Lines{Request("[9E 0C] + int16 23511 + int32 777 + int32 50000 + uint8 1")});
  EXPECT_EQ(Role->Money, 70000u);
  EXPECT_EQ(Home().StreetList[0].tenantId, kOwnId);
  EXPECT_EQ(Home().StreetList[0].instalmentsLeft, 0);
  EXPECT_EQ(Home().StreetList[1].tenantId, 0) << "another house";
  EXPECT_EQ(Home().StreetList[1].instalmentsLeft, 4);
  EXPECT_EQ(mek_TradeAnsForm, nullptr);
}

TEST_F(HousingDialogs, AcceptingTakesThePriceFromTheMoneyButNeverBelowNothing) {
  const struct {
    uint32_t money;
    int32_t price;
    uint32_t after;
  } cases[] = {{1000, 400, 600}, {1000, 1000, 0}, {1000, 5000, 0}, {0, 2147483647, 0}, {4294967295u, 1, 4294967294u}};
  for (uint8_t kind : {0, 1})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(kind) + ": " + std::to_string(c.money) + " - " + std::to_string(c.price));
      Role->Money = c.money;
      Press(Offer(kind, kind == 0 ? 23511 : 21005, 777, 6, c.price).AcceptButton);
      EXPECT_EQ(Role->Money, c.after);
      Sent();
    }
}

TEST_F(HousingDialogs, AnOffererTheDirectoryDoesNotKnowLeavesTheOwnerLineAsItWas) {
  AddMan(777, 10, 10, "房东");
  Tmek_TradeAnsForm& w = Offer(0, 23511, 777, 0, 50000);
  // A second offer to the open window from a player the directory lacks.
  Offer(0, 23001, 888, 0, 60000);
  EXPECT_EQ(mek_TradeAnsForm, &w);
  EXPECT_EQ(w.OffererName, "房东");
  EXPECT_EQ(w.OffererId, 888);
  EXPECT_TRUE(Shown(85, 39, "房东"));
  EXPECT_TRUE(Shown(20, 85, "百花村1号", kRed));
  EXPECT_TRUE(Shown(85, 108, "60000 两"));
  w.Close();
  Frame();
  // A new window for an unknown offerer: the line is empty, the rest drawn.
  Tmek_TradeAnsForm& fresh = Offer(0, 23001, 888, 0, 60000);
  EXPECT_EQ(fresh.OffererName, "");
  EXPECT_TRUE(Shown(20, 85, "百花村1号", kRed));
}

TEST_F(HousingDialogs, ASaleOfferIsAnsweredWithStreetPlotSellerAndPrice) {
  AddMan(777, 10, 10, "地主");
  Role->Money = 3000000;
  Tmek_TradeAnsForm& w = Offer(1, 21005, 777, 6, 1200000);
  EXPECT_TRUE(Shown(85, 39, "地主"));
  EXPECT_TRUE(Shown(15, 64, "租卖价钱"));
  EXPECT_TRUE(Shown(85, 85, "1200000 两"));
  EXPECT_TRUE(Shown(28, 136, "欲买此地请点选确定"));
  EXPECT_EQ(w.Address, "天禄村6号");
  Press(w.AcceptButton);
  EXPECT_EQ(Sent(), Lines{Request("[9E 1B] + int16 21005 + uint8 6 + int32 777 + int32 1200000 + uint8 1")});
  EXPECT_EQ(Role->Money, 1800000u);
  EXPECT_EQ(mek_TradeAnsForm, nullptr);
}

TEST_F(HousingDialogs, RefusingSendsAnswerTwoAndChangesNothing) {
  GoTo(21005);
  Home().StreetList = {StreetRecord(6, 777)};
  Role->Money = 120000;
  Press(Offer(0, 23511, 777, 0, 50000).RefuseButton);
  Press(Offer(1, 21005, 777, 6, 1200000).RefuseButton);
  EXPECT_EQ(Sent(), (Lines{Request("[9E 0C] + int16 23511 + int32 777 + int32 50000 + uint8 2"),
                           Request("[9E 1B] + int16 21005 + uint8 6 + int32 777 + int32 1200000 + uint8 2")}));
  EXPECT_EQ(Role->Money, 120000u);
  EXPECT_EQ(Home().StreetList[0].tenantId, 0);
  EXPECT_EQ(Home().StreetList[0].instalmentsLeft, 4);
  EXPECT_EQ(mek_TradeAnsForm, nullptr);
}

TEST_F(HousingDialogs, AnOpenOfferClosesAtItsNextPaintDuringABattleWithoutAnswering) {
  Role->Money = 120000;
  Offer(0, 23511, 777, 0, 50000);
  CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  Frame();
  EXPECT_EQ(mek_TradeAnsForm, nullptr);
  EXPECT_EQ(Sent(), Lines{});
  EXPECT_EQ(Role->Money, 120000u);
  FreeGlobal(&VH_Fight);
}

}  // namespace housing_dialogs_test
