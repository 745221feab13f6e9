#include "testkit/BattleScript.h"

#include <cstdint>
#include <string_view>

#include "net/RequestChecks.h"
#include "testkit/BattleDuel.h"
#include "testkit/BattleFighterList.h"
#include "testkit/BattleMapSamples.h"
#include "testkit/BattleStartValues.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

std::string BattleScript::BattleStartPayload(uint8_t warKind, int32_t battleMap, int32_t battleValue,
                                             uint8_t ownCamp, uint16_t battleNumber) {
  constexpr uint8_t kThinker = 1, kLayout = 0, kSideByte = 0, kViewMode = 1;
  return Le16(battleNumber) + Le32(static_cast<uint32_t>(battleValue)) + Byte(kThinker) + Byte(ownCamp) +
         Byte(kLayout) + Byte(warKind) + Byte(kSideByte) + Byte(kViewMode) + Le32(static_cast<uint32_t>(battleMap)) +
         Le32(static_cast<uint32_t>(kSeed)) + Le16(0) + Le16(0);
}

bool BattleScript::ParseWarMap(const std::string& text, uint8_t& warKind, int32_t& battleMap) {
  constexpr std::string_view kHead = "#battle ";
  constexpr int64_t kLastWarKind = 39, kLastMap = INT32_MAX;
  if (text.compare(0, kHead.size(), kHead) != 0) return false;
  int64_t numbers[2] = {0, 0};
  size_t at = kHead.size();
  for (int n = 0; n < 2; ++n) {
    if (n == 1) {
      if (at >= text.size() || text[at] != ' ') return false;
      ++at;
    }
    const size_t first = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - first < 10) {
      numbers[n] = numbers[n] * 10 + (text[at] - '0');
      ++at;
    }
    if (at == first) return false;
  }
  if (at != text.size() || numbers[0] < 1 || numbers[0] > kLastWarKind || numbers[1] < 1 || numbers[1] > kLastMap)
    return false;
  warKind = static_cast<uint8_t>(numbers[0]);
  battleMap = static_cast<int32_t>(numbers[1]);
  return true;
}

bool BattleScript::Command(TestGameServer& server, const std::string& text) {
  if (text == "#hits") {
    if (!ChallengeRunning) return false;
    Hits.Send(server, Strikes,
              {static_cast<int32_t>(server.CharacterId), DemoBattleFighters::kLinId, kChallengerId, Events.OwnRow,
               Events.OwnColumn});
    return true;
  }
  if (text == "#battleend" || text == "#watch") {
    ChallengeRunning = false;
    Walker.Stop();
    // The own fighter leaves; watching adds two bytes after the id.
    server.SendFrame(kFighterLeaves, Le32(static_cast<uint32_t>(server.CharacterId)) +
                                         (text == "#watch" ? std::string(2, '\0') : std::string()));
    return true;
  }
  if (Formations.Command(server, text)) return true;
  if (Companion.Command(server, text, static_cast<int32_t>(server.CharacterId))) return true;
  if (Events.Command(server, text)) {
    if (text == "#npc") Strikes.Join(BattleEvents::JoiningNpcId(), DemoBattleFighters::kWolfHitPoints);
    return true;
  }
  const bool duel = text == "#battle 6";
  const bool headquarters = text == "#battle5";
  const bool siege = text == "#siege";
  const bool automatic = text == "#battle auto";
  const bool warMode = text == "#warmode";
  uint8_t warKind = 0;
  int32_t warMap = 0;
  const bool chosen = ParseWarMap(text, warKind, warMap);
  if (text != "#battle" && !automatic && !duel && !headquarters && !siege && !chosen && !warMode) return false;
  ++BattlesStarted;
  ChallengeRunning = false;
  Companion.Start(automatic);
  // The wolf's loop is drawn around the small sample area.
  if (duel || headquarters || siege || chosen || warMode) Walker.Stop();
  else Walker.Start();
  const int32_t ownId = static_cast<int32_t>(server.CharacterId);
  const bool demo = !duel && !headquarters && !siege && !chosen && !warMode;
  if (demo) Formations.BeforeBattle(server);
  server.SendFrame(kBattleStart, duel           ? BattleStartPayload(kDuelWarKind)
                                 : headquarters ? BattleStartPayload(kHeadquartersWarKind, kWarMapSample, kBattleValue,
                                                                     HeadquartersBattleFighters::kOwnCamp)
                                 : siege        ? BattleStartPayload(kSiegeWarKind, kSiegeMap, SiegeBattleFighters::kRamKind)
                                 : chosen       ? BattleStartPayload(warKind, warMap)
                                 : warMode      ? BattleStartPayload(kWarModeWarKind)
                                                : BattleStartPayload(kWarKind));
  // The headquarters battle's objects come from the headquarters' zone
  // slot of the war map, which the object set-up makes the current item
  // list before the fighter list sets the battle up; the own side holds
  // the headquarters.
  if (headquarters) server.SendFrame(kObjectSetUp, Byte(kHeadquartersCamp));
  const std::vector<SnapshotFighter> fighters = duel    ? DuelFighters(ownId)
                                                : siege ? SiegeBattleFighters::Fighters(ownId)
                                                : headquarters ? HeadquartersBattleFighters::Fighters(ownId)
                                                : chosen && warMap == kTwelveGatesMap
                                                    ? TwelveBattleFighters::Fighters(ownId)
                                                    : DemoBattleFighters::Fighters(ownId);
  Strikes.Start(fighters);
  Events.Start(fighters[0].row, fighters[0].column);
  server.SendFrame(kFighterSnapshot, FighterSnapshotPayload(fighters));
  if (demo) Formations.AfterSnapshot(server);
  server.SendFrame(kStartValues, StartValuesPayload(DemoStartValues::For(fighters)));
  server.SendFrame(kSendToken, "");
  server.SendFrame(kBattleArea, Byte(kBlockMarks) + Byte(kBlockRow) + Byte(kBlockColumn));
  if (chosen) SerpentAndFallen(server);
  return true;
}

