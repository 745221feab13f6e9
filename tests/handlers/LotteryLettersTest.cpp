// The lottery letters: the exchange window (counts, allocations, pages,
// prize rules and the exchange requests built on a copy), the stored cards
// and the king-card chooser, and the letter trade window with the trade
// sub-codes of opcode 151.
#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/games/LotteryLetterMessages.h"
#include "platform/Input.h"
#include "session/TGameSession.h"
#include "support/TextInputSteps.h"
#include "ui/TN_ComboBox.h"
#include "ui/TN_Image.h"
#include "ui/TN_ListBox.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/rewards/TN_ChangeGiftForm.h"
#include "windows/rewards/TN_ChangeWordForm.h"
#include "windows/rewards/TN_ChooseWordForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "ui/Tqo_Editor.h"
#include "windows/dialogs/TDrawnText.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace lottery_letters_test {

using Requests = std::vector<std::string>;
using Notices = std::vector<std::string>;
using G = TN_ChangeGiftForm;
using W = TN_ChangeWordForm;

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}
// A counts entry: letter number, 16-bit count.
std::string Entry(int letter, int count) { return Bytes({letter, count & 0xFF, count >> 8}); }
std::string Id(int32_t id) { return Bytes({id & 0xFF, (id >> 8) & 0xFF, (id >> 16) & 0xFF, (id >> 24) & 0xFF}); }

class LotteryLetters : public command_test::CommandWorld {
 protected:
  LotteryLetters() {
    if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
  }
  static void Receive(const std::string& payload) { OnLotteryLetters(payload); }
  // The exchange window filled with the counts and shown.
  G& Gift(const std::string& entries) {
    Receive(Bytes({11}) + entries);
    Frame();
    EXPECT_NE(ChangeGiftForm, nullptr);
    return *ChangeGiftForm;
  }
  // Allocations moved in by the plus buttons' handler.
  static void Allocate(G& g, int letter, int balls) {
    for (int i = 0; i < balls; ++i) g.PlusClick(letter - 1);
  }
  // The prize clicked and its question answered yes.
  void Exchange(G& g, int prize) {
    TakeRequests();
    g.PrizeClick(prize);
    ASSERT_NE(OKCancelForm, nullptr);
    OKCancelForm->Confirm();
    Frame();
  }
  // A trade window as after the partner's yes: counts of the entries.
  W& Trade(const std::string& entries, int32_t money = 1000) {
    if (Role) Role->Money = static_cast<uint32_t>(money);
    if (Session) Session->CardListMode = 1;
    Receive(Bytes({11}) + entries);
    Frame();
    EXPECT_NE(ChangeWordForm, nullptr);
    TakeRequests();
    TakeNotices();
    return *ChangeWordForm;
  }
  void Offer(W& w, int row, int quantity) {
    w.Lists[W::kOwn]->LastClicked = row;
    w.LetterClick(row);
    ASSERT_NE(TextInputForm, nullptr);
    testing_support::AnswerTextInput(*TextInputForm, true, std::to_string(quantity));
    Frame();
  }
};

TEST_F(LotteryLetters, TheCountsMessageResetsAllocationsAndSkipsUnknownLetters) {
  G& g = Gift(Entry(1, 3) + Entry(22, 2));
  Allocate(g, 1, 2);
  EXPECT_EQ(g.Allocation[0], 2);
  Gift(Entry(1, 5) + Entry(0, 9) + Entry(23, 9) + Entry(2, 4) + Bytes({3, 1}));
  EXPECT_EQ(g.Allocation[0], 0);
  EXPECT_EQ(g.Count[0], 5);
  EXPECT_EQ(g.Count[1], 4);
  EXPECT_EQ(g.Count[2], 0) << "a cut entry sets nothing";
  EXPECT_EQ(g.Count[21], 0) << "the earlier count is gone";
  EXPECT_EQ(g.CountLabels[1]->Caption, "4");
  EXPECT_TRUE(g.Visible);
}

