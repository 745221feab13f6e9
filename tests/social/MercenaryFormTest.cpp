// The mercenary and house-purchase window: the hire list with its price and
// name questions, the collect list, the following mercenary's attributes
// with dismissal and the action-mode list, the house styles of a plot's
// group with their checks, the drawn texts, line breaking, the house
// cells and the scene change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocialWorld.h"
#include "core/Lifetime.h"
#include "scene/Tqo_SceneCtrl.h"
#include "support/ScreenInput.h"
#include "support/TextInputSteps.h"
#include "text/MercenaryTables.h"
#include "media/TRect.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "windows/social/HideSocialWindows.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/social/Tux_ListForm.h"
#include "windows/social/Tux_MercenaryForm.h"
#include "windows/dialogs/TDrawnText.h"
#include "world/housing/Tmek_homeHandle.h"

namespace social_test {
namespace {

TMercenaryEntry Record(int32_t number, const std::string& name, uint8_t mode = 0) {
  const TMercenaryKind& k = MercenaryKinds[static_cast<size_t>(number - 1)];
  TMercenaryEntry e;
  e.Kind = k.Id;
  e.Name = name;
  e.Level = k.Level;
  e.Exp = k.Exp;
  e.Hp = e.MaxHp = k.Hp;
  e.State = mode;
  e.Price = k.Price;
  return e;
}

std::vector<TMercenaryEntry> HireList() {
  std::vector<TMercenaryEntry> list;
  for (const TMercenaryKind& k : MercenaryKinds) list.push_back(Record(k.Number, k.Name));
  return list;
}

class MercenaryForm : public SocialWorld {
 protected:
  MercenaryForm() {
    if (!mek_homeHandle) CreateGlobal(StageLifetime(), mek_homeHandle, "mek_homeHandle");
    TakeRequests();
    TakeNotices();
  }
  Tux_MercenaryForm& Form() { return Tux_MercenaryForm::Open(); }
  // The following mercenary: record 2 of kind 4, action mode `mode`.
  void Follow(uint8_t mode) {
    Role->CurrentMercenary = 2;
    TMercenaryRecord& m = Role->Mercenaries[2];
    m.Name = "Wolf";
    m.Kind = 43004;
    m.Level = 9;
    m.Exp = 2000;
    m.Hp = 300;
    m.MaxHp = 450;
    m.State = mode;
    m.Used = 1;
  }
  void PlotOf(int32_t plot, uint8_t code = 7) {
    mek_homeHandle->SelectedTable = plot;
    mek_homeHandle->SelectedPlot = code;
  }
  bool Drawn(const std::string& text) { return FindDrawnText(Form().FrameTexts(), text) != nullptr; }
  void ClickWindow(int32_t x, int32_t y) { testing_support::ClickIn(Form(), x, y); }
};

TEST_F(MercenaryForm, TheHireListStepsThroughTheTenKindsWithTheirPrices) {
  Form().OpenHire(HireList());
  Frame();
  EXPECT_TRUE(Form().Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &Form());
  EXPECT_EQ(Form().Mode, 1);
  EXPECT_EQ(Form().Last, 9);
  EXPECT_FALSE(Form().LeftArrow->Enabled);
  EXPECT_TRUE(Form().RightArrow->Enabled);
  EXPECT_TRUE(Drawn("3000 两"));
  const std::vector<TDrawnText> texts = Form().FrameTexts();
  const TDrawnText* position = FindDrawnText(texts, "1/10");
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(position->X, Form().Left + 515 - 8 * 4);
  EXPECT_EQ(position->Y, Form().Top + 90);
  EXPECT_NE(FindDrawnText(Form().FrameTexts(), "\xB6\xB1"), nullptr) << "the hire title's first letter as its code";
  for (int i = 0; i < 12; ++i) Form().Next();
  EXPECT_EQ(Form().Current, 9) << "stops at the last kind";
  EXPECT_FALSE(Form().RightArrow->Enabled);
  EXPECT_TRUE(Form().LeftArrow->Enabled);
  EXPECT_TRUE(Drawn("21000 两"));
  EXPECT_TRUE(Drawn("10/10"));
  EXPECT_EQ(Form().Figure, 10058);
  EXPECT_EQ(Tux_MercenaryForm::PreviewY(Form().Figure), 300);
  EXPECT_EQ(Tux_MercenaryForm::PreviewY(10020), 315);
  EXPECT_EQ(Tux_MercenaryForm::PreviewY(10386), 290);
}

TEST_F(MercenaryForm, HiringAsksThePriceThenATenByteNameAndSendsTheKindNumber) {
  Form().OpenHire(HireList());
  Form().Next();
  Form().Next();
  Form().Confirm();
  EXPECT_EQ(OKCancelForm->Prompt, "是否花费6000雇用佣兵");
  OKCancelForm->Cancel();
  EXPECT_FALSE(TextInputForm->Visible) << "no: no name question";
  EXPECT_TRUE(TakeRequests().empty());
  Form().Confirm();
  OKCancelForm->Confirm();
  EXPECT_EQ(TextInputForm->Prompt, "请输入佣兵姓名后按下确定(以后不能修改)");
  EXPECT_EQ(TextInputForm->Editor->MaxLength, 10);
  // Nine bytes and a double-byte letter: the letter does not fit.
  Form().OnMercenaryName(true, "abcdefghi中");
  EXPECT_EQ(TextInputForm->Editor->MaxLength, Tqo_TextInputForm::kEditorBytes);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 01 03] + text \"abcdefghi\"")});
  Frame();
  EXPECT_FALSE(Form().Visible);
}

