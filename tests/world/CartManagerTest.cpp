// The cart manager: the slots, sub-codes 0-11 of the cart messages with
// their seating, unloading, notices and malformed forms, the own ride's
// inside views, the get-off request, the fellow passengers, the tick and
// the draw list. The clock is the injected one; requests are read from the
// connection's queues.
#include <gtest/gtest.h>

#include "CartWorld.h"
#include "scene/Tqo_SceneCtrl.h"

namespace cart_test {
namespace {

class CartManager : public CartWorld {};

TEST_F(CartManager, AListCreatesAndPlacesEveryCart) {
  // Two carts, the second with no passengers.
  Send(Byte(1) + U16(101) + Byte(1) + Byte(2) + Seat(7001, 1) + Seat(7002, 5) + U16(102) + Byte(1) + Byte(0));
  ASSERT_EQ(M().CartCount(), 2);
  TDru_Cart& first = CartOf(101);
  TDru_Cart& second = CartOf(102);
  for (TDru_Cart* cart : {&first, &second}) {
    EXPECT_EQ(cart->X, testkit::kCartSampleDockX);
    EXPECT_EQ(cart->Y, testkit::kCartSampleDockY);
    EXPECT_EQ(cart->Docked, 1);
    EXPECT_EQ(cart->Moving, 0);
    EXPECT_EQ(cart->StationNumber, 1);
    EXPECT_EQ(cart->FromNode, 1);
    EXPECT_EQ(cart->ToNode, 2);
    EXPECT_EQ(cart->LookId, 42104);
  }
  EXPECT_EQ(M().SeatOccupant(M().IndexOfCart(101), 1), 7001);
  EXPECT_EQ(M().SeatOccupant(M().IndexOfCart(101), 5), 7002);
  EXPECT_EQ(second.OccupiedSeats(), 0);
}

TEST_F(CartManager, SeatedPassengersOnTheMapSitInsideTheCart) {
  Tqo_Man& rider = Placed(7001, 900, 1200);
  Send(Byte(1) + U16(301) + Byte(1) + Byte(1) + Seat(7001, 2));
  EXPECT_EQ(rider.CartLink, 301);
  int32_t x = 0, y = 0;
  TDru_CartManager::InteriorSeat(3, 2, x, y);
  EXPECT_EQ(rider.X(), x);
  EXPECT_EQ(rider.Y(), y);
  EXPECT_EQ(x, 431);
  EXPECT_EQ(y, 374);
}

TEST_F(CartManager, MalformedEntriesEndThePassengerLoop) {
  // A negative id, then a seat outside 1..20: the loop ends there, the next
  // cart of the list is still read.
  Send(Byte(1) + U16(101) + Byte(1) + Byte(3) + Seat(7001, 1) + Seat(-5, 2) + Seat(7003, 3) + U16(102) + Byte(1) +
       Byte(2) + Seat(7004, 21) + Seat(7005, 4));
  EXPECT_EQ(CartOf(101).OccupiedSeats(), 1);
  EXPECT_EQ(CartOf(102).OccupiedSeats(), 0);
  // A list naming more passengers than it holds stops there.
  Send(Byte(1) + U16(103) + Byte(1) + Byte(9) + Seat(7006, 1));
  EXPECT_EQ(M().IndexOfCart(103), -1);
}

TEST_F(CartManager, CartsOfNoLineAreIgnoredByEverySubCode) {
  for (uint16_t id : {0, 99, 700, 65535}) {
    Send(Byte(1) + U16(id) + Byte(1) + Byte(0));
    Send(Byte(2) + U16(id) + Byte(1));
    Send(Byte(6) + U16(id) + Byte(2));
    Send(Byte(3) + U16(id) + Byte(1));
    Send(Byte(4) + U16(id) + Byte(0) + Seat(kOwnId, 1));
    Send(Byte(5) + U16(id) + I32(kOwnId));
    Send(Byte(7) + U16(id));
  }
  EXPECT_EQ(M().CartCount(), 0);
  EXPECT_EQ(Role->CoachId, 0);
}

TEST_F(CartManager, SlotsAreReusedAndTrimmed) {
  for (uint16_t id : {101, 102, 103, 104}) Docked(id);
  EXPECT_EQ(M().SlotsInUse(), 4);
  Send(Byte(7) + U16(102));
  EXPECT_EQ(M().CartCount(), 3);
  EXPECT_EQ(M().SlotsInUse(), 4);
  EXPECT_EQ(M().CartAt(1), nullptr);
  Docked(105);
  EXPECT_EQ(M().IndexOfCart(105), 1);
  // Removing the last shrinks past the trailing empty slots.
  Send(Byte(7) + U16(103));
  EXPECT_EQ(M().SlotsInUse(), 4);
  Send(Byte(7) + U16(104));
  EXPECT_EQ(M().SlotsInUse(), 2);
  Send(Byte(7) + U16(999 % 100 + 100));  // not held: nothing
  EXPECT_EQ(M().CartCount(), 2);
  M().Clear();
  EXPECT_EQ(M().CartCount(), 0);
  EXPECT_EQ(M().SlotsInUse(), 0);
  EXPECT_EQ(M().CartAt(0), nullptr);
}

TEST_F(CartManager, TheHundredAndFirstCartIsIgnored) {
  for (int32_t i = 0; i < 100; ++i) Docked(100 + (i % 6) * 100 + i / 6);
  EXPECT_EQ(M().CartCount(), 100);
  Send(Byte(1) + U16(199) + Byte(1) + Byte(0));
  EXPECT_EQ(M().CartCount(), 100);
  EXPECT_EQ(M().IndexOfCart(199), -1);
}

TEST_F(CartManager, AnUnknownCartArrivesDockedWithItsCountdown) {
  Send(Byte(2) + U16(101) + Byte(testkit::kCartSampleFirstStation));
  TDru_Cart& cart = CartOf(101);
  EXPECT_EQ(cart.Docked, 1);
  EXPECT_EQ(cart.Moving, 0);
  EXPECT_EQ(cart.DepartureCountdown, 30);
  EXPECT_EQ(cart.CountdownTickTime, Now());
  EXPECT_EQ(cart.X, testkit::kCartSampleDockX);
  EXPECT_EQ(cart.AcceptsPassengers, 1);
  // The own character stands near: the arrival notice.
  EXPECT_EQ(LastNotice(), std::string(LineNames(1)) + "的" + StationNames(1) + "已靠站，请把握时间上下车");
}

TEST_F(CartManager, AKnownCartDocksUnloadsAndAnnounces) {
  Tqo_Man& rider = Placed(7001, 0, 0);
  Docked(101, Seat(7001, 4) + Seat(7002, 6), 2);
  TDru_Cart& cart = CartOf(101);
  Send(Byte(3) + U16(101) + Byte(1));
  EXPECT_EQ(cart.Moving, 1);
  EXPECT_EQ(cart.Docked, 0);
  EXPECT_EQ(M().ShowSceneElements, 1);
  Advance(2000);
  M().Tick();
  LastNotice();
  // It arrives at the second station; the own character is far away.
  Send(Byte(2) + U16(101) + Byte(testkit::kCartSampleSecondStation) + Seat(7001, 4));
  EXPECT_EQ(cart.Docked, 1);
  EXPECT_EQ(cart.Moving, 0);
  EXPECT_EQ(cart.PointCounter, 0);
  EXPECT_EQ(cart.X, testkit::kCartSampleNextDockX);
  EXPECT_EQ(cart.Y, testkit::kCartSampleNextDockY);
  EXPECT_EQ(cart.StationNumber, testkit::kCartSampleSecondStation);
  EXPECT_EQ(cart.DepartureCountdown, 30);
  EXPECT_EQ(cart.Seats[3], 0);
  EXPECT_EQ(cart.Seats[5], 7002);
  EXPECT_EQ(rider.CartLink, 0);
  EXPECT_EQ(rider.X(), testkit::kCartSampleNextAlightX);
  EXPECT_EQ(rider.Y(), testkit::kCartSampleNextAlightY);
  EXPECT_EQ(LastNotice(), "");
  // Near the station: the notice.
  Own().SetX(cart.X + 500);
  Own().SetY(cart.Y - 400);
  Send(Byte(2) + U16(101) + Byte(testkit::kCartSampleSecondStation));
  EXPECT_EQ(LastNotice(), std::string(LineNames(1)) + "的" + StationNames(10) + "已靠站，请把握时间上下车");
  // Not on the plain map: none.
  SceneCtrl->SceneMode = 1;
  Send(Byte(2) + U16(101) + Byte(testkit::kCartSampleSecondStation));
  EXPECT_EQ(LastNotice(), "");
}

TEST_F(CartManager, BackAtTheHomeStationAfterALegTheCartEndsItsRun) {
  TDru_Cart& cart = Docked(107);
  cart.MapLeg = 5;
  Own().SetX(cart.X);
  Own().SetY(cart.Y);
  Send(Byte(2) + U16(107) + Byte(1));
  EXPECT_EQ(cart.AcceptsPassengers, 0);
  EXPECT_NE(cart.MapLeg, 0);
  EXPECT_EQ(LastNotice(), std::string(LineNames(1)) + "的第 7 班车已到终点站");
}

TEST_F(CartManager, ADepartureOfAnUnknownCartIsIgnored) {
  Send(Byte(3) + U16(101) + Byte(1));
  EXPECT_EQ(M().CartCount(), 0);
  EXPECT_EQ(M().ShowSceneElements, 0);
}

TEST_F(CartManager, TheOwnCharacterIsSeatedAndUnseated) {
  Docked(101);
  M().BoardingPending = 1;
  Send(Byte(4) + U16(101) + Byte(0) + Seat(kOwnId, 3) + Seat(7001, 4));
  EXPECT_EQ(Role->CoachId, 101);
  EXPECT_EQ(M().BoardingPending, 0);
  EXPECT_EQ(CartOf(101).Seats[2], kOwnId);
  EXPECT_EQ(Own().CartLink, 101);
  EXPECT_TRUE(calls.empty());  // a coach: no boat menu
  // Leaving: every seat of the id is freed.
  Send(Byte(5) + U16(101) + I32(kOwnId));
  EXPECT_EQ(Role->CoachId, 0);
  EXPECT_EQ(Own().CartLink, 0);
  EXPECT_EQ(CartOf(101).Seats[2], 0);
  EXPECT_EQ(CartOf(101).Seats[3], 7001);
}

TEST_F(CartManager, ABoatRideReplacesTheBottomBarWithTheBoatMenu) {
  Docked(501);
  Send(Byte(4) + U16(501) + Byte(0) + Seat(kOwnId, 1));
  EXPECT_EQ(calls, std::vector<std::string>{"boat menu"});
  // Unloaded at a station: the menu closes, the buttons hide.
  calls.clear();
  Send(Byte(2) + U16(501) + Byte(1) + Seat(kOwnId, 1));
  EXPECT_EQ(Role->CoachId, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"hide buttons", "close boat menu"}));
  EXPECT_EQ(Own().X(), testkit::kCartSampleAlightX);
}

