// A coach or boat by itself: its line values, the direction of a move,
// the movement along its path with the overshoot clamp and the even
// positions, the stop at a segment end, the figure, countdown and label,
// the room for a party and the click's refusals, inside view, get-off
// question and boarding. The clock is the injected one.
#include <gtest/gtest.h>

#include "CartWorld.h"
#include "scene/Tqo_SceneCtrl.h"
#include "platform/Input.h"
#include "world/characters/FollowerClick.h"
#include "world/characters/Tqo_Horse.h"

namespace cart_test {
namespace {

TEST(CartValues, NewCartAndLineValues) {
  testing_support::ScopedFakeClock clock;
  TDru_Cart cart;
  EXPECT_EQ(cart.PointCounter, 0);
  EXPECT_EQ(cart.FrameCount, 8);
  EXPECT_EQ(cart.FrameInterval, 30);
  EXPECT_EQ(cart.Direction, 3);
  EXPECT_EQ(cart.Docked, 1);
  EXPECT_EQ(cart.AcceptsPassengers, 1);
  EXPECT_EQ(cart.Moving, 0);
  EXPECT_EQ(cart.FrameTime, GameClockMs());
  struct Case {
    int32_t id;
    uint8_t line, run;
    int32_t look, speed;
  };
  const Case cases[] = {{105, 1, 5, 42104, 700}, {299, 2, 99, 42104, 700}, {300, 3, 0, 42106, 850},
                        {412, 4, 12, 42106, 850}, {501, 5, 1, 20605, 600}, {607, 6, 7, 20605, 600}};
  for (const Case& c : cases) {
    CartSetId(cart, c.id);
    CartSetLineLook(cart, cart.Line);
    EXPECT_EQ(cart.Line, c.line) << c.id;
    EXPECT_EQ(cart.RunNumber, c.run) << c.id;
    EXPECT_EQ(cart.LookId, c.look) << c.id;
    EXPECT_EQ(cart.Speed, c.speed) << c.id;
    EXPECT_EQ(cart.IsBoat(), c.line >= 5) << c.id;
  }
}

TEST(CartValues, DirectionOfAMove) {
  struct Case {
    int32_t dx, dy;
    uint8_t direction;
  };
  const Case cases[] = {{0, -100, 0}, {-100, -100, 1}, {-100, 0, 2}, {-100, 100, 3}, {0, 100, 4},
                        {100, 100, 5}, {100, 0, 6},    {100, -100, 7}, {0, 0, 4},    {100, 30, 6},
                        {100, 45, 5}, {30, 100, 4},    {-100, -30, 2}, {1, 0, 6}};
  for (const Case& c : cases)
    EXPECT_EQ(CartDirection(500, 500, 500 + c.dx, 500 + c.dy), c.direction) << c.dx << " " << c.dy;
}

class Carts : public CartWorld {};

TEST_F(Carts, SettingATargetLeavesTheOldOne) {
  TDru_Cart cart;
  cart.TargetX = 100;
  cart.TargetY = 200;
  Advance(50);
  CartSetTarget(cart, 300u | (200u << 16));
  EXPECT_EQ(cart.X, 100);
  EXPECT_EQ(cart.SourceX, 100);
  EXPECT_EQ(cart.SourceY, 200);
  EXPECT_EQ(cart.TargetX, 300);
  EXPECT_EQ(cart.TargetY, 200);
  EXPECT_EQ(cart.Direction, 6);
  EXPECT_EQ(cart.LegStartTime, Now());
}

TEST_F(Carts, ALegOfSevenHundredPixelsTakesTwoSeconds) {
  TDru_Cart cart;
  CartSetId(cart, 101);
  CartSetLineLook(cart, 1);
  cart.FromNode = 1;
  cart.ToNode = 2;
  cart.Moving = 1;
  cart.TargetX = cart.SourceX = cart.X = 1000;
  cart.TargetY = cart.SourceY = cart.Y = 1000;
  CartSetTarget(cart, 1700u | (1000u << 16));
  cart.PointCounter = 1;
  Advance(1000);
  CartMove(cart);
  EXPECT_EQ(cart.X, 1350);
  EXPECT_EQ(cart.Y, 1000);
  // 1003 ms: 351.05 pixels, x + y odd after truncation: x is raised by one.
  Advance(3);
  CartMove(cart);
  EXPECT_EQ(cart.X, 1352);
  Advance(997);
  CartMove(cart);
  EXPECT_EQ(cart.X, 1700);
}

TEST_F(Carts, ATargetReachedInsideATickIsClampedAndTheNextLegStarts) {
  // The sample's first segment: (800, 1300), (1400, 1300), (2000, 1500), (2600, 1500).
  Docked(101);
  TDru_Cart& cart = CartOf(101);
  Send(Byte(3) + U16(101) + Byte(1));
  CartMove(cart);  // the first point is the dock itself: taken at once
  EXPECT_EQ(cart.TargetX, 1400);
  const uint32_t start = Now();
  EXPECT_EQ(cart.LegStartTime, start);
  Advance(1800);  // 630 pixels: past (1400, 1300)
  CartMove(cart);
  EXPECT_EQ(cart.X, 1400);
  EXPECT_EQ(cart.Y, 1300);
  EXPECT_EQ(cart.SourceX, 1400);
  EXPECT_EQ(cart.TargetX, 2000);
  EXPECT_EQ(cart.TargetY, 1500);
  EXPECT_EQ(cart.LegStartTime, Now());
  EXPECT_EQ(cart.Direction, CartDirection(1400, 1300, 2000, 1500));
}

TEST_F(Carts, ACartAtANodeThatIsNoStationStandsUndocked) {
  Docked(101);
  TDru_Cart& cart = CartOf(101);
  Role->CoachId = 101;
  Send(Byte(3) + U16(101) + Byte(1));
  for (int i = 0; i < 20 && cart.Moving; ++i) {
    Advance(1000);
    CartMove(cart);
  }
  EXPECT_EQ(cart.Moving, 0);
  EXPECT_EQ(cart.Docked, 0);
  EXPECT_EQ(cart.X, 2600);
  EXPECT_EQ(cart.Y, 1500);
  // Node 2 is not quiet: the rider gets the waiting cursor.
  EXPECT_EQ(SceneCtrl->ActionRunning, 1);
  EXPECT_EQ(SceneCtrl->ActionStartTime, Now());
  EXPECT_EQ(M().ShowSceneElements, 0);
}

TEST_F(Carts, AQuietNodeOrAnotherCartShowsNoWaitingCursor) {
  struct Case {
    uint8_t toNode;
    uint16_t riding;
    uint8_t cursor;
  };
  const Case cases[] = {{2, 101, 1}, {6, 101, 0}, {2, 0, 0}, {2, 102, 0}};
  for (const Case& c : cases) {
    SceneCtrl->ActionRunning = 0;
    TDru_Cart cart;
    CartSetId(cart, 101);
    Role->CoachId = c.riding;
    CartStopAt(cart, c.toNode);
    EXPECT_EQ(SceneCtrl->ActionRunning, c.cursor) << int(c.toNode) << " " << c.riding;
  }
  Role->CoachId = 0;
}

TEST_F(Carts, APathOfNoPointsOrEqualPointsStopsOrIsPassed) {
  TDru_Cart& cart = Docked(101);
  // Slot 1 emptied: the departing cart stops where it stands.
  M().Lines.Paths[0][0].clear();
  Send(Byte(3) + U16(101) + Byte(1));
  Advance(100);
  CartMove(cart);
  EXPECT_EQ(cart.Moving, 0);
  EXPECT_EQ(cart.X, testkit::kCartSampleDockX);
  // Repeated points are taken at once, the next one follows in the same tick.
  M().Lines.Paths[0][0] = {{800, 1300}, {800, 1300}, {800, 1300}, {1500, 1300}};
  cart.PointCounter = 0;
  cart.Moving = 1;
  CartMove(cart);
  EXPECT_EQ(cart.Moving, 1);
  EXPECT_EQ(cart.TargetX, 1500);
  EXPECT_EQ(cart.PointCounter, 4);
}

TEST_F(Carts, TheRiderOutsideIsCarriedWithTheView) {
  TDru_Cart& cart = Docked(101);
  Role->CoachId = 101;
  Send(Byte(3) + U16(101) + Byte(1));
  CartMove(cart);
  Advance(1000);
  CartMove(cart);
  EXPECT_EQ(Own().X(), cart.X);
  EXPECT_EQ(Own().Y(), cart.Y);
  EXPECT_EQ(MapCtrl->ViewLeft, cart.X - 400);
  EXPECT_EQ(MapCtrl->ViewTop, cart.Y - 270);
  EXPECT_EQ(M().OwnCartX, cart.X);
  // Inside, the view and the own character stay.
  M().InsideView = 1;
  const int32_t x = Own().X();
  Advance(500);
  CartMove(cart);
  EXPECT_EQ(Own().X(), x);
  EXPECT_EQ(M().OwnCartX, cart.X);
  Role->CoachId = 0;
}

TEST_F(Carts, AnimationFramesWrap) {
  TDru_Cart cart;
  for (int i = 0; i < 8; ++i) {
    Advance(31);
    CartMove(cart);
  }
  EXPECT_EQ(cart.Frame, 0);
  Advance(30);  // not more than the interval
  CartMove(cart);
  EXPECT_EQ(cart.Frame, 0);
  Advance(1);
  CartMove(cart);
  EXPECT_EQ(cart.Frame, 1);
}

TEST_F(Carts, TheFigureAndTheCountdown) {
  TDru_Cart& cart = Docked(101);
  cart.DepartureCountdown = 2;
  cart.CountdownTickTime = Now();
  sink.Clear();
  DrawCart(cart, 100, 200);
  const auto figures = sink.Of("figure");
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].X, cart.X - 100);
  EXPECT_EQ(figures[0].Y, cart.Y - 200);
  EXPECT_EQ(figures[0].Look, 42104);
  EXPECT_EQ(figures[0].Pose, 2);
  EXPECT_EQ(cart.DepartureCountdown, 2);
  Advance(1001);
  DrawCart(cart, 100, 200);
  EXPECT_EQ(cart.DepartureCountdown, 1);
  Advance(1001);
  DrawCart(cart, 100, 200);
  Advance(1001);
  DrawCart(cart, 100, 200);
  EXPECT_EQ(cart.DepartureCountdown, 0);  // never below 0
  // Off the plain map: no figure, the countdown still runs.
  SceneCtrl->SceneMode = 1;
  sink.Clear();
  cart.DepartureCountdown = 5;
  Advance(1001);
  DrawCart(cart, 0, 0);
  EXPECT_TRUE(sink.Of("figure").empty());
  EXPECT_EQ(cart.DepartureCountdown, 4);
}