void BattleScript::StartChallenge(TestGameServer& server) {
  constexpr uint8_t kOwnCamp = 1, kChallengerCamp = 2, kFacingRight = 2, kFacingLeft = 6;
  Companion.Start(false);
  Walker.Stop();
  ChallengeRunning = true;
  const int32_t ownId = static_cast<int32_t>(server.CharacterId);
  // The battle value names the wolf, which joins side B as in "#battle".
  server.SendFrame(kBattleStart, BattleStartPayload(kWarKind, kBattleMap, kBattleValue, kOwnCamp, kChallengeBattleNumber));
  // He stands higher on the screen than 林月如, who comes before him in the
  // list: she is drawn in front of him.
  const std::vector<SnapshotFighter> fighters = {
      {ownId, kOwnCamp, 12, 10, kFacingRight, DemoBattleFighters::kOwnHitPoints},
      {DemoBattleFighters::kLinId, kOwnCamp, 10, 8, kFacingRight, 460},
      {kChallengerId, kChallengerCamp, 6, 11, kFacingLeft, kChallengerHitPoints},
  };
  Strikes.Start(fighters);
  Events.Start(fighters[0].row, fighters[0].column);
  server.SendFrame(kFighterSnapshot, FighterSnapshotPayload(fighters));
  server.SendFrame(kStartValues, StartValuesPayload(DemoStartValues::For(fighters)));
  server.SendFrame(kSendToken, "");
  server.SendFrame(kBattleArea, Byte(kBlockMarks) + Byte(kBlockRow) + Byte(kBlockColumn));
}