TEST_F(LotteryLetters, PlusMinusAndResetMoveBallsBetweenCountAndAllocation) {
  G& g = Gift(Entry(3, 2));
  g.PlusClick(0);  // letter 1 has none
  EXPECT_EQ(g.Allocation[0], 0);
  EXPECT_EQ(g.Count[0], 0);
  Allocate(g, 3, 3);
  EXPECT_EQ(g.Allocation[2], 2);
  EXPECT_EQ(g.Count[2], 0);
  EXPECT_EQ(g.AllocationLabels[2]->Caption, "2");
  g.MinusClick(2);
  EXPECT_EQ(g.Allocation[2], 1);
  g.MinusClick(0);
  EXPECT_EQ(g.Count[0], 0);
  g.ResetClick();
  EXPECT_EQ(g.Allocation[2], 0);
  EXPECT_EQ(g.Count[2], 2);
}

TEST_F(LotteryLetters, PagesShowSevenRowsAndTheLastOnlyTheTwentySecond) {
  G& g = Gift("");
  EXPECT_TRUE(g.LetterLabels[0]->Visible);
  EXPECT_FALSE(g.LetterLabels[7]->Visible);
  for (int i = 0; i < 5; ++i) g.NextPageClick();
  EXPECT_EQ(g.Page, 3);
  for (int row = 0; row < 21; ++row) EXPECT_FALSE(g.PlusButtons[row]->Visible) << row;
  EXPECT_TRUE(g.LetterLabels[21]->Visible);
  EXPECT_EQ(g.LetterLabels[21]->Caption, "千");
  g.PrevPageClick();
  EXPECT_EQ(g.Page, 2);
  EXPECT_TRUE(g.CountLabels[14]->Visible);
  EXPECT_FALSE(g.CountLabels[21]->Visible);
}

TEST_F(LotteryLetters, ThePrizesAreDrawnAndTheHoveredOneShowsItsRule) {
  G& g = Gift("");
  g.NextPageClick();
  EXPECT_EQ(g.PageNumberText().Text, "2");
  EXPECT_EQ(g.PageNumberText().X - g.Left, 247);
  EXPECT_EQ(g.PageNumberText().Y - g.Top, 340);
  const std::vector<TDrawnText> plain = g.FrameTexts(0, 0, false);
  ASSERT_EQ(plain.size(), 19u);
  EXPECT_EQ(plain[0].Text, "《易筋洗髓丹》");
  EXPECT_EQ(plain[18].Text, "《千里定位仪》");
  EXPECT_EQ(plain[18].Y - g.Top, 53 + 20 * 18);
  EXPECT_EQ(plain[18].Colour, 2016);
  // The mouse over prize 7, then over the reset button.
  const int32_t x = g.Left + 310, y = g.Top + 53 + 20 * 7 + 5;
  EXPECT_EQ(g.PrizeAt(x, y), 7);
  EXPECT_EQ(g.PrizeAt(g.Left + 304, y), -1);
  const std::vector<TDrawnText> hovered = g.FrameTexts(x, y, false);
  ASSERT_EQ(hovered.size(), 21u);
  EXPECT_EQ(hovered[19].Text, "《典藏百宝卷》");
  EXPECT_EQ(hovered[19].Colour, 1344);
  EXPECT_EQ(hovered[19].Back, 0xFFFF);
  EXPECT_EQ(hovered[20].Text, "收集任意连续顺序五个字，例：「飞雪连天射」、「倚碧鸳飞雪」");
  EXPECT_EQ(hovered[20].X, x + 10);
  EXPECT_EQ(hovered[20].Width, 150);
  const std::vector<TDrawnText> reset = g.FrameTexts(100, 100, true);
  ASSERT_EQ(reset.size(), 20u);
  EXPECT_EQ(reset[0].Text, "重设");
  EXPECT_EQ(reset[0].Width, 40);
  EXPECT_EQ(reset[0].Back, 0xFFE0);
}

TEST_F(LotteryLetters, AnUnavailablePrizeSaysSoAndSendsNothing) {
  G& g = Gift(Entry(1, 1));
  TakeNotices();
  g.PrizeClick(1);
  EXPECT_EQ(TakeNotices(), Notices{"兑换球数不足"});
  EXPECT_TRUE(TakeRequests().empty());
  // A press on the prize's row in the window does the same; beside the
  // rows nothing.
  const int32_t x = g.Left + 350, y = g.Top + 53 + 20 + 5;
  for (const auto& [px, py, notices] : {std::tuple{x, y, Notices{"兑换球数不足"}},
                                         std::tuple{x, g.Top + 30, Notices{}}}) {
    MoveTo(px, py);
    Frame();
    MenuHandler->MouseDown(platform::mbLeft, 0, px, py);
    MenuHandler->MouseUp(platform::mbLeft, 0, px, py);
    Frame();
    EXPECT_EQ(TakeNotices(), notices) << py;
  }
}