TEST_F(MercenaryForm, ACancelledNameSendsNothingAndHidesTheWindow) {
  Form().OpenHire(HireList());
  Form().Confirm();
  OKCancelForm->Confirm();
  testing_support::AnswerTextInput(*TextInputForm, false, "Bob");
  EXPECT_TRUE(TakeRequests().empty());
  Frame();
  EXPECT_FALSE(Form().Visible);
}

TEST_F(MercenaryForm, ASingleRecordDisablesBothArrows) {
  Form().SetEntries({Record(2, "Solo")});
  Form().ShowMode(Tux_MercenaryForm::kCollectMode);
  EXPECT_FALSE(Form().LeftArrow->Enabled);
  EXPECT_FALSE(Form().RightArrow->Enabled);
  Form().Next();
  Form().Previous();
  EXPECT_EQ(Form().Current, 0);
}

TEST_F(MercenaryForm, CollectingTheSecondRecordSendsItsNumberAfterAQuestionWithoutQuestionMark) {
  Form().SetEntries({Record(1, "Ann"), Record(5, "Bob")});
  Form().ShowMode(Tux_MercenaryForm::kCollectMode);
  Form().Next();
  EXPECT_TRUE(Drawn("Bob"));
  EXPECT_FALSE(Drawn("2/2")) << "no position text in the collect mode";
  Form().Confirm();
  EXPECT_EQ(OKCancelForm->Prompt, "是否领取佣兵-Bob");
  OKCancelForm->Cancel();
  EXPECT_TRUE(TakeRequests().empty());
  Form().Confirm();
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 04 02]")});
}

TEST_F(MercenaryForm, TheCollectAnswerSendsTheRecordAskedAboutOnlyWhileTheListStillHoldsIt) {
  const std::vector<TMercenaryEntry> three = {Record(1, "Ann"), Record(5, "Bob"), Record(6, "Cy")};
  const auto ask = [&] {
    Form().SetEntries(three);
    Form().ShowMode(Tux_MercenaryForm::kCollectMode);
    Form().Next();
    Form().Next();
    Form().Confirm();
    EXPECT_EQ(OKCancelForm->Prompt, "是否领取佣兵-Cy");
  };
  // The same list comes (and hides the window) before the answer: the
  // answer names Cy's record.
  ask();
  Form().TakeServerList(three, false);
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 04 03]")});
  // A list without Cy in that place: nothing goes out.
  ask();
  Form().TakeServerList({Record(1, "Ann"), Record(6, "Cy")}, false);
  OKCancelForm->Confirm();
  EXPECT_TRUE(TakeRequests().empty());
  // A list shown meanwhile takes the modal state: the question is dropped.
  ask();
  Form().TakeServerList(three, true);
  OKCancelForm->Confirm();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(MercenaryForm, ADismissalWithoutACurrentMercenarySendsNothing) {
  Follow(1);
  Form().OpenAttributes({}, false);
  ClickWindow(150, 360);
  Role->CurrentMercenary = 0;
  OKCancelForm->Confirm();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(MercenaryForm, TheAttributesModeReadsTheRoleAndOffersDismissalAndTheModeList) {
  Follow(3);
  Form().OpenAttributes({}, false);
  Frame();
  EXPECT_FALSE(Form().OkButton->Visible);
  EXPECT_FALSE(Form().LeftArrow->Visible);
  EXPECT_TRUE(Drawn("Wolf"));
  EXPECT_TRUE(Drawn("300/450"));
  EXPECT_TRUE(Drawn("行动模式"));
  EXPECT_TRUE(Drawn(MercenaryActionModes[3].Name + std::string("(挑落单的敌人攻击,不")));
  EXPECT_TRUE(Drawn(Tux_MercenaryForm::LineBreak(MercenaryDescriptions[3], 20)[0]));
  ClickWindow(150, 360);
  EXPECT_EQ(OKCancelForm->Prompt, "是否解雇佣兵-Wolf?");
  Press(OKCancelForm->OkButton);  // the question goes 250 ms after the press
  EXPECT_FALSE(OKCancelForm->Visible);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 05 02]")});
  Form().ShowMode(0);
  ClickWindow(400, 360);
  EXPECT_TRUE(Form().ListShown());
  EXPECT_EQ(Form().List->Highlighted, 3);
}

