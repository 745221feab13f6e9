// The shared list window's client kinds (family 255 and the guardian menu
// 191/64): each kind's place, frame, title, lines, mode and buttons, what a
// click on a line does, the medicine box's order, the friends' online
// marks, the child's shopping limits, the children to take back and the
// sect member prompt of the text dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "support/TextInputSteps.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/controlbar/OptionsWindow.h"
#include "windows/storage/StorageLists.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/lists/FillListWindow.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "windows/dialogs/TDru_TextInputPop.h"
#include "world/items/ItemTable.h"
#include "world/children/TDru_ChildManager.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace client_list_kinds_test {

using Lines = std::vector<std::string>;

constexpr uint16_t kHerb = 30001, kRoot = 30002;
// Two goods of the child's shop (catalogue numbers), weighing 1 and 2.
constexpr uint16_t kBread = 11001, kWater = 11002;

std::string Padded(const std::string& text, size_t width) {
  return text + std::string(text.size() < width ? width - text.size() : 0, ' ');
}

std::string Bytes(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

class ClientListKinds : public command_test::CommandWorld {
 protected:
  ClientListKinds() {
    data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(kHerb, "草药") +
                                      testkit::ItemFileRecord(kRoot, "人参") +
                                      testkit::ItemFileRecord(kBread, "Bread", 0, 0, 0, 0, 1) +
                                      testkit::ItemFileRecord(kWater, "Water", 0, 0, 0, 0, 2));
    LoadItemTable(0);
    BuildItemIdIndex();
    for (uint16_t shopItem : {kBread, kWater}) {
      TItemRecord& r = ItemTable[ItemIndexOf(shopItem)];
      r.Bytes[TItemRecord::kTransferClass] = 1;
      r.Bytes[TItemRecord::kMaxDurability] = 9;
    }
    if (!mek_HighLevelSkill) CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
    Role->ExchangeClear();
    Dru_Form->Close();
    TakeRequests();
    TakeNotices();
  }
  TDru_Form& Form() { return *Dru_Form; }
  // A left click on the middle of line `line` (1-based) as the player
  // gives it: the window's own hit test and close rule run.
  void Click(int32_t line) {
    const TLineBox box = Form().LineBoxOf(line - 1);
    testing_support::ClickAt((box.Left + box.Right) / 2, box.Top + 2);

  }
};

// --- Every menu's look -------------------------------------------------------------

