// The siege windows: the booking window with its drop-down (the date, the
// reservations, the current booking, taken slots and their owner hint, the
// choice and the booking request), the siege-days board and the
// headquarters ranking.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "family/SiegeWorld.h"
#include "platform/Input.h"
#include "support/ScreenInput.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/headquarters/TDru_IntegrationRankOrg.h"
#include "windows/headquarters/TDru_OrgFightTimePop.h"
#include "windows/headquarters/TDru_SetOrgFightDay.h"
#include "windows/headquarters/TDru_ViewOrgFightDay.h"
#include "world/housing/HeadquartersNames.h"
#include "world/social/Tqo_OrgManager.h"

namespace siege_windows_test {

using siege_test::kOtherHeadquarters;
using siege_test::kOwnHeadquarters;
using W = TDru_SetOrgFightDay;

constexpr uint16_t kDay = 45000;  // 15 March 2023
const std::string kDate = "2023-3-15";
const std::string kFirstLabel = "00:00\xA1\xE3" "01:30";
const std::string kSecondLabel = "16:00\xA1\xE3" "17:30";

class SiegeBooking : public siege_test::SiegeWorld {
 protected:
  // Opens the booking window with the date and the reservation pairs.
  W& OpenBooking(const std::string& pairs) {
    TSiegeBookingPayload payload;
    EXPECT_TRUE(W::Decode(U16(kDay) + pairs, payload));
    CreateGlobalWindow(Dru_SetOrgFightDay, "Dru_SetOrgFightDay", false);
    Dru_SetOrgFightDay->Open(payload);
    return *Dru_SetOrgFightDay;
  }
  TDru_OrgFightTimePop& Pop() { return *Dru_SetOrgFightDay->Pop; }
  // The press point of drop-down row r (1..5).
  int32_t RowY(int32_t r) { return Pop().Top + 10 + 18 * (r - 1) + 5; }
  void PressRow(int32_t r) { testing_support::ClickAt(Pop().Left + 20, RowY(r)); }
};

TEST_F(SiegeBooking, TheDateAloneLeavesEverySlotFree) {
  W& w = OpenBooking("");
  EXPECT_EQ(w.FirstDateText, kDate);
  EXPECT_TRUE(w.SecondDateText.empty());
  EXPECT_TRUE(w.BookingText.empty());
  for (const TSiegeReservation& r : w.Reservations) EXPECT_EQ(r, TSiegeReservation{});
  for (int32_t row = 0; row < 5; ++row) {
    EXPECT_FALSE(w.IsSlotTaken(row)) << row;
    EXPECT_EQ(w.SlotOwnerText(row), "") << row;
  }
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  // No second date: its selector is hidden, the first one shown.
  EXPECT_TRUE(w.FirstSelector->Visible);
  EXPECT_FALSE(w.SecondSelector->Visible);
  w.Cancel();
  Frame();
  EXPECT_EQ(Dru_SetOrgFightDay, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(SiegeBooking, AnotherHeadquartersReservationMakesItsRowRedAndUnchoosable) {
  W& w = OpenBooking(Byte(3) + Byte(kOtherHeadquarters));
  w.OpenSelector(1);
  Frame();
  EXPECT_EQ(MenuHandler->Popup, &Pop());
  EXPECT_EQ(Pop().Top, 280);
  EXPECT_TRUE(w.IsSlotTaken(2));
  EXPECT_FALSE(w.IsSlotTaken(1));
  const std::vector<TDrawnText> texts = Pop().FrameTexts(Pop().Left + 20, RowY(3));
  ASSERT_GE(texts.size(), 6u);
  EXPECT_EQ(texts[2].Colour, 0xF800);  // row 3, taken
  EXPECT_EQ(texts[2].Back, 0);
  EXPECT_EQ(texts[0].Colour, 0x0841);
  // The owner hint follows the mouse.
  EXPECT_EQ(texts[5].Text, "巽风城已预定");
  EXPECT_EQ(texts[5].X, Pop().Left + 20 + 15);
  EXPECT_EQ(texts[5].Y, RowY(3));
  PressRow(3);
  EXPECT_EQ(Pop().ChosenRow, -1);
  EXPECT_TRUE(w.FirstChosenText.empty());
  // A free row under the mouse is green on red, with no hint.
  const std::vector<TDrawnText> free = Pop().FrameTexts(Pop().Left + 20, RowY(2));
  EXPECT_EQ(free.size(), 5u);
  EXPECT_EQ(free[1].Colour, 0x07E0);
  EXPECT_EQ(free[1].Back, 0xF800);
  w.Confirm();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(SiegeBooking, ChoosingRowOneShowsTheFixedTextAndBooksCodeOne) {
  W& w = OpenBooking("");
  Frame();
  Press(w.FirstSelector);
  EXPECT_EQ(MenuHandler->Popup, &Pop());
  EXPECT_EQ(Pop().RowTexts[0], "14:00?5:30");
  EXPECT_EQ(Pop().RowTexts[1], kSecondLabel);
  ClickAt(Pop().Left + 20, RowY(1));
  EXPECT_EQ(Pop().ChosenRow, 1);
  EXPECT_EQ(w.FirstChosenText, "14:00?5:30");
  const std::vector<TDrawnText> texts = w.FrameTexts();
  const TDrawnText* chosen = FindDrawnText(texts, "14:00?5:30");
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->X, w.Left + 115);
  EXPECT_EQ(chosen->Y, w.Top + 153);
  // The change line: the date padded to 12 bytes, then the choice.
  EXPECT_NE(FindDrawnText(texts, kDate + "   " + "14:00?5:30"), nullptr);
  Wait(300);
  Press(w.OkButton);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[94 0A 01]")});
  EXPECT_EQ(Dru_SetOrgFightDay, nullptr);
}

TEST_F(SiegeBooking, OkWithNoSlotChosenSendsNothingAndCloses) {
  W& w = OpenBooking(Byte(1) + Byte(2));
  w.OpenSelector(1);
  w.Confirm();
  EXPECT_TRUE(TakeRequests().empty());
  Frame();
  EXPECT_EQ(Dru_SetOrgFightDay, nullptr);
  EXPECT_EQ(MenuHandler->Popup, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(SiegeBooking, ReopeningTheSelectorForgetsTheChoice) {
  W& w = OpenBooking("");
  w.OpenSelector(1);
  PressRow(4);
  EXPECT_EQ(w.FirstChosenText, "20:00\xA1\xE3" "21:30");
  w.OpenSelector(1);
  EXPECT_EQ(Pop().ChosenRow, -1);
  EXPECT_TRUE(w.FirstChosenText.empty());
  w.Confirm();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(SiegeBooking, TheCurrentBookingIsOursAlone) {
  struct Case {
    int32_t current;
    std::string pairs;
    std::string booking;
  };
  const Case cases[] = {
      // Our headquarters: its reservation is the booking; the last wins.
      {kOwnHeadquarters, Byte(2) + Byte(kOwnHeadquarters), kDate + "   " + kSecondLabel},
      {kOwnHeadquarters, Byte(2) + Byte(kOwnHeadquarters) + Byte(1) + Byte(kOwnHeadquarters), kDate + "   " + kFirstLabel},
      // Another's headquarters, and ours reserved while another is current.
      {kOtherHeadquarters, Byte(4) + Byte(kOtherHeadquarters), ""},
      {kOtherHeadquarters, Byte(4) + Byte(kOwnHeadquarters), ""},
      // A second-date code shows the (empty) second date padded.
      {kOwnHeadquarters, Byte(7) + Byte(kOwnHeadquarters), std::string(12, ' ') + kSecondLabel},
  };
  for (const Case& c : cases) {
    Address(c.current);
    W& w = OpenBooking(c.pairs);
    EXPECT_EQ(w.BookingText, c.booking) << c.current;
    const std::vector<TDrawnText> texts = w.FrameTexts();
    const TDrawnText* name = FindDrawnText(texts, HeadquartersName(c.current));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->X, w.Left + 103);
    w.Close();
    Frame();
  }
}

TEST_F(SiegeBooking, TheLaterOfTwoReservationsOwnsTheHint) {
  W& w = OpenBooking(Byte(2) + Byte(1) + Byte(2) + Byte(8));
  w.OpenSelector(1);
  EXPECT_TRUE(w.IsSlotTaken(1));
  EXPECT_EQ(w.SlotOwnerText(1), "五毒城已预定");
  w.Close();
  Frame();
  // A headquarters number outside 1-8 names nothing.
  W& odd = OpenBooking(Byte(4) + Byte(9));
  EXPECT_TRUE(odd.IsSlotTaken(3));
  EXPECT_EQ(odd.SlotOwnerText(3), "已预定");
  odd.Close();
}

TEST_F(SiegeBooking, TheSecondDatesDropDownServesCodesSixToTen) {
  W& w = OpenBooking(Byte(8) + Byte(2));
  w.OpenSelector(1);
  EXPECT_FALSE(w.IsSlotTaken(2));
  w.OpenSelector(2);
  EXPECT_EQ(Pop().Top, 330);
  EXPECT_FALSE(Pop().ServesFirstDate());
  EXPECT_TRUE(w.IsSlotTaken(2));
  EXPECT_EQ(w.SlotOwnerText(2), "贪狼城已预定");
  PressRow(1);
  EXPECT_EQ(w.SecondChosenText, "14:00?5:30");
  EXPECT_TRUE(w.FirstChosenText.empty());
  w.Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[94 0A 06]")});
}

TEST_F(SiegeBooking, DecodeRefusesAReservationCutAfterItsSlotCode) {
  TSiegeBookingPayload p;
  EXPECT_FALSE(W::Decode(U16(kDay) + Byte(3), p));
  EXPECT_FALSE(W::Decode(U16(kDay) + Byte(3) + Byte(1) + Byte(4), p));
  ASSERT_TRUE(W::Decode(U16(kDay) + Byte(3) + Byte(1) + Byte(4) + Byte(2), p));
  EXPECT_EQ(p.Date, kDay);
  EXPECT_EQ(p.Reservations[0], (TSiegeReservation{3, 1}));
  EXPECT_EQ(p.Reservations[1], (TSiegeReservation{4, 2}));
  EXPECT_EQ(p.Reservations[2], TSiegeReservation{});
  // More than eight pairs: the ninth is not read.
  std::string pairs;
  for (int i = 0; i < 9; ++i) pairs += Byte(i + 1) + Byte(1);
  ASSERT_TRUE(W::Decode(U16(kDay) + pairs, p));
  EXPECT_EQ(p.Reservations[7], (TSiegeReservation{8, 1}));
  EXPECT_EQ(W::ShortDateText(0), "1899-12-30");
}

TEST_F(SiegeBooking, SlotTextsByCode) {
  W& w = OpenBooking("");
  EXPECT_EQ(w.SlotText(1), kDate + "   " + kFirstLabel);
  EXPECT_EQ(w.SlotText(5), kDate + "   " + "22:00\xA1\xE3" "23:30");
  EXPECT_EQ(w.SlotText(6), std::string(12, ' ') + kFirstLabel);
  EXPECT_EQ(w.SlotText(0), "");
  EXPECT_EQ(w.SlotText(11), "");
  w.Close();
}

// --- The siege days ------------------------------------------------------------------

class SiegeDays : public siege_test::SiegeWorld {
 protected:
  TDru_ViewOrgFightDay& OpenDays(const std::string& payload) {
    CreateGlobalWindow(Dru_ViewOrgFightDay, "Dru_ViewOrgFightDay", false);
    Dru_ViewOrgFightDay->Open(payload);
    return *Dru_ViewOrgFightDay;
  }
  static std::string Entries(const std::vector<double>& dates) {
    std::string s;
    for (double d : dates) s += Byte(0x5A) + Double(d);
    return s;
  }
};

TEST_F(SiegeDays, OnlyBookedHeadquartersGetRows) {
  TDru_ViewOrgFightDay& w = OpenDays(Entries({0, 45000.5, 0, 0, 45001.75, 0, 0, 0}));
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  const std::vector<TDrawnText> texts = w.FrameTexts();
  EXPECT_EQ(TextsAtY(texts, w.Top, 127), (std::vector<std::string>{"贪狼城", "无", "2023/03/15 , 12:00:00"}));
  EXPECT_EQ(TextsAtY(texts, w.Top, 152), (std::vector<std::string>{"巽风城", "白虎堂", "2023/03/16 , 18:00:00"}));
  EXPECT_TRUE(TextsAtY(texts, w.Top, 177).empty());
  const TDrawnText* date = FindDrawnText(texts, "2023/03/16 , 18:00:00");
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->X, w.Left + 300);
  EXPECT_EQ(date->Colour, 0xFFFF);
  EXPECT_EQ(FindDrawnText(texts, "开放攻坛时间")->Colour, 0xFFE0);
  w.Close();
  Frame();
  EXPECT_EQ(Dru_ViewOrgFightDay, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
}

TEST_F(SiegeDays, DatesOutsideTheCalendarAndMissingEntriesAreEmpty) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  TDru_ViewOrgFightDay& w = OpenDays(Entries({nan, inf, -inf, 1e300, 45000}));
  for (size_t h = 0; h < 4; ++h) EXPECT_EQ(w.DateTexts[h], "") << h;
  EXPECT_EQ(w.DateTexts[4], "2023/03/15 , 00:00:00");
  for (size_t h = 5; h < 8; ++h) EXPECT_EQ(w.DateTexts[h], "") << h;
  EXPECT_EQ(TextsAtY(w.FrameTexts(), w.Top, 127).size(), 3u);
  w.Close();
}

TEST_F(SiegeDays, TheCloseBoxClosesTheBoard) {
  OpenDays(Entries({45000}));
  Frame();
  Press(Dru_ViewOrgFightDay->CloseBox);
  EXPECT_EQ(Dru_ViewOrgFightDay, nullptr);
}

// --- The ranking --------------------------------------------------------------------

class Ranking : public siege_test::SiegeWorld {
 protected:
  TDru_IntegrationRankOrg& OpenRanking(const std::string& payload) {
    CreateGlobalWindow(Dru_IntegrationRankOrg, "Dru_IntegrationRankOrg", false);
    Dru_IntegrationRankOrg->Open(payload);
    return *Dru_IntegrationRankOrg;
  }
};

TEST_F(Ranking, AnEmptyFirstRankLeavesItsRowBlank) {
  TDru_IntegrationRankOrg& w =
      OpenRanking(I32(0) + I32(0) + I32(siege_test::kOtherOrg) + I32(1234) + I32(99) + I32(50));
  const std::vector<TDrawnText> texts = w.FrameTexts();
  EXPECT_TRUE(TextsAtY(texts, w.Top, 132).empty());
  EXPECT_EQ(TextsAtY(texts, w.Top, 162), (std::vector<std::string>{"2", "白虎堂", "1234"}));
  // An organisation the table does not hold.
  EXPECT_EQ(TextsAtY(texts, w.Top, 192), (std::vector<std::string>{"3", "无", "无"}));
  EXPECT_EQ(w.Ranks[1].Points, 1234);
  EXPECT_EQ(w.Ranks[3].OrgId, 0);
  const TDrawnText* title = FindDrawnText(texts, "总坛巅峰榜");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->Large);
  EXPECT_EQ(title->X, w.Left + 260);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  w.Close();
}

TEST_F(Ranking, SevenHundredRanksAreReadAndRowsStayInsideTheWindow) {
  std::string payload;
  for (int i = 0; i < 705; ++i) payload += I32(siege_test::kOwnOrg) + I32(i);
  payload += "\x01\x02\x03";  // a cut entry
  TDru_IntegrationRankOrg& w = OpenRanking(payload);
  EXPECT_EQ(w.Ranks[699].Points, 699);
  int32_t rows = 0;
  for (const TDrawnText& t : w.FrameTexts()) {
    EXPECT_LE(t.Y + 20, w.Top + w.Height) << t.Text;
    if (t.X == w.Left + 80 && t.Y >= w.Top + 132) ++rows;
  }
  EXPECT_EQ(rows, 10);
  w.Close();
  // A cut entry alone reads nothing.
  TDru_IntegrationRankOrg& cut = OpenRanking(I32(siege_test::kOwnOrg) + "\x05");
  EXPECT_EQ(cut.Ranks[0].OrgId, 0);
  cut.Close();
}

// --- The tables -----------------------------------------------------------------------

TEST(HeadquartersTables, NamesAndSlotLabels) {
  EXPECT_EQ(HeadquartersName(1), "破军城");
  EXPECT_EQ(HeadquartersName(3), "天魁城");
  EXPECT_EQ(HeadquartersName(6), "光明顶");
  EXPECT_EQ(HeadquartersName(8), "五毒城");
  EXPECT_EQ(HeadquartersName(0), "");
  EXPECT_EQ(HeadquartersName(9), "");
  EXPECT_EQ(SiegeSlotLabel(1), kFirstLabel);
  EXPECT_EQ(SiegeSlotLabel(6), kFirstLabel);
  EXPECT_EQ(SiegeSlotLabel(10), "22:00\xA1\xE3" "23:30");
  EXPECT_EQ(SiegeSlotLabel(0), "");
  EXPECT_EQ(SiegeSlotLabel(11), "");
}

TEST_F(SiegeBooking, OurHeadquartersIsTheOneOurOrganisationHolds) {
  EXPECT_TRUE(IsOwnHeadquarters(kOwnHeadquarters));
  EXPECT_FALSE(IsOwnHeadquarters(kOtherHeadquarters));
  EXPECT_FALSE(IsOwnHeadquarters(1));  // nobody holds it
  EXPECT_FALSE(IsOwnHeadquarters(0));
  EXPECT_FALSE(IsOwnHeadquarters(9));
  Address(4);
  EXPECT_EQ(CurrentHeadquarters(), 4);
}

}  // namespace siege_windows_test
