// The feature list's record and menu kinds: the pet-merchant scroll (11),
// the nickname and name (12), the guild expulsion (14), the special items'
// records (19, 46), the team members (20), the true-martial effects (45)
// and kind 30, which shows nothing. Each kind's place, look, lines and
// per-line values, what a pick asks and sends, what bad data leaves, a kind
// called while another's list is shown, and a painted frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "session/TGameSession.h"
#include "support/TextInputSteps.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/trade/TZil_Store.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace feature_kinds_records_test {

using testkit::Byte;
using testkit::Le16;
using Lines = std::vector<std::string>;

constexpr uint16_t kHerb = 30001, kRoot = 30002;
constexpr uint16_t kScroll = 63036;
constexpr int32_t kScrollSlot = 4;

std::string Padded(const std::string& text, size_t width) {
  return text + std::string(text.size() < width ? width - text.size() : 0, ' ');
}
std::string Member(uint8_t rank, const std::string& name) {
  return Byte(rank) + Byte(static_cast<uint8_t>(name.size())) + name;
}
std::string ItemRecord(uint16_t item, uint8_t used, uint8_t allowed) { return Le16(item) + Byte(used) + Byte(allowed); }

struct TPlace {
  int32_t Left, Top, Width, Height;
  const char* Picture;
};
constexpr TPlace kAmuse{280, 150, 353, 217, "amuse21"};
constexpr TPlace kWugon{285, 85, 295, 326, "cwugon2"};
constexpr TPlace kSmall{290, 115, 274, 184, "cwugon1"};
constexpr TPlace kLote{150, 50, 570, 449, "lote06"};

class FeatureKindsRecords : public command_test::CommandWorld {
 protected:
  FeatureKindsRecords() {
    // The nickname goes out through the session, which the stage makes.
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(kHerb, "草药") +
                                      testkit::ItemFileRecord(kRoot, "人参"));
    LoadItemTable(0);
    BuildItemIdIndex();
    Own().SetPlayerName("Hero");
    Dru_Form->Close();
    TakeRequests();
    TakeNotices();
  }
  ~FeatureKindsRecords() override {
    if (Dru_Form) Dru_Form->Close();
    if (Commute) Commute->UseAlternate = false;
  }

  static TDru_Form& Form() { return *Dru_Form; }
  static void Fill(int32_t kind, const std::string& data) { FillFeatureListWindow(0, kind, data); }
  // A left click on line `line` (1-based) as the player gives it: the
  // dialog's own hit test and close rule run.
  static void Click(int32_t line) {
    const TLineBox box = Form().LineBoxOf(line - 1);
    testing_support::ClickAt((box.Left + box.Right) / 2, box.Top + 2);

  }
  // The question shown since, "" none.
  static std::string Asked() { return OKCancelForm->Visible ? OKCancelForm->Prompt : std::string(); }
  static void ExpectPlace(const TPlace& p) {
    EXPECT_EQ(Form().Left, p.Left);
    EXPECT_EQ(Form().Top, p.Top);
    EXPECT_EQ(Form().Width, p.Width);
    EXPECT_EQ(Form().Height, p.Height);
    EXPECT_EQ(Form().BackPicture, p.Picture);
  }
  // The dialog painted once, the mouse on line `line` (1-based; 0 off it).
  void PaintOver(int32_t line) {
    if (line > 0) {
      const TLineBox box = Form().LineBoxOf(line - 1);
      MoveTo(box.Left + 2, box.Top + 2);
    } else {
      MoveTo(5, 595);
    }
    Frame();
  }
};

// --- Kind 11: the pet-merchant call scroll -----------------------------------------------

