#include "sea/model/TDru_Ammunition.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/MapGeometry.h"
#include "core/NetCommon.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "sea/model/SeaGeometry.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_MapCtrl.h"

TAmmunitionOwner::~TAmmunitionOwner() = default;
std::vector<int32_t> TAmmunitionOwner::ShipIdsNear(int32_t, int32_t, bool) const { return {}; }
int32_t TAmmunitionOwner::CharacterIdAt(int32_t, int32_t) const { return 0; }

namespace {

constexpr double kShotDegree = std::numbers::pi / 180.0;
// A ballistic flight that has not ended this long after its launch (a shot
// running along a vertical flight line whose kind has no downward test
// could fall for ever) ends without a report.
constexpr uint32_t kLongestFlightMs = 30000;

struct TShotLook {
  const char* Picture;
  const char* Second;
  uint16_t Top, Bottom;
  int32_t FrameWidth;
};

// The pictures and strip rows of the kinds that have them.
const TShotLook* ShotLookOf(uint8_t kind) {
  static constexpr TShotLook kLooks[] = {
      {"seaf64", nullptr, 85, 102, 21},  {"seaf64", nullptr, 34, 51, 21},  {"seaf64", nullptr, 102, 119, 21},
      {"seaf64", nullptr, 68, 85, 21},   {"seaf64", nullptr, 0, 17, 21},   {"seaf64", nullptr, 17, 34, 21},
  };
  static constexpr TShotLook kNoStrip = {"seaf64", nullptr, 0, 0, 0};
  static constexpr TShotLook kSnowball = {"snowball", "seaf64", 0, 17, 21};
  static constexpr TShotLook kNewYear = {"year9201", "year9202", 0, 36, 36};
  static constexpr TShotLook kLobbed = {"seaf64", nullptr, 85, 102, 21};
  static constexpr TShotLook kFirecracker = {"year_Thi", "year9202", 0, 36, 36};
  if (kind >= 1 && kind <= 6) return &kLooks[kind - 1];
  if (kind >= 7 && kind <= 10) return &kNoStrip;
  switch (kind) {
    case 11: return &kSnowball;
    case 12: return &kNewYear;
    case 13: return &kLobbed;
    case 21: return &kFirecracker;
    default: return nullptr;
  }
}

int32_t ShotPicture(const char* name) {
  if (!name || !CachePicDB) return -1;
  return CachePicDB->FindPicture(name);
}

// Speeds of the ship guns by eight-way direction and class 1..3.
int32_t DirectionSpeed(uint8_t direction, uint8_t launcherClass) {
  static constexpr int32_t kBy[4][3] = {{500, 570, 640}, {500, 530, 600}, {480, 540, 610}, {480, 550, 620}};
  int32_t row = 3;
  if (direction == 1 || direction == 7) row = 0;
  else if (direction == 4) row = 1;
  else if (direction == 3 || direction == 5) row = 2;
  return kBy[row][launcherClass - 1];
}

// The throw table: speeds for angles 15..45 by twelve-way direction.
using TThrowRow = std::array<int16_t, 31>;
const std::array<TThrowRow, 12>& ThrowTable() {
  static const std::array<TThrowRow, 12> table = [] {
    std::array<TThrowRow, 12> t{};
    for (int i = 0; i < 31; ++i) {
      t[0][i] = static_cast<int16_t>(840 + 2 * i);
      t[6][i] = static_cast<int16_t>(540 + 8 * i);
      t[11][i] = static_cast<int16_t>(740 + 10 * i);
    }
    t[1] = {680, 690, 700, 710, 720, 730, 740, 750, 760, 770, 780, 790, 800, 810, 820, 830,
            840, 850, 860, 870, 880, 890, 900, 913, 926, 939, 952, 965, 978, 991, 1020};
    t[2] = {600, 625, 650, 675, 690, 720, 745, 775, 790, 805, 820, 830, 837, 843, 849, 855,
            861, 867, 873, 879, 885, 891, 897, 903, 909, 915, 921, 927, 942, 957, 972};
    t[3] = t[2];
    t[4] = {600, 620, 640, 660, 680, 695, 710, 725, 740, 755, 770, 785, 800, 815, 830, 845,
            860, 875, 890, 905, 920, 935, 950, 965, 980, 995, 1010, 1025, 1040, 1055, 1075};
    t[5] = {600, 615, 630, 645, 660, 675, 690, 705, 720, 735, 750, 765, 780, 795, 815, 830,
            845, 860, 875, 890, 910, 930, 950, 970, 990, 1010, 1035, 1060, 1100, 1120, 1140};
    t[7] = {600, 610, 620, 635, 650, 665, 680, 695, 710, 725, 740, 755, 770, 785, 800, 815,
            830, 845, 860, 875, 890, 910, 930, 950, 970, 990, 1010, 1030, 1050, 1070, 1090};
    t[8] = {580, 595, 610, 625, 640, 655, 670, 685, 700, 715, 730, 750, 770, 790, 810, 825,
            840, 855, 870, 885, 900, 915, 930, 945, 960, 975, 990, 1005, 1025, 1045, 1065};
    t[9] = {580, 595, 610, 625, 640, 655, 670, 685, 700, 715, 730, 745, 760, 775, 790, 805,
            820, 835, 850, 865, 880, 895, 910, 925, 940, 955, 970, 985, 1000, 1015, 1020};
    t[10] = {620, 635, 650, 665, 680, 695, 710, 725, 740, 755, 770, 785, 800, 815, 825, 835,
             845, 855, 865, 875, 885, 895, 905, 915, 930, 945, 960, 975, 990, 1005, 1020};
    return t;
  }();
  return table;
}

int32_t TruncShot(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

int32_t RoundShot(double v) { return TruncShot(std::nearbyint(v)); }

bool RemovedThroughOwner(uint8_t kind) { return (kind >= 1 && kind <= 6) || kind == 11 || kind == 12 || kind == 21; }

}  // namespace

uint8_t ThrowDirection(int32_t x, int32_t y, int32_t tx, int32_t ty) {
  const double dx = static_cast<double>(tx) - x;
  const double dy = static_cast<double>(ty) - y;
  if (dx == 0 && dy == 0) return 0;
  // Clockwise from straight up on the screen (y grows downwards).
  double a = std::atan2(dx, -dy) / kShotDegree;
  if (a < 0) a += 360;
  const int32_t whole = std::clamp(static_cast<int32_t>(std::floor(a)), 0, 359);
  return static_cast<uint8_t>(((whole + 14) / 30) % 12);
}

void TDru_Ammunition::SetFrameStrip() {
  const TShotLook* look = ShotLookOf(Kind);
  StripTop = look ? look->Top : 0;
  StripBottom = look ? look->Bottom : 0;
}

void TDru_Ammunition::SetFlightLine(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY) {
  FlightLine = {startX, targetX, startY, targetY};
}

int8_t TDru_Ammunition::SideOfFlightLine(int32_t px, int32_t py) const {
  const int32_t x0 = FlightLine[0], x1 = FlightLine[1], y0 = FlightLine[2], y1 = FlightLine[3];
  int32_t a = 0, b = 0, c = 0, d = 0, p = 0, q = 0, v = 0;
  if (__builtin_sub_overflow(px, x0, &a) || __builtin_sub_overflow(y1, y0, &b) ||
      __builtin_sub_overflow(py, y0, &c) || __builtin_sub_overflow(x1, x0, &d) ||
      __builtin_mul_overflow(a, b, &p) || __builtin_mul_overflow(c, d, &q) || __builtin_sub_overflow(p, q, &v))
    return 7;
  return v > 0 ? 1 : v < 0 ? -1 : 7;
}

void TDru_Ammunition::ChooseGunSpeed(int32_t angle, uint8_t launcherClass) {
  struct TBand {
    int16_t Speeds[3];
    float Gravity;
  };
  // Rows: the bands 15-29, 30-34, 35-39, 40-44, then the gravity of every
  // other angle; groups vertical, diagonal, horizontal.
  static constexpr TBand kBands[3][4] = {
      {{{420, 410, 450}, 900}, {{440, 440, 500}, 800}, {{460, 470, 550}, 730}, {{480, 500, 600}, 720}},
      {{{390, 430, 430}, 900}, {{410, 450, 480}, 800}, {{430, 480, 530}, 730}, {{450, 510, 580}, 720}},
      {{{370, 430, 500}, 1000}, {{390, 450, 550}, 900}, {{420, 490, 580}, 800}, {{450, 520, 600}, 750}}};
  static constexpr float kOtherGravity[3] = {680.8f, 660.8f, 720.0f};
  int group = 2;
  if (Direction == 0 || Direction == 4) group = 0;
  else if (Direction == 1 || Direction == 3 || Direction == 5 || Direction == 7) group = 1;
  int band = -1;
  if (angle >= 15 && angle <= 29) band = 0;
  else if (angle >= 30 && angle <= 34) band = 1;
  else if (angle >= 35 && angle <= 39) band = 2;
  else if (angle >= 40 && angle <= 44) band = 3;
  if (band < 0) {
    Gravity = kOtherGravity[group];
    return;
  }
  Gravity = kBands[group][band].Gravity;
  if (launcherClass >= 1 && launcherClass <= 3) Speed = kBands[group][band].Speeds[launcherClass - 1];
}

void TDru_Ammunition::ChooseThrowSpeed(int32_t angle) {
  Gravity = 1800;
  const int32_t column = std::clamp(angle, 15, 45) - 15;
  const int32_t row = std::min<int32_t>(Direction, 11);
  Speed = ThrowTable()[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void TDru_Ammunition::Create(uint8_t kind, int32_t angle, int32_t startX, int32_t startY, int32_t targetX,
                             int32_t targetY, uint8_t launcherClass, bool shiftThrow) {
  Kind = kind;
  LauncherClass = launcherClass;
  SetFrameStrip();
  const TShotLook* look = ShotLookOf(kind);
  Picture = look ? ShotPicture(look->Picture) : -1;
  SecondPicture = look ? ShotPicture(look->Second) : -1;

  int32_t x = startX, y = startY;
  TargetX = targetX;
  TargetY = targetY;
  Direction = DirectionOctant(x, y, targetX, targetY);
  const bool throwClass = launcherClass == kThrowClass;
  if (throwClass && shiftThrow) {
    if (Direction == 0) y -= 50;
    else if (Direction <= 3) x -= 30, y -= 25;
    else if (Direction == 4) y += 10;
    else x += 30, y -= 25;
    Direction = ThrowDirection(x, y, targetX, targetY);
  }
  Speed = 0;
  if (launcherClass >= 1 && launcherClass <= 3) Speed = DirectionSpeed(Direction, launcherClass);

  SetFlightLine(x, y, targetX, targetY);
  ReferenceSide = SideOfFlightLine(targetX, targetY - 10);

  if (throwClass) ChooseThrowSpeed(angle);
  else ChooseGunSpeed(angle, launcherClass);

  const float c = static_cast<float>(std::cos(angle * kShotDegree));
  const float s = static_cast<float>(std::fabs(std::sin(angle * kShotDegree)));
  HorizontalSpeed = Speed * static_cast<double>(c);
  VerticalSpeed = Speed * static_cast<double>(s);
  LaunchSpeed = Speed;

  const TPoint3f groundStart = Unproject2D(static_cast<float>(x), static_cast<float>(y));
  GroundStartX = TruncShot(groundStart.X);
  GroundStartY = TruncShot(groundStart.Y);

  const double r = Gravity != 0 ? 2 * HorizontalSpeed * VerticalSpeed / Gravity : 0;
  if (kind >= 1 && kind <= 10 && Direction == 4) TargetY += TruncShot(0.6 * r);
  if (kind == kSnowball && Direction == 6) TargetY += TruncShot(1.1 * r);
  if (kind >= 1 && kind <= 11 && Direction == 0) TargetY -= TruncShot(0.7 * r);

  const TPoint3f groundTarget = Unproject2D(static_cast<float>(TargetX), static_cast<float>(TargetY));
  GroundTargetX = TruncShot(groundTarget.X);
  GroundTargetY = TruncShot(groundTarget.Y);

  StartX = X = x;
  StartY = Y = y;
  GroundPointX = x;
  GroundPointY = y;
  LobHeight = 0;
  LandingLine = 0;
  Height = 0;
  Frame = 0;
  FrameCount = kind == kNewYearItem || kind == kFirecracker ? 5 : 4;
  FrameInterval = 100;
  LastFrameTime = 0;
  BelowGround = false;
  StartTime = GameClockMs();
  ReportLanding = false;
  NpcShot = false;
  ThrowReport = 0;
  StraightDistance = 0;
  PeakHeight = 0;

  if (launcherClass == kLobClass) {
    Speed = 250;
    const float dx = static_cast<float>(targetX) - static_cast<float>(x);
    const float dy = static_cast<float>(targetY) - static_cast<float>(y);
    StraightDistance = std::sqrt(dx * dx + dy * dy);
    PeakHeight = static_cast<uint16_t>(std::clamp(RoundShot(StraightDistance * 2.0 / 3.0), 0, 65535));
    if (SeaSineTable[90] == 0) BuildSineTable();
  }
}

bool TDru_Ammunition::EndsOnDownwardTest() const {
  return (Kind >= 1 && Kind <= 10 && (Direction == 0 || Direction == 4)) ||
         (Kind == kSnowball && (Direction == 0 || Direction == 6));
}

void TDru_Ammunition::StepBallistic(uint32_t t) {
  const int32_t lastX = X, lastY = Y, lastGroundX = GroundPointX, lastGroundY = GroundPointY;
  const int64_t dgx = static_cast<int64_t>(GroundTargetX) - GroundStartX;
  const int64_t dgy = static_cast<int64_t>(GroundTargetY) - GroundStartY;
  if (dgx == 0 && dgy == 0) {
    State = kEnded;
    return;
  }
  const float l = std::sqrt(static_cast<float>(dgx) * static_cast<float>(dgx) +
                            static_cast<float>(dgy) * static_cast<float>(dgy));
  const double gx = GroundStartX + static_cast<double>(dgx) * HorizontalSpeed * t / (static_cast<double>(l) * 2000);
  const double gy = GroundStartY + static_cast<double>(dgy) * VerticalSpeed * t / (static_cast<double>(l) * 2000);
  const double s = t * LaunchSpeed / 2000;
  int32_t ix = TruncShot(gx);
  const int32_t iy = TruncShot(gy);
  if ((static_cast<int64_t>(ix) + iy) % 2 == 1) ++ix;
  const double seconds = t / 1000.0;
  Height = static_cast<float>(VerticalSpeed * seconds - Gravity * seconds * seconds / 2);
  const int32_t iy2 = TruncShot(iy - static_cast<double>(Height));
  if (Height < 0 && LandingLine == 0) {
    int64_t line = std::llabs(static_cast<int64_t>(iy2) - GroundStartY);
    if (GroundStartY > GroundTargetY) line = GroundStartY - line / 2;
    else if (GroundStartY < GroundTargetY) line = GroundStartY + line / 2;
    LandingLine = static_cast<int32_t>(std::clamp<int64_t>(line, INT32_MIN, INT32_MAX));
    BelowGround = true;
  }
  const TPoint3f view = Project3D({static_cast<float>(ix), static_cast<float>(iy2), static_cast<float>(-s)});
  X = TruncShot(view.X);
  Y = TruncShot(view.Y);
  GroundPointX = X;
  const double r = TargetX != StartX ? (static_cast<double>(X) - StartX) / (static_cast<double>(TargetX) - StartX)
                                     : static_cast<double>(X) - StartX;
  GroundPointY = TruncShot((static_cast<double>(TargetY) - StartY) * r + StartY);

  bool ended = false;
  if (EndsOnDownwardTest()) {
    const uint8_t down = Kind == kSnowball ? 6 : 4;
    if (TargetY >= StartY) ended = (Direction == down && BelowGround && Y >= LandingLine) || Y >= TargetY;
    else ended = BelowGround && ((Direction == 0 && Y >= LandingLine) || Y >= TargetY);
  } else {
    const int8_t side = SideOfFlightLine(X, Y);
    if ((ReferenceSide > 0) != (side > 0)) {
      ended = true;
      X = lastX;
      Y = lastY;
      GroundPointX = lastGroundX;
      GroundPointY = lastGroundY;
    }
  }
  if (!ended && t > kLongestFlightMs) {
    WriteErrorLog("shot " + std::to_string(Id) + " of kind " + std::to_string(Kind) + " never landed: ended");
    State = kEnded;
    return;
  }
  if (ended) {
    State = kEnded;
    SendLandingReport();
  }
}

void TDru_Ammunition::StepLob(uint32_t t) {
  const float d = static_cast<float>(static_cast<int64_t>(t) * Speed / 1000);
  if (d >= StraightDistance) {
    X = TargetX;
    Y = TargetY;
    LobHeight = 0;
    State = kEnded;
    return;
  }
  const double f = d / StraightDistance;
  X = StartX + RoundShot((static_cast<double>(TargetX) - StartX) * f);
  Y = StartY + RoundShot((static_cast<double>(TargetY) - StartY) * f);
  if (SeaSineTable[90] == 0) BuildSineTable();
  const int32_t i = std::clamp(RoundShot(f * 180), 0, 360);
  LobHeight = RoundShot(SeaSineTable[static_cast<size_t>(i)] * PeakHeight);
}

void TDru_Ammunition::Step() {
  const uint32_t now = GameClockMs();
  const uint32_t t = now - StartTime;
  if (t == 0) return;
  if (State == kBallistic) StepBallistic(t);
  else if (State == kLob) StepLob(t);
  if (FrameInterval != 0 && now - LastFrameTime > FrameInterval) {
    LastFrameTime = now;
    Frame = static_cast<uint8_t>(FrameCount ? (Frame + 1) % FrameCount : 0);
  }
  if (State == kEnded && Owner && RemovedThroughOwner(Kind)) Owner->RemoveProjectiles(Id);
}

uint8_t TDru_Ammunition::LandingCheck(uint32_t id, int32_t x, int32_t y) {
  // Mixed from the report's own values so that each report carries its
  // own; never 0, so the coordinates always travel shifted.
  const uint32_t mix = id * 131u + static_cast<uint32_t>(x) * 31u + static_cast<uint32_t>(y) * 17u + 0x5Au;
  const uint8_t check = static_cast<uint8_t>(mix ^ (mix >> 8) ^ (mix >> 16));
  return check == 0 ? 0x5A : check;
}

bool TDru_Ammunition::LandingPayload(uint32_t id, int32_t x, int32_t y, const std::vector<int32_t>& ids,
                                     std::string& out) {
  const uint8_t check = LandingCheck(id, x, y);
  const int64_t sx = static_cast<int64_t>(x) + check, sy = static_cast<int64_t>(y) + check;
  if (id > 0xFFFF || sx < 0 || sx > 0xFFFF || sy < 0 || sy > 0xFFFF) {
    WriteErrorLog("landing report of shot " + std::to_string(id) + " at " + std::to_string(x) + "," +
                  std::to_string(y) + " does not fit its fields: not sent");
    return false;
  }
  out = Int16ToBytes(id) + Int16ToBytes(static_cast<uint32_t>(sx)) + Int16ToBytes(static_cast<uint32_t>(sy));
  out.push_back(static_cast<char>(check));
  for (int32_t shipId : ids) out += Int32ToBytes(static_cast<uint32_t>(shipId));
  return true;
}

void TDru_Ammunition::SendLandingReport() const {
  if (!MsgSender) return;
  std::string payload;
  if (ReportLanding) {
    std::vector<int32_t> ids;
    if (!IsInHarbourRect(X, Y) && Owner) ids = Owner->ShipIdsNear(X, Y, NpcShot);
    if (LandingPayload(Id, X, Y, ids, payload)) MsgSender->SendFamily9C(NpcShot ? 64 : 32, payload);
  } else if (ThrowReport >= 1 && ThrowReport <= 3) {
    const int32_t struck = Owner ? Owner->CharacterIdAt(X, Y) : 0;
    if (LandingPayload(Id, X, Y, {struck}, payload)) MsgSender->SendFamily98(161, payload);
  }
}

void TDru_Ammunition::Draw() const {
  if (State == kEnded) return;
  const TShotLook* look = ShotLookOf(Kind);
  if (!look || look->Bottom == 0) return;
  const int32_t vx = MapCtrl ? MapCtrl->ViewLeft : 0, vy = MapCtrl ? MapCtrl->ViewTop : 0;
  const TRect frame{Frame * look->FrameWidth, StripTop, (Frame + 1) * look->FrameWidth, StripBottom};
  const TRect shadow{0, 119, 21, 136};
  TMapDrawSink& sink = DrawSink();
  const bool shipKind = Kind >= 1 && Kind <= 6;
  if (State == kBallistic) {
    if (shipKind || Kind == kSnowball) {
      sink.PictureRect(Kind == kSnowball ? SecondPicture : Picture, GroundPointX - vx, GroundPointY - vy, shadow, true);
      sink.PictureRect(Picture, X - vx, Y - vy, frame, true);
    } else if (Kind == kNewYearItem || Kind == kFirecracker) {
      sink.Picture(SecondPicture, GroundPointX - vx, GroundPointY - vy, true);
      sink.PictureRect(Picture, X - vx, Y - vy, frame, true);
    }
  } else if (State == kLob) {
    if (shipKind || Kind == kLobbedShot || Kind == kSnowball) {
      sink.PictureRect(Kind == kSnowball ? SecondPicture : Picture, X - vx, Y - vy, shadow, true);
      sink.PictureRect(Picture, X - vx, Y + LobHeight - vy, frame, true);
    } else if (Kind == kNewYearItem) {
      sink.Picture(SecondPicture, X - vx, Y - vy, true);
      sink.PictureRect(Picture, X - vx, Y + LobHeight - vy, frame, true);
    }
  }
}