TEST_F(LotteryLetters, PrizeRulesFollowTheAllocations) {
  auto with = [](std::initializer_list<std::pair<int, int>> letters) {
    G::TAllocation a{};
    for (auto [n, c] : letters) a[static_cast<size_t>(n - 1)] = c;
    return a;
  };
  G::TAllocation all{};
  for (int n = 0; n < 14; ++n) all[static_cast<size_t>(n)] = 1;
  G::TAllocation six = all;
  six[3] = 7;
  const struct {
    int prize;
    G::TAllocation a;
    bool available;
  } cases[] = {
      {0, all, false},          {0, six, true},
      {1, all, true},           {1, with({{1, 1}}), false},
      {2, with({{6, 1}, {7, 1}, {13, 1}, {14, 1}}), true},
      {3, with({{6, 1}, {7, 1}, {13, 1}}), false},
      {6, with({{4, 6}}), true}, {6, with({{4, 3}, {1, 3}}), true},
      {6, with({{4, 3}, {1, 2}}), false},
      {7, with({{12, 1}, {13, 1}, {14, 1}, {1, 1}, {2, 1}}), true},
      {8, with({{12, 1}, {13, 1}, {14, 1}, {1, 1}}), false},
      {9, with({{1, 5}, {2, 1}, {3, 1}}), false},
      {10, with({{1, 4}}), true}, {10, with({{15, 4}}), false},
      {11, with({{15, 1}}), true}, {18, with({{22, 1}}), true}, {18, with({{21, 1}}), false},
  };
  for (const auto& c : cases) EXPECT_EQ(G::PrizeAvailable(c.prize, c.a), c.available) << c.prize;
}

TEST_F(LotteryLetters, PrizeZeroTakesOneOfEachAndSixExtraBalls) {
  std::string counts;
  for (int n = 1; n <= 14; ++n) counts += Entry(n, n == 4 ? 7 : 1);
  G& g = Gift(counts);
  for (int n = 1; n <= 14; ++n) Allocate(g, n, n == 4 ? 7 : 1);
  Exchange(g, 0);
  std::string entries;
  for (int n = 1; n <= 14; ++n) entries += Entry(n, 1);
  EXPECT_EQ(TakeRequests(), Requests{Bytes({0xA2, 0x02, 0x01}) + entries + Entry(4, 6)});
  EXPECT_EQ(g.Allocation[3], 0);
  EXPECT_EQ(g.Allocation[0], 0);
}

TEST_F(LotteryLetters, EachPrizeSendsItsKindAndLetters) {
  const std::string bag = Entry(6, 1) + Entry(7, 1) + Entry(13, 1) + Entry(14, 1);
  const struct {
    int prize;
    std::vector<std::pair<int, int>> allocated;
    std::string request;
  } cases[] = {
      {2, {{6, 1}, {7, 1}, {13, 1}, {14, 1}}, Bytes({0xA2, 0x02, 0x03}) + bag},
      {7, {{12, 1}, {13, 1}, {14, 1}, {1, 1}, {2, 1}},
       Bytes({0xA2, 0x02, 0x07}) + Entry(12, 1) + Entry(13, 1) + Entry(14, 1) + Entry(1, 1) + Entry(2, 1)},
      {8, {{3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 2}},
       Bytes({0xA2, 0x02, 0x18}) + Entry(3, 1) + Entry(4, 1) + Entry(5, 1) + Entry(6, 1) + Entry(7, 1)},
      {9, {{2, 1}, {6, 1}, {10, 1}, {13, 1}},
       Bytes({0xA2, 0x02, 0x08, 0x02, 0x01, 0x00, 0x06, 0x01, 0x00, 0x0A, 0x01, 0x00, 0x0D, 0x01, 0x00})},
      {10, {{4, 3}, {9, 2}}, Bytes({0xA2, 0x02, 0x09}) + Entry(4, 3) + Entry(9, 1)},
      {6, {{4, 4}, {1, 1}, {2, 5}}, Bytes({0xA2, 0x02, 0x06}) + Entry(4, 4) + Entry(1, 1) + Entry(2, 1)},
      {11, {{15, 1}}, Bytes({0xA2, 0x02, 0x10, 0x0F, 0x01, 0x00})},
      {18, {{22, 2}}, Bytes({0xA2, 0x02, 0x17, 0x16, 0x01, 0x00})},
  };
  for (const auto& c : cases) {
    std::string counts;
    for (auto [n, balls] : c.allocated) counts += Entry(n, balls);
    G& g = Gift(counts);
    for (auto [n, balls] : c.allocated) Allocate(g, n, balls);
    Exchange(g, c.prize);
    EXPECT_EQ(TakeRequests(), Requests{c.request}) << c.prize;
  }
}

