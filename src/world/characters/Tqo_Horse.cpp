#include "world/characters/Tqo_Horse.h"

#include <array>

#include "core/GameTickMs.h"
#include "core/MapGeometry.h"
#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "world/characters/FollowerLayout.h"
#include "world/characters/HorseNameWindowHooks.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Car.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"
#include "world/map/WalkLeg.h"

THorseNameWindowHooks HorseNameWindowHooks;

namespace {

struct THorseKind {
  const char* Name;
  uint32_t Lifespan;
  uint16_t MaxPoints;
  uint16_t Value1;
  uint16_t Sprite;
  uint32_t Fee;  // taking the horse out of the stable
};

constexpr std::array<THorseKind, Tqo_Horse::kKinds> kHorseKinds{{
    {"汗血宝马", 34560, 1400, 55, 20581, 1000},
    {"流云马", 51840, 800, 50, 20582, 1000},
    {"乌孙马", 69120, 1000, 45, 20583, 1000},
    {"黄鬃马", 86400, 1200, 35, 20584, 1000},
    {"飞影马", 20000000, 1400, 40, 20585, 1000},
    {"大宛马", 103680, 1600, 30, 20586, 1000},
}};

constexpr uint16_t kHorseYellow = 0xFFE0, kHorseWhite = 0xFFFF, kHorseCyan = 0x07FF, kHorseGreen = 0x07E0, kHorseRed = 0xF800,
                   kOrange = 0xFC00;
constexpr int32_t kHorseLineHeight = 16;

void HorseText(int32_t x, int32_t y, const std::string& text, uint16_t colour, int32_t wrap) {
  DrawSink().Text(x, y, text, kHorseLineHeight, wrap, 0, colour, false);
}

bool RiderOwn(const Tqo_Man* rider) { return rider && rider->IsOwn(); }

}  // namespace

uint16_t Tqo_Horse::KindSprite(int32_t kind) {
  return kind >= 0 && kind < kKinds ? kHorseKinds[static_cast<size_t>(kind)].Sprite : 0;
}

uint32_t Tqo_Horse::KindFee(int32_t kind) {
  return kind >= 0 && kind < kKinds ? kHorseKinds[static_cast<size_t>(kind)].Fee : 0;
}

uint32_t Tqo_Horse::KindLifespan(int32_t kind) {
  return kind >= 0 && kind < kKinds ? kHorseKinds[static_cast<size_t>(kind)].Lifespan : 0;
}

void Tqo_Horse::SetKind(int32_t kind) {
  if (kind < 0 || kind >= kKinds) return;
  const THorseKind& k = kHorseKinds[static_cast<size_t>(kind)];
  Kind = kind;
  Name = k.Name;
  HorseValue = k.Value1;
  Points = MaxPoints = k.MaxPoints;
  Sprite = k.Sprite;
}

void Tqo_Horse::PlaceAt(int32_t x, int32_t y) {
  X = TargetX = LegStartX = x;
  Y = TargetY = LegStartY = y;
  LegClock = GameClockMs();
  if (State != kRidden) State = kStanding;
}

void Tqo_Horse::TryMount() {
  if (!RiderOwn(Rider)) return;
  if (Rider->GroupId != 0) {
    Notice("组队不可骑马");
  } else if (Rider->Riding) {
    if (MsgSender) MsgSender->SendDismount();
  } else if (Rider->Car && Rider->Car->IsPreciousEscort()) {
    Notice("保贵重镖无法骑马");
  } else {
    StartApproach();
  }
}

void Tqo_Horse::OpenNameWindow() {
  if (!RiderOwn(Rider)) return;
  HorseNameWindowHooks.Open();
}

void Tqo_Horse::StartApproach() {
  TargetX = Rider ? Rider->X() : X;
  TargetY = Rider ? Rider->Y() : Y;
  LegStartX = X;
  LegStartY = Y;
  LegClock = GameClockMs();
  State = kApproaching;
  MountSent = 0;
}

void Tqo_Horse::SetRidden(bool ridden) {
  if (ridden) {
    State = kRidden;
    MountSent = 0;
  } else if (State == kRidden) {
    State = kStanding;
  }
}

void Tqo_Horse::Halt() {
  TargetX = LegStartX = X;
  TargetY = LegStartY = Y;
  LegClock = GameClockMs();
  State = kStanding;
}

void Tqo_Horse::Follow(int32_t x, int32_t y) {
  if (Rider) {
    const Tqo_Man::TConvoy convoy = Rider->ConvoyCount();
    PlaceFollower(*Rider, convoy.Count, convoy.Place, x, y);
  }
  TargetX = x;
  TargetY = y;
  LegStartX = X;
  LegStartY = Y;
  LegClock = GameClockMs();
  Direction = FacingOf8(X, Y, x, y);
  State = kFollowing;
}

