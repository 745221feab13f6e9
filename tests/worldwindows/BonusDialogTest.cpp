// The multi-purpose bonus dialog: the introducer inputs and their checks,
// the bonus exchange, the check-in code, the prize choices, the chain of
// modes 1 and 2; and mode 4, the item action menu: the row checks, the
// discard (limit, held number, drop lock, ground places), the recycle
// (groups, bag entries leaving at once, the work-skill totals) and the
// count line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowWorlds.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "support/WindowFrame.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/events/TDru_Bonus.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace bonus_dialog_test {

using Lines = std::vector<std::string>;
constexpr uint16_t kPill = 30801;   // bag 3
constexpr uint16_t kStone = 44003;  // bag 3, turned into a recycle on the mine maps

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}
std::string Le16(uint16_t v) { return B({v & 0xFF, v >> 8}); }
std::string Le32(uint32_t v) { return Le16(static_cast<uint16_t>(v & 0xFFFF)) + Le16(static_cast<uint16_t>(v >> 16)); }

class BonusDialog : public window_test::GroundWindowWorld {
 protected:
  BonusDialog() {
    if (!OKCancelForm || !TextInputForm) CreateStandardDialogs();
    Item({kPill, 20, 0, 100, 1});
    Item({kStone, 20, 0, 100, 1});
    Item({Tqo_ItemForm::kBeltBagItem, 20, 0, 100, 1});
    Item({58396, 20, 0, 100, 1});
    Named({30802, 20, 0, 100, 1, 0, 0, 0, 4}, "符");  // transfer class 4
    Own().MapNo = 1000;
    Sent();
  }
  ~BonusDialog() override {
    if (Dru_Bonus) Dru_Bonus->Close();
    Frame();
  }
  void Frame() { testing_support::WindowsFrame(frame_); }
  Lines Notes() {
    Lines out;
    for (size_t i = seen_; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    seen_ = NoteLog->SystemMessages.size();
    return out;
  }
  TDru_Bonus& Open(int32_t mode, const std::string& payload = {}) {
    OpenBonusDialog(mode, payload);
    EXPECT_NE(Dru_Bonus, nullptr);
    return *Dru_Bonus;
  }
  // A press inside row `row` (1-based) of the open dialog.
  void ClickRow(int32_t row) {
    TDru_Bonus& d = *Dru_Bonus;
    for (int32_t y = d.Top; y < d.Top + d.Height; ++y)
      for (int32_t x = d.Left; x < d.Left + d.Width; x += 4)
        if (d.RowAt(x, y) == row) return testing_support::ClickAt(x, y);
    FAIL() << "no row " << row;
  }
  // The item menu of the held item `id` as the double click opens it.
  TDru_Bonus& Menu(uint16_t id, uint8_t bag = 3) {
    ItemForm->SelectedItemId = id;
    ItemForm->SelectedExtra = 1;
    ItemForm->SelectedKey = 100;
    ItemForm->SelectedBag = bag;
    ItemForm->LastDblClickedItem = id;
    ItemForm->SelectedMaxCount = R().FreeSlotCountOfItem(id);
    return Open(4, "物#@#(1.." + std::to_string(ItemForm->SelectedMaxCount) + ")");
  }
  int32_t Held(uint16_t id) { return R().SlotCountOfItem(id); }
  Tqo_PlainPic frame_{800, 600};
  size_t seen_ = 0;
};

// --- The introducer -------------------------------------------------------------------------------

TEST_F(BonusDialog, TheIntroducerAccountIsCheckedThenSentAndTheDialogCloses) {
  R().RoleId = 4321;
  const struct {
    std::string typed;
    Lines notices;
    Lines sent;
  } cases[] = {
      {"td12345678", {}, {B({0x8A, 0x10}) + Le32(12345678)}},
      {"JF00000001", {}, {B({0x8A, 0x10}) + Le32(1)}},
      {"GN12345678", {"请正确输入帐号"}, {}},
      {"TD1234567x", {"请正确输入帐号"}, {}},
      {"TD1234567", {"请填完整十码"}, {}},
      {"sh00004321", {"介绍人不能是自己"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    AskIntroducer(false);
    ASSERT_NE(Dru_Bonus, nullptr);
    EXPECT_FALSE(Dru_Bonus->Visible) << "the hidden owner of the input";
    EXPECT_EQ(TextInputForm->Prompt.find("请输入介绍人游戏帐号(※请填完整十码)") != std::string::npos, true);
    testing_support::AnswerTextInput(*TextInputForm, true, c.typed);
    EXPECT_EQ(Notes(), c.notices);
    EXPECT_EQ(Sent(), c.sent);
    Frame();
    EXPECT_EQ(Dru_Bonus, nullptr);
  }
}

TEST_F(BonusDialog, TheIntroducerNameIsConfirmedAndCutTo16Bytes) {
  AskIntroducer(true);
  ASSERT_NE(Dru_Bonus, nullptr);
  const std::string name = "ABCDEFGHIJKLMNOPQRST";
  testing_support::AnswerTextInput(*TextInputForm, true, name);
  // The editor keeps the first 16 bytes typed.
  EXPECT_EQ(OKCancelForm->Prompt, "确定推荐「" + name.substr(0, 16) + "」？");
  OKCancelForm->Cancel();
  EXPECT_TRUE(TextInputForm->Visible) << "no: the name is asked again";
  testing_support::AnswerTextInput(*TextInputForm, true, name);
  OKCancelForm->Confirm();
  EXPECT_EQ(Sent(), Lines{B({0x31, 0x3C}) + name.substr(0, 16)});
  Frame();
  EXPECT_EQ(Dru_Bonus, nullptr);
  // Cancelling asks whether to give up; yes closes.
  AskIntroducer(true);
  testing_support::AnswerTextInput(*TextInputForm, false, "");
  EXPECT_EQ(OKCancelForm->Prompt, "确定放弃推荐「介绍人」？");
  OKCancelForm->Confirm();
  Frame();
  EXPECT_EQ(Dru_Bonus, nullptr);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BonusDialog, NoOpenerWorksWhileADialogExistsTheHiddenOneIncluded) {
  AskIntroducer(false);
  TDru_Bonus* hidden = Dru_Bonus;
  OpenBonusDialog(5);
  AskIntroducer(true);
  EXPECT_EQ(Dru_Bonus, hidden);
  EXPECT_EQ(Dru_Bonus->Mode, 1);
}

// --- Modes 1, 2 and 3 -----------------------------------------------------------------------------

TEST_F(BonusDialog, ModeOneRowOneHasEndedAndRowTwoLeavesTheExchangeOpen) {
  Open(1);
  ClickRow(1);
  EXPECT_EQ(Notes(), Lines{"活动已结束"});
  Frame();
  EXPECT_EQ(Dru_Bonus, nullptr);
  Open(1);
  TDru_Bonus* first = Dru_Bonus;
  ClickRow(2);
  Frame();
  ASSERT_NE(Dru_Bonus, nullptr) << "the closing mode-1 dialog leaves the new global alone";
  EXPECT_NE(Dru_Bonus, first);
  EXPECT_EQ(Dru_Bonus->Mode, 2);
  EXPECT_EQ(Dru_Bonus->Left, 300);
  EXPECT_EQ(Dru_Bonus->Top, 100);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_Bonus);
}

TEST_F(BonusDialog, TheExchangeAsksWithTheBig5WordAndSendsTheOption) {
  Open(2);
  ClickRow(2);
  EXPECT_EQ(OKCancelForm->Prompt, "你已确定选择兑换 B \xBF\xEF\xB6\xB5");
  EXPECT_FALSE(Dru_Bonus->Visible);
  OKCancelForm->Confirm();
  EXPECT_EQ(Sent(), Lines{B({0x8A, 0x11, 0x02})});
  Frame();
  EXPECT_EQ(Dru_Bonus, nullptr);
  Open(2);
  ClickRow(3);
  OKCancelForm->Cancel();
  EXPECT_TRUE(Sent().empty());
  Frame();
  EXPECT_EQ(Dru_Bonus, nullptr) << "closed either way";
}

TEST_F(BonusDialog, TheCheckInCodeShowsWhatThePayloadHolds) {
  const struct {
    size_t bytes;
    std::string code, phrase;
  } cases[] = {{0, "", ""}, {12, "ABCDEFGHIJ", "KL"}, {30, "ABCDEFGHIJ", "KLMNOPQRSTUVWXYZ0123"}};
  const std::string all = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    OpenBonusDialog(3, all.substr(0, c.bytes));
    ASSERT_NE(Dru_Bonus, nullptr);
    EXPECT_EQ(Dru_Bonus->Mode, 3);
    EXPECT_EQ(Dru_Bonus->Code, c.code);
    EXPECT_EQ(Dru_Bonus->Phrase, c.phrase);
    EXPECT_EQ(Dru_Bonus->Top, 10);
    Dru_Bonus->Close();
    Frame();
  }
}

// --- Prize choices ----------------------------------------------------------------------------------

TEST_F(BonusDialog, APrizeChoiceAsksThenSendsItsSubCodeAndChoice) {
  const struct {
    int32_t mode, row;
    std::string text;
    std::string sent;
  } cases[] = {
      {5, 4, "霹雳腰包1", B({0x98, 100, 4})},
      {6, 1, "避晕药一瓶", B({0x98, 101, 3})},
      {7, 3, "头极明符", B({0x98, 102, 3})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    TDru_Bonus& d = Open(c.mode);
    EXPECT_EQ(d.Top, 110);
    ClickRow(c.row);
    EXPECT_EQ(OKCancelForm->Prompt, "确定要换『" + c.text + "_(一经按下「确认」后,恕无法退换宝物)");
    OKCancelForm->Cancel();
    EXPECT_TRUE(Sent().empty());
    Frame();
    ASSERT_EQ(Dru_Bonus, &d) << "no keeps the dialog";
    EXPECT_EQ(MenuHandler->ModalWindow, &d) << "and modal";
    ClickRow(c.row);
    OKCancelForm->Confirm();
    EXPECT_EQ(Sent(), Lines{c.sent});
    Frame();
    EXPECT_EQ(Dru_Bonus, nullptr);
  }
}

// --- The item action menu ---------------------------------------------------------------------------

TEST_F(BonusDialog, TheItemMenuHasItsPromptsRowsAndCountLine) {
  for (int i = 0; i < 3; ++i) Hold(kPill);
  TDru_Bonus& d = Menu(kPill);
  EXPECT_EQ(d.Rows, (Lines{"1.放置快捷列", "2.丢弃此类物品", "3.系统资源回收", "4.统计此类物品数量"}));
  EXPECT_EQ(d.ShortcutPrompt, "请输入要放置「物」的物品到快捷列的数量(1..3)");
  EXPECT_EQ(d.RecyclePrompt, "请输入要系统回收「物」物品的数量(1..3)");
  EXPECT_EQ(d.CountText, "3");
  ClickRow(4);
  ASSERT_FALSE(NoteLog->ChatLines.empty());
  EXPECT_EQ(NoteLog->ChatLines.back().Text, "您身上目前有「3」个「物」");
  Frame();
  EXPECT_EQ(Dru_Bonus, nullptr);
}

TEST_F(BonusDialog, TheDiscardIsLimitedToFiftyAndCutToTheHeldNumber) {
  for (int i = 0; i < 30; ++i) Hold(kPill);
  Menu(kPill);
  ClickRow(2);
  EXPECT_FALSE(Dru_Bonus->Visible) << "hidden while the number is asked";
  EXPECT_NE(TextInputForm->Prompt.find("请输入要丢弃「物」物品的数量(1..30)"), std::string::npos);
  testing_support::AnswerTextInput(*TextInputForm, true, "51");
  EXPECT_EQ(Notes(), Lines{"一次最多只能丢弃50个"});
  EXPECT_TRUE(Sent().empty());
  Frame();
  EXPECT_EQ(Dru_Bonus, nullptr);

  Menu(kPill);
  ClickRow(2);
  testing_support::AnswerTextInput(*TextInputForm, true, "50");
  const Lines sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 1u + 30u * 9u);
  EXPECT_EQ(sent[0][0], '\x0D');
  for (size_t e = 0; e < 30; ++e) {
    const std::string entry = sent[0].substr(1 + 9 * e, 9);
    EXPECT_EQ(entry.substr(0, 5), Le16(kPill) + Le16(1) + B({100}));
    const int32_t x = static_cast<uint8_t>(entry[5]) | static_cast<uint8_t>(entry[6]) << 8;
    const int32_t y = static_cast<uint8_t>(entry[7]) | static_cast<uint8_t>(entry[8]) << 8;
    EXPECT_GE(x, 990);
    EXPECT_LE(x, 1009);
    EXPECT_GE(y, 990);
    EXPECT_LE(y, 1009);
  }
  EXPECT_EQ(Held(kPill), 30) << "the discard leaves the bags to the server";
}

TEST_F(BonusDialog, DropPlacesNearTheMapEdgeAreClampedNotWrapped) {
  Hold(kPill);
  Own().SetX(3);
  Own().SetY(3);
  SetProgramRandomHook([](int32_t) { return 0; });  // offset -10
  Menu(kPill);
  ClickRow(2);
  testing_support::AnswerTextInput(*TextInputForm, true, "1");
  SetProgramRandomHook(nullptr);
  EXPECT_EQ(Sent(), Lines{B({0x0D}) + Le16(kPill) + Le16(1) + B({100}) + Le16(0) + Le16(0)});
}

TEST_F(BonusDialog, TheDropLockAndTheRefusalsSendNothing) {
  Hold(kPill);
  Session->DropBlocked = 1;
  Menu(kPill);
  ClickRow(2);
  testing_support::AnswerTextInput(*TextInputForm, true, "1");
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notes().empty());
  Frame();
  EXPECT_EQ(Dru_Bonus, nullptr) << "the menu closes";
  Session->DropBlocked = 0;

