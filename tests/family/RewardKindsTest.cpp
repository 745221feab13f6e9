// The feature list's reward and prize kinds: the treasures, the training
// puppets, the prizes, the poke jackpot, the virtual-goods exchange with its
// tabs and the lucky draw; each kind's placement, lines and per-line values,
// the data that shows nothing, the picks with their questions and requests,
// the prize chain; and the steps every kind shares (the kinds that show
// nothing, a kind called while the dialog is shown).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/ProgramRandom.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/lists/ServerMoveList.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace reward_kinds_test {

using command_test::kOwnId;
using testkit::Byte;
using testkit::Le16;
using Lines = std::vector<std::string>;

constexpr uint16_t kPrizes[] = {11176, 14091, 12177, 13101, 18116, 15115, 27173, 25082, 20085, 22093};
constexpr uint16_t kBonusPrizes[] = {58591, 58592};
constexpr uint16_t kDrawItems[] = {37269, 37270, 37271, 37272, 37273, 37274, 37275, 37276, 37510, 37511};

// Goods of the exchange and the jackpot, with their item kinds.
constexpr uint16_t kBlade = 3001;   // kind 5: tab 1
constexpr uint16_t kRobe = 3002;    // kind 12: tab 2
constexpr uint16_t kBoots = 3003;   // kind 17: tab 2
constexpr uint16_t kHerb = 3004;    // kind 20: tab 3
constexpr uint16_t kOre = 3005;     // kind 34: tab 4
constexpr uint16_t kBangle = 3006;  // kind 9: tab 1
constexpr uint8_t kBladeFlag = 7;

std::string Padded(const std::string& text, size_t width) {
  return text + std::string(text.size() < width ? width - text.size() : 0, ' ');
}
std::string RightAligned(const std::string& text, size_t width) {
  return std::string(text.size() < width ? width - text.size() : 0, ' ') + text;
}
std::string Goods(uint16_t item, uint8_t units, uint16_t points, uint16_t remaining) {
  return Le16(item) + Byte(units) + Le16(points) + Le16(remaining);
}
std::string Prize(uint16_t item, uint16_t points) { return Le16(item) + Le16(points); }

class RewardKinds : public command_test::CommandWorld {
 protected:
  RewardKinds() {
    std::string file = testkit::ItemFileHeader();
    for (size_t i = 0; i < std::size(kPrizes); ++i)
      file += testkit::ItemFileRecord(kPrizes[i], "奖品" + std::to_string(i + 1));
    file += testkit::ItemFileRecord(kBonusPrizes[0], "加赠一");
    file += testkit::ItemFileRecord(kBonusPrizes[1], "加赠二");
    file += testkit::ItemFileRecord(kBlade, "长刀", 5);
    file += testkit::ItemFileRecord(kRobe, "布衣", 12);
    file += testkit::ItemFileRecord(kBoots, "布靴", 17);
    file += testkit::ItemFileRecord(kHerb, "草药", 20);
    file += testkit::ItemFileRecord(kOre, "铁矿", 34);
    file += testkit::ItemFileRecord(kBangle, "手镯", 9);
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    ItemTable[ItemIndexOf(kBlade)].Bytes[TItemRecord::kMaxDurability] = kBladeFlag;
    CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
    Role->ArmStrength = 5;
    PlayerManager->FirstMarkedIds = {};
    Dru_Form->Close();
    TakeRequests();
    TakeNotices();
  }
  ~RewardKinds() override {
    SetProgramRandomHook(nullptr);
    PlayerManager->FirstMarkedIds = {};
  }

  static TDru_Form& Form() { return *Dru_Form; }
  static void Fill(int32_t kind, const std::string& data = {}) { FillFeatureListWindow(0, kind, data); }
  // A left click on the middle of line `line` (1-based), the dialog's own
  // hit test, disabled lines and close rule included.
  static void Click(int32_t line) {
    const TLineBox box = Form().LineBoxOf(line - 1);
    testing_support::ClickAt((box.Left + box.Right) / 2, box.Top + 2);
  }
  // A click on exchange tab `tab` (1-4) of the tab row.
  static void ClickTab(int32_t tab) { testing_support::ClickAt(358 + 60 * tab + 4, 150); }