TEST_F(Carts, TheHoverLabel) {
  TDru_Cart& cart = Docked(105, Seat(7001, 1) + Seat(7002, 9), 2);
  cart.DepartureCountdown = 30;
  sink.Clear();
  DrawCartLabel(cart, 100, 200);
  const auto texts = sink.Of("text");
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].Text, std::string(LineNames(1)) + "  第 5 班");
  EXPECT_EQ(texts[0].X, cart.X - 150);
  EXPECT_EQ(texts[0].Y, cart.Y - 320);
  EXPECT_EQ(texts[0].Wrap, 200);
  EXPECT_EQ(texts[0].Colour, 0xFFE0);
  EXPECT_EQ(texts[1].Text, std::string("下一站：") + LineStopNames(1, 2));
  EXPECT_EQ(texts[1].Y, cart.Y - 300);
  EXPECT_EQ(texts[2].Text, "车内人数： 2 人");
  EXPECT_EQ(texts[3].Text, "约 30 秒过后出发");
  EXPECT_EQ(texts[3].Colour, 0xFFFF);
  // Under way: three lines; a boat counts its passengers in a boat.
  cart.Docked = 0;
  sink.Clear();
  DrawCartLabel(cart, 0, 0);
  EXPECT_EQ(sink.Of("text").size(), 3u);
  CartSetId(cart, 605);
  sink.Clear();
  DrawCartLabel(cart, 0, 0);
  EXPECT_EQ(sink.Of("text")[2].Text, "船内人数： 2 人");
}