TEST_F(ClientListKinds, EachMenuIsPlacedTitledAndShownAsItsKindSays) {
  const struct {
    int32_t family, sub;
    int32_t left, top, width, height;
    const char* frame;
    std::string title;
    uint16_t titleColour, lineColour;
    int32_t indent;
    Lines lines;
    bool closeBox;
    int32_t textTop, lineHeight;  // after the show; 0: mode 1's own
  } cases[] = {
      {255, 102, 290, 115, 274, 184, "cwugon1", "使用药箱", 0x0540, 0x001F, 89, {"1.存放药材", "2.提领药材"}, true, 0, 0},
      {255, 105, 290, 115, 274, 184, "cwugon1", "", 0x001F, 0x001F, 0, {"\xBD\xE6    \xB2\xEE", "买    船"}, true, 67, 0},
      {255, 106, 290, 115, 274, 184, "cwugon1", "门派物品", 0x0841, 0x001F, 0, {"1.存入门派物品", "2.查看门派物品"}, true, 0, 0},
      {255, 121, 290, 115, 274, 184, "cwugon1", "百纳袋", 0x0540, 0x001F, 89, {"1.存放物品", "2.取出物品"}, true, 0, 0},
      {191, 64, 290, 130, 274, 184, "cwugon1", "设定监护人", 0x0841, 0x001F, 0, {"1.父亲", "2.母亲", "3.系统"}, false, 0, 0},
      {255, 110, 280, 100, 290, 340, "Child02", "产婆功能", 0xF81F, 0x001F, 0,
       {"接生", "育婴中心", "取消怀孕状态", "查询预产期", "小孩送给系统"}, true, 0, 0},
      {255, 112, 280, 100, 290, 340, "Child02", "选择技能", 0x0540, 0x001F, 0,
       {"伐木", "采矿", "农夫", "捕鱼", "停止工作"}, true, 0, 0},
      {255, 113, 290, 150, 238, 200, "add003", "战斗辅助", 0x0841, 0x001F, 0,
       {"设定捡取物品", "设定补气值", "设定补内力值"}, true, 0, 0},
      {255, 116, 290, 160, 238, 200, "add003", "育婴中心", 0xF81F, 0x001F, 0, {"探视未成年小孩", "接回小孩", "寄放小孩"}, true, 0, 0},
      {255, 120, 290, 160, 238, 200, "add003", "设定资源归放处", 0x0015, 0x001F, 0, {"小孩身上", "钱庄", "保险箱"}, true, 0, 0},
      {255, 100, 302, 228, 196, 144, "add004", "", 0x001F, 0x001F, 0, {"被杀公告", "杀人公告"}, true, 50, 30},
      {255, 138, 302, 228, 196, 144, "add004", "", 0x001F, 0x001F, 0,
       {"查询防沉迷系统累积时间", "查询离线自修剩余时间  "}, true, 50, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.sub));
    FillListWindow(c.family, c.sub, "");
    ASSERT_TRUE(Form().Shown);
    EXPECT_EQ(Form().Left, c.left);
    EXPECT_EQ(Form().Top, c.top);
    EXPECT_EQ(Form().Width, c.width);
    EXPECT_EQ(Form().Height, c.height);
    EXPECT_EQ(Form().BackPicture, c.frame);
    EXPECT_EQ(Form().Title, c.title);
    EXPECT_EQ(Form().TitleColor, c.titleColour);
    EXPECT_TRUE(Form().LargeTitle);
    EXPECT_EQ(Form().TitleTop, 30);
    EXPECT_EQ(Form().LineColor, c.lineColour);
    EXPECT_EQ(Form().LineLeft, c.indent);
    EXPECT_EQ(Form().Lines, c.lines);
    EXPECT_TRUE(Form().Tags1.empty());
    EXPECT_TRUE(Form().LineData.empty());
    EXPECT_EQ(Form().Mode, 1);
    EXPECT_TRUE(Form().HoverHighlight);
    EXPECT_TRUE(Form().CloseOnClick);
    EXPECT_TRUE(Form().CloseOnRightClick);
    EXPECT_TRUE(Form().OnLineClick);
    EXPECT_FALSE(Form().OnLineRightClick);
    EXPECT_FALSE(Form().OnLineHover);
    EXPECT_EQ(Form().CloseBox->Visible, c.closeBox);
    EXPECT_FALSE(Form().OkButton->Visible);
    EXPECT_FALSE(Form().CancelButton->Visible);
    EXPECT_FALSE(Form().ScrollBar->Visible);
    EXPECT_EQ(Form().TextTop, c.textTop ? c.textTop : 80);
    EXPECT_EQ(Form().LineHeight,
              c.lineHeight ? c.lineHeight : (c.height - 110) / static_cast<int32_t>(c.lines.size()));
    EXPECT_TRUE(MenuHandler->ModalOn && MenuHandler->ModalWindow == Dru_Form);
    Form().Close();
  }
}