  // The question asked since the last call ("" none) and its tag; it stays
  // open for Answer.
  static std::string Asked() { return OKCancelForm->Visible ? OKCancelForm->Prompt : std::string(); }
  static void Answer(bool ok) {
    ok ? OKCancelForm->Confirm() : OKCancelForm->Cancel();
    MenuHandler->SetWindowVisible(OKCancelForm, false);
  }
  // The messages handed to the client's own receive queue; emptied.
  static std::vector<std::pair<uint8_t, std::string>> TakeReceived() {
    std::vector<std::pair<uint8_t, std::string>> out;
    uint8_t opcode = 0;
    std::string payload;
    while (Commute->TakeReceived(opcode, payload)) out.emplace_back(opcode, payload);
    return out;
  }
};

// --- Placement -----------------------------------------------------------------------------

TEST_F(RewardKinds, EachKindIsPlacedTitledAndShownAsItsPresetSays) {
  const struct {
    int32_t kind;
    std::string data;
    int32_t left, top, width, height;
    const char* picture;
    const char* title;
    bool largeTitle;
    int32_t indent;
    uint8_t mode;
    const char* note;
    int32_t noteLeft;
    size_t lines;
    bool hover;
  } cases[] = {
      {1, std::string(10, '\x01'), 280, 150, 353, 217, "amuse21", "宝藏      剩余次数/总数", false, 50, 1, "", 0, 6,
       false},
      {15, std::string(4, '\x01'), 280, 150, 353, 217, "amuse21", "宝藏      使用次数/总数", false, 50, 1, "", 0, 3,
       false},
      {2, "12", 280, 150, 353, 217, "amuse21", "请选择练功木偶", false, 30, 1, "", 0, 6, false},
      {3, "", 285, 85, 295, 326, "cwugon2", "请选择要兑换的奖品", false, 30, 1, "", 0, 10, false},
      {4, "3", 290, 115, 274, 184, "cwugon1", "请选择要兑换的奖品", false, 30, 1, "", 0, 2, false},
      {26, "", 290, 115, 274, 184, "cwugon1", "请选择要兑换的奖品", false, 30, 1, "", 0, 2, false},
      {16, Prize(kBlade, 5), 280, 150, 353, 217, "amuse21", "Veskar戳戳乐", true, 20, 2,
       "请选择「戳戳乐」的「头奖」物品", 50, 1, false},
      {13, Goods(kBlade, 1, 5, 5), 282, 100, 464, 325, "maze", "虚拟物品兑换", false, 50, 2,
       "物品名称             所需点数       剩余数量", 54, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Fill(c.kind, c.data);
    ASSERT_TRUE(Form().Shown);
    EXPECT_EQ(Form().Left, c.left);
    EXPECT_EQ(Form().Top, c.top);
    EXPECT_EQ(Form().Width, c.width);
    EXPECT_EQ(Form().Height, c.height);
    EXPECT_EQ(Form().BackPicture, c.picture);
    EXPECT_EQ(Form().Title, c.title);
    EXPECT_EQ(Form().TitleColor, 31);
    EXPECT_EQ(Form().LargeTitle, c.largeTitle);
    EXPECT_EQ(Form().TitleTop, 30);
    EXPECT_EQ(Form().LineColor, 2113);
    EXPECT_EQ(Form().LineLeft, c.indent);
    EXPECT_EQ(Form().Mode, c.mode);
    EXPECT_EQ(Form().SubTitle, c.note);
    if (*c.note) {
      EXPECT_EQ(Form().SubTitleColor, 0xF800);
      EXPECT_EQ(Form().SubTitleLeft, c.noteLeft);
      EXPECT_EQ(Form().SubTitleTop, 65);
    }
    EXPECT_EQ(Form().Lines.size(), c.lines);
    EXPECT_TRUE(Form().CloseOnClick);
    EXPECT_TRUE(Form().OnLineClick);
    EXPECT_EQ(static_cast<bool>(Form().OnLineHover), c.hover);
    EXPECT_EQ(Form().Layout, c.kind == 13 ? 2 : 0);
    EXPECT_TRUE(MenuHandler->ModalOn && MenuHandler->ModalWindow == Dru_Form);
    Frame();
    Form().Close();
  }
  EXPECT_TRUE(TakeRequests().empty());
}

// --- Treasures -------------------------------------------------------------------------------

TEST_F(RewardKinds, AUsedUpTreasureCannotBePickedAndAnotherSendsItsNumber) {
  Fill(1, Byte(3) + Byte(3) + Byte(2) + Byte(5) + Byte(0) + Byte(1) + Byte(9) + Byte(4) + Byte(0) + Byte(0));
  ASSERT_TRUE(Form().Shown);
  EXPECT_EQ(Form().Lines,
            (Lines{Padded("1.任督丹", 22) + "3/3", Padded("2.生日祝福", 22) + "2/5", Padded("3.属性提升", 22) + "0/1",
                   Padded("4.气血涌现", 22) + "9/4", Padded("5.浴火重生", 22) + "0/0", "6.随机财富           不 限"}));
  EXPECT_TRUE(Form().DisableLines);
  EXPECT_EQ(std::vector<bool>(Form().DisabledLines.begin(), Form().DisabledLines.begin() + 6),
            (std::vector<bool>{true, false, false, true, true, false}));
  Click(1);
  EXPECT_TRUE(Form().Shown) << "a used-up line ignores the click";
  EXPECT_EQ(Asked(), "");
  Click(2);
  EXPECT_FALSE(Form().Shown);
  EXPECT_EQ(Asked(), "确定选择「生日祝福」");
  EXPECT_EQ(OKCancelForm->IntTag, 12);
  Answer(true);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 38 02]")});
  Fill(1, std::string(10, '\0'));
  Click(6);
  EXPECT_EQ(Asked(), "确定选择「随机财富」");
  Answer(true);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 38 06]")});
}

