// The housing input dialog: its place, look and prompts, OK by purpose (the
// name look-ups and their chains, the authorisation requests and furnishing
// name lists, the signboard text, the stall and use prices, the rent and
// sale prices and their digit tests), Enter as OK, Cancel; and the shared
// digit routines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadquartersWorld.h"
#include "media/CharacterSet.h"
#include "platform/Input.h"
#include "text/GbBig5Order.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/commands/CompanionWindows.h"
#include "windows/housing/HousingWindows_Hooks.h"
#include "windows/housing/Tmek_InPutForm.h"
#include "world/housing/HousingWindowHooks.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/social/Tqo_PlayerManager.h"

namespace housing_input_test {

using namespace headquarters_world;
using Lines = std::vector<std::string>;
using command_test::kOwnId;

constexpr int32_t kWindowX = 300, kWindowY = 200, kClient = 8;
constexpr uint16_t kBlue = 0x001F;
constexpr int32_t kLeeId = 701, kXiaoyaoId = 10002;

class HousingInput : public HeadquartersWorld {
 protected:
  HousingInput() {
    InstallHousingWindowHooks();
    Name(kLeeId, "Lee");
    Name(kXiaoyaoId, "李逍遥");
    Name(kOwnId, "Own");
    Sent();
    Notices();
  }
  ~HousingInput() override {
    if (mek_InPutForm) mek_InPutForm->Close();
    Frame();
    Sent();
  }
  static void Name(int32_t id, const std::string& name) {
    if (!PlayerManager->PlayerOfId(id)) PlayerManager->AddPlayer(id);
    SetPlayerName(*PlayerManager->PlayerOfId(id), name);
  }
  static Tmek_homeHandle& Home() { return *mek_homeHandle; }
  // The dialog of `purpose` opened through the family's hook, drawn.
  Tmek_InPutForm& Open(uint8_t purpose) {
    Home().InputPurpose = purpose;
    HousingWindowHooks.ShowInputDialog();
    EXPECT_NE(mek_InPutForm, nullptr);
    Frame();
    return *mek_InPutForm;
  }
  // `text` typed into the open dialog and OK pressed; a frame after.
  void Enter(const std::string& text) {
    ASSERT_NE(mek_InPutForm, nullptr);
    mek_InPutForm->Editor->SetText(text);
    Wait(1000);  // never a double click with the last press
    Press(mek_InPutForm->OkButton);
  }
  void Press(const Tqo_GrBasic* button) {
    ClickAt(button->ScreenPos().X + 4, button->ScreenPos().Y + 4);
    Frame();
  }
  bool Shown(int32_t x, const std::string& text, int32_t wrap) const {
    return TextShown(kWindowX + x, kWindowY + 20, text, kBlue, 12, wrap);
  }
  static std::string Big5(const std::string& gb) { return GbToBig5Text(gb, true); }
};

// --- Look ------------------------------------------------------------------------

TEST_F(HousingInput, TheWindowItsEditorAndItsButtonsStandWhereTheyBelong) {
  Tmek_InPutForm& w = Open(3);
  EXPECT_EQ(w.Left, kWindowX);
  EXPECT_EQ(w.Top, kWindowY);
  EXPECT_EQ(w.Width, 194);
  EXPECT_EQ(w.Height, 133);
  EXPECT_EQ(w.Editor->ScreenPos().X, kWindowX + kClient + 18);
  EXPECT_EQ(w.Editor->ScreenPos().Y, kWindowY + kClient + 45);
  EXPECT_EQ(w.Editor->Width, 140);
  EXPECT_EQ(w.Editor->Height, 32);
  EXPECT_EQ(w.Editor->MaxLength, 32);
  EXPECT_EQ(w.OkButton->ScreenPos().X, kWindowX + kClient + 30);
  EXPECT_EQ(w.OkButton->ScreenPos().Y, kWindowY + kClient + 89);
  EXPECT_EQ(w.CancelButton->ScreenPos().X, kWindowX + kClient + 112);
  EXPECT_EQ(w.CancelButton->ScreenPos().Y, kWindowY + kClient + 89);
  EXPECT_TRUE(MenuHandler->ModalOn);
  EXPECT_EQ(MenuHandler->FocusWidget, w.Editor) << "the editor takes the keys";
  w.Close();
  Frame();
  EXPECT_EQ(mek_InPutForm, nullptr);
  EXPECT_FALSE(MenuHandler->ModalOn);
}

TEST_F(HousingInput, EachPurposeShowsItsPromptWithItsPlaceAndWrap) {
  const struct {
    uint8_t purpose, menu, action;
    const char* prompt;
    int32_t x, wrap;
  } cases[] = {
      {0, 0, 0, "请输入租贷人姓名", 33, 192},       {2, 0, 0, "请输入被授权人姓名", 27, 216},
      {2, 1, 0, "请输入取消被授权人姓名", 11, 264}, {2, 3, 1, "请输入被授权人姓名", 27, 216},
      {2, 3, 2, "请输入取消被授权人姓名", 11, 264}, {3, 0, 0, "请输入欲租贷价钱", 40, 192},
      {4, 0, 0, "请输入招牌名称", 40, 168},         {5, 0, 0, "请输入欲卖出价钱", 40, 192},
      {6, 0, 0, "请设定使用价钱", 40, 168},         {7, 0, 0, "请输入买家姓名", 33, 168},
      {8, 0, 0, "请输入欲售出价钱", 33, 192},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    Home().MenuKind = c.menu;
    Home().NameListAction = c.action;
    Tmek_InPutForm& w = Open(c.purpose);
    const Tmek_InPutForm::TPrompt p = w.Prompt();
    EXPECT_EQ(p.Text, c.prompt);
    EXPECT_EQ(p.X, c.x);
    EXPECT_EQ(p.Wrap, c.wrap);
    EXPECT_TRUE(Shown(c.x, c.prompt, c.wrap));
    w.Close();
    Frame();
  }
}

TEST_F(HousingInput, TheAuthorisationPurposeShowsNoPromptForAnotherMenuOrAction) {
  const struct {
    uint8_t menu, action;
  } cases[] = {{2, 0}, {4, 1}, {3, 0}, {3, 3}};
  for (const auto& c : cases) {
    Home().MenuKind = c.menu;
    Home().NameListAction = c.action;
    EXPECT_EQ(Open(2).Prompt().Text, "") << int(c.menu) << " " << int(c.action);
    mek_InPutForm->Close();
    Frame();
  }
}

// --- Names and their chains --------------------------------------------------------

TEST_F(HousingInput, AnUnknownRenterEndsTheFlow) {
  Open(0);
  Enter("Nobody");
  EXPECT_EQ(mek_InPutForm, nullptr);
  EXPECT_EQ(Notices(), Lines{"查无此人或此人不在线上"});
  EXPECT_EQ(Sent(), Lines{});
}

TEST_F(HousingInput, AKnownRenterInAnyCaseChainsToTheRentWhoseOkSendsTheOffer) {
  const struct {
    const char* typed;
    int32_t id;
  } cases[] = {{"Lee", kLeeId}, {"lEE", kLeeId}, {"李逍遥", kXiaoyaoId}, {"Own", kOwnId}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Open(0);
    Enter(c.typed);
    ASSERT_NE(mek_InPutForm, nullptr) << "reopened for the rent";
    EXPECT_EQ(Home().InputPurpose, 3);
    EXPECT_EQ(Home().RenterId, c.id);
    EXPECT_EQ(mek_InPutForm->Editor->Text, "") << "a new dialog";
    EXPECT_TRUE(Shown(40, "请输入欲租贷价钱", 192));
    EXPECT_EQ(Sent(), Lines{});
    Enter("50000");
    EXPECT_EQ(mek_InPutForm, nullptr);
    EXPECT_EQ(Sent(), Lines{Request("[9E 0B] + int32 " + std::to_string(c.id) + " + int32 50000")});
    EXPECT_EQ(Notices(), Lines{});
  }
}

TEST_F(HousingInput, TheOwnNameAsBuyerIsRefusedAndAnotherChainsToThePrice) {
  Home().SelectedStreet = 21000;
  Home().SelectedPlot = 4;
  Open(7);
  Enter("own");
  EXPECT_EQ(mek_InPutForm, nullptr);
  EXPECT_EQ(Notices(), Lines{"输入错误 不能卖地给自己"});
  EXPECT_EQ(Sent(), Lines{});

  Open(7);
  Enter("Nobody");
  EXPECT_EQ(mek_InPutForm, nullptr);
  EXPECT_EQ(Notices(), Lines{"查无此人或此人不在线上"});

  Open(7);
  Enter("李逍遥");
  ASSERT_NE(mek_InPutForm, nullptr);
  EXPECT_EQ(Home().InputPurpose, 8);
  EXPECT_EQ(Home().BuyerId, kXiaoyaoId);
  Enter("1200000");
  EXPECT_EQ(mek_InPutForm, nullptr);
  EXPECT_EQ(Sent(), Lines{Request("[9E 1A] + int16 21000 + uint8 4 + int32 10002 + int32 1200000")});
}

// --- Prices ------------------------------------------------------------------------

// Rent and sale price take the digit test of the stall and use prices: an
// empty entry, one with another byte or one beyond 32 bits is refused.
TEST_F(HousingInput, EveryPriceRefusesAnEntryThatIsNotAThirtyTwoBitDigitString) {
  const char* const bad[] = {"", "12a", "-5", " 7", "2147483648", "99999999999999999999"};
  for (uint8_t purpose : {3, 5, 6, 8}) {
    for (const char* entry : bad) {
      SCOPED_TRACE(std::to_string(purpose) + " \"" + entry + "\"");
      Home().BuildingKind = 7;
      Home().ChosenFurnishing = 5;
      Open(purpose);
      Enter(entry);
      ASSERT_NE(mek_InPutForm, nullptr) << "the window stays";
      EXPECT_EQ(mek_InPutForm->Editor->Text, "") << "the editor emptied";
      EXPECT_EQ(Notices(), Lines{"请输入正确数字"});
      EXPECT_EQ(Sent(), Lines{});
      EXPECT_EQ(Home().ChosenFurnishing, 5);
      mek_InPutForm->Close();
      Frame();
    }
  }
}

TEST_F(HousingInput, TheLargestThirtyTwoBitPriceIsSent) {
  Home().RenterId = kLeeId;
  Open(3);
  Enter("2147483647");
  EXPECT_EQ(Sent(), Lines{Request("[9E 0B] + int32 701 + int32 2147483647")});
}

TEST_F(HousingInput, TheStallPriceChecksTheGoodsCountThenTheHighestPrice) {
  Home().ChosenItemId = 30001;
  Home().ChosenSecondWord = 12;
  Home().ChosenFlag = 200;
  const std::string put29 = Request("[9E 15] + uint8 30 + uint16 30001 + uint16 12 + uint8 200 + int32 6000000");
  const struct {
    const char* what;
    uint8_t goods;
    const char* price;
    bool open;
    Lines notices, requests;
  } cases[] = {
      {"the highest price", 29, "6000000", false, {}, {put29}},
      {"one above", 29, "6000001", false, {"贩卖摊单一物品最多卖6百万"}, {}},
      {"a full stall", 30, "6000000", true, {"贩卖摊已经超重 无法再放置东西"}, {}},
      {"a full stall and too high a price", 30, "6000001", true, {"贩卖摊已经超重 无法再放置东西"}, {}},
      {"an empty stall",
       0,
       "1",
       false,
       {},
       {Request("[9E 15] + uint8 1 + uint16 30001 + uint16 12 + uint8 200 + int32 1")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Home().GoodsCount = c.goods;
    Open(5);
    Enter(c.price);
    EXPECT_EQ(mek_InPutForm != nullptr, c.open);
    EXPECT_EQ(Notices(), c.notices);
    EXPECT_EQ(Sent(), c.requests);
    if (mek_InPutForm) {
      EXPECT_EQ(mek_InPutForm->Editor->Text, c.price) << "the entry kept";
      mek_InPutForm->Close();
      Frame();
    }
  }
}

TEST_F(HousingInput, TheUsePriceGoesToTheBedOrTheGameBoardAndClearsTheSlot) {
  const struct {
    int32_t kind;
    Lines requests;
  } cases[] = {{7, {Request("[9E 20] + int32 300")}},
               {8, {Request("[9E 20] + int32 300")}},
               {22, {Request("[9E 1F] + int32 300")}},
               {9, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Home().BuildingKind = c.kind;
    Home().ChosenFurnishing = 12;
    Open(6);
    Enter("300");
    EXPECT_EQ(mek_InPutForm, nullptr);
    EXPECT_EQ(Sent(), c.requests);
    EXPECT_EQ(Home().ChosenFurnishing, 0);
  }
}

// --- Signboard ---------------------------------------------------------------------

TEST_F(HousingInput, TheSignboardTextHoldsSixteenBytesAndGoesOutOnceWithTheKind) {
  const std::string eight = "天下第一天下第一";  // 16 bytes
  ASSERT_EQ(eight.size(), 16u);
  SetChosenSignboardKind(2);
  Open(4);
  Enter(eight + "a");
  ASSERT_NE(mek_InPutForm, nullptr) << "17 bytes: the window stays";
  EXPECT_EQ(Notices(), Lines{"输入错误 最多8个中文字"});
  EXPECT_EQ(Sent(), Lines{});
  Enter(eight);
  EXPECT_EQ(mek_InPutForm, nullptr);
  const std::string converted = GbToBig5Text(eight, IsSimplifiedChinese(false));
  EXPECT_EQ(Sent(), Lines{Request("[9E 09 03] + text \"" + converted + "\"")}) << "once: no cancel request";
}

TEST_F(HousingInput, TheSignboardKindsAndTheEmptyText) {
  const struct {
    const char* what;
    uint8_t kind;
    const char* text;
    bool cancel;
    Lines requests;
  } cases[] = {
      {"OK with nothing typed", 0, "", false, {Request("[9E 09 01]")}},
      {"Cancel with nothing typed", 5, "", true, {Request("[9E 09 06]")}},
      {"Cancel with a text", 1, "AB", true, {}},
      {"no signboard", 6, "AB", false, {Request("[9E 09 00]")}},
      {"Cancel after no signboard", 6, "", true, {}},
      {"a kind beyond the menu", 7, "AB", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetChosenSignboardKind(c.kind);
    Open(4);
    mek_InPutForm->Editor->SetText(c.text);
    Press(c.cancel ? mek_InPutForm->CancelButton : mek_InPutForm->OkButton);
    Wait(1000);
    EXPECT_EQ(mek_InPutForm, nullptr);
    EXPECT_EQ(Sent(), c.requests);
  }
}

// --- Authorisation -----------------------------------------------------------------

TEST_F(HousingInput, AuthorisingAndWithdrawingANameSendTheConvertedName) {
  for (int32_t setting : {0, 1}) {
    const int32_t saved = ChineseType;
    ChineseType = setting;
    const std::string sent = setting == 0 ? Big5("李逍遥") : std::string("李逍遥");
    Home().MenuKind = 0;
    Open(2);
    Enter("李逍遥");
    EXPECT_EQ(mek_InPutForm, nullptr);
    Home().MenuKind = 1;
    Open(2);
    Enter("李逍遥");
    EXPECT_EQ(Sent(), (Lines{Request("[9E 04] + text \"" + sent + "\""), Request("[9E 05] + text \"" + sent + "\"")}))
        << "setting " << setting;
    ChineseType = saved;
  }
}

TEST_F(HousingInput, AFurnishingNameListSendsEachNameWithItsLength) {
  Home().MenuKind = 3;
  Home().ChosenFurnishing = 9;
  const struct {
    uint8_t action;
    const char* typed;
    Lines requests;
  } cases[] = {
      {1, "AB,CD", {Request("[9D 0B] + uint8 9 + str8 \"AB\" + str8 \"CD\"")}},
      {2, "AB,,CD", {Request("[9D 0C] + uint8 9 + str8 \"AB\" + str8 \"\" + str8 \"CD\"")}},
      {1, " A ,", {Request("[9D 0B] + uint8 9 + str8 \" A \" + str8 \"\"")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Home().NameListAction = c.action;
    Open(2);
    Enter(c.typed);
    EXPECT_EQ(mek_InPutForm, nullptr);
    EXPECT_EQ(Sent(), c.requests);
  }
}

TEST_F(HousingInput, AnEmptyNameListOrAnotherActionSendsNothingAndKeepsTheWindow) {
  Home().MenuKind = 3;
  for (uint8_t action : {1, 2, 0, 3}) {
    Home().NameListAction = action;
    Open(2);
    Enter(action <= 2 ? "" : "AB");
    EXPECT_NE(mek_InPutForm, nullptr) << int(action);
    EXPECT_EQ(Sent(), Lines{});
    mek_InPutForm->Close();
    Frame();
  }
}

TEST_F(HousingInput, TheNameListIsConvertedIntoTheEditorBeforeItIsSplit) {
  const int32_t saved = ChineseType;
  ChineseType = 0;
  Home().MenuKind = 3;
  Home().NameListAction = 1;
  Home().ChosenFurnishing = 2;
  Open(2);
  Tqo_Editor* editor = mek_InPutForm->Editor;
  editor->SetText("李逍遥,AB");
  mek_InPutForm->Confirm();
  EXPECT_EQ(editor->Text, Big5("李逍遥") + ",AB");
  Frame();
  EXPECT_EQ(Sent(), Lines{Request("[9D 0B] + uint8 2 + str8 \"" + Big5("李逍遥") + "\" + str8 \"AB\"")});
  ChineseType = saved;
}

TEST_F(HousingInput, EnterInTheEditorIsOk) {
  Home().RenterId = kLeeId;
  Open(3);
  mek_InPutForm->Editor->SetText("77");
  uint16_t key = platform::VK_RETURN;
  MenuHandler->KeyDown(key, 0);
  Frame();
  EXPECT_EQ(mek_InPutForm, nullptr);
  EXPECT_EQ(Sent(), Lines{Request("[9E 0B] + int32 701 + int32 77")});
}

TEST_F(HousingInput, CancelOfAnotherPurposeSendsNothing) {
  for (uint8_t purpose : {0, 2, 3, 5, 6, 7, 8}) {
    Open(purpose);
    Press(mek_InPutForm->CancelButton);
    Wait(1000);
    EXPECT_EQ(mek_InPutForm, nullptr);
    EXPECT_EQ(Sent(), Lines{}) << int(purpose);
  }
}

// --- The digit routines ----------------------------------------------------------

TEST(DigitRoutines, IsDigitsTakesTheEmptyTextAndOnlyDigitBytes) {
  const struct {
    const char* text;
    bool digits, allDigits;
  } cases[] = {{"", true, false}, {"0", true, true}, {"0123456789", true, true}, {"12a", false, false},
               {"-1", false, false}, {"1 ", false, false}, {"\xA3\xB1", false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsDigits(c.text), c.digits) << c.text;
    EXPECT_EQ(IsAllDigits(c.text), c.allDigits) << c.text;
  }
}

TEST(DigitRoutines, DigitsToInt32TakesOnlyWhatFitsThirtyTwoBits) {
  const struct {
    const char* text;
    bool ok;
    int32_t value;
  } cases[] = {{"0", true, 0}, {"007", true, 7}, {"2147483647", true, 2147483647}, {"2147483648", false, -1},
               {"4294967297", false, -1}, {"", false, -1}, {"1e3", false, -1}};
  for (const auto& c : cases) {
    int32_t value = -1;
    EXPECT_EQ(DigitsToInt32(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

}  // namespace housing_input_test