TEST_F(ClientListKinds, ALineReachesItsChoice) {
  struct Case {
    int32_t family, sub, line;
    std::vector<std::string> sent;
    Lines notices;
  };
  const Case cases[] = {
      {255, 102, 2, {}, {"药箱是空的"}},
      {255, 105, 1, {Bytes({0x9C, 0x1B})}, {}},
      {255, 105, 2, {Bytes({0x9C, 0x42})}, {}},
      {255, 106, 2, {Bytes({0xA1, 0x13})}, {}},
      {255, 121, 2, {Bytes({0x98, 0xAF})}, {}},
      {191, 64, 3, {Bytes({0xA4, 0x04, 3})}, {}},
      {255, 112, 5, {Bytes({0xA4, 0x11})}, {}},
      {255, 116, 3, {}, {"小孩必须带在身边"}},
      {255, 120, 3, {}, {"你没有保险箱"}},
      {255, 120, 1, {Bytes({0xA4, 0x1E, 0})}, {}},
      {255, 138, 2, {Bytes({0x31, 0xB5})}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.sub) + " line " + std::to_string(c.line));
    FillListWindow(c.family, c.sub, "");
    ASSERT_TRUE(Form().Shown);
    Click(c.line);
    EXPECT_FALSE(Form().Shown) << "a menu closes on its click";
    EXPECT_EQ(TakeRequests(), c.sent);
    EXPECT_EQ(TakeNotices(), c.notices);
  }
}

TEST_F(ClientListKinds, AMenuThatHidItsCloseBoxDoesNotHideItForTheNext) {
  FillListWindow(191, 64, "");
  EXPECT_FALSE(Form().CloseBox->Visible);
  Form().Close();
  FillListWindow(255, 102, "");
  EXPECT_TRUE(Form().CloseBox->Visible);
}

TEST_F(ClientListKinds, PairsOfNoKindShowNothing) {
  for (const auto& [family, sub] : {std::pair{255, 99}, std::pair{255, 104}, std::pair{255, 139}, std::pair{191, 65},
                                    std::pair{254, 101}, std::pair{0, 0}}) {
    FillListWindow(family, sub, "");
    EXPECT_FALSE(Form().Shown) << family << "/" << sub;
    EXPECT_EQ(Dru_TextInputForm, nullptr);
  }
}

// --- The harbour, the sect goods and the storage bag -------------------------------

TEST_F(ClientListKinds, TheShipSaleMarksTheListForTheShipChoice) {
  FillListWindow(255, 105, "");
  Click(1);
  EXPECT_EQ(Form().Tags1, std::vector<int32_t>{156});
  FillListWindow(255, 105, "");
  EXPECT_TRUE(Form().Tags1.empty()) << "the next list starts without the mark";
}

TEST_F(ClientListKinds, TheStorageBagRemembersTheChoiceInTheListWindow) {
  for (int32_t line : {1, 2}) {
    FillListWindow(255, 121, "");
    Click(line);
    EXPECT_EQ(Form().UserValue1, line);
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x98, 0xAF})});
  }
}

TEST_F(ClientListKinds, TheResourceDestinationStrongBoxNeedsOne) {
  FillListWindow(255, 120, "");
  Click(3);
  EXPECT_EQ(TakeNotices(), Lines{"你没有保险箱"});
  EXPECT_TRUE(TakeRequests().empty());
  mek_HighLevelSkill->HasStrongBox = 1;
  FillListWindow(255, 120, "");
  Click(3);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0xA4, 0x1E, 2})});
}

// --- Friends online ----------------------------------------------------------------

TEST_F(ClientListKinds, FriendsOnlineAreMarkedAndAClickWhispersToThem) {
  GameSet->FriendNames = {"Alice", "Bob", "Carol"};
  AddMan(7001, 300, 300, "Alice");
  AddMan(7003, 320, 300, "Carol");
  FillListWindow(255, 101, "");
  ASSERT_TRUE(Form().Shown);
  EXPECT_EQ(Form().Left, 290);
  EXPECT_EQ(Form().Top, 85);
  EXPECT_EQ(Form().Width, 260);
  EXPECT_EQ(Form().Height, 350);
  EXPECT_EQ(Form().BackPicture, "add010");
  EXPECT_EQ(Form().Title, "线上好友");
  EXPECT_EQ(Form().TitleColor, 0x07FF);
  EXPECT_EQ(Form().SubTitle, "姓名");
  EXPECT_EQ(Form().SubTitleLeft, 64);
  EXPECT_EQ(Form().SubTitleColor, 0xFFE0);
  EXPECT_EQ(Form().LineColor, 0xFFFF);
  EXPECT_EQ(Form().LineLeft, 15);
  EXPECT_EQ(Form().Mode, 2);
  EXPECT_EQ(Form().Lines, (Lines{Padded("Alice", 16) + " 上线中", Padded("Bob", 16), Padded("Carol", 16) + " 上线中"}));
  Click(3);
  EXPECT_EQ(ControlForm->WhisperTargetId, 7003);
  GameSet->FriendNames.clear();
}