TEST_F(CartManager, EnteringTheMapWithTheOwnCharacterMovesTheView) {
  // The sample's line 1 enters map 1000 at its eighth leg.
  Send(Byte(6) + U16(101) + Byte(2) + Seat(7001, 1) + Seat(kOwnId, 2));
  TDru_Cart& cart = CartOf(101);
  EXPECT_EQ(cart.Moving, 1);
  EXPECT_EQ(cart.Docked, 0);
  EXPECT_EQ(Role->CoachId, 101);
  EXPECT_EQ(Own().X(), cart.X);
  EXPECT_EQ(Own().Y(), cart.Y);
  EXPECT_EQ(MapCtrl->ViewLeft, cart.X - 400);
  EXPECT_EQ(MapCtrl->ViewTop, cart.Y - 270);
  EXPECT_EQ(M().ShowSceneElements, 1);
  EXPECT_EQ(M().InsideView, 0);
  EXPECT_EQ(calls, std::vector<std::string>{"hide buttons"});  // no window
  Role->CoachId = 0;
}

TEST_F(CartManager, AGetOffAnsweredAfterDepartureIsStillSent) {
  Docked(101, Seat(kOwnId, 7), 1);
  Role->CoachId = 101;
  M().AskAlight();
  EXPECT_EQ(asked, "确定要在此站下车？");
  Send(Byte(3) + U16(101) + Byte(1));
  TakeQueued();
  ASSERT_TRUE(pendingAnswer);
  pendingAnswer(true, 0);
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"99 02 65 00 01 07"});
  EXPECT_EQ(M().InsideView, 0);
  // The seats change only with the server's answer.
  EXPECT_EQ(CartOf(101).Seats[6], kOwnId);
  // A cart under way refuses the question itself.
  asked.clear();
  M().AskAlight();
  EXPECT_EQ(asked, "");
  EXPECT_EQ(LastNotice(), "还未靠站请稍候");
  Role->CoachId = 0;
}