TEST_F(FeatureKindsRecords, TheCallScrollShowsItsUsesAndTheSixServices) {
  Fill(11, "7@4");
  ASSERT_TRUE(Form().Shown);
  ExpectPlace(kWugon);
  EXPECT_EQ(Form().Mode, 1);
  EXPECT_EQ(Form().LineLeft, 30);
  EXPECT_EQ(Form().Title, "Ｑ宝商人呼叫卷");
  EXPECT_EQ(Form().TitleColor, 31);
  EXPECT_FALSE(Form().LargeTitle);
  EXPECT_EQ(Form().LineColor, 2113);
  EXPECT_EQ(Form().SubTitle, "剩余使用次数:7");
  EXPECT_EQ(Form().SubTitleColor, 0xF800);
  EXPECT_EQ(Form().SubTitleLeft, 146);
  EXPECT_EQ(Form().SubTitleTop, 50);
  EXPECT_EQ(Form().UserValue1, 4);
  EXPECT_TRUE(Form().CloseOnClick);
  EXPECT_EQ(Form().Lines,
            (Lines{"１.购买Ｑ宝", "２.医疗Ｑ宝", "３.寄养Ｑ宝", "４.提领Ｑ宝", "５.购买Ｑ宝用品", "６.Ｑ宝休息"}));
  EXPECT_FALSE(Form().OnLineHover);
  PaintOver(1);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(FeatureKindsRecords, ACallScrollServiceAsksThenUsesTheScrollAndSends) {
  Role->SetBagSlot(3, kScroll, kScrollSlot, 1, 5);
  Role->CurrentPet = 1;
  Role->Money = 500;
  Fill(11, "7@" + std::to_string(kScrollSlot));
  Click(2);
  EXPECT_FALSE(Form().Shown);  // the list hides before the question
  EXPECT_EQ(Asked(), "确定选择「２.医疗Ｑ宝」");
  EXPECT_EQ(OKCancelForm->IntTag, 32);
  OKCancelForm->Confirm();
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 2u);
  const std::string use = Request("[0B] + uint16 63036 + uint16 5 + uint8 1 + uint8 1");
  EXPECT_EQ(sent[0].substr(0, use.size()), use);
  EXPECT_EQ(sent[1], Request("[97 13]"));

  // Too little money: the notice, the scroll is not used.
  Role->Money = 99;
  Fill(11, "6@" + std::to_string(kScrollSlot));
  Click(6);
  EXPECT_EQ(Asked(), "确定选择「６.Ｑ宝休息」");
  OKCancelForm->Confirm();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(TakeNotices(), Lines{"银两不足,无法使用此功能"});

  // The supplies open a new shop stock and ask for shop 145.
  Fill(11, "5@" + std::to_string(kScrollSlot));
  Click(5);
  EXPECT_EQ(OKCancelForm->IntTag, 35);
  OKCancelForm->Confirm();
  const std::vector<std::string> shop = TakeRequests();
  ASSERT_EQ(shop.size(), 2u);
  EXPECT_EQ(shop[0].substr(0, use.size()), use);
  const std::string buy = Request("[09] + uint16 145");
  EXPECT_EQ(shop[1].substr(0, buy.size()), buy);
  EXPECT_NE(Zil_Store, nullptr);
}

TEST_F(FeatureKindsRecords, ACallScrollWithoutItsSlotNumberShowsNothing) {
  for (const char* data : {"", "7", "7@", "7@x", "7@4x", "@", "7@99999999999"}) {
    SCOPED_TRACE(data);
    Fill(11, data);
    EXPECT_FALSE(Form().Shown);
    EXPECT_TRUE(Form().Lines.empty());
  }
  // The uses are only shown: an empty text before "@" is shown empty.
  Fill(11, "@3");
  ASSERT_TRUE(Form().Shown);
  EXPECT_EQ(Form().SubTitle, "剩余使用次数:");
  EXPECT_EQ(Form().UserValue1, 3);
  EXPECT_TRUE(TakeRequests().empty());
}

// --- Kind 12: nickname and name ------------------------------------------------------------