TEST_F(LotteryLetters, TheToolSetAsksForAToolAndEachToolSendsItsKind) {
  for (int tool = 0; tool < 6; ++tool) {
    G& g = Gift(Entry(6, 1) + Entry(7, 1) + Entry(13, 1) + Entry(14, 1));
    for (int n : {6, 7, 13, 14}) Allocate(g, n, 1);
    TakeRequests();
    g.PrizeClick(3);
    EXPECT_TRUE(TakeRequests().empty());
    ASSERT_NE(Dru_TextInputForm, nullptr);
    EXPECT_EQ(Dru_TextInputForm->Suggestions.size(), 6u);
    const std::string name = Dru_TextInputForm->Suggestions[static_cast<size_t>(tool)];
    // The name taken from the suggestions, then OK.
    Dru_TextInputForm->Editor->SetText(name);
    Dru_TextInputForm->Confirm();
    EXPECT_EQ(Dru_TextInputForm, nullptr);
    ASSERT_NE(OKCancelForm, nullptr);
    EXPECT_EQ(OKCancelForm->IntTag, 100 + tool);
    EXPECT_EQ(OKCancelForm->Prompt, "确定要兑换" + name);
    OKCancelForm->Confirm();
    Frame();
    EXPECT_EQ(TakeRequests(), Requests{Bytes({0xA2, 0x02, 0x0A + tool}) + Entry(6, 1) + Entry(7, 1) +
                                       Entry(13, 1) + Entry(14, 1)})
        << tool;
  }
}

