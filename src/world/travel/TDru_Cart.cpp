// A coach or boat by itself: its values, its movement along the current
// segment's path, its stop, its figure, countdown and label, and the click.
#include "world/travel/TDru_Cart.h"

#include <cmath>

#include "core/GameTickMs.h"
#include "scene/NpcServiceHooks.h"
#include "scene/TN_WeatherManager.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "world/travel/CartLines.h"
#include "world/travel/CartWindowHooks.h"
#include "world/StandardDialogHooks.h"
#include "world/travel/TDru_CartManager.h"
#include "media/Tmainrole.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Horse.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kCartWaitingCursor = 55;
constexpr const char* kCartWaitingCursorFile = "cursor\\cur40_02.ani";
constexpr int32_t kCartBoardingReach = 500;
constexpr uint16_t kCartYellow = 0xFFE0;
constexpr uint16_t kCartWhite = 0xFFFF;
constexpr int32_t kCartLabelLineHeight = 15;
// The inside view refreshes the weather as on this map.
constexpr uint16_t kCartInsideWeatherMap = 7;
// Any of the four general passes, or the line's own ticket (38000 + line).
constexpr uint16_t kCartGeneralPasses[] = {38101, 38102, 38103, 38104};
constexpr uint16_t kCartLineTicketBase = 38000;

uint32_t CartNow() { return GameClockMs(); }

void CartNotice(const char* text) {
  if (NoteLog) NoteLog->AddSystemMessage(text, 0);
}

Tqo_Man* CartOwn() { return qo_Mans ? qo_Mans->MyRole : nullptr; }

uint16_t CartRidingId() { return Role ? Role->CoachId : 0; }

bool CartRidesThis(const TDru_Cart& cart) { return cart.CartId != 0 && CartRidingId() == cart.CartId; }

void CartRefreshWeather(uint16_t map) {
  UpdateWeatherForMap(map);
  if (WeatherManager) WeatherManager->MapFlag = MapHasWeather(map);
}

int32_t CartSign(double v) { return v > 0 ? 30000 : (v < 0 ? -30000 : 0); }

constexpr double kCartTan22 = 0.41421;

}  // namespace

TDru_Cart::TDru_Cart() : FrameTime(CartNow()) {}

TDru_Cart::~TDru_Cart() = default;

int32_t TDru_Cart::OccupiedSeats() const {
  int32_t n = 0;
  for (int32_t id : Seats)
    if (id != 0) ++n;
  return n;
}

void TDru_Cart::DrawOnMap(int32_t viewLeft, int32_t viewTop) { DrawCartEntry(*this, viewLeft, viewTop); }

void CartSetId(TDru_Cart& cart, int32_t id) {
  cart.CartId = id;
  cart.RunNumber = static_cast<uint8_t>(id % 100);
  cart.Line = static_cast<uint8_t>(id / 100);
}

void CartSetLineLook(TDru_Cart& cart, uint8_t line) {
  if (line == 1 || line == 2) {
    cart.LookId = 42104;
    cart.Speed = 700;
  } else if (line == 3 || line == 4) {
    cart.LookId = 42106;
    cart.Speed = 850;
  } else if (line == 5 || line == 6) {
    cart.LookId = 20605;
    cart.Speed = 600;
  }
}

void CartSetCaption(TDru_Cart& cart, const std::string& text) { cart.Caption = text; }

int32_t SlopeSideA(double u, double w) { return CartSign(kCartTan22 * u - w); }
int32_t SlopeSideB(double u, double w) { return CartSign(u - kCartTan22 * w); }
int32_t SlopeSideC(double u, double w) { return CartSign(u + kCartTan22 * w); }
int32_t SlopeSideD(double u, double w) { return CartSign(kCartTan22 * u + w); }