TEST_F(Carts, TheNextStopAfterTheLastStationIsBlank) {
  TDru_Cart cart;
  CartSetId(cart, 101);
  // Station 1 with a map leg above 2 is the line's last stop (stop 10).
  cart.StationNumber = 1;
  cart.MapLeg = 5;
  EXPECT_EQ(CartNextStopName(cart), "");
  cart.MapLeg = 0;
  EXPECT_EQ(CartNextStopName(cart), LineStopNames(1, 2));
}

TEST_F(Carts, RoomForAParty) {
  TDru_Cart cart;
  EXPECT_TRUE(CartHasRoomForParty(cart));
  for (int32_t s = 0; s < 17; ++s) cart.Seats[s] = 7000 + s;
  Role->Team.InTeam = true;
  Role->Team.MemberCount = 3;
  EXPECT_TRUE(CartHasRoomForParty(cart));
  Role->Team.MemberCount = 4;
  EXPECT_FALSE(CartHasRoomForParty(cart));
  Role->Team.InTeam = false;
  EXPECT_TRUE(CartHasRoomForParty(cart));
  for (int32_t s = 17; s < 20; ++s) cart.Seats[s] = 7000 + s;
  EXPECT_FALSE(CartHasRoomForParty(cart));
}

// --- Clicks ---------------------------------------------------------------------------------

