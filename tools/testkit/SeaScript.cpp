#include "testkit/SeaScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/SmallServiceScript.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char* const SeaScript::kSeaCommand = "#sea";
const char* const SeaScript::kSinkCommand = "#sink";
const char* const SeaScript::kPiratesCommand = "#pirates";
const char* const SeaScript::kSinkPirateCommand = "#sinkpirate";
const char* const SeaScript::kHeadquartersCommand = "#seahq";
const char* const SeaScript::kHeadquartersFireCommand = "#hqfire";

namespace sea_script {
constexpr uint8_t kSceneEnter = 8, kSceneReady = 49;
constexpr uint8_t kMotion = 27, kBoard = 30, kFired = 51, kLanded = 52, kDurability = 53, kShipsInView = 60,
                  kSinking = 77, kNpcShips = 100;
constexpr uint8_t kSeaHqMessage = 194, kEquipmentList = 1;
constexpr uint8_t kLandAndHouse = 188, kEquipmentShots = 82, kEquipmentHits = 83;
constexpr size_t kSteerBytes = 9;      // family, sub-code, heading, x, y, direction
constexpr size_t kNpcSteerBytes = 13;  // family, sub-code, id, heading, x, y, direction
constexpr size_t kNpcFireBytes = 12;   // family, sub-code, id, x, y, angle, the byte 3
constexpr size_t kLandingHead = 9;     // family, sub-code, id, x + c, y + c, c
constexpr int32_t kVelocityBias = 30000, kLandingBias = 30000;
constexpr uint8_t kSplinters = 0, kFire = 1;  // the hit kinds of a landing
constexpr uint8_t kHit = 1;

std::string Motion(int32_t id, int32_t vx, int32_t vy, int32_t x, int32_t y, int32_t dx, int32_t dy, uint8_t direction) {
  return Byte(kMotion) + Le32(static_cast<uint32_t>(id)) + Le16(static_cast<uint32_t>(vx + kVelocityBias)) +
         Le16(static_cast<uint32_t>(vy + kVelocityBias)) + Le16(0) + Le16(static_cast<uint32_t>(x)) +
         Le16(static_cast<uint32_t>(y)) + Le16(static_cast<uint32_t>(dx)) + Le16(static_cast<uint32_t>(dy)) +
         Byte(direction);
}

std::string Listed(int32_t id, uint8_t kind, const std::string& name, int32_t x, int32_t y) {
  return Le32(static_cast<uint32_t>(id)) + Byte(kind) + Byte(static_cast<int>(name.size())) + name +
         Le16(static_cast<uint32_t>(SeaScript::kMaximum)) + Le16(static_cast<uint32_t>(SeaScript::kMaximum)) + Le16(static_cast<uint32_t>(x)) +
         Le16(static_cast<uint32_t>(y));
}

std::string Sinking(int32_t id, const std::string& name, int32_t x, int32_t y) {
  return Byte(kSinking) + Le32(static_cast<uint32_t>(id)) + Byte(0) + Byte(static_cast<int>(name.size())) + name +
         Le16(static_cast<uint32_t>(x)) + Le16(static_cast<uint32_t>(y)) + Byte(0);
}

std::string Equipment(uint8_t kind, int32_t x, int32_t y, int32_t durability) {
  return Byte(kind) + Le16(static_cast<uint32_t>(x)) + Le16(static_cast<uint32_t>(y)) +
         Le32(static_cast<uint32_t>(durability));
}

// The landing report's check value (docs/formats.md "Landing reports of
// shots"), worked out here on its own to verify the client's.
uint8_t LandingCheck(uint32_t id, int32_t x, int32_t y) {
  const uint32_t m = id * 131u + static_cast<uint32_t>(x) * 31u + static_cast<uint32_t>(y) * 17u + 0x5Au;
  const auto c = static_cast<uint8_t>(m ^ (m >> 8) ^ (m >> 16));
  return c == 0 ? 0x5A : c;
}

void Print(std::vector<std::string>& printed, const std::string& r) {
  printed.push_back(SmallServiceScript::PrintedLine(r, 2));
  std::printf("%s\n", printed.back().c_str());
  std::fflush(stdout);
}
}  // namespace sea_script