TEST_F(FeatureKindsRecords, TheRenamingMenuAsksForTheNicknameOrTheName) {
  Fill(12, std::string(1, '\x0C'));  // the contest message passes its kind byte along
  ASSERT_TRUE(Form().Shown);
  ExpectPlace(kSmall);
  EXPECT_EQ(Form().Mode, 1);
  EXPECT_EQ(Form().LineLeft, 20);
  EXPECT_TRUE(Form().LargeTitle);
  EXPECT_EQ(Form().Title, "更改外号及名称");
  EXPECT_TRUE(Form().SubTitle.empty());
  EXPECT_EQ(Form().Lines, (Lines{"1.更改外号", "2.更改名称(需扣除游戏点数100点)"}));
  PaintOver(2);

  Click(1);
  EXPECT_FALSE(Form().Shown);
  ASSERT_TRUE(TextInputForm->Visible);
  EXPECT_EQ(TextInputForm->Prompt, "请输入新的外号");
  testing_support::AnswerTextInput(*TextInputForm, true, "Tiger");
  EXPECT_EQ(TakeRequests(), Lines{Request("[13] + text \"Tiger\"")});

  // The name is not changed over the alternate connection.
  Commute->UseAlternate = true;
  Fill(12, "");
  TextInputForm->Prompt.clear();
  Click(2);
  EXPECT_TRUE(TextInputForm->Prompt.empty());
  Commute->UseAlternate = false;
  Fill(12, "");
  Click(2);
  EXPECT_EQ(TextInputForm->Prompt, "确定选择「更改名称」(确认后,将扣除游戏点数100点)");
  testing_support::AnswerTextInput(*TextInputForm, true, "Tigress");
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), "\x31\x3B");
  EXPECT_EQ(sent[0].substr(4), "Tigress");
}

// --- Kind 14: expelling a guild member -----------------------------------------------------

TEST_F(FeatureKindsRecords, TheExpulsionListNamesEachMemberByRank) {
  // The last record is cut short: it is not shown.
  Fill(14, Member(1, "Hero") + Member(2, "Bad") + Member(12, "Other") + Byte(5) + Byte(9) + "abc");
  ASSERT_TRUE(Form().Shown);
  ExpectPlace(kLote);
  EXPECT_EQ(Form().Mode, 2);
  EXPECT_EQ(Form().LineLeft, 30);
  EXPECT_TRUE(Form().LargeTitle);
  EXPECT_EQ(Form().Title, "请选取所要「开除」的帮众");
  EXPECT_EQ(Form().TitleColor, 2113);
  EXPECT_EQ(Form().TitleTop, 24);
  EXPECT_EQ(Form().LineColor, 31);
  EXPECT_EQ(Form().SubTitleTop, 55);
  EXPECT_FALSE(Form().CloseOnClick);
  EXPECT_EQ(Form().Lines, (Lines{"第1位阶  Hero", "第2位阶  Bad", "第12位阶  Other"}));
  EXPECT_EQ(Form().LineData, (Lines{"Hero", "Bad", "Other"}));
  PaintOver(3);

  // Only a rank byte, or a name length past the data: an empty list.
  for (const std::string& data : {std::string(), Byte(3), Byte(3) + Byte(1)}) {
    Form().Close();
    Fill(14, data);
    EXPECT_TRUE(Form().Shown);
    EXPECT_TRUE(Form().Lines.empty());
  }
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(FeatureKindsRecords, AnExpulsionGoesByThePickedNameAndTheListStaysOpen) {
  // A player whose id is the line number must not be the one expelled.
  AddMan(2, 40, 40, "Stranger");
  Fill(14, Member(1, "Hero") + Member(2, "Bad") + Member(3, "Other"));
  Click(1);  // the own name asks nothing
  EXPECT_EQ(Asked(), "");
  EXPECT_TRUE(Form().Shown);

  Click(2);
  EXPECT_TRUE(Form().Shown);  // the list stays under the question
  EXPECT_EQ(Asked(), "确定要开除「Bad」");
  EXPECT_EQ(OKCancelForm->IntTag, 2);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), Lines{Request("[50] + uint32 0 + text \"Bad\"")});
  EXPECT_EQ(Form().Lines, (Lines{"第1位阶  Hero", "第3位阶  Other"}));
  EXPECT_EQ(Form().LineData, (Lines{"Hero", "Other"}));
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_Form);

  Click(2);
  EXPECT_EQ(Asked(), "确定要开除「Other」");
  OKCancelForm->Cancel();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Form().Lines.size(), 2u);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_Form);
  PaintOver(1);
}