TEST_F(RewardKinds, ATreasureWithoutItsWholePairsShowsNothing) {
  for (const auto& [kind, bytes] : {std::pair{1, 9}, std::pair{15, 3}, std::pair{1, 0}, std::pair{15, 0}}) {
    SCOPED_TRACE(kind);
    Fill(kind, std::string(static_cast<size_t>(bytes), '\x01'));
    EXPECT_FALSE(Form().Shown);
    EXPECT_TRUE(Form().Lines.empty());
  }
}

TEST_F(RewardKinds, TheRebirthTreasureCountsItsUsesAndPicksEveryLine) {
  Fill(15, Byte(1) + Byte(1) + Byte(0) + Byte(2) + "rest");
  ASSERT_TRUE(Form().Shown);
  EXPECT_EQ(Form().Lines,
            (Lines{Padded("1.人物三转", 22) + "1/1", Padded("2.属性提升", 22) + "0/2", "3.随机财富           不 限"}));
  EXPECT_FALSE(Form().DisableLines);
  Click(1);
  EXPECT_EQ(Asked(), "确定选择「人物三转」");
  EXPECT_EQ(OKCancelForm->IntTag, 1);
  Role->MeridiansRefreshed = 0;
  Answer(true);
  EXPECT_EQ(TakeNotices(), Lines{"尚未舒精活脉"});
  EXPECT_TRUE(TakeRequests().empty());
  Fill(15, std::string(4, '\0'));
  Click(2);
  EXPECT_EQ(Asked(), "确定选择「属性提升」");
  EXPECT_EQ(OKCancelForm->IntTag, 2);
  Answer(true);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9B 38 08]")});
}

// --- Training puppets ------------------------------------------------------------------------

TEST_F(RewardKinds, ThePuppetsNameTheirGradesAndAPickFightsTheGradesPuppet) {
  Fill(2, "12");
  ASSERT_TRUE(Form().Shown);
  EXPECT_EQ(Form().UserValue1, 12) << "the puppet item's bag slot";
  EXPECT_EQ(Form().Lines, (Lines{"一级练功木偶  (适合实战10万玩家)", "二级练功木偶  (适合实战500万玩家)",
                                 "三级练功木偶  (适合实战1千万玩家)", "四级练功木偶  (适合实战5千万玩家)",
                                 "五级练功木偶  (适合实战1亿玩家)", "六级练功木偶  (适合实战1亿5千万玩家)"}));
  Click(3);
  EXPECT_EQ(Asked(), "确定选择「三级练功木偶」");
  EXPECT_EQ(OKCancelForm->IntTag, 14);
  Answer(true);
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_FALSE(sent.empty());
  constexpr uint16_t kBattle = 12023;
  EXPECT_EQ(sent.back().substr(0, 15),
            testing_support::Bytes({0x30, 0, 0, 0, 0, 1, 1, 0, 3, 0, 0, kBattle & 0xFF, kBattle >> 8, 0, 0}));
  EXPECT_EQ(Form().UserValue1, 0) << "the slot is spent";
}