class CartClicks : public CartWorld {
 protected:
  CartClicks() { Hold(38001); }
};

TEST_F(CartClicks, RefusalsInOrder) {
  TDru_Cart& cart = Docked(101);
  casinoOpen = true;
  ClickCart(cart);
  EXPECT_EQ(LastNotice(), "请先离开娱乐场");
  casinoOpen = false;
  cart.Docked = 0;
  ClickCart(cart);
  EXPECT_EQ(LastNotice(), "还未靠站请稍候");
  cart.Moving = 1;
  ClickCart(cart);
  EXPECT_EQ(LastNotice(), "龙马公车，绝对安全");
  cart.Moving = 0;
  cart.Docked = 1;
  // 500 pixels away proceeds, 501 is too far.
  Own().SetX(cart.X + 500);
  Own().SetY(cart.Y);
  ClickCart(cart);
  EXPECT_EQ(LastNotice(), "");
  EXPECT_EQ(calls.back(), "goal 101 1 1");
  Own().SetX(cart.X + 501);
  ClickCart(cart);
  EXPECT_EQ(LastNotice(), "距离太远无法上车");
  Own().SetX(cart.X);
  cart.AcceptsPassengers = 0;
  ClickCart(cart);
  EXPECT_EQ(LastNotice(), "此班车已到终点站，请搭下一班");
  CartSetId(cart, 501);
  ClickCart(cart);
  EXPECT_EQ(LastNotice(), "此艘船已到终点站，请搭下一班");
}