void SeaScript::Send(TestGameServer& server, const std::string& payload) {
  Sent.push_back(payload);
  server.SendFrame(kBoatMessage, payload);
}

void SeaScript::Reckon(const TLeg& leg, int32_t& x, int32_t& y) const {
  const double steps = static_cast<double>(nowMs_ - leg.StartMs) / 100.0;
  x = static_cast<int32_t>(std::lround(leg.X + leg.VelocityX * 0.1259 * steps));
  y = static_cast<int32_t>(std::lround(leg.Y + leg.VelocityY * 0.1259 * steps));
  x = x < 0 ? 0 : x > 12799 ? 12799 : x;
  y = y < 0 ? 0 : y > 9599 ? 9599 : y;
}

void SeaScript::Turn(TLeg& leg, int32_t tx, int32_t ty, int32_t speed) const {
  int32_t x = 0, y = 0;
  Reckon(leg, x, y);
  const double dx = tx - x, dy = ty - y, length = std::sqrt(dx * dx + dy * dy);
  leg.VelocityX = length > 0 ? static_cast<int32_t>(std::lround(dx / length * speed)) : 0;
  leg.VelocityY = length > 0 ? static_cast<int32_t>(std::lround(dy / length * speed)) : 0;
  leg.X = x;
  leg.Y = y;
  leg.StartMs = nowMs_;
}

uint8_t SeaScript::KindOf(int32_t id) const {
  if (id == kFirstOther) return 1;
  if (id == kSecondOther) return 5;
  return kOwnKind;
}

void SeaScript::Board(TestGameServer& server, uint16_t map, int32_t x, int32_t y) {
  using namespace sea_script;
  server.MapNumber = map;
  server.SendFrame(kSceneEnter, Le16(map) + Le16(static_cast<uint32_t>(x)) + Le16(static_cast<uint32_t>(y)) + Byte(4));
  server.SendFrame(kSceneReady, std::string());
  const int32_t own = static_cast<int32_t>(server.CharacterId);
  Send(server, Byte(kBoard) + Le32(static_cast<uint32_t>(own)) + Byte(kOwnKind) + Byte(4) + "Ship");
  own_ = TLeg{nowMs_, x, y, 0, 0};
  AtSea = true;
  Sunk = false;
  Pirate = 0;
  PirateSunk = false;
  Durability.clear();
}

bool SeaScript::PirateCommand(TestGameServer& server, const std::string& text) {
  using namespace sea_script;
  if (text == kPiratesCommand) {
    if (!AtSea) return false;
    if (Pirate != 0 && !PirateSunk) return true;  // one pirate at a time
    Pirate = kFirstPirate + 10 * piratesSent_++;
    PirateSunk = false;
    int32_t x = 0, y = 0;
    Reckon(own_, x, y);
    pirate_ = TLeg{nowMs_, x + kPirateOffsetX, y, 0, 0};
    Send(server, Byte(kNpcShips) + Le32(static_cast<uint32_t>(Pirate)) + Le16(kPirateDurability) +
                     Le16(static_cast<uint32_t>(pirate_.X)) + Le16(static_cast<uint32_t>(pirate_.Y)) +
                     Le32(server.CharacterId));
    return true;
  }
  if (text != kSinkPirateCommand) return false;
  if (!AtSea) return false;
  if (Pirate != 0 && !PirateSunk) {
    int32_t x = 0, y = 0;
    Reckon(pirate_, x, y);
    Send(server, Sinking(Pirate, "海盗船", x, y));
    PirateSunk = true;
  }
  return true;
}

std::string SeaScript::HeadquartersEquipment() {
  constexpr uint8_t kCannonTower = 40, kGate = 20;
  return Le16(2) + sea_script::Equipment(kCannonTower, kTowerX, kTowerY, 5000) +
         sea_script::Equipment(kGate, 5344, 5584, 10000);
}

