// The handler rows of the siege windows: 181/9 for a player who does not
// lead an organisation (the siege days), 181/11 (the booking window,
// decoded before it is made), 181/12 (the booking result), 181/34 (the
// ranking, made afresh), 180/1-3 (the bidding list and the bid results)
// and 173/10 (the news, filled again while open).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProtocolError.h"
#include "family/SiegeWorld.h"
#include "handlers/WorldMessages.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/headquarters/TDru_IntegrationRankOrg.h"
#include "windows/headquarters/TDru_OrgCompetePrice.h"
#include "windows/organisations/TDru_OrgsNews.h"
#include "windows/headquarters/TDru_SetOrgFightDay.h"
#include "windows/headquarters/TDru_ViewOrgFightDay.h"

namespace siege_messages_test {

class SiegeMessages : public siege_test::SiegeWorld {
 protected:
  static std::string Days(double second) {
    std::string s;
    for (int h = 1; h <= 8; ++h) s += Byte(0) + Double(h == 2 ? second : 0.0);
    return s;
  }
};

TEST_F(SiegeMessages, TheGuardQueryShowsTheSiegeDaysToAMember) {
  OnServiceMessage(Byte(9) + Days(45000.25));
  ASSERT_NE(Dru_ViewOrgFightDay, nullptr);
  EXPECT_EQ(Dru_ViewOrgFightDay->DateTexts[1], "2023/03/15 , 06:00:00");
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_ViewOrgFightDay);
  // Open: a second query is dropped.
  OnServiceMessage(Byte(9) + Days(45001));
  EXPECT_EQ(Dru_ViewOrgFightDay->DateTexts[1], "2023/03/15 , 06:00:00");
  Dru_ViewOrgFightDay->Close();
  Frame();
}

TEST_F(SiegeMessages, ACutBookingMakesNoWindowAndBlocksNothing) {
  EXPECT_THROW(OnServiceMessage(Byte(11) + U16(45000) + Byte(3) + Byte(1) + Byte(4)), TProtocolError);
  EXPECT_EQ(Dru_SetOrgFightDay, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, nullptr);
  OnServiceMessage(Byte(11) + U16(45000) + Byte(3) + Byte(1));
  ASSERT_NE(Dru_SetOrgFightDay, nullptr);
  EXPECT_EQ(Dru_SetOrgFightDay->FirstDateText, "2023-3-15");
  EXPECT_EQ(Dru_SetOrgFightDay->Reservations[0], (TSiegeReservation{3, 1}));
  // One at a time.
  OnServiceMessage(Byte(11) + U16(45001));
  EXPECT_EQ(Dru_SetOrgFightDay->FirstDateText, "2023-3-15");
  Dru_SetOrgFightDay->Cancel();
  Frame();
  EXPECT_EQ(Dru_SetOrgFightDay, nullptr);
}

TEST_F(SiegeMessages, TheBookingResultNamesTheSlot) {
  struct Case {
    int code, result;
    std::string notice;
  };
  const Case cases[] = {
      {1, 1, "00:00\xA1\xE3" "01:30  预定成功"},
      {6, 1, "00:00\xA1\xE3" "01:30  预定成功"},
      {10, 0, "22:00\xA1\xE3" "23:30  不能预定"},
      {3, 2, "18:00\xA1\xE3" "19:30  不能预定"},
  };
  for (const Case& c : cases) {
    OnServiceMessage(Byte(12) + Byte(c.code) + Byte(c.result));
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice}) << c.code;
  }
  for (int bad : {0, 11}) EXPECT_THROW(OnServiceMessage(Byte(12) + Byte(bad) + Byte(1)), TProtocolError);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(SiegeMessages, EachRankingMakesAFreshWindow) {
  OnServiceMessage(Byte(34) + I32(siege_test::kOwnOrg) + I32(10));
  ASSERT_NE(Dru_IntegrationRankOrg, nullptr);
  EXPECT_EQ(Dru_IntegrationRankOrg->Ranks[0].Points, 10);
  OnServiceMessage(Byte(34) + I32(0) + I32(0) + I32(siege_test::kOtherOrg) + I32(20));
  ASSERT_NE(Dru_IntegrationRankOrg, nullptr);
  EXPECT_EQ(Dru_IntegrationRankOrg->Ranks[0].OrgId, 0);
  EXPECT_EQ(Dru_IntegrationRankOrg->Ranks[1].Points, 20);
  Dru_IntegrationRankOrg->Close();
  Frame();
}

TEST_F(SiegeMessages, TheBiddingListAndTheBidResults) {
  OnHeadquartersMessage(Byte(1) + Byte(3) + Byte(2) + "AB" + I64(900));
  ASSERT_NE(Dru_OrgCompetePrice, nullptr);
  EXPECT_EQ(Dru_OrgCompetePrice->Title, "「天魁城」竞标情况");
  EXPECT_EQ(Dru_OrgCompetePrice->Names, std::vector<std::string>{"1_AB"});
  // Open: the next list is dropped.
  OnHeadquartersMessage(Byte(1) + Byte(5));
  EXPECT_EQ(Dru_OrgCompetePrice->Headquarters, 3);
  Dru_OrgCompetePrice->Close();
  Frame();
  // A headquarters outside 1-8 opens nothing.
  EXPECT_THROW(OnHeadquartersMessage(Byte(1) + Byte(9)), TProtocolError);
  EXPECT_EQ(Dru_OrgCompetePrice, nullptr);
  OnHeadquartersMessage(Byte(2) + Byte(6) + Byte(1) + I64(5000));
  OnHeadquartersMessage(Byte(2) + Byte(8) + Byte(0) + I64(7));
  OnHeadquartersMessage(Byte(3) + Byte(1) + I64(300));
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"竞标「光明顶」成功，目前最高标价：5000",
                                                    "竞标「五毒城」失败，目前最高标价：7",
                                                    "组织竞标「破军城」被取代，退回标价钱：300"}));
}

TEST_F(SiegeMessages, EachNewsMessageFillsTheList) {
  std::string record(703, '\0');
  record[0] = 1;
  record[1] = 'A';
  OnOrgNews(Byte(10) + record);
  ASSERT_NE(Dru_OrgsNews, nullptr);
  TDru_OrgsNews* first = Dru_OrgsNews;
  EXPECT_EQ(first->Names, std::vector<std::string>{"A"});
  record[1] = 'B';
  OnOrgNews(Byte(10) + record);
  EXPECT_EQ(Dru_OrgsNews, first);
  EXPECT_EQ(Dru_OrgsNews->Names, std::vector<std::string>{"B"});
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_OrgsNews);
  Dru_OrgsNews->Close();
  Frame();
  EXPECT_EQ(Dru_OrgsNews, nullptr);
}

}  // namespace siege_messages_test