  // The match flag is the one the server's match message (153/3) sets, the
  // same that refuses a drop from the bags; the memory puzzle's contest
  // flag of the bottom bar is not a match.
  Session->MatchRunning = 1;
  Menu(kPill);
  ClickRow(2);
  EXPECT_EQ(Notes(), Lines{"比赛中无法丢弃物品"});
  Frame();
  EXPECT_EQ(Dru_Bonus, nullptr);
  Session->MatchRunning = 0;
  ControlBarState->ContestFlag = 1;
  Menu(kPill);
  ClickRow(2);
  EXPECT_TRUE(Notes().empty());
  ASSERT_NE(Dru_Bonus, nullptr);
  testing_support::AnswerTextInput(*TextInputForm, false, "");
  Frame();
  ControlBarState->ContestFlag = 0;

  Hold(30802);
  Menu(30802);
  ClickRow(2);
  EXPECT_EQ(Notes(), Lines{"此物品无法丢弃"});
  Frame();
  EXPECT_EQ(Dru_Bonus, nullptr);

  Own().MapNo = 1802;
  Menu(kPill);
  ClickRow(3);
  EXPECT_TRUE(Notes().empty());
  EXPECT_TRUE(Dru_Bonus->Visible) << "on map 1802 the menu stays open";
}