TEST_F(RewardKinds, APuppetSlotThatIsNoNumberShowsNothing) {
  for (const char* data : {"", "x", "12a", "99999999999"}) {
    SCOPED_TRACE(data);
    Fill(2, data);
    EXPECT_FALSE(Form().Shown);
  }
  Fill(2, "-1");
  ASSERT_TRUE(Form().Shown);
  Click(1);
  Answer(true);
  EXPECT_TRUE(TakeRequests().empty()) << "no slot: no fight";
}

// --- Prizes ------------------------------------------------------------------------------------

TEST_F(RewardKinds, ThePrizesNameTheirItemsAndAPickSendsThePrize) {
  Fill(3, "ignored");
  ASSERT_TRUE(Form().Shown);
  Lines names;
  for (int32_t i = 1; i <= 10; ++i) names.push_back("奖品" + std::to_string(i));
  EXPECT_EQ(Form().Lines, names);
  Click(7);
  EXPECT_EQ(Asked(), "确定选择「奖品7」");
  EXPECT_EQ(OKCancelForm->IntTag, 37);
  Answer(true);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 32 07]")});
  EXPECT_FALSE(Form().Shown);
}

TEST_F(RewardKinds, ATitleHoldersPrizeChainsIntoTheExtraPrizeWithTheChoice) {
  PlayerManager->FirstMarkedIds = {9, kOwnId, 0};
  Fill(3);
  Click(4);
  Answer(true);
  EXPECT_TRUE(TakeRequests().empty());
  ASSERT_TRUE(Form().Shown) << "the extra prize list";
  EXPECT_EQ(Form().Left, 290);
  EXPECT_EQ(Form().Title, "请选择要兑换的奖品");
  EXPECT_EQ(Form().UserValue1, 4);
  EXPECT_EQ(Form().Lines, (Lines{"加赠一", "加赠二"}));
  Click(2);
  EXPECT_EQ(Asked(), "确定选择「加赠二」");
  EXPECT_EQ(OKCancelForm->IntTag, 32);
  Answer(true);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[31 32 04]"), Request("[31 34 02]")}));
  Fill(4, "four");
  EXPECT_FALSE(Form().Shown) << "a choice that is no number";
}

TEST_F(RewardKinds, TheExtraPrizeSendsTheFirstPrizeThenItsOwn) {
  Fill(26, "data");
  ASSERT_TRUE(Form().Shown);
  EXPECT_EQ(Form().Lines, (Lines{"加赠一", "加赠二"}));
  Click(1);
  EXPECT_EQ(Asked(), "确定选择「加赠一」");
  EXPECT_EQ(OKCancelForm->IntTag, 31);
  Answer(false);
  EXPECT_TRUE(TakeRequests().empty());
  Fill(26);
  Click(1);
  Answer(true);
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Request("[31 32 01]"), Request("[31 34 01]")}));
}

// --- The poke jackpot --------------------------------------------------------------------------

TEST_F(RewardKinds, TheJackpotListsItsWholeRecordsAndAPickSendsTheItem) {
  Fill(16, Prize(kRobe, 500) + Prize(kHerb, 12) + std::string("\x01\x02\x03", 3));
  ASSERT_TRUE(Form().Shown);
  EXPECT_EQ(Form().Lines, (Lines{"1.布衣 (「每格」所需点数:500点)", "2.草药 (「每格」所需点数:12点)"}))
      << "the cut record is not listed";
  EXPECT_EQ(Form().Tags1, (std::vector<int32_t>{kRobe, kHerb}));
  EXPECT_EQ(Form().LineData, (Lines{"布衣", "草药"}));
  Click(2);
  EXPECT_EQ(Asked(), "确定选择「草药」？");
  EXPECT_EQ(OKCancelForm->IntTag, 12);
  Answer(true);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 45] + uint16 3004")});
  EXPECT_TRUE(Form().LineData.empty());
  Fill(16, "");
  EXPECT_TRUE(Form().Shown) << "no record: an empty list";
  EXPECT_TRUE(Form().Lines.empty());
}

// --- The virtual-goods exchange ----------------------------------------------------------------