bool SeaScript::HeadquartersCommand(TestGameServer& server, const std::string& text) {
  using namespace sea_script;
  if (text == kHeadquartersCommand) {
    Board(server, kHeadquartersMap, kHeadquartersX, kHeadquartersY);
    const int32_t own = static_cast<int32_t>(server.CharacterId);
    Send(server, Byte(kShipsInView) + Listed(own, kOwnKind, "Ship", kHeadquartersX, kHeadquartersY));
    // The own ship lies where the server has it.
    Send(server, Motion(own, 0, 0, kHeadquartersX, kHeadquartersY, kHeadquartersX, kHeadquartersY, 4));
    server.SendFrame(kSeaHqMessage, Byte(kEquipmentList) + HeadquartersEquipment());
    AtHeadquarters = true;
    return true;
  }
  if (text != kHeadquartersFireCommand) return false;
  if (!AtHeadquarters || server.MapNumber != kHeadquartersMap) return false;
  int32_t x = 0, y = 0;
  Reckon(own_, x, y);
  const std::string at = Le16(kTowerNumber) + Le16(static_cast<uint32_t>(x)) + Le16(static_cast<uint32_t>(y));
  server.SendFrame(kLandAndHouse, Byte(kEquipmentShots) + at);
  server.SendFrame(kLandAndHouse, Byte(kEquipmentHits) + at + Byte(kHit));
  return true;
}

bool SeaScript::Command(TestGameServer& server, const std::string& text) {
  using namespace sea_script;
  if (PirateCommand(server, text) || HeadquartersCommand(server, text)) return true;
  if (text == kSinkCommand) {
    if (!AtSea) return false;
    if (!Sunk) Send(server, Byte(kSinking) + Le32(kFirstOther) + Byte(0) + Byte(2) + "AB" + Le16(3000) + Le16(4000) + Byte(0));
    Sunk = true;
    return true;
  }
  if (text != kSeaCommand) return false;
  Board(server, kSeaMap, kStartX, kStartY);
  AtHeadquarters = false;
  const int32_t own = static_cast<int32_t>(server.CharacterId);
  Send(server, Byte(kShipsInView) + Listed(own, kOwnKind, "Ship", kStartX, kStartY) +
                   Listed(kFirstOther, 1, "海鸥号", kStartX - 500, kStartY + 300) +
                   Listed(kSecondOther, 5, "飞鱼号", kStartX + 200, kStartY + 500));
  Send(server, Motion(kFirstOther, 60, 0, kStartX - 500, kStartY + 300, kStartX + 3000, kStartY + 300, 6));
  Send(server, Motion(kSecondOther, 0, 60, kStartX + 200, kStartY + 500, kStartX + 200, kStartY + 4000, 4));
  return true;
}

void SeaScript::AnswerLanding(TestGameServer& server, const std::string& r) {
  using namespace sea_script;
  const TPayloadReader reader(r);
  const uint16_t projectile = reader.Word(2);
  const uint8_t check = reader.Byte(8);
  const int32_t x = int32_t{reader.Word(4)} - check, y = int32_t{reader.Word(6)} - check;
  if (check == 0 || x < 0 || y < 0 || LandingCheck(projectile, x, y) != check) {
    server.Faults.push_back("landing report of shot " + std::to_string(projectile) + " with a wrong check value");
    return;
  }
  ++Landings;
  std::vector<int32_t> ships;
  for (size_t at = kLandingHead; at + 4 <= r.size(); at += 4) ships.push_back(reader.Int32(at));
  LandingShips.push_back(ships);
  const int32_t own = static_cast<int32_t>(server.CharacterId);
  int32_t hit = ships.empty() ? 0 : ships.front();
  for (int32_t id : ships)
    if (id == own) hit = own;
  if (hit == 0) {
    Send(server, Byte(kLanded) + Le16(projectile) + Le16(static_cast<uint32_t>(x + kLandingBias)) +
                     Le16(static_cast<uint32_t>(y + kLandingBias)) + Le32(0) + Byte(0) + Byte(kSplinters));
    return;
  }
  auto known = Durability.try_emplace(hit, kMaximum).first;
  known->second = std::max(kLowestDurability, known->second - kShotDamage);
  // A ship below three tenths of its durability burns where it is hit.
  const uint8_t hitKind = known->second * 10 <= kMaximum * 3 ? kFire : kSplinters;
  Send(server, Byte(kLanded) + Le16(projectile) + Le16(static_cast<uint32_t>(x + kLandingBias)) +
                   Le16(static_cast<uint32_t>(y + kLandingBias)) + Le32(static_cast<uint32_t>(hit)) +
                   Byte(KindOf(hit)) + Byte(hitKind));
  Send(server, Byte(kDurability) + Le32(static_cast<uint32_t>(hit)) + Le16(static_cast<uint32_t>(known->second)));
}