TEST_F(BonusDialog, OnTheMineMapsTheStoneDiscardBecomesARecycle) {
  for (int i = 0; i < 4; ++i) Hold(kStone);
  Own().MapNo = 9140;
  Menu(kStone);
  ClickRow(2);
  EXPECT_NE(TextInputForm->Prompt.find("请输入要系统回收「物」物品的数量(1..4)"), std::string::npos);
  testing_support::AnswerTextInput(*TextInputForm, true, "9");
  EXPECT_EQ(OKCancelForm->Prompt, "确定要系统回收「物」物品4个");
  OKCancelForm->Confirm();
  EXPECT_EQ(Sent(), Lines{B({0x99, 0x23}) + Le16(kStone) + Le16(1) + B({100}) + Le16(4)});
  EXPECT_EQ(Held(kStone), 0) << "the entries leave the bag at once";
  EXPECT_TRUE(bag_test::BagsConsistent(R()));
}

TEST_F(BonusDialog, TheRecycleGroupsEqualEntriesAndStopsAfterN) {
  for (int i = 0; i < 3; ++i) Hold(kPill, 1, 1);
  for (int i = 0; i < 4; ++i) Hold(kPill, 1, 2);
  Hold(kPill, 1, 1, Tqo_Role::kOnShortcut);  // locked on the shortcut bar: left out
  const std::vector<TRecycleRecord> records = TDru_Bonus::BuildRecycleList(R(), kPill, 1, 1, 3, 5);
  EXPECT_EQ(records, (std::vector<TRecycleRecord>{{kPill, 1, 1, 3}, {kPill, 1, 2, 2}}));
  EXPECT_EQ(Held(kPill), 3);
  EXPECT_EQ(R().SlotCountOfItemKey(kPill, 1, 2), 2);
  EXPECT_TRUE(bag_test::BagsConsistent(R()));
  EXPECT_TRUE(TDru_Bonus::BuildRecycleList(R(), kPill, 1, 1, 3, 0).empty());
}