TEST_F(RewardKinds, TheExchangeShowsTheFirstTabWithItsCountsAligned) {
  const std::string data = Goods(kBlade, 1, 100, 7) + Goods(kRobe, 2, 20, 300) + Goods(kBangle, 5, 3, 12345) +
                           Goods(kOre, 1, 1, 1) + Goods(kBoots, 1, 9, 2) + Goods(kHerb, 1, 1, 1) + "\x01\x02";
  Fill(13, data);
  ASSERT_TRUE(Form().Shown);
  EXPECT_EQ(ServerText(Form(), 0), data) << "the exchange data";
  EXPECT_EQ(Form().SelectedTab, 1);
  EXPECT_EQ(Form().Layout, 2);
  EXPECT_EQ(Form().Lines, (Lines{Padded("1.长刀", 20) + RightAligned("100点", 8) + "/1个" + RightAligned("7", 13),
                                 Padded("2.手镯", 20) + RightAligned("3点", 8) + "/5个" + RightAligned("12345", 12)}));
  EXPECT_EQ(Form().Tags1, (std::vector<int32_t>{kBlade, kBangle}));
  EXPECT_EQ(Form().Tags2, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(Form().Tags3, (std::vector<int32_t>{kBladeFlag, 0}));
  EXPECT_EQ(Form().LineData, (Lines{"长刀", "手镯"}));
  EXPECT_TRUE(Form().ScrollBar->Visible);
  Frame();
  // Tab 2: only the goods of kinds 10-17, numbered anew.
  ClickTab(2);
  EXPECT_TRUE(Form().Shown);
  EXPECT_EQ(Form().SelectedTab, 2);
  EXPECT_EQ(Form().Lines, (Lines{Padded("1.布衣", 20) + RightAligned("20点", 8) + "/2个" + RightAligned("300", 12),
                                 Padded("2.布靴", 20) + RightAligned("9点", 8) + "/1个" + RightAligned("2", 13)}));
  EXPECT_EQ(Form().Tags1, (std::vector<int32_t>{kRobe, kBoots}));
  ClickTab(4);
  EXPECT_EQ(Form().Tags1, std::vector<int32_t>{kOre});
  ClickTab(3);
  EXPECT_EQ(Form().Tags1, std::vector<int32_t>{kHerb});
  Frame();
  EXPECT_EQ(Asked(), "") << "choosing a tab picks no line";
}

TEST_F(RewardKinds, AnExchangeLineShowsItsItemOnHoverAndAPickBuysIt) {
  Fill(13, Goods(kRobe, 1, 10, 3) + Goods(kBlade, 1, 10, 3));
  ASSERT_TRUE(Form().Shown);
  const TLineBox box = Form().LineBoxOf(0);
  MoveTo(box.Left + 4, box.Top + 4);
  EXPECT_TRUE(ItemInfoForm->Visible);
  EXPECT_EQ(ItemInfoForm->ItemNumber, kBlade);
  EXPECT_EQ(ItemInfoForm->ConditionByte, kBladeFlag);
  Click(1);
  EXPECT_EQ(Asked(), "确定购买「长刀」？");
  EXPECT_EQ(OKCancelForm->IntTag, 0);
  Answer(true);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[31 3E] + uint16 3001")});
  EXPECT_TRUE(Form().Tags1.empty());
  EXPECT_TRUE(Form().LineData.empty());
}

TEST_F(RewardKinds, AnExchangePickBeyondTheLoadIsRefused) {
  ItemTable[ItemIndexOf(kBlade)].Bytes[TItemRecord::kWeight] = 200;
  Fill(13, Goods(kBlade, 1, 10, 3));
  Click(1);
  EXPECT_EQ(Asked(), "");
  EXPECT_EQ(TakeNotices(), Lines{"空间或负重不足"});
  EXPECT_TRUE(TakeRequests().empty());
}

// --- The lucky draw ----------------------------------------------------------------------------

TEST_F(RewardKinds, TheLuckyDrawHandsTheActivityHandlerItsEighteenCells) {
  // Cells 11-18 draw 10, 1, 2, ... 7; the first swap exchanges cells 1 and
  // 18, the other nine swap a cell with itself.
  std::vector<int32_t> ranges;
  int32_t eights = 0, swaps = 0;
  SetProgramRandomHook([&](int32_t range) {
    ranges.push_back(range);
    if (range == 10) return eights++ == 0 ? 9 : eights - 2;
    const int32_t n = swaps++;
    return n == 0 ? 0 : n == 1 ? 17 : 5;
  });
  Fill(44, "ignored");
  std::vector<int32_t> expectedRanges(8, 10);
  expectedRanges.insert(expectedRanges.end(), 20, 18);
  EXPECT_EQ(ranges, expectedRanges);
  EXPECT_FALSE(Form().Shown);
  EXPECT_TRUE(TakeRequests().empty());
  const int32_t values[18] = {7, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 1, 2, 3, 4, 5, 6, 1};
  std::string cells = "s";
  for (int32_t v : values) cells += Byte(1) + Le16(kDrawItems[v - 1]) + Byte(1);
  const auto received = TakeReceived();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].first, 50);
  EXPECT_EQ(received[0].second.size(), 73u);
  EXPECT_EQ(received[0].second, cells);
}