TEST_F(LotteryLetters, AnExchangeThatNoLongerHoldsSendsNothingAndKeepsTheAllocations) {
  G& g = Gift(Entry(15, 1));
  Allocate(g, 15, 1);
  g.PrizeClick(11);
  ASSERT_NE(OKCancelForm, nullptr);
  // A counts message arrives while the question is open.
  Gift(Entry(15, 1));
  TakeRequests();
  OKCancelForm->Confirm();
  EXPECT_TRUE(TakeRequests().empty());
  // A run of five that wraps into a letter at 0 is no run: nothing lost.
  G::TAllocation a{};
  for (int n : {12, 13, 14}) a[static_cast<size_t>(n - 1)] = 1;
  G::TExchange out;
  G::TAllocation copy = a;
  EXPECT_FALSE(G::BuildExchange(7, copy, out));
  g.Allocation = a;
  g.ExchangeAnswer(true, 7);
  EXPECT_EQ(g.Allocation, a);
  EXPECT_TRUE(TakeRequests().empty());
  g.ExchangeAnswer(false, 1);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(LotteryLetters, StoredCardsAddLettersAndTheKingCardOpensTheChooser) {
  Gift("");
  TakeNotices();
  Receive(Bytes({12, 1, 5}));
  EXPECT_EQ(ChangeGiftForm->Count[4], 1);
  EXPECT_EQ(TakeNotices(), Notices{"储值成功，您得到一个「射」"});
  for (int card : {19, 20, 21, 22, 0}) Receive(Bytes({12, 1, card}));
  int total = 0;
  for (int c : ChangeGiftForm->Count) total += c;
  EXPECT_EQ(total, 1);
  EXPECT_EQ(ChooseWordForm, nullptr);
  Receive(Bytes({12, 2, 5}));
  EXPECT_EQ(TakeNotices(), Notices{"彩球卡储值失败"});
  Receive(Bytes({14, 1}));
  Receive(Bytes({14, 2}));
  Receive(Bytes({14, 3}));
  EXPECT_EQ(TakeNotices(), (Notices{"兑奖成功", "兑奖失败"}));
  ChangeGiftForm->Count[17] = 1;
  Receive(Bytes({12, 1, 18}));
  Frame();
  ASSERT_NE(ChooseWordForm, nullptr);
  ASSERT_EQ(ChooseWordForm->Letters->Items.size(), 21u);
  EXPECT_EQ(ChooseWordForm->Letters->IndexOf("千"), -1);
  TakeRequests();
  ChooseWordForm->Letters->SetText("x");
  ChooseWordForm->OkClick();
  EXPECT_EQ(TakeNotices(), Notices{"请选择所要的字"});
  ASSERT_NE(ChooseWordForm, nullptr);
  ChooseWordForm->Letters->SetText("刀");
  ChooseWordForm->OkClick();
  Frame();
  EXPECT_EQ(TakeRequests(), Requests{Bytes({0xA2, 0x03, 0x0F})});
  EXPECT_EQ(ChangeGiftForm->Count[17], 0);
  EXPECT_EQ(ChooseWordForm, nullptr);
  ChangeGiftForm->UseCard(17);
  EXPECT_EQ(ChangeGiftForm->Count[17], 0) << "never below 0";
}

TEST_F(LotteryLetters, TheCountsCommandAsksForTheCountsOfTheExchangeWindow) {
  Session->CardListMode = 1;
  Tqo_CommandForm::AskLotteryLetterCounts();
  EXPECT_EQ(Session->CardListMode, 0);
  EXPECT_EQ(TakeRequests(), Requests{Bytes({0xA2, 0x01})});
  Receive(Bytes({11}) + Entry(1, 1));
  EXPECT_NE(ChangeGiftForm, nullptr);
  EXPECT_EQ(ChangeWordForm, nullptr);
}

TEST_F(LotteryLetters, ATradeAskedByAPlayerOnTheMapIsAnsweredAndCountsAsked) {
  AddMan(10002, 300, 300, "Partner");
  // Ids not on the map ask nothing, answer nothing and mark nothing.
  OKCancelForm->IntTag = 0;
  Receive(Bytes({15}) + Id(77));
  EXPECT_EQ(OKCancelForm->IntTag, 0);
  Receive(Bytes({16}) + Id(77) + Bytes({1}));
  EXPECT_EQ(ChangeWordForm, nullptr);
  EXPECT_EQ(Session->CardListMode, 0);
  Receive(Bytes({16}) + Id(77) + Bytes({2}));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeRequests().empty());
  Receive(Bytes({15}) + Id(10002));
  ASSERT_NE(OKCancelForm, nullptr);
  EXPECT_EQ(OKCancelForm->Prompt, "Partner想与你换彩球卡，是否同意？");
  TakeRequests();
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), (Requests{Bytes({0xA2, 0x05}) + Id(10002) + Bytes({0x01}), Bytes({0xA2, 0x01})}));
  EXPECT_EQ(Session->CardListMode, 1);
  Receive(Bytes({11}) + Entry(2, 3));
  ASSERT_NE(ChangeWordForm, nullptr);
  EXPECT_EQ(ChangeWordForm->Owned[1], 3);
  EXPECT_EQ(ChangeGiftForm, nullptr);
}

TEST_F(LotteryLetters, TheAskedPlayersAnswerOpensTheWindowOrTellsTheRefusal) {
  AddMan(10002, 300, 300, "Partner");
  Receive(Bytes({16}) + Id(10002) + Bytes({2}));
  EXPECT_EQ(TakeNotices(), Notices{"拒绝与你换彩球卡"});
  EXPECT_EQ(ChangeWordForm, nullptr);
  TakeRequests();
  Receive(Bytes({16}) + Id(10002) + Bytes({1}));
  ASSERT_NE(ChangeWordForm, nullptr);
  EXPECT_EQ(Session->CardListMode, 1);
  EXPECT_EQ(ChangeWordForm->NameLabels[W::kPartner]->Caption, "Partner");
  EXPECT_EQ(TakeRequests(), Requests{Bytes({0xA2, 0x01})});
}