TEST_F(CartManager, AGetOffWithTheTeamNamesTheMembersInTheCart) {
  Docked(101, Seat(kOwnId, 2) + Seat(7001, 5), 2);
  Role->CoachId = 101;
  Role->Team.InTeam = true;
  Role->Team.MemberCount = 3;
  Role->Team.Members[0] = {kOwnId, 0};
  Role->Team.Members[1] = {7001, 0};
  Role->Team.Members[2] = {7002, 0};  // not in this cart
  TakeQueued();
  M().OnAlightConfirmed(true);
  EXPECT_EQ(TakeQueued(), std::vector<std::string>{"99 04 65 00 01 88 13 00 00 02 59 1B 00 00 05"});
  M().OnAlightConfirmed(false);
  EXPECT_TRUE(TakeQueued().empty());
  Role->CoachId = 0;
}

TEST_F(CartManager, TheNoticeSubCodes) {
  struct Case {
    std::string payload;
    std::string notice;
  };
  const Case cases[] = {{Byte(8), "马车空位不足"},        {Byte(10), "下车失败"},
                        {Byte(11) + Byte(1), "买票成功"}, {Byte(11) + Byte(2), "买票失败"},
                        {Byte(11) + Byte(3), ""},         {Byte(11) + Byte(0), ""},
                        {Byte(11), ""},                   {Byte(0), ""}};
  for (const Case& c : cases) {
    Send(c.payload);
    EXPECT_EQ(LastNotice(), c.notice) << testing_support::ToHex(c.payload);
  }
  M().BoardingPending = 1;
  Send(Byte(9));
  EXPECT_EQ(LastNotice(), "上车失败");
  EXPECT_EQ(M().BoardingPending, 0);
}