// --- Medicine box ------------------------------------------------------------------

TEST_F(ClientListKinds, TheMedicineToTakeIsSortedByItemAndCountOverAllSixtyFiveSlots) {
  Role->ExchangeList[0] = {kRoot, 5};
  Role->ExchangeList[3] = {kHerb, 7};
  Role->ExchangeList[64] = {kHerb, 2};  // the last slot counts too
  FillListWindow(255, 102, "");
  Click(2);
  ASSERT_TRUE(Form().Shown);
  EXPECT_EQ(Form().Left, 280);
  EXPECT_EQ(Form().Top, 85);
  EXPECT_EQ(Form().Width, 411);
  EXPECT_EQ(Form().Height, 368);
  EXPECT_EQ(Form().BackPicture, "get003");
  EXPECT_EQ(Form().Title, "按右键可输入数量");
  EXPECT_EQ(Form().Mode, 2);
  EXPECT_EQ(Form().Lines,
            (Lines{Padded("草药", 12) + "x 2", Padded("草药", 12) + "x 7", Padded("人参", 12) + "x 5"}));
  EXPECT_EQ(Form().Tags1, (std::vector<int32_t>{kHerb, kHerb, kRoot}));
  EXPECT_FALSE(Form().CloseOnClick);
  EXPECT_FALSE(Form().CloseOnRightClick);
  EXPECT_TRUE(Form().OnLineRightClick);
  EXPECT_TRUE(Form().OnLineHover);
  // A click takes one of the line's item and the list stays.
  Click(3);
  EXPECT_TRUE(Form().Shown);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0x98, 0x99, 0x32, 0x75, 1, 0})});
}

// --- The reconnection warning ------------------------------------------------------

TEST_F(ClientListKinds, TheReconnectWarningShowsSevenLinesAndOnlyOk) {
  CreateGlobalWindow(SpecialForm, "SpecialForm", true);
  FillListWindow(255, 108, "");
  ASSERT_TRUE(Form().Shown);
  EXPECT_EQ(Form().Left, 285);
  EXPECT_EQ(Form().Top, 85);
  EXPECT_EQ(Form().Width, 295);
  EXPECT_EQ(Form().Height, 326);
  EXPECT_EQ(Form().BackPicture, "cwugon2");
  EXPECT_EQ(Form().Title, "！警告！");
  EXPECT_EQ(Form().TitleColor, 0xF800);
  EXPECT_EQ(Form().LineColor, 0x001F);
  EXPECT_EQ(Form().LineLeft, 30);
  EXPECT_FALSE(Form().HoverHighlight);
  EXPECT_EQ(Form().Mode, 1);
  EXPECT_EQ(Form().Lines.size(), 7u);
  EXPECT_EQ(Form().Lines.front(), "1.自动连线将储存您的帐号及密");
  EXPECT_EQ(Form().Lines.back(), "4.只有开采系技能才会自动连线！");
  EXPECT_EQ(Form().LineHeight, 25);
  EXPECT_FALSE(Form().CloseBox->Visible);
  EXPECT_FALSE(Form().CancelButton->Visible);
  ASSERT_TRUE(Form().OkButton->Visible);
  EXPECT_EQ(Form().OkButton->Left, 120);
  EXPECT_EQ(Form().OkButton->Top, 280);
  testing_support::ClickCentreOf(*Form().OkButton);
  EXPECT_FALSE(Form().Shown);
  EXPECT_TRUE(MenuHandler->ModalOn && MenuHandler->ModalWindow == SpecialForm) << "the options are worked in again";
  FreeGlobal(&SpecialForm);
}

// --- The child's shopping ----------------------------------------------------------