TEST_F(BonusDialog, TheBeltBagIsNeverRecycledAndItsDiscardRestoresTheNormalLayout) {
  Hold(Tqo_ItemForm::kBeltBagItem);
  Menu(Tqo_ItemForm::kBeltBagItem);
  ClickRow(3);
  testing_support::AnswerTextInput(*TextInputForm, true, "1");
  EXPECT_FALSE(OKCancelForm->Visible);
  EXPECT_TRUE(Sent().empty());
  Frame();
  ItemForm->LayoutByte = 1;
  Menu(Tqo_ItemForm::kBeltBagItem);
  ClickRow(2);
  testing_support::AnswerTextInput(*TextInputForm, true, "1");
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(ItemForm->LayoutByte, 2);
  EXPECT_EQ(ItemForm->LayoutPicture, "frm004");
}

TEST_F(BonusDialog, RecyclingTheLastSkillItemLowersItsWorkSkillTotal) {
  if (!mek_HighLevelSkill) CreateGlobal(StageLifetime(), mek_HighLevelSkill, "mek_HighLevelSkill");
  const size_t total = Tmek_HighLevelSkill::SeriesDefence(1);
  mek_HighLevelSkill->Totals[total] = 300;
  Hold(58396);
  Hold(58396);
  ItemForm->SelectedItemId = 58396;
  ItemForm->SelectedExtra = 1;
  ItemForm->SelectedKey = 100;
  ItemForm->SelectedBag = 3;
  ItemForm->SelectedMaxCount = 1;
  TDru_Bonus::RecycleAnswered(true);
  EXPECT_EQ(mek_HighLevelSkill->Totals[total], 300) << "one is still held";
  TDru_Bonus::RecycleAnswered(true);
  EXPECT_EQ(mek_HighLevelSkill->Totals[total], 200);
  EXPECT_EQ(Sent().size(), 2u);
  TDru_Bonus::RecycleAnswered(true);
  EXPECT_TRUE(Sent().empty()) << "no entry left: nothing is sent";
}

}  // namespace bonus_dialog_test