uint8_t CompassSector(double u, double w) {
  const int32_t s1 = SlopeSideA(u, w), s2 = SlopeSideB(u, w), s3 = SlopeSideC(u, w), s4 = SlopeSideD(u, w);
  uint8_t sector = 0;
  if (s3 >= 0 && s2 < 0) sector = 0;
  if (s4 >= 0 && s3 < 0) sector = 1;
  if (s1 <= 0 && s4 < 0) sector = 2;
  if (s2 <= 0 && s1 > 0) sector = 3;
  if (s3 <= 0 && s2 > 0) sector = 4;
  if (s4 <= 0 && s3 > 0) sector = 5;
  if (s1 >= 0 && s4 > 0) sector = 6;
  if (s2 >= 0 && s1 < 0) sector = 7;
  return sector;
}

uint8_t CartDirection(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  const double u = static_cast<double>(fromX) - toX;
  const double w = static_cast<double>(toY) - fromY;
  return static_cast<uint8_t>((CompassSector(u, w) + 4) % 8);
}

void CartSetTarget(TDru_Cart& cart, uint32_t point) {
  cart.X = cart.TargetX;
  cart.Y = cart.TargetY;
  cart.SourceX = cart.TargetX;
  cart.SourceY = cart.TargetY;
  cart.TargetX = static_cast<int32_t>(point & 0xFFFF);
  cart.TargetY = static_cast<int32_t>(point >> 16);
  cart.Direction = CartDirection(cart.SourceX, cart.SourceY, cart.TargetX, cart.TargetY);
  cart.LegStartTime = CartNow();
}

bool CartNextPoint(TDru_Cart& cart, const CartPathPoint* points, size_t pointCount) {
  if (cart.PointCounter < 255) ++cart.PointCounter;
  if (points && cart.PointCounter <= pointCount) {
    const CartPathPoint& p = points[cart.PointCounter - 1];
    CartSetTarget(cart, static_cast<uint32_t>(p.X) | (static_cast<uint32_t>(p.Y) << 16));
    return true;
  }
  return false;
}

bool CartAdvance(TDru_Cart& cart) {
  const CartPathList* path = PathOfSegment(cart);
  if (!path) return false;
  if (CartNextPoint(cart, path->data(), path->size())) return true;
  CartStopAt(cart, cart.ToNode);
  return false;
}

void CartStopAt(TDru_Cart& cart, uint8_t node) {
  if (!CartRidesThis(cart)) return;
  if (!IsQuietStopNode(cart.Line, node)) ArmTimedActionCursor(kCartWaitingCursor, kCartWaitingCursorFile);
  if (cart.Line == 1 || cart.Line == 2) {
    if (Dru_CartManager) Dru_CartManager->ShowSceneElements = 0;
  } else if (cart.Line == 3 || cart.Line == 4) {
    if (Dru_CartManager) {
      Dru_CartManager->InsideView = 0;
      Dru_CartManager->CentreViewOnOwnCart();
    }
    CartWindowHooks.HideCartButtons();
  }
  CartRefreshWeather(SceneCtrl ? SceneCtrl->MapNumber : 0);
}