TEST_F(CartClicks, BoardingRefusals) {
  TDru_Cart& cart = Docked(101);
  Own().SetX(cart.X);
  Own().SetY(cart.Y);
  Role->Team.InTeam = true;
  Role->Team.MemberCount = 2;
  Role->Team.Members[1] = {7100, 1};
  ClickCart(cart);
  EXPECT_EQ(LastNotice(), "很抱歉，运镖不能搭马车");
  Role->Team.Members[1].EscortFlag = 0;
  Own().Mount(1);
  ClickCart(cart);
  EXPECT_EQ(LastNotice(), "带马不能上马车");
  Own().Dismount();
  for (int32_t s = 0; s < 17; ++s) cart.Seats[s] = 7000 + s;
  Role->Team.MemberCount = 4;
  ClickCart(cart);
  EXPECT_EQ(LastNotice(), "座位已满");
  Role->Team.InTeam = false;
  M().BoardingPending = 1;
  calls.clear();
  ClickCart(cart);
  EXPECT_EQ(LastNotice(), "");
  EXPECT_TRUE(calls.empty());
  M().BoardingPending = 0;
  Drop(38001);
  ClickCart(cart);
  EXPECT_EQ(LastNotice(), "身上无此路线的车票");
  // Any of the four general passes does; the destination window's fifth does not.
  for (uint16_t pass : {38101, 38104}) {
    Hold(pass);
    calls.clear();
    ClickCart(cart);
    EXPECT_EQ(LastNotice(), "") << pass;
    EXPECT_EQ(calls, std::vector<std::string>{"goal 101 1 1"}) << pass;
    Drop(pass);
  }
  Hold(38105);
  ClickCart(cart);
  EXPECT_EQ(LastNotice(), "身上无此路线的车票");
  // The destination window already open is not opened again.
  Hold(38101);
  goalOpen = true;
  calls.clear();
  ClickCart(cart);
  EXPECT_TRUE(calls.empty());
}

TEST_F(CartClicks, TheRiderLooksInsideOrIsAskedToGetOff) {
  TDru_Cart& cart = Docked(101, Seat(kOwnId, 3), 1);
  Role->CoachId = 101;
  Own().SetX(cart.X);
  Own().SetY(cart.Y);
  ClickCart(cart);
  EXPECT_EQ(asked, "确定要在此站下车？");
  // Another rider's cart: nothing.
  asked.clear();
  TDru_Cart& other = Docked(102);
  ClickCart(other);
  EXPECT_EQ(asked, "");
  // Under way the own cart opens the inside view.
  Send(Byte(3) + U16(101) + Byte(1));
  calls.clear();
  ClickCart(cart);
  EXPECT_EQ(M().InsideView, 1);
  EXPECT_EQ(M().ShowSceneElements, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"caption 下车", "show buttons"}));
  // A boat names the button "下船".
  TDru_Cart& boat = Docked(501);
  Role->CoachId = 501;
  Send(Byte(3) + U16(501) + Byte(1));
  Own().SetX(boat.X);
  Own().SetY(boat.Y);
  calls.clear();
  ClickCart(boat);
  EXPECT_EQ(calls, (std::vector<std::string>{"caption 下船", "show buttons"}));
  M().SetBoatInsideView(2);
  Role->CoachId = 0;
}

TEST_F(CartClicks, TheMapClickReachesTheCartByTeamRole) {
  TDru_Cart& cart = Docked(101);
  Own().SetX(cart.X);
  Own().SetY(cart.Y);
  Role->Team.InTeam = true;
  Role->Team.LeaderId = 9999;
  calls.clear();
  OnCartClick(cart);  // a member's click on a standing cart does nothing
  EXPECT_TRUE(calls.empty());
  Role->Team.LeaderId = kOwnId;
  OnCartClick(cart);
  EXPECT_EQ(calls, std::vector<std::string>{"goal 101 1 1"});
  // The map click's chain hands a hovered cart to it.
  Role->Team.InTeam = false;
  calls.clear();
  EXPECT_TRUE(FollowerClick(&cart, platform::mbLeft, 0));
  EXPECT_EQ(calls, std::vector<std::string>{"goal 101 1 1"});
}

}  // namespace
}  // namespace cart_test