TEST_F(CartManager, ShortMessagesAreDropped) {
  for (const std::string& payload : {Byte(2) + Byte(101), Byte(3) + U16(101), Byte(4) + U16(101), Byte(5),
                                     Byte(6) + U16(101), Byte(7) + Byte(1), std::string()})
    Send(payload);
  EXPECT_EQ(M().CartCount(), 0);
}

TEST_F(CartManager, FellowPassengers) {
  EXPECT_EQ(M().FellowPassengers(), std::string(1, '\0'));
  Docked(101, Seat(kOwnId, 1), 1);
  Role->CoachId = 101;
  EXPECT_EQ(M().FellowPassengers(), std::string(1, '\0'));  // alone
  Placed(7001, 0, 0);
  Placed(7003, 0, 0);
  Send(Byte(4) + U16(101) + Byte(0) + Seat(7003, 2) + Seat(7002, 3) + Seat(7001, 9));
  // 7002 is not on the map.
  EXPECT_EQ(M().FellowPassengers(), Byte(2) + I32(7003) + I32(7001));
  Role->CoachId = 0;
}

TEST_F(CartManager, TheBoatInsideViewRestoresTheMapSizeOnce) {
  MapCtrl->SetMapSize(4800, 3600);
  MapCtrl->CenterOn(850, 1250);
  const int32_t scrollX = MapCtrl->ViewMaxLeft, scrollY = MapCtrl->ViewMaxTop;
  M().SetBoatInsideView(1);
  EXPECT_EQ(MapCtrl->MapWidth, 1555);
  EXPECT_EQ(MapCtrl->MapHeight, 1023);
  EXPECT_EQ(MapCtrl->ViewMaxLeft, 755);
  EXPECT_EQ(MapCtrl->ViewMaxTop, 533);
  EXPECT_EQ(MapCtrl->ViewLeft, 850 - 400);
  EXPECT_EQ(MapCtrl->ViewTop, 1250 - 245);
  M().SetBoatInsideView(2);
  EXPECT_EQ(MapCtrl->MapWidth, 4800);
  EXPECT_EQ(MapCtrl->ViewMaxLeft, scrollX);
  EXPECT_EQ(MapCtrl->ViewMaxTop, scrollY);
  // A later leave on another map keeps that map's size.
  MapCtrl->SetMapSize(2000, 1500);
  M().SetBoatInsideView(2);
  EXPECT_EQ(MapCtrl->MapWidth, 2000);
  EXPECT_EQ(MapCtrl->MapHeight, 1500);
}

TEST_F(CartManager, TheTickMovesEveryCartAndTheDrawListTakesThoseInView) {
  Docked(101);
  Docked(102);
  Send(Byte(3) + U16(101) + Byte(1));
  M().Tick();
  Advance(1000);
  M().Tick();
  EXPECT_GT(CartOf(101).X, testkit::kCartSampleDockX);
  EXPECT_EQ(CartOf(102).X, testkit::kCartSampleDockX);
  MapCtrl->ClearDrawList();
  M().AddToDrawList(*MapCtrl, 800 + 150, 1300 + 10);  // the dock on the rectangle's corner
  EXPECT_EQ(MapCtrl->DrawCount, 2);
  MapCtrl->ClearDrawList();
  M().AddToDrawList(*MapCtrl, 800 + 151, 1300 + 10);  // the standing cart just outside
  EXPECT_EQ(MapCtrl->DrawCount, 1);
  MapCtrl->ClearDrawList();
  M().AddToDrawList(*MapCtrl, 0, 700);  // the moving one beyond the right edge
  EXPECT_EQ(MapCtrl->DrawCount, 1);
  MapCtrl->ClearDrawList();
  SceneCtrl->SceneMode = 1;
  M().AddToDrawList(*MapCtrl, 0, 700);
  EXPECT_EQ(MapCtrl->DrawCount, 0);
}

}  // namespace
}  // namespace cart_test