TEST_F(MercenaryForm, TheModeListHighlightsTheCurrentModeAndSendsTheClickedRowEvenWhenItIsTheCurrentOne) {
  Follow(5);
  Form().ShowList(0);
  Frame();
  Tux_ListForm& list = *Form().List;
  EXPECT_TRUE(list.Visible);
  EXPECT_EQ(list.Caption, "请点选佣兵行动模式");
  const std::vector<TDrawnText> texts = list.FrameTexts(0, 0);
  const TDrawnText* current = FindDrawnText(texts, "保护雇主型");
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->Colour, 0xF800);
  EXPECT_EQ(current->X, list.Left + 130);
  EXPECT_EQ(current->Y, list.Top + 43 + 21);
  EXPECT_EQ(FindDrawnText(texts, "主动攻击型")->Colour, 0x001F);
  const std::vector<TDrawnText> hovered = list.FrameTexts(list.Left + 40, list.Top + 45);
  const TDrawnText* hover = FindDrawnText(hovered, "主动攻击型");
  ASSERT_NE(hover, nullptr);
  EXPECT_EQ(hover->Colour, 0xFFE0);
  EXPECT_EQ(hover->Back, 0xF800);
  testing_support::ClickIn(list, 20, 45);
  EXPECT_TRUE(TakeRequests().empty()) << "outside the rows";
  EXPECT_TRUE(list.Visible);
  testing_support::ClickIn(list, 135, 43 + 21 + 5);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[97 06 05]")});
  Wait(300);
  Frame();
  EXPECT_FALSE(list.Visible) << "the pressed close box hides the list";
}

TEST_F(MercenaryForm, OnAGroupTwoPlotTheArrowsStayWithinStylesSevenToEleven) {
  PlotOf(19);
  Form().OpenHousePurchase();
  EXPECT_EQ(Form().Mode, 6);
  EXPECT_EQ(Form().Current, 7);
  EXPECT_FALSE(Form().LeftArrow->Enabled);
  Form().Previous();
  EXPECT_EQ(Form().Current, 7);
  for (int i = 0; i < 10; ++i) Form().Next();
  EXPECT_EQ(Form().Current, 11);
  EXPECT_FALSE(Form().RightArrow->Enabled);
  EXPECT_TRUE(Form().LeftArrow->Enabled);
  EXPECT_TRUE(Drawn("村庄小房子"));
  EXPECT_TRUE(Drawn("11/20"));
  EXPECT_EQ(Form().HouseCellLeft, 170 * 3);
  EXPECT_EQ(Form().HouseCellTop, 113);
  EXPECT_TRUE(Drawn("3600000  两"));
  EXPECT_TRUE(Drawn("12500 两"));
}

