// The quiz event's windows: the question window's answers, OK, the
// warning and the leaving close box; the score window's menu lines and
// score mode; the prize exchange's slots, quantity check, arrows, prize rows
// and request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointWindowsWorld.h"
#include "core/Lifetime.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/events/Trov_Inquire_QA.h"
#include "windows/events/Trov_QA_Exchange.h"
#include "windows/events/Trov_StitchQA.h"
#include "world/items/ItemTable.h"
#include "world/RecordFields.h"
#include "world/role/Tqo_Role.h"

namespace quiz_windows_test {

using Lines = std::vector<std::string>;
using Q = Trov_StitchQA;
using S = Trov_Inquire_QA;
using X = Trov_QA_Exchange;

constexpr uint16_t kPrizeItems[] = {48015, 48014, 44001, 44023, 44169, 28311};

class QuizWindows : public point_windows::PointWindowsWorld {
 protected:
  QuizWindows() {
    std::string file = testkit::ItemFileHeader();
    for (uint16_t item : kPrizeItems) file += testkit::ItemFileRecord(item, "奖" + std::to_string(item));
    data_.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    for (uint16_t item : kPrizeItems) {
      const uint16_t index = ItemIndexOf(item);
      if (index) PutShortString(ItemTable[index].Bytes + TItemRecord::kDescription, 255, "说明" + std::to_string(item));
    }
    TakeRequests();
  }
  ~QuizWindows() override {
    if (Rov_StitchQA) Rov_StitchQA->Close();
    if (Inquire_QA) Inquire_QA->Close();
    if (QA_Exchange) QA_Exchange->Close();
    Frame();
  }
  Q& Question(uint8_t finished = 0) {
    Q& w = StitchQAWindow();
    w.Question = "问题";
    w.Answers = {"甲", "乙", "丙", "丁"};
    w.Finished = finished;
    w.ShowQuestion();
    MoveTo(0, 0);
    Frame();
    return w;
  }
  X& Exchange(int32_t points) {
    CreateGlobalWindow(QA_Exchange, "QA_Exchange", true);
    QA_Exchange->SetScore(7, points);
    MoveTo(0, 0);
    Frame();
    return *QA_Exchange;
  }
  // Buttons lie in the client area, inside the 8-pixel border.
  static constexpr int32_t kBorder = 8;
  // The middle of slot i's mark.
  void ClickSlot(int32_t i) { ClickAt(X::kLeft + 30 + 75 * (i % 6) + 5, X::kTop + 40 + 20 * (i / 6) + 4); }
  void Type(X& w, const std::string& text) {
    w.QuantityEditor->SetText(text);
    Frame();
  }
  void ClickOk() { ClickAt(X::kLeft + kBorder + 400 + 10, X::kTop + kBorder + 345 + 10); }
  // The question window's OK.
  void ClickOk(int32_t left, int32_t top) { ClickAt(left + kBorder + 110 + 20, top + kBorder + 315 + 10); }
  static std::string Exchanged(uint16_t cost, uint16_t quantity) {
    return std::string{'\x31', '\x0B', static_cast<char>(cost & 0xFF), static_cast<char>(cost >> 8),
                       static_cast<char>(quantity & 0xFF), static_cast<char>(quantity >> 8)};
  }
};

// --- Question window --------------------------------------------------------------------------

TEST_F(QuizWindows, TheQuestionWindowIsModalEveryFrameAndItsOkButtonHasTheFocus) {
  Q& w = Question();
  EXPECT_EQ(w.SelectedAnswer, Q::kNoAnswer);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  MenuHandler->SetModal(false, nullptr);
  MenuHandler->SetFocus(nullptr);
  Frame();
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(MenuHandler->FocusWidget, w.OkButton);
  EXPECT_TRUE(TextShown(Q::kLeft + 25, Q::kTop + 40, "问题", 0x0841, 32, 476, 0, 0, true));
  EXPECT_TRUE(TextShown(Q::kLeft + 76, Q::kTop + 258, "丁", 0x0841, 18, 476, 0, 0, true));
}

TEST_F(QuizWindows, OkSendsTheChosenAnswerOrElevenAndOnlyHidesTheWindow) {
  const struct {
    int32_t clickY;  // 0: no click
    std::string sent;
  } cases[] = {
      {0, Request("[31 09 0B]")},
      {Q::kTop + 150, Request("[31 09 01]")},
      {Q::kTop + 150 + 35 + 20, Request("[31 09 02]")},
      {Q::kTop + 150 + 105 + 31, Request("[31 09 04]")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clickY);
    FreeGlobal(&Rov_StitchQA);
    Q& w = Question();
    if (c.clickY) ClickAt(Q::kLeft + 300, c.clickY);
    ClickOk(Q::kLeft, Q::kTop);
    EXPECT_EQ(TakeRequests(), Lines{c.sent});
    EXPECT_EQ(Rov_StitchQA, &w);
    EXPECT_FALSE(w.Visible);
  }
}

TEST_F(QuizWindows, AClickBetweenTwoAnswerRowsOrBesideThemKeepsTheSelection) {
  Q& w = Question();
  ClickAt(Q::kLeft + 100, Q::kTop + 150 + 35 + 5);
  ASSERT_EQ(w.SelectedAnswer, 1);
  for (auto [x, y] : {std::pair{Q::kLeft + 100, Q::kTop + 183}, std::pair{Q::kLeft + 37, Q::kTop + 160},
                      std::pair{Q::kLeft + 100, Q::kTop + 149}}) {
    ClickAt(x, y);
    EXPECT_EQ(w.SelectedAnswer, 1) << x << "," << y;
  }
  // The selection stays for the next question.
  ClickOk(Q::kLeft, Q::kTop);
  Question();
  EXPECT_EQ(w.SelectedAnswer, 1);
}

TEST_F(QuizWindows, OkOnTheFinishedWindowClosesItWithoutARequest) {
  Question(1);
  ClickOk(Q::kLeft, Q::kTop);
  Frame();
  EXPECT_EQ(Rov_StitchQA, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(MenuHandler->ModalOn);
}

TEST_F(QuizWindows, TheCloseBoxLeavesTheQuiz) {
  Question();
  Role->QuizRunning = 1;
  ClickAt(Q::kLeft + kBorder + 460 + 5, Q::kTop + kBorder + 5 + 5);
  Frame();
  EXPECT_EQ(TakeRequests(), Lines{Request("[31 20]")});
  EXPECT_EQ(TakeNotices(), Lines{"结束「智力大挑战活动」"});
  EXPECT_EQ(Role->QuizRunning, 0);
  EXPECT_EQ(Rov_StitchQA, nullptr);
}

TEST_F(QuizWindows, TheSecondButtonOnlyNoticesThatTheEventGoesOn) {
  Q& w = Question();
  ClickAt(Q::kLeft + kBorder + 300 + 20, Q::kTop + kBorder + 315 + 10);
  EXPECT_EQ(TakeNotices(), Lines{"「智力大挑战活动尚未结束」"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(w.Visible);
}

TEST_F(QuizWindows, TheWarningShowsOnlyWhileTheMouseIsNearTheCloseBox) {
  Question();
  const char* warning = "若点选 「 X 」,即视同放弃比赛！";
  MoveTo(Q::kLeft + 400, Q::kTop + 10);
  Frame();
  EXPECT_TRUE(TextShown(Q::kLeft + 360, Q::kTop + 33, warning, 0xFFFF, 18, 250, 0xF800));
  MoveTo(Q::kLeft + 300, Q::kTop + 10);
  Frame();
  EXPECT_FALSE(TextShown(Q::kLeft + 360, Q::kTop + 33, warning, 0xFFFF, 18, 250, 0xF800));
}

// --- Score window -----------------------------------------------------------------------------

TEST_F(QuizWindows, TheScoreWindowAsksForTheScoreAndItsFirstLineShowsIt) {
  OpenInquireQA();
  EXPECT_EQ(TakeRequests(), Lines{Request("[31 0A]")});
  ASSERT_NE(Inquire_QA, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, Inquire_QA);
  Inquire_QA->RightAnswers = 12;
  Inquire_QA->Points = 340;
  ClickAt(S::kLeft + 30, S::kTop + 45 + 5);
  Frame();
  EXPECT_EQ(Inquire_QA->ScoreMode, 1);
  const std::string line = "目前累计答对题数：12题";
  EXPECT_TRUE(TextShown(S::kLeft + 18, S::kTop + 45, line, 0x001F, 16, 12 * 22, 0x07E0));
  // In score mode the lines take no clicks.
  ClickAt(S::kLeft + 30, S::kTop + 70 + 5);
  EXPECT_EQ(QA_Exchange, nullptr);
  // A second opening while it exists changes nothing.
  OpenInquireQA();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(QuizWindows, TheSecondMenuLineReactsOverTheSpanItLightsIn) {
  const struct {
    int32_t x;
    bool reacts;
  } cases[] = {{S::kLeft + 17, false}, {S::kLeft + 18, true}, {S::kLeft + 239, true}, {S::kLeft + 240, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    OpenInquireQA();
    Frame();
    S& w = *Inquire_QA;
    w.RightAnswers = 3;
    w.Points = 900;
    MoveTo(c.x, S::kTop + 75);
    Frame();
    EXPECT_EQ(TextShown(S::kLeft + 18, S::kTop + 70, "2.「 积分兑换奖品 」", 0x001F, 16, 240, 0x07E0), c.reacts);
    ClickAt(c.x, S::kTop + 75);
    Frame();
    EXPECT_EQ(QA_Exchange != nullptr, c.reacts);
    EXPECT_EQ(Inquire_QA == nullptr, c.reacts);
    if (QA_Exchange) {
      EXPECT_EQ(QA_Exchange->RightAnswers, 3);
      EXPECT_EQ(QA_Exchange->Points, 900);
      QA_Exchange->Close();
    }
    if (Inquire_QA) Inquire_QA->Close();
    Frame();
  }
}

// --- Exchange window --------------------------------------------------------------------------

TEST_F(QuizWindows, OkSendsTheSlotsCostAndTheQuantityThenCloses) {
  const struct {
    int32_t slot, points;
    std::string quantity;
    std::string sent;
  } cases[] = {{0, 500, "3", Exchanged(100, 3)}, {14, 4000, "2", Exchanged(2000, 2)}, {6, 800, "1", Exchanged(800, 1)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    X& w = Exchange(c.points);
    ClickSlot(c.slot);
    EXPECT_EQ(w.SelectedSlot, c.slot);
    Type(w, c.quantity);
    ClickOk();
    Frame();
    EXPECT_EQ(TakeRequests(), Lines{c.sent});
    EXPECT_EQ(QA_Exchange, nullptr);
  }
  EXPECT_EQ(Exchanged(100, 3), Request("[31 0B 64 00 03 00]"));
  EXPECT_EQ(Exchanged(2000, 2), Request("[31 0B D0 07 02 00]"));
}

TEST_F(QuizWindows, OkWithoutAQuantityOnlyNotices) {
  for (const std::string text : {"0", ""}) {
    SCOPED_TRACE(text);
    X& w = Exchange(500);
    Type(w, text);
    ClickOk();
    EXPECT_EQ(TakeNotices(), Lines{"未选择需兑换的数量！"});
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(QA_Exchange, &w);
    w.Close();
    Frame();
  }
}

TEST_F(QuizWindows, TheQuantityFieldIsCheckedEveryFrame) {
  const struct {
    const char* typed;
    int32_t points;
    const char* after;
    uint16_t quantity;
  } cases[] = {
      {"12", 5000, "12", 12}, {"12a", 5000, "0", 0}, {"x", 5000, "0", 0},
      {"51", 5000, "0", 0},   // 5100 above the points
      {"50", 5000, "50", 50}, {"9999", 2000000, "9999", 9999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    X& w = Exchange(c.points);
    Type(w, c.typed);
    EXPECT_EQ(w.QuantityEditor->Text, c.after);
    EXPECT_EQ(w.Quantity, c.quantity);
    EXPECT_EQ(w.Total, 100 * c.quantity);
    w.Close();
    Frame();
  }
}

TEST_F(QuizWindows, NegativePointsAllowNoQuantity) {
  X& w = Exchange(-5);
  Type(w, "1");
  EXPECT_EQ(w.QuantityEditor->Text, "0");
  EXPECT_EQ(w.Quantity, 0);
}

TEST_F(QuizWindows, TheUpArrowStopsAtThePointsAndTheDownArrowAtZero) {
  X& w = Exchange(250);
  ClickSlot(1);
  ClickAt(325, 425);
  EXPECT_EQ(w.Quantity, 0);
  w.Close();
  Frame();
  X& v = Exchange(300);
  ClickSlot(1);
  ClickAt(325, 425);
  EXPECT_EQ(v.Quantity, 1);
  EXPECT_EQ(v.QuantityEditor->Text, "1");
  ClickAt(325, 425);
  EXPECT_EQ(v.Quantity, 1);
  Frame();
  EXPECT_TRUE(TextShown(X::kLeft + 30, X::kTop + 340, "目前累计积分：300  兑换后剩余：0", 0x001F, 16, 350, 0x07E0));
  ClickAt(325, 437);
  ClickAt(325, 437);
  EXPECT_EQ(v.Quantity, 0);
  EXPECT_EQ(v.QuantityEditor->Text, "0");
}

TEST_F(QuizWindows, APressedArrowShowsItsPressedPartForOneFrame) {
  X& w = Exchange(300);
  ClickAt(325, 425);
  EXPECT_EQ(w.PressedArrow, 1) << "also when the points refuse the raise";
  Frame();
  EXPECT_EQ(w.PressedArrow, 0);
  ClickAt(325, 437);
  EXPECT_EQ(w.PressedArrow, 2);
  Frame();
  EXPECT_EQ(w.PressedArrow, 0);
  ClickAt(300, 300);
  EXPECT_EQ(w.PressedArrow, 0);
}

TEST_F(QuizWindows, ASlotListsItsPrizesAndTheHoveredOneIsDescribed) {
  X& w = Exchange(5000);
  ClickSlot(6);
  EXPECT_EQ(w.SelectedSlot, 6);
  Frame();
  // Three rows.
  EXPECT_TRUE(TextShown(217, 205, "<<奖44001>>", 0xF81F, 16, 300));
  EXPECT_TRUE(TextShown(217, 205 + 72, "<<奖44169>>", 0xF81F, 16, 300));
  EXPECT_EQ(w.PrizeRowAt(190, 195 + 3 * 36 + 5), -1);
  // Not hovering a row shows row 0.
  MoveTo(600, 500);
  Frame();
  EXPECT_EQ(w.ShownPrizeItem, 44001);
  MoveTo(190, 195 + 72 + 10);
  Frame();
  EXPECT_EQ(w.ShownPrizeItem, 44169);
  EXPECT_TRUE(TextShown(X::kLeft + 375, X::kTop + 150, "说明44169", 0xFFE0, 16, 112));
  // A click in no slot keeps the selection.
  ClickAt(X::kLeft + 30 + 75 + 20, X::kTop + 45);
  EXPECT_EQ(w.SelectedSlot, 6);
}

TEST_F(QuizWindows, IsDigitsAcceptsOnlyDigitsAndTheEmptyText) {
  const struct {
    const char* text;
    bool digits;
  } cases[] = {{"", true}, {"0", true}, {"0123456789", true}, {"12a", false}, {" 1", false}, {"-1", false}};
  for (const auto& c : cases) EXPECT_EQ(X::IsDigits(c.text), c.digits) << c.text;
}

TEST_F(QuizWindows, ThePrizeTableHoldsTheFifteenCosts) {
  const uint16_t costs[X::kSlots] = {100, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1500, 1600, 2000};
  for (int32_t i = 0; i < X::kSlots; ++i) EXPECT_EQ(X::Prize(i).Cost, costs[i]) << i;
  EXPECT_EQ(X::Prize(6).Items[2], 44169);
  EXPECT_EQ(X::Prize(6).Items[3], 0);
}

}  // namespace quiz_windows_test