void Tqo_Horse::Update() {
  const uint32_t now = GameClockMs();
  const int32_t groupPace = Rider ? Rider->GroupPace() : Tqo_Man::kDefaultSpeed;
  const int32_t pace = groupPace + 20;
  if (State == kFollowing || State == kApproaching) {
    if (X == TargetX && Y == TargetY) {
      if (State == kFollowing) State = kStanding;
    } else {
      const TLegStep::Outcome result =
          StepFollowerLeg({X, Y, LegStartX, LegStartY, LegClock}, TargetX, TargetY, pace, now);
      if (result == TLegStep::LongLeg) State = kStanding;
      else if (result != TLegStep::Moving && State == kFollowing) State = kStanding;
    }
  }
  if (State == kApproaching && X == TargetX && Y == TargetY && Rider) {
    LegStartX = X;
    LegStartY = Y;
    LegClock = now;
    if (Rider->X() == X && Rider->Y() == Y) {
      if (!MountSent) {
        MountSent = 1;
        if (MsgSender) MsgSender->SendRideHorse(1);
      }
    } else if (Rider->State == Tqo_Man::kWalking) {
      TargetX = Rider->TargetX;
      TargetY = Rider->TargetY;
    } else {
      TargetX = Rider->X();
      TargetY = Rider->Y();
    }
  }
  const bool riderWalks = Rider && Rider->State == Tqo_Man::kWalking;
  if (State == kRidden && Rider) {
    X = Rider->X();
    Y = Rider->Y();
    Direction = Rider->Direction;
  }
  uint32_t frameTime = FrameInterval;
  if (State == kFollowing && pace > 0) frameTime = static_cast<uint32_t>(26000 / pace);
  else if (State == kRidden && riderWalks && groupPace > 0) frameTime = static_cast<uint32_t>(26000 / groupPace);
  if (now - FrameClock > frameTime) {
    FrameClock = now;
    if (++Frame >= FrameCount) Frame = 0;
  }
  if (!SpeechText.empty() && now - SpeechTime > kSpeechMs) {
    SpeechText.clear();
    Speaking = 0;
  }
}

void Tqo_Horse::Draw(int32_t viewLeft, int32_t viewTop) {
  if (!SceneCtrl || SceneCtrl->SceneMode != 0 || !Rider) return;
  if (Rider->MapState() == 10 || Rider->ShipId != 0) return;
  if (State == kRidden && qo_Mans && qo_Mans->IndexOfId(Rider->Id) >= 0) {
    const uint8_t look = Rider->PlayerBattleLook();
    if ((look >= 20 && look <= 25) || (look >= 146 && look <= 151)) return;
  }
  const bool walking = State == kFollowing || State == kApproaching ||
                       (State == kRidden && Rider->State == Tqo_Man::kWalking);
  DrawSink().Figure(TFigureRoutine::MappedFigure, X - viewLeft, Y - viewTop, Sprite, walking ? 1 : 2, Direction,
                    Frame, TSpriteStyle{}, this);
}

int32_t Tqo_Horse::LifeBarWidth(uint8_t escortKind, int32_t escortValue) {
  if (escortKind < 1 || escortKind > kKinds) return -1;
  if (escortKind == 5) return 50;
  const int64_t lifespan = KindLifespan(escortKind - 1);
  return static_cast<int32_t>(50 * static_cast<int64_t>(escortValue) / lifespan);
}

int32_t Tqo_Horse::PointsBarWidth(int32_t points, int32_t maxPoints) {
  if (maxPoints == 0) return 0;
  return static_cast<int32_t>(50 * static_cast<int64_t>(points) / maxPoints);
}

void Tqo_Horse::DrawLabel(int32_t viewLeft, int32_t viewTop) {
  const int32_t a = X - viewLeft - 4 * static_cast<int32_t>(Name.size());
  int32_t y = Y - viewTop - 118;
  HorseText(a, y, Name, kHorseYellow, 200);
  if (!RiderOwn(Rider) || !Role) return;
  y += 20;
  HorseText(a, y, "攻" + std::to_string(Role->EscortFlag), kHorseWhite, 200);
  y += 20;
  HorseText(a, y, "Lf", kHorseCyan, 200);
  const int32_t life = LifeBarWidth(Role->EscortKind, Role->EscortValueA);
  if (life > 0) DrawSink().Fill(TRect{a + 18, y + 6, a + 18 + life, y + 9}, kHorseCyan);
  y += 16;
  const int32_t w = PointsBarWidth(Points, MaxPoints);
  const uint16_t colour = w >= 34 ? kHorseGreen : w < 18 ? kHorseRed : kHorseYellow;
  if (w > 0) DrawSink().Fill(TRect{a, y, a + w, y + 3}, colour);
  HorseText(a, y + 4, std::to_string(Points) + "/" + std::to_string(MaxPoints), kOrange, 300);
}