TEST_F(MercenaryForm, APurchaseChecksTheGroupAndTheDownPaymentThenSendsSceneCodeAndStyle) {
  PlotOf(185, 9);  // group 3: styles 12..16, 6,000,000 down for 12
  SceneCtrl->MapNumber = 22001;
  Form().OpenHousePurchase();
  Role->Money = 5999999;
  Form().Confirm();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你的金钱不足, 购买失败"});
  EXPECT_TRUE(TakeRequests().empty());
  Form().Current = 3;  // a village style
  Form().Confirm();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此房屋款式不能在此空地建造 请注意家的种类及家的方向"});
  Form().Current = 12;
  Role->Money = 6000000;  // equal: accepted
  Form().Confirm();
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[9E 02] + uint16 22001 + uint8 9 + uint8 12")});
  Frame();
  EXPECT_FALSE(Form().Visible);
}

TEST_F(MercenaryForm, APlotWithoutGroupRefusesThePurchaseAndKeepsTheArrowsWithinTheStyles) {
  PlotOf(0);
  Role->Money = 100000000;
  Form().OpenHousePurchase();
  EXPECT_EQ(Form().Current, 1);
  Form().Previous();
  EXPECT_EQ(Form().Current, 1);
  for (int i = 0; i < 30; ++i) Form().Next();
  EXPECT_EQ(Form().Current, 20);
  Form().Confirm();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此房屋款式不能在此空地建造 请注意家的种类及家的方向"});
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(MercenaryForm, AKindPastTheDescriptionsShowsNoDescription) {
  Follow(0);
  Role->Mercenaries[2].Kind = 43031;
  Form().OpenAttributes({}, false);
  const std::vector<TDrawnText> texts = Form().FrameTexts();
  for (const TDrawnText& t : texts) EXPECT_NE(t.Y, Form().Top + 120) << t.Text;
  EXPECT_STREQ(MercenaryDescriptionOf(0), MercenaryDescriptions[0]);
  EXPECT_STREQ(MercenaryDescriptionOf(43030), MercenaryDescriptions[29]);
  EXPECT_STREQ(MercenaryDescriptionOf(43031), "");
}

TEST_F(MercenaryForm, LinesEndWithTheCharacterThatReachesTheLimit) {
  struct Case {
    std::string text;
    int32_t limit;
    std::vector<std::string> lines;
  };
  const std::string a29(29, 'a');
  const Case cases[] = {
      {"short", 30, {"short"}},
      {std::string(29, 'x'), 30, {std::string(29, 'x')}},
      {std::string(45, 'x'), 30, {std::string(30, 'x'), std::string(15, 'x')}},
      {a29 + "中b", 30, {a29 + "中", "b"}},
      {"", 20, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Tux_MercenaryForm::LineBreak(c.text, c.limit), c.lines) << c.text;
}

TEST_F(MercenaryForm, HouseCellsRunSevenToARow) {
  struct Case {
    int32_t style, left, top;
  };
  for (const Case c : {Case{1, 0, 0}, Case{7, 1020, 0}, Case{8, 0, 113}, Case{14, 1020, 113}, Case{15, 0, 226},
                       Case{20, 850, 226}}) {
    const TRect cell = Tux_MercenaryForm::HouseCell(c.style);
    EXPECT_EQ(cell.Left, c.left) << c.style;
    EXPECT_EQ(cell.Top, c.top) << c.style;
    EXPECT_EQ(cell.Right - cell.Left, 170);
    EXPECT_EQ(cell.Bottom - cell.Top, 113);
  }
}

TEST_F(MercenaryForm, PlotGroupsFollowTheirRuns) {
  struct Case {
    int32_t plot, group;
  };
  for (const Case c : {Case{1, 1}, Case{18, 1}, Case{19, 2}, Case{23, 2}, Case{24, 1}, Case{184, 2}, Case{185, 3},
                       Case{197, 4}, Case{272, 4}, Case{273, 1}, Case{318, 2}, Case{319, 3}, Case{384, 4},
                       Case{0, 0}, Case{385, 0}})
    EXPECT_EQ(HousePlotGroup(c.plot), c.group) << c.plot;
}

TEST_F(MercenaryForm, EnteringASceneHidesTheWindowAndItsList) {
  Follow(1);
  Form().OpenAttributes({}, false);
  Form().ShowList(0);
  Frame();
  HideSocialWindowsOnSceneEnter();
  EXPECT_FALSE(Form().Visible);
  EXPECT_FALSE(Form().List->Visible);
}

}  // namespace
}  // namespace social_test