void CartMove(TDru_Cart& cart) {
  const uint32_t now = CartNow();
  if (cart.Moving) {
    int64_t dx = static_cast<int64_t>(cart.TargetX) - cart.SourceX;
    int64_t dy = static_cast<int64_t>(cart.TargetY) - cart.SourceY;
    // A point equal to the one before would be a leg of length 0: it is
    // taken at once and the next one follows, at most the path's points.
    for (int guard = 0; dx == 0 && dy == 0 && cart.Moving; ++guard) {
      if (guard > 255 || !CartAdvance(cart)) {
        cart.Moving = 0;
        break;
      }
      dx = static_cast<int64_t>(cart.TargetX) - cart.SourceX;
      dy = static_cast<int64_t>(cart.TargetY) - cart.SourceY;
    }
    if (cart.Moving) {
      const uint32_t legElapsed = now - cart.LegStartTime;
      const float length = std::sqrt(static_cast<float>(dx * dx + dy * dy));
      const double denominator = static_cast<double>(length) * 2000.0;
      int32_t x = static_cast<int32_t>(std::trunc(static_cast<double>(dx * cart.Speed * legElapsed) / denominator +
                                                  cart.SourceX));
      int32_t y = static_cast<int32_t>(std::trunc(static_cast<double>(dy * cart.Speed * legElapsed) / denominator +
                                                  cart.SourceY));
      if ((x + y) % 2 != 0) x += 1;
      const bool rider = CartRidesThis(cart);
      if (rider && Dru_CartManager && Dru_CartManager->InsideView == 0) {
        if (MapCtrl) {
          MapCtrl->ViewLeft = x - 400;
          MapCtrl->ViewTop = y - 270;
        }
        if (Tqo_Man* own = CartOwn()) {
          own->SetX(x);
          own->SetY(y);
        }
      }
      if (rider && Dru_CartManager) {
        Dru_CartManager->OwnCartX = x;
        Dru_CartManager->OwnCartY = y;
      }
      if ((cart.TargetX >= cart.SourceX && cart.TargetX <= x) || (cart.TargetX <= cart.SourceX && cart.TargetX >= x))
        x = cart.TargetX;
      if ((cart.TargetY >= cart.SourceY && cart.TargetY <= y) || (cart.TargetY <= cart.SourceY && cart.TargetY >= y))
        y = cart.TargetY;
      cart.X = x;
      cart.Y = y;
      if (x == cart.TargetX && y == cart.TargetY && !CartAdvance(cart)) cart.Moving = 0;
    }
  }
  if (cart.FrameInterval > 0 && now - cart.FrameTime > cart.FrameInterval) {
    cart.FrameTime = now;
    if (++cart.Frame >= cart.FrameCount) cart.Frame = 0;
  }
}

void DrawCart(TDru_Cart& cart, int32_t viewX, int32_t viewY) {
  const uint32_t now = CartNow();
  if (!SceneCtrl || SceneCtrl->SceneMode == 0) {
    DrawSink().Figure(TFigureRoutine::Figure, cart.X - viewX, cart.Y - viewY, cart.LookId, cart.Moving ? 1 : 2,
                      cart.Direction, cart.Frame, TSpriteStyle{}, &cart);
  }
  if (!cart.Moving && cart.Docked && now - cart.CountdownTickTime > 1000 && cart.DepartureCountdown > 0) {
    --cart.DepartureCountdown;
    cart.CountdownTickTime = now;
  }
}

void DrawCartEntry(TDru_Cart& cart, int32_t viewX, int32_t viewY) { DrawCart(cart, viewX, viewY); }

std::string CartNextStopName(const TDru_Cart& cart) {
  if (cart.Line < 1 || cart.Line > 6 || !Dru_CartManager) return std::string();
  const int32_t c = Dru_CartManager->Lines.CodeOfStation(cart.StationNumber, cart.Line, cart.MapLeg);
  const int32_t i = (c + 1) / 2;
  return LineStopNames(cart.Line, i + 1);
}

void DrawCartLabel(TDru_Cart& cart, int32_t viewX, int32_t viewY) {
  if (cart.Line < 1 || cart.Line > 6) return;
  const int32_t x = cart.X - viewX - 50, y = cart.Y - viewY - 120;
  TMapDrawSink& sink = DrawSink();
  sink.Text(x, y, std::string(LineNames(cart.Line)) + "  第 " + std::to_string(cart.RunNumber) + " 班", kCartLabelLineHeight, 200, 0,
            kCartYellow, false);
  sink.Text(x, y + 20, "下一站：" + CartNextStopName(cart), kCartLabelLineHeight, 160, 0, kCartYellow, false);
  sink.Text(x, y + 40,
            std::string(cart.IsBoat() ? "船内人数： " : "车内人数： ") + std::to_string(cart.OccupiedSeats()) + " 人",
            kCartLabelLineHeight, 160, 0, kCartYellow, false);
  if (cart.Docked && cart.AcceptsPassengers && cart.DepartureCountdown >= 0)
    sink.Text(x, y + 60, "约 " + std::to_string(cart.DepartureCountdown) + " 秒过后出发", kCartLabelLineHeight, 160, 0,
              kCartWhite, false);
}