class ChildShopping : public ClientListKinds {
 protected:
  ChildShopping() { CreateGlobal(StageLifetime(), Dru_ChildManager, "Dru_ChildManager"); }
  void Enter(int32_t line, int32_t number) {
    Form().AskChildBuyCount(line);
    // -1 is what an empty editor answers.
    testing_support::AnswerTextInput(*TextInputForm, true, number < 0 ? std::string() : std::to_string(number));
  }
  std::string Quantity(int32_t line) const { return Dru_Form->Lines[static_cast<size_t>(line - 1)].substr(20); }
};

TEST_F(ChildShopping, TheListShowsEveryShopItemWithItsButtons) {
  FillListWindow(255, 111, "");
  ASSERT_TRUE(Form().Shown);
  EXPECT_EQ(Form().Left, 270);
  EXPECT_EQ(Form().Top, 40);
  EXPECT_EQ(Form().Width, 317);
  EXPECT_EQ(Form().Height, 449);
  EXPECT_EQ(Form().BackPicture, "lote04");
  EXPECT_EQ(Form().Title, "购买物品");
  EXPECT_EQ(Form().TitleColor, 0x07FF);
  EXPECT_EQ(Form().SubTitle, "物品名称         购买数量");
  EXPECT_EQ(Form().SubTitleLeft, 64);
  EXPECT_EQ(Form().LineColor, 0xFFFF);
  EXPECT_EQ(Form().LineLeft, 25);
  EXPECT_FALSE(Form().CloseOnClick);
  EXPECT_EQ(Form().Mode, 2);
  EXPECT_EQ(Form().Lines, (Lines{Padded("Bread", 20) + "         0", Padded("Water", 20) + "         0"}));
  EXPECT_EQ(Form().Tags1, (std::vector<int32_t>{kBread, kWater}));
  EXPECT_EQ(Form().LineData, (Lines{"11001@0@9", "11002@0@9"}));
  EXPECT_TRUE(Form().OnLineHover);
  ASSERT_TRUE(Form().OkButton->Visible);
  ASSERT_TRUE(Form().CancelButton->Visible);
  EXPECT_EQ(Form().OkButton->Left, 75);
  EXPECT_EQ(Form().CancelButton->Left, 195);
  EXPECT_EQ(Form().CancelButton->Top, 415);
  // A click asks the quantity and leaves the list open.
  Click(2);
  EXPECT_TRUE(Form().Shown);
  EXPECT_EQ(TextInputForm->Prompt, "请输入购买「Water」物品的数量");
}

