#pragma once
// The test game server's sea voyage on sea map 9801 and its sea battle
// (docs/testkit.md "The scripted sea voyage" and "The scripted sea
// battle"):
// - "#sea": the own character goes to map 9801 ([8] scene enter at the
//   voyage's start, [49]) and boards its own kind-3 ship ([186] 30); the
//   ships in view ([186] 60) are the own ship and two other ships, which
//   set sail at once ([186] 27 each).
// - "#sink": the first other ship sinks ([186] 77); nothing before "#sea".
// - "#pirates": a kind-3 pirate appears 300 px west of the own ship
//   chasing it ([186] 100); "#sinkpirate" sinks it ([186] 77). A new
//   "#pirates" after the sinking brings the next pirate (a new id).
// - "#seahq": the own character goes aboard to the sea headquarters' map
//   9857 ([8], [49], [186] 30, [186] 60, the own ship's place [186] 27) and
//   its equipment list arrives ([194] 1: a cannon tower beside the own ship
//   and water gate 1); "#hqfire": the tower fires at the own ship and hits
//   it ([188] 82 and 83 for equipment 1).
// Every steering request [9C 10] (heading, target x, target y, direction)
// is printed and answered with the own ship's motion record [186] 27 from
// where the server reckons the ship toward the target. The pirate's
// requests, driven by the chased client: its steering [9C 3C] is answered
// with its motion record toward the target; its shot [9C 3E] with the shot
// [186] 51 (a new projectile id); the landing report [9C 40] (check value
// verified) with the landing [186] 52 on the ship listed first (the own
// ship when listed; none: a splash) and that ship's durability [186] 53,
// kShotDamage lower, not below kLowestDurability. A request of another
// length or a wrong check value is a fault of the run (still printed).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class SeaScript {
 public:
  static constexpr uint16_t kSeaMap = 9801, kHeadquartersMap = 9857;
  static constexpr uint8_t kBoatMessage = 186;
  static constexpr uint8_t kShipFamily = 0x9C, kSteer = 0x10;
  static constexpr uint8_t kNpcSteer = 0x3C, kNpcFire = 0x3E, kNpcShotLanded = 0x40;
  static constexpr uint8_t kOwnKind = 3;
  static constexpr int32_t kStartX = 4700, kStartY = 2600;
  // The other ships: ids, kinds and where they start.
  static constexpr int32_t kFirstOther = 20001, kSecondOther = 20002;
  static constexpr int32_t kSpeed = 100;  // velocity units (0.1259 px per 100 ms)
  static constexpr int32_t kMaximum = 1000;  // every player ship's durability at most
  // The first pirate: an NPC id (above 100,000,000) of kind 3 (the last
  // digit); the next ones count on by 10.
  static constexpr int32_t kFirstPirate = 100000013;
  static constexpr int32_t kPirateDurability = 1500, kPirateSpeed = 40;
  static constexpr int32_t kPirateOffsetX = -300;  // west of the own ship: the island lies east
  static constexpr uint8_t kPirateShotKind = 1;  // the cannon ball
  static constexpr int32_t kShotDamage = 250, kLowestDurability = 100;
  // The sea headquarters: the own ship's place and the tower beside it.
  static constexpr int32_t kHeadquartersX = 6900, kHeadquartersY = 4000;
  static constexpr int32_t kTowerX = 7100, kTowerY = 3900;
  static constexpr uint16_t kTowerNumber = 1;
  static const char* const kSeaCommand;
  static const char* const kSinkCommand;
  static const char* const kPiratesCommand;
  static const char* const kSinkPirateCommand;
  static const char* const kHeadquartersCommand;
  static const char* const kHeadquartersFireCommand;

  bool Handle(TestGameServer& server, const ClientRequest& request);
  bool Command(TestGameServer& server, const std::string& text);
  // The clock the server reckons the ships' positions by.
  void Step(int64_t nowMs) { nowMs_ = nowMs; }
  // The sea headquarters' equipment list of "#seahq": count and 9-byte
  // records (the tower, then the gate).
  static std::string HeadquartersEquipment();

  std::vector<std::string> Printed;
  // The payloads of the ship messages sent, oldest first.
  std::vector<std::string> Sent;
  int Steerings = 0;
  bool AtSea = false;
  bool Sunk = false;
  // The pirate now on the map (0 before "#pirates") and whether it sank.
  int32_t Pirate = 0;
  bool PirateSunk = false;
  int PirateSteerings = 0;
  // The pirate's shots answered and the landing reports answered.
  int PirateShots = 0;
  int Landings = 0;
  // The ship ids the landing reports listed, report by report.
  std::vector<std::vector<int32_t>> LandingShips;
  // The player ships' durabilities as the landings left them.
  std::map<int32_t, int32_t> Durability;
  bool AtHeadquarters = false;

 private:
  struct TLeg {
    int64_t StartMs = 0;
    int32_t X = 0, Y = 0, VelocityX = 0, VelocityY = 0;
  };
  void Send(TestGameServer& server, const std::string& payload);
  // Where a ship sailing this leg is now.
  void Reckon(const TLeg& leg, int32_t& x, int32_t& y) const;
  // The leg from where `leg` is now toward (tx, ty) at `speed`.
  void Turn(TLeg& leg, int32_t tx, int32_t ty, int32_t speed) const;
  void Board(TestGameServer& server, uint16_t map, int32_t x, int32_t y);
  bool PirateCommand(TestGameServer& server, const std::string& text);
  bool HeadquartersCommand(TestGameServer& server, const std::string& text);
  bool PirateRequest(TestGameServer& server, const std::string& r);
  void AnswerLanding(TestGameServer& server, const std::string& r);
  uint8_t KindOf(int32_t id) const;
  int64_t nowMs_ = 0;
  TLeg own_, pirate_;
  uint16_t nextProjectile_ = 1;
  int32_t piratesSent_ = 0;
};

}  // namespace testkit