bool CartHasRoomForParty(const TDru_Cart& cart) {
  const int32_t occupied = cart.OccupiedSeats();
  if (occupied >= TDru_Cart::kSeats) return false;
  if (Role && Role->Team.InTeam && TDru_Cart::kSeats - occupied < Role->Team.MemberCount) return false;
  return true;
}

namespace {

// The inside view of the own cart while it runs.
void CartOpenInsideView(TDru_Cart& cart) {
  if (!Dru_CartManager) return;
  Dru_CartManager->ShowSceneElements = 1;
  Dru_CartManager->InsideView = 1;
  Dru_CartManager->SeatPassengersInside();
  if (cart.IsBoat()) {
    Dru_CartManager->SetBoatInsideView(1);
    CartWindowHooks.SetGetOffCaption("下船");
  } else {
    CartWindowHooks.SetGetOffCaption("下车");
  }
  CartWindowHooks.ShowCartButtons();
  CartRefreshWeather(kCartInsideWeatherMap);
}

bool CartHoldsTicket(uint8_t line) {
  if (!Role) return false;
  for (uint16_t pass : kCartGeneralPasses)
    if (Role->CheckItemCount(pass, 0, 1)) return true;
  return Role->CheckItemCount(static_cast<uint16_t>(kCartLineTicketBase + line), 0, 1);
}

}  // namespace

void ClickCart(TDru_Cart& cart) {
  if (TableGameWindowHooks.CasinoOpen()) return CartNotice("请先离开娱乐场");
  if (!cart.Docked && !cart.Moving) return CartNotice("还未靠站请稍候");
  const uint16_t riding = CartRidingId();
  if (riding == 0 && cart.Moving) return CartNotice("龙马公车，绝对安全");
  Tqo_Man* own = CartOwn();
  if (own) {
    const double dx = static_cast<double>(own->X()) - cart.X, dy = static_cast<double>(own->Y()) - cart.Y;
    if (std::sqrt(dx * dx + dy * dy) > kCartBoardingReach) return CartNotice("距离太远无法上车");
  }
  if (cart.Moving || !cart.Docked) {
    if (CartRidesThis(cart) && cart.Moving && !cart.Docked) CartOpenInsideView(cart);
    return;
  }
  if (!cart.AcceptsPassengers)
    return CartNotice(cart.IsBoat() ? "此艘船已到终点站，请搭下一班" : "此班车已到终点站，请搭下一班");
  if (riding != 0) {
    if (riding != cart.CartId) return;
    const int32_t hundreds = riding / 100;
    const char* question = hundreds == 5 || hundreds == 6 ? "确定要在此站下船？" : "确定要在此站下车？";
    StandardDialogHooks.AskYesNo(
        0, question, [](bool ok, int32_t) {
          if (Dru_CartManager) Dru_CartManager->OnAlightConfirmed(ok);
        },
        Dru_CartManager);
    return;
  }
  if ((Role && Role->HasQuestItem()) || (Dru_CartManager && Dru_CartManager->PartyMemberEscorting()))
    return CartNotice("很抱歉，运镖不能搭马车");
  if (own && own->Horse) return CartNotice("带马不能上马车");
  if (!CartHasRoomForParty(cart)) return CartNotice("座位已满");
  if (Dru_CartManager && Dru_CartManager->BoardingPending) return;
  if (!CartHoldsTicket(cart.Line)) return CartNotice("身上无此路线的车票");
  if (!CartWindowHooks.CartGoalOpen()) CartWindowHooks.OpenCartGoal(cart.CartId, cart.Line, cart.StationNumber);
}

void OnCartClick(TDru_Cart& cart) {
  const bool free = !Role || !Role->Team.InTeam;
  Tqo_Man* own = CartOwn();
  const bool leader = Role && own && Role->Team.LeaderId == own->Id;
  if (free || leader || cart.Moving) ClickCart(cart);
}