TEST_F(LotteryLetters, TheTradeWindowStartsWithThePartnersSideLocked) {
  W& w = Trade(Entry(1, 2));
  EXPECT_EQ(w.Left, 150);
  EXPECT_EQ(w.Width, 500);
  EXPECT_TRUE(w.Visible);
  for (int s : {W::kOwn, W::kPartner}) {
    const TN_ListBox& list = *w.Lists[static_cast<size_t>(s)];
    ASSERT_EQ(list.Count(), 22) << s;
    EXPECT_EQ(list.GetItem(0), "飞x 0");
    EXPECT_EQ(list.GetItem(21), "千x 0");
    EXPECT_EQ(list.Left, 39 + 226 * s);
    EXPECT_TRUE(list.HoverHighlight);
    EXPECT_EQ(w.ConfirmPictures[static_cast<size_t>(s)]->Left, 50 + 226 * s);
    EXPECT_FALSE(w.TradePictures[static_cast<size_t>(s)]->Enabled) << s;
    EXPECT_FALSE(W::ShowsPressed(w.ConfirmPictures[static_cast<size_t>(s)]));
    EXPECT_EQ(w.MoneyLabels[static_cast<size_t>(s)]->Caption, "0");
  }
  EXPECT_TRUE(w.Lists[W::kOwn]->Enabled);
  EXPECT_FALSE(w.Lists[W::kPartner]->Enabled);
  EXPECT_FALSE(w.MoneyCaptions[W::kPartner]->Enabled);
  EXPECT_FALSE(w.ConfirmPictures[W::kPartner]->Enabled);
  EXPECT_EQ(w.NameLabels[W::kOwn]->Caption, Role->Name());
  EXPECT_EQ(w.NameLabels[W::kPartner]->Left, 270);
  // The quantity prompt names the owned count; the list shows only offers.
  w.Lists[W::kOwn]->LastClicked = 0;
  w.LetterClick(0);
  ASSERT_NE(TextInputForm, nullptr);
  EXPECT_EQ(TextInputForm->Prompt, "请输入《飞》字的数量(0~2)");
  testing_support::AnswerTextInput(*TextInputForm, false, "");
  w.MoneyClick();
  EXPECT_EQ(TextInputForm->Prompt, "请输入金钱(0~1000)");
  testing_support::AnswerTextInput(*TextInputForm, false, "");
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(LotteryLetters, OffersAboveTheLimitAreRefusedAndZerosLeaveTheOffer) {
  W& w = Trade(Entry(2, 3) + Entry(15, 1));
  Offer(w, 1, 4);
  EXPECT_EQ(TakeNotices(), Notices{"数字已超过上限"});
  EXPECT_TRUE(TakeRequests().empty());
  Offer(w, 1, 3);
  Offer(w, 14, 1);
  EXPECT_EQ(TakeRequests(), (Requests{Bytes({0xA2, 0x06}) + Entry(2, 3),
                                      Bytes({0xA2, 0x06, 0x02, 0x03, 0x00, 0x0F, 0x01, 0x00})}));
  EXPECT_EQ(w.Lists[W::kOwn]->GetItem(1), "雪x 3");
  Offer(w, 1, 0);
  EXPECT_EQ(TakeRequests(), Requests{Bytes({0xA2, 0x06}) + Entry(15, 1)});
  Offer(w, 14, 0);
  EXPECT_EQ(TakeRequests(), Requests{Bytes({0xA2, 0x06})});
  w.MoneyEntered(true, 1001);
  EXPECT_EQ(TakeNotices(), Notices{"数字已超过上限"});
  EXPECT_TRUE(TakeRequests().empty());
  w.MoneyEntered(true, 1000);
  EXPECT_EQ(TakeRequests(), Requests{Bytes({0xA2, 0x0B}) + Id(1000)});
  EXPECT_EQ(w.MoneyLabels[W::kOwn]->Caption, "1000");
}

TEST_F(LotteryLetters, ConfirmLocksTheOwnSideAndTheServerMarksEitherSide) {
  AddMan(10002, 300, 300, "Partner");
  W& w = Trade(Entry(1, 1));
  w.ConfirmClick(W::kOwn);
  EXPECT_EQ(TakeRequests(), Requests{Bytes({0xA2, 0x07})});
  EXPECT_FALSE(w.Lists[W::kOwn]->Enabled);
  EXPECT_FALSE(w.MoneyCaptions[W::kOwn]->Enabled);
  EXPECT_FALSE(w.ConfirmPictures[W::kOwn]->Enabled);
  EXPECT_TRUE(w.TradePictures[W::kOwn]->Enabled);
  EXPECT_TRUE(W::ShowsPressed(w.ConfirmPictures[W::kOwn]));
  Receive(Bytes({20}) + Id(77));
  EXPECT_TRUE(TakeNotices().empty()) << "not on the map";
  Receive(Bytes({20}) + Id(command_test::kOwnId));
  EXPECT_EQ(TakeNotices(), Notices{"对方已经确认了"});
  EXPECT_FALSE(W::ShowsPressed(w.ConfirmPictures[W::kPartner]));
  Receive(Bytes({20}) + Id(10002));
  EXPECT_TRUE(W::ShowsPressed(w.ConfirmPictures[W::kPartner]));
  Receive(Bytes({18}));
  EXPECT_TRUE(W::ShowsPressed(w.TradePictures[W::kPartner]));
  w.TradeClick(W::kOwn);
  EXPECT_EQ(TakeRequests(), Requests{Bytes({0xA2, 0x08})});
  EXPECT_FALSE(w.TradePictures[W::kOwn]->Enabled);
}

TEST_F(LotteryLetters, ThePartnersOfferReplacesTheirListAndSkipsUnknownLetters) {
  W& w = Trade("");
  Receive(Bytes({17}) + Entry(2, 5) + Entry(23, 1) + Entry(22, 2) + Bytes({4, 1}));
  EXPECT_EQ(w.Lists[W::kPartner]->GetItem(1), "雪x 5");
  EXPECT_EQ(w.Lists[W::kPartner]->GetItem(21), "千x 2");
  EXPECT_EQ(w.Lists[W::kPartner]->GetItem(3), "天x 0");
  Receive(Bytes({17}) + Entry(3, 1) + Entry(0, 0) + Entry(5, 1));
  EXPECT_EQ(w.Lists[W::kPartner]->GetItem(1), "雪x 0");
  EXPECT_EQ(w.Lists[W::kPartner]->GetItem(4), "射x 0") << "letter 0 ends the offer";
  Receive(Bytes({17}));
  EXPECT_EQ(w.Lists[W::kPartner]->GetItem(2), "连x 0");
  Receive(Bytes({22}) + Id(250));
  EXPECT_EQ(w.MoneyLabels[W::kPartner]->Caption, "250");
}

TEST_F(LotteryLetters, TheTradeEndsWithItsNoticeAndTheCloseBoxLeaves) {
  const struct {
    int status;
    Notices notices;
  } cases[] = {{1, {"交易成功"}}, {0, {"交易取消"}}, {2, {"交易取消"}}, {3, {}}};
  for (const auto& c : cases) {
    Trade("");
    Receive(Bytes({19, c.status}));
    Frame();
    EXPECT_EQ(ChangeWordForm, nullptr) << c.status;
    EXPECT_EQ(TakeNotices(), c.notices) << c.status;
  }
  W& w = Trade("");
  w.CloseClick();
  Frame();
  EXPECT_EQ(ChangeWordForm, nullptr);
  EXPECT_EQ(TakeRequests(), Requests{Bytes({0xA2, 0x09})});
  // Without the window the trade sub-codes that need it change nothing.
  Receive(Bytes({18}));
  Receive(Bytes({20}) + Id(command_test::kOwnId));
  Receive(Bytes({19, 1}));
  EXPECT_EQ(TakeNotices(), Notices{"交易成功"});
}

TEST_F(LotteryLetters, CutMessagesAreDroppedBeforeTheyChangeAnything) {
  AddMan(10002, 300, 300, "Partner");
  const std::string cut[] = {Bytes({12}), Bytes({12, 1}), Bytes({14}), Bytes({15, 0x12, 0x27}),
                             Bytes({16}) + Id(10002), Bytes({19}), Bytes({20, 1}), Bytes({22, 1, 2, 3})};
  for (const std::string& payload : cut) {
    EXPECT_THROW(Receive(payload), TProtocolError) << static_cast<int>(payload[0]);
    EXPECT_EQ(ChangeGiftForm, nullptr);
    EXPECT_EQ(ChangeWordForm, nullptr);
    EXPECT_TRUE(TakeNotices().empty());
    EXPECT_TRUE(TakeRequests().empty());
  }
  // An empty message and the sub-codes without rows change nothing.
  for (const std::string& payload : {std::string(), Bytes({13, 1}), Bytes({21}), Bytes({30, 5})}) Receive(payload);
  EXPECT_EQ(ChangeGiftForm, nullptr);
  EXPECT_EQ(ChangeWordForm, nullptr);
}

}  // namespace lottery_letters_test