TEST_F(ChildShopping, TheLimitHoldsForCountAndWeight) {
  // The child carries nothing and holds no bag: 50 pieces and 50 of weight.
  const struct {
    const char* why;
    int32_t line, number;
    const char* notice;    // nullptr: accepted
    const char* quantity;  // the line's quantity column afterwards
  } cases[] = {
      {"exactly the limit, weight 1 each", 1, 50, nullptr, "        50"},
      {"one more than the limit", 1, 51, "数量过多", "         0"},
      {"below nothing", 1, -1, "数量过多", "         0"},
      {"the limit, but weight 2 each", 2, 50, "空间或负重不足", "         0"},
      {"half the limit at weight 2", 2, 25, nullptr, "        25"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    FillListWindow(255, 111, "");
    Enter(c.line, c.number);
    EXPECT_EQ(TakeNotices(), c.notice ? Lines{c.notice} : Lines{});
    EXPECT_EQ(Quantity(c.line), c.quantity);
    EXPECT_TRUE(Form().HoverHighlight);
    EXPECT_TRUE(MenuHandler->ModalWindow == Dru_Form);
    Form().Close();
  }
}

TEST_F(ChildShopping, TheOtherLinesAndWhatTheChildCarriesCountAgainstTheLimit) {
  // The large bag the child keeps (key 200) raises the limit to 300; it is
  // one item the child carries.
  Dru_ChildManager->Bags[4][0] = {58413, 0, 200, 0};
  FillListWindow(255, 111, "");
  Enter(1, 100);
  EXPECT_TRUE(TakeNotices().empty());
  Enter(2, 100);  // 100 + 200 weight + 1 carried item within 300
  EXPECT_TRUE(TakeNotices().empty());
  Enter(2, 101);  // 100 + 202 of weight
  EXPECT_EQ(TakeNotices(), Lines{"空间或负重不足"});
  Form().ClearChildPurchase();
  Enter(1, 299);
  EXPECT_TRUE(TakeNotices().empty());
  Enter(1, 300);  // 300 goods and the carried bag
  EXPECT_EQ(TakeNotices(), Lines{"空间或负重不足"});
}

TEST_F(ChildShopping, CancellingTheQuantityKeepsTheLineAndWorksInTheListAgain) {
  FillListWindow(255, 111, "");
  Form().AskChildBuyCount(1);
  EXPECT_FALSE(Form().HoverHighlight);
  testing_support::AnswerTextInput(*TextInputForm, false, "");
  EXPECT_EQ(Quantity(1), "         0");
  EXPECT_TRUE(Form().HoverHighlight);
  EXPECT_TRUE(MenuHandler->ModalWindow == Dru_Form);
}

// --- Children to take back ---------------------------------------------------------

TEST_F(ClientListKinds, TheChildrenToTakeBackAreReadFromTheVisitText) {
  FillListWindow(255, 117, "@#@1@#@42@#@Ming@#@0@#@43@#@Hong@#@x@#@44@#@Bad@#@0@#@4x@#@Bad2@#@0@#@46");
  ASSERT_TRUE(Form().Shown);
  EXPECT_EQ(Form().Left, 285);
  EXPECT_EQ(Form().BackPicture, "cwugon2");
  EXPECT_EQ(Form().Title, "接回小孩");
  EXPECT_EQ(Form().TitleColor, 0xF81F);
  EXPECT_EQ(Form().LineLeft, 45);
  EXPECT_EQ(Form().Mode, 1);
  EXPECT_EQ(Form().Lines, (Lines{"Ming", "Hong"})) << "bad numbers and a record cut short are left out";
  EXPECT_EQ(Form().LineData, (Lines{"1", "0"}));
  EXPECT_EQ(Form().Tags1, (std::vector<int32_t>{42, 43}));
  Click(1);
  EXPECT_EQ(TakeNotices(), Lines{"Ming已被接回"});
  EXPECT_TRUE(TakeRequests().empty());
  FillListWindow(255, 117, "@#@1@#@42@#@Ming@#@0@#@43@#@Hong");
  Click(2);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({0xA4, 0x07, 43, 0})});
  for (const char* text : {"", "@#", "@#@", "@#@0@#@", "@#@0@#@5"}) {
    FillListWindow(255, 117, text);
    EXPECT_TRUE(Form().Lines.empty()) << text;
    Form().Close();
  }
}

// --- The sect member prompt --------------------------------------------------------

class SectMemberPrompt : public ClientListKinds {
 protected:
  ~SectMemberPrompt() override {
    if (Dru_TextInputForm) Dru_TextInputForm->Close();
  }
  // The message after its sub-code: a 16-bit value, then 27-byte records
  // with a name short string at their start.
  static std::string Names(const Lines& names, size_t cutLast = 0) {
    std::string out = Bytes({2, 0});
    for (const std::string& name : names) {
      std::string record(27, '\0');
      record[0] = static_cast<char>(name.size());
      std::memcpy(record.data() + 1, name.data(), std::min<size_t>(name.size(), 26));
      out += record;
    }
    return out.substr(0, out.size() - cutLast);
  }
};