TEST_F(FeatureKindsRecords, AnExpulsionFromALongListMovesTheScrollUpByOne) {
  std::string data;
  for (int i = 1; i <= 20; ++i) data += Member(static_cast<uint8_t>(i), "M" + std::to_string(i));
  Fill(14, data);
  ASSERT_EQ(Form().Lines.size(), 20u);
  Form().ScrollBar->SetPosition(3);
  Click(6);  // the line shown in row 3
  EXPECT_EQ(Asked(), "确定要开除「M6」");
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), Lines{Request("[50] + uint32 0 + text \"M6\"")});
  EXPECT_EQ(Form().Lines.size(), 19u);
  EXPECT_EQ(Form().ScrollBar->Position, 2);
  EXPECT_EQ(Form().ScrollBar->Count, 19);
}

// --- Kinds 19 and 46: the special items' records -------------------------------------------

TEST_F(FeatureKindsRecords, TheItemRecordsShowUsedAgainstAllowedAndNForNoLimit) {
  const std::string data = ItemRecord(kHerb, 3, 5) + ItemRecord(kRoot, 2, 0) + ItemRecord(kHerb, 0, 1).substr(0, 3);
  const struct {
    int32_t kind;
    const char* title;
    std::string note;
  } cases[] = {
      {19, "特殊物品使用纪录", "物品名" + std::string(15, ' ') + "已用/可用"},
      {46, "特殊物品领取纪录", "物品名" + std::string(14, ' ') + "已领取/可领取"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Form().Close();
    Fill(c.kind, data);
    ASSERT_TRUE(Form().Shown);
    ExpectPlace(kAmuse);
    EXPECT_EQ(Form().Mode, 2);
    EXPECT_EQ(Form().LineLeft, 20);
    EXPECT_TRUE(Form().LargeTitle);
    EXPECT_EQ(Form().Title, c.title);
    EXPECT_EQ(Form().SubTitle, c.note);
    EXPECT_EQ(Form().SubTitleColor, 0xF800);
    EXPECT_EQ(Form().SubTitleLeft, 50);
    EXPECT_EQ(Form().Lines, (Lines{"  " + Padded("草药", 26) + "3/5", "  " + Padded("人参", 26) + "2/N"}));
    EXPECT_FALSE(Form().OnLineClick);
    EXPECT_FALSE(Form().OnLineHover);
    PaintOver(2);
    Click(1);  // no pick: the list stays
    EXPECT_TRUE(Form().Shown);
    EXPECT_EQ(Asked(), "");
  }
  // No whole record: the titled list without lines.
  Form().Close();
  Fill(19, Le16(kHerb) + Byte(1));
  EXPECT_TRUE(Form().Shown);
  EXPECT_TRUE(Form().Lines.empty());
  EXPECT_TRUE(TakeRequests().empty());
}

// --- Kind 20: the team members -------------------------------------------------------------

TEST_F(FeatureKindsRecords, TheTeamMembersAreTheDataInPiecesOfSixteen) {
  Fill(20, Padded("Ann", 16) + Padded("长风", 16) + "Cid");
  ASSERT_TRUE(Form().Shown);
  ExpectPlace(kWugon);
  EXPECT_EQ(Form().Mode, 1);
  EXPECT_EQ(Form().LineLeft, 30);
  EXPECT_TRUE(Form().LargeTitle);
  EXPECT_EQ(Form().Title, "队伍成员");
  EXPECT_EQ(Form().Lines, (Lines{Padded("Ann", 16), Padded("长风", 16), "Cid"}));
  EXPECT_FALSE(Form().OnLineClick);
  PaintOver(1);
  Form().Close();
  Fill(20, "");
  EXPECT_TRUE(Form().Shown);
  EXPECT_TRUE(Form().Lines.empty());
}

// --- Kind 45: the true-martial effects -----------------------------------------------------

TEST_F(FeatureKindsRecords, TheTrueMartialListShowsTheRoleValuesAndExplainsTheHoveredOne) {
  Role->TrueMartialValues = {0, 10, 800, 0, 65, 450, 7, 250};
  Fill(45, "ignored");
  ASSERT_TRUE(Form().Shown);
  ExpectPlace(kAmuse);
  EXPECT_EQ(Form().Mode, 2);
  EXPECT_EQ(Form().LineLeft, 20);
  EXPECT_TRUE(Form().LargeTitle);
  EXPECT_EQ(Form().Title, "真武系统");
  EXPECT_EQ(Form().SubTitle, "真武效果" + std::string(12, ' ') + "现有值/最大值");
  EXPECT_EQ(Form().SubTitleColor, 0xF800);
  EXPECT_EQ(Form().SubTitleLeft, 50);
  EXPECT_EQ(Form().Lines, (Lines{"    " + Padded("破甲霹雳式", 20) + "10/800", "    " + Padded("玉锁金钟诀", 20) + "800/800",
                                 "    " + Padded("掷象爆击篇", 20) + "0/650", "    " + Padded("御风闪避经", 20) + "65/650",
                                 "    " + Padded("凌云反击式", 20) + "450/450", "    " + Padded("玄修天勤篇", 20) + "7/500",
                                 "    " + Padded("傲天属性诀", 20) + "250/250"}));
  EXPECT_FALSE(Form().OnLineClick);
  ASSERT_TRUE(Form().OnLineHover);

  PaintOver(4);
  EXPECT_TRUE(Form().HoverNote.Shown);
  EXPECT_EQ(Form().HoverNote.Text, "每10点增加角色闪避率1%");
  EXPECT_EQ(Form().HoverNote.X, 333);
  EXPECT_EQ(Form().HoverNote.Y, 320);
  PaintOver(1);
  EXPECT_EQ(Form().HoverNote.Text, "每1点增加角色物理攻1");
  PaintOver(0);
  EXPECT_FALSE(Form().HoverNote.Shown);
  EXPECT_TRUE(TakeRequests().empty());
}

// --- Kind 30 and the shown dialog ----------------------------------------------------------

TEST_F(FeatureKindsRecords, KindThirtyShowsNothingAndSendsNothing) {
  Fill(30, "anything");
  EXPECT_FALSE(Form().Shown);
  EXPECT_TRUE(Form().Lines.empty());
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(FeatureKindsRecords, AKindCalledWhileAListIsShownAppendsAndTakesOverTheHandlers) {
  Fill(20, Padded("Ann", 16) + "Bob");
  ASSERT_TRUE(Form().Shown);
  Fill(11, "3@9");
  EXPECT_TRUE(Form().Shown);
  EXPECT_EQ(Form().Mode, 1);  // not shown again
  ExpectPlace(kWugon);
  EXPECT_EQ(Form().Title, "Ｑ宝商人呼叫卷");
  EXPECT_EQ(Form().UserValue1, 9);
  ASSERT_EQ(Form().Lines.size(), 8u);
  EXPECT_EQ(Form().Lines[0], Padded("Ann", 16));
  EXPECT_EQ(Form().Lines[2], "１.购买Ｑ宝");
  EXPECT_TRUE(Form().OnLineClick);
  EXPECT_EQ(Form().LineData.size(), 8u);

  // A record kind after it takes the pick away: no line asks any more.
  Fill(19, ItemRecord(kHerb, 1, 2));
  EXPECT_EQ(Form().Title, "特殊物品使用纪录");
  EXPECT_EQ(Form().Lines.size(), 9u);
  EXPECT_FALSE(Form().OnLineClick);
  Click(3);
  EXPECT_EQ(Asked(), "");
  // The true-martial list brings its hover; the expulsion keeps the list
  // open on a pick.
  Fill(45, "");
  EXPECT_TRUE(Form().OnLineHover);
  Fill(14, Member(4, "Late"));
  EXPECT_FALSE(Form().OnLineHover);
  EXPECT_FALSE(Form().CloseOnClick);
  EXPECT_EQ(Form().Lines.back(), "第4位阶  Late");
  EXPECT_EQ(Form().LineData.back(), "Late");
  PaintOver(1);
  EXPECT_TRUE(TakeRequests().empty());
}

}  // namespace feature_kinds_records_test