TEST_F(RewardKinds, EveryDrawHoldsEachItemAtLeastOnceAndOnlyDrawItems) {
  const std::set<uint16_t> items(std::begin(kDrawItems), std::end(kDrawItems));
  for (uint32_t seed : {1u, 2u, 77u, 4096u, 123456789u}) {
    SCOPED_TRACE(seed);
    SeedProgramRandom(seed);
    Fill(44);
    const auto received = TakeReceived();
    ASSERT_EQ(received.size(), 1u);
    const std::string& m = received[0].second;
    ASSERT_EQ(m.size(), 73u);
    EXPECT_EQ(m[0], 's');
    std::multiset<uint16_t> drawn;
    for (size_t at = 1; at < m.size(); at += 4) {
      EXPECT_EQ(m[at], 1);
      EXPECT_EQ(m[at + 3], 1);
      const uint16_t item =
          static_cast<uint16_t>(static_cast<uint8_t>(m[at + 1]) | static_cast<uint8_t>(m[at + 2]) << 8);
      EXPECT_TRUE(items.count(item)) << item;
      drawn.insert(item);
    }
    for (uint16_t item : items) EXPECT_GE(drawn.count(item), 1u) << item;
  }
}

// --- The common steps --------------------------------------------------------------------------

TEST_F(RewardKinds, KindsWithoutAListShowAndSendNothing) {
  for (int32_t kind : {0, 30, 31, 47, 60, 255, -1}) {
    SCOPED_TRACE(kind);
    Fill(kind, std::string(40, '\x02'));
    EXPECT_FALSE(Form().Shown);
    EXPECT_TRUE(Form().Lines.empty());
    EXPECT_FALSE(OKCancelForm->Visible);
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_TRUE(TakeReceived().empty());
  }
}

TEST_F(RewardKinds, AKindCalledWhileTheListIsShownChangesItsTitleHandlersAndTagAndAppendsItsLines) {
  Fill(16, Prize(kRobe, 5) + Prize(kHerb, 6));
  ASSERT_TRUE(Form().Shown);
  Fill(2, "12");
  EXPECT_TRUE(Form().Shown);
  EXPECT_EQ(Form().Title, "请选择练功木偶");
  EXPECT_FALSE(Form().LargeTitle);
  EXPECT_EQ(Form().UserValue1, 12);
  EXPECT_EQ(Form().Mode, 2) << "not shown again: the scrolling list stays";
  EXPECT_EQ(Form().Left, 280);
  ASSERT_EQ(Form().Lines.size(), 8u);
  EXPECT_EQ(Form().Lines[0], "1.布衣 (「每格」所需点数:5点)");
  EXPECT_EQ(Form().Lines[2], "一级练功木偶  (适合实战10万玩家)");
  EXPECT_EQ(Form().Tags1, (std::vector<int32_t>{kRobe, kHerb, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Form().LineData.size(), 8u);
  Form().OnLineClick(1);
  EXPECT_EQ(Asked(), "确定选择「一级练功木偶」") << "the puppets' pick";
  Answer(false);
  // A kind of another placement leaves the place and the mode as they are.
  Fill(3);
  EXPECT_EQ(Form().Left, 280);
  EXPECT_EQ(Form().Width, 353);
  EXPECT_EQ(Form().Lines.size(), 18u);
  EXPECT_EQ(Form().Title, "请选择要兑换的奖品");
  Frame();
  Form().Close();
  Fill(3);
  EXPECT_EQ(Form().Left, 285) << "hidden, the next kind places it anew";
  EXPECT_EQ(Form().Lines.size(), 10u);
}

}  // namespace reward_kinds_test