bool SeaScript::PirateRequest(TestGameServer& server, const std::string& r) {
  using namespace sea_script;
  const uint8_t sub = static_cast<uint8_t>(r[1]);
  if (sub != kNpcSteer && sub != kNpcFire && sub != kNpcShotLanded) return false;
  Print(Printed, r);
  const TPayloadReader reader(r);
  if (sub == kNpcShotLanded) {
    if (r.size() < kLandingHead || (r.size() - kLandingHead) % 4 != 0)
      server.Faults.push_back("landing report of " + std::to_string(r.size()) + " bytes");
    else
      AnswerLanding(server, r);
    return true;
  }
  const size_t expected = sub == kNpcSteer ? kNpcSteerBytes : kNpcFireBytes;
  if (r.size() != expected) {
    server.Faults.push_back("pirate request " + std::to_string(sub) + " of " + std::to_string(r.size()) + " bytes");
    return true;
  }
  // Requests for a pirate that has sunk or left cross its sinking: dropped.
  if (reader.Int32(2) != Pirate || Pirate == 0 || PirateSunk) return true;
  if (sub == kNpcSteer) {
    ++PirateSteerings;
    Turn(pirate_, reader.Word(8), reader.Word(10), kPirateSpeed);
    Send(server, Motion(Pirate, pirate_.VelocityX, pirate_.VelocityY, pirate_.X, pirate_.Y, reader.Word(8),
                        reader.Word(10), reader.Byte(12)));
    return true;
  }
  ++PirateShots;
  const uint8_t gun = static_cast<uint8_t>(PirateShots % 2 + 1);
  // The request's last byte is the pirate's gun class: the shot flies
  // from a launcher of that class.
  const uint8_t launcher = reader.Byte(11);
  Send(server, Byte(kFired) + Le32(static_cast<uint32_t>(Pirate)) + Byte(gun) + Le16(nextProjectile_) +
                   Le16(reader.Word(6)) + Le16(reader.Word(8)) + Byte(reader.Byte(10)) + Byte(kPirateShotKind) +
                   Byte(launcher));
  nextProjectile_ = static_cast<uint16_t>(nextProjectile_ == 0xFFFF ? 1 : nextProjectile_ + 1);
  return true;
}

bool SeaScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace sea_script;
  const std::string& r = request.request;
  if (r.size() < 2 || static_cast<uint8_t>(r[0]) != kShipFamily) return false;
  if (PirateRequest(server, r)) return true;
  if (static_cast<uint8_t>(r[1]) != kSteer) return false;
  Print(Printed, r);
  if (r.size() != kSteerBytes) {
    server.Faults.push_back("steering request of " + std::to_string(r.size()) + " bytes");
    return true;
  }
  ++Steerings;
  const TPayloadReader reader(r);
  const int32_t tx = reader.Word(4), ty = reader.Word(6);
  Turn(own_, tx, ty, kSpeed);
  Send(server, Motion(static_cast<int32_t>(server.CharacterId), own_.VelocityX, own_.VelocityY, own_.X, own_.Y, tx, ty,
                      reader.Byte(8)));
  return true;
}

}  // namespace testkit