TEST_F(SectMemberPrompt, EachPendingCodeAsksItsQuestionAndItsAnswerReachesThePanel) {
  const struct {
    int32_t code;
    const char* question;
    std::vector<std::string> sent;
    Lines notices;
  } cases[] = {
      {1, "请输入要警告门派人员的名字", {Bytes({0xA1, 0x1A}) + "Lin"}, {}},
      {2, "请输入要取消警告门派人员的名字", {Bytes({0xA1, 0x1E}) + "Lin"}, {}},
      {3, "请输入门派弟子的姓名", {}, {"此人不在线上"}},
      {4, "请输入继位者的名字", {}, {"此人不在线上"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    CommandForm->PendingRequest = c.code;
    FillListWindow(255, 107, Names({"Lin", "Zhao"}));
    ASSERT_NE(Dru_TextInputForm, nullptr);
    EXPECT_EQ(Dru_TextInputForm->Kind, TDru_TextInputForm::kOpenerFills);
    EXPECT_EQ(Dru_TextInputForm->Prompt, c.question);
    EXPECT_EQ(Dru_TextInputForm->Suggestions, (Lines{"Lin", "Zhao"}));
    if (Dru_TextInputForm->Pop) { EXPECT_EQ(Dru_TextInputForm->Pop->LineCount, 2); }
    EXPECT_EQ(CommandForm->PendingRequest, 0);
    Dru_TextInputForm->Editor->SetText("Lin");
    Dru_TextInputForm->Confirm();
    EXPECT_EQ(Dru_TextInputForm, nullptr);
    EXPECT_EQ(TakeRequests(), c.sent);
    EXPECT_EQ(TakeNotices(), c.notices);
  }
}

TEST_F(SectMemberPrompt, ACodeWithoutAQuestionMakesNoDialogAndIsSpent) {
  for (int32_t code : {7, 0, -1, 5, 111}) {
    CommandForm->PendingRequest = code;
    FillListWindow(255, 107, Names({"Lin"}));
    EXPECT_EQ(Dru_TextInputForm, nullptr) << code;
    EXPECT_EQ(CommandForm->PendingRequest, 0) << code;
  }
  EXPECT_NE(logs_.ErrorText().find("pending action code 7"), std::string::npos);
}

TEST_F(SectMemberPrompt, OnlyWholeRecordsGiveNamesAndLongNamesAreCut) {
  CommandForm->PendingRequest = 4;
  std::string payload = Names({"Lin", std::string(20, 'A')}) + Bytes({3, 'X', 'Y', 'Z'});
  FillListWindow(255, 107, payload);
  ASSERT_NE(Dru_TextInputForm, nullptr);
  EXPECT_EQ(Dru_TextInputForm->Suggestions, (Lines{"Lin", std::string(16, 'A')}));
  Dru_TextInputForm->Close();
  CommandForm->PendingRequest = 4;
  FillListWindow(255, 107, Bytes({2}));
  ASSERT_NE(Dru_TextInputForm, nullptr);
  EXPECT_TRUE(Dru_TextInputForm->Suggestions.empty());
}

TEST_F(SectMemberPrompt, AnOpenDialogIsKeptAndTheCodeWaits) {
  CommandForm->PendingRequest = 1;
  FillListWindow(255, 107, Names({"Lin"}));
  ASSERT_NE(Dru_TextInputForm, nullptr);
  TDru_TextInputForm* first = Dru_TextInputForm;
  CommandForm->PendingRequest = 4;
  FillListWindow(255, 107, Names({"Zhao"}));
  EXPECT_EQ(Dru_TextInputForm, first);
  EXPECT_EQ(Dru_TextInputForm->Prompt, "请输入要警告门派人员的名字");
  EXPECT_EQ(Dru_TextInputForm->Suggestions, Lines{"Lin"});
  EXPECT_EQ(CommandForm->PendingRequest, 4);
}

TEST_F(SectMemberPrompt, ThePromptComesWhileTheListWindowShowsAnotherList) {
  FillListWindow(255, 102, "");
  ASSERT_TRUE(Form().Shown);
  CommandForm->PendingRequest = 3;
  FillListWindow(255, 107, Names({"Lin"}));
  ASSERT_NE(Dru_TextInputForm, nullptr);
  EXPECT_EQ(Dru_TextInputForm->Prompt, "请输入门派弟子的姓名");
}

}  // namespace client_list_kinds_test