void BattleScript::SerpentAndFallen(TestGameServer& server) {
  // The serpent king joins on the first start cell of the enemy camp (cell
  // 0, 0), so the battle goes on once the two monsters have fallen.
  constexpr uint8_t kEnemyCamp = 2, kFacingLeft = 6, kGaugeInterval = 45, kMoveRange = 3;
  const int32_t serpent = DemoBattleFighters::NpcFighterId(kSerpentSlot, kSerpentKind);
  server.SendFrame(BattleEvents::kNpcJoins, Le32(static_cast<uint32_t>(serpent)) + Byte(kEnemyCamp) + Byte(0) + Byte(0) +
                                                Byte(kFacingLeft) + Byte(kGaugeInterval) + Byte(kMoveRange) + Le32(0));
  Strikes.Join(serpent, kSerpentHitPoints);
  const int32_t wolf = DemoBattleFighters::NpcFighterId(0, DemoBattleFighters::kWolfKind);
  const int32_t boar = DemoBattleFighters::NpcFighterId(1, DemoBattleFighters::kBoarKind);
  Strikes.Fell(wolf);
  Strikes.Fell(boar);
  server.SendFrame(BattleStrikes::kStrike, Byte(0) + Le32(static_cast<uint32_t>(wolf)) + Le32(0) +
                                               Le32(static_cast<uint32_t>(boar)) + Le32(0));
}

bool BattleScript::Handle(TestGameServer& server, const std::string& request) {
  if (request.empty()) return false;
  if (Commands.Handle(server, request)) return true;
  if (Companion.Take(request)) return true;
  if (Formations.Handle(server, request, kSeed, Events.OwnRow, Events.OwnColumn)) return true;
  if (Events.Take(server, request, static_cast<int32_t>(server.CharacterId))) return true;
  if (SceneReports.Take(request, static_cast<int32_t>(server.CharacterId), kSeed)) return true;
  if (GroundItems.Handle(server, request, kSeed)) return true;
  const int32_t wolf = DemoBattleFighters::NpcFighterId(0, DemoBattleFighters::kWolfKind);
  const int relayed = Steps.Relayed;
  if (Steps.Take(server, request, static_cast<int32_t>(server.CharacterId), kSeed)) {
    // The thinker walks the wolf itself: the server's walk gives way.
    if (Steps.Relayed > relayed && Steps.LastOpcode == StepRelay::kNpcStep &&
        Steps.LastPayload.compare(0, 4, Le32(static_cast<uint32_t>(wolf))) == 0)
      Walker.Stop();
    return true;
  }
  Strikes.OwnCell(Events.OwnRow, Events.OwnColumn);
  const size_t standings = Strikes.Standings.size();
  if (Strikes.Take(server, request, static_cast<int32_t>(server.CharacterId), kSeed)) {
    // A fallen wolf walks no more.
    if (Strikes.HitPoints(wolf) == 0) Walker.Stop();
    if (Strikes.Standings.size() > standings) {
      const BattleStrikes::TStanding& s = Strikes.Standings.back();
      if (Companion.Standing(server, s.id, s.code, static_cast<int32_t>(server.CharacterId), Events.OwnRow,
                             Events.OwnColumn))
        Strikes.Join(BattleCompanion::Id(), BattleCompanion::kHitPoints);
    }
    return true;
  }
  const uint8_t opcode = static_cast<uint8_t>(request[0]);
  if (opcode != kAloneReport && opcode != kFighterLeaves) return false;
  // Opcode, masked class, stamp (4), check byte.
  constexpr size_t kReportBytes = 7;
  if (request.size() < kReportBytes) {
    ++EndReportsRefused;
    return true;
  }
  const int32_t ownId = server.CharacterId;
  const uint8_t outcome = static_cast<uint8_t>(request[1]) ^ BattleMasks(ownId, kSeed).OutcomeMask;
  uint32_t stamp = 0;
  for (int i = 0; i < 4; ++i) stamp |= static_cast<uint32_t>(static_cast<uint8_t>(request[2 + i])) << (8 * i);
  const uint8_t check = BattleCommandCheck(std::string_view(request).substr(0, 6), ownId, kSeed);
  const int highestClass = opcode == kAloneReport ? 7 : 6;
  if (stamp <= LastStamp || static_cast<uint8_t>(request[6]) != check || outcome > highestClass) {
    ++EndReportsRefused;
    return true;
  }
  LastStamp = stamp;
  EndClasses.push_back(outcome);
  ChallengeRunning = false;
  Walker.Stop();
  server.SendFrame(kFighterLeaves, Le32(static_cast<uint32_t>(ownId)));
  return true;
}

}  // namespace testkit
