#pragma once
// The test game server's battle: the demo command "#battle", typed as chat
// (AccountScript hands over the text), sends the battle start [209] of war
// kind 1 on battle map 110100 (the sample scene 1101, battle area 0) with
// this client as the thinker, then the fighter snapshot [220] (the own
// fighter, 赵灵儿, 林月如 and two sample monsters: testkit/BattleFighterList.h),
// their start values [213], the send token [198] and a battle-area
// block [210 02 row col] (16 marks of list 2); the battle scene is left
// again with the map change "#goto 1101 290 370" (testkit/WorldScript.h).
// "#battleend" makes the own fighter leave ([230] with its id: the client
// goes back to the map), "#watch" turns the player into a watcher (the
// 6-byte [230]). A received end report 229 or 230 is checked (outcome
// mask, stamp, check byte) and answered with the 4-byte [230]. The
// thinker's scene reports 217-219 are checked and logged
// (testkit/SceneReportLog.h). The steps 211 and 212 are relayed back
// (testkit/StepRelay.h). The own fighter's placement 227 brings the
// item [228] next to it, a pickup 228 the item taken [232]
// (testkit/BattleGroundItems.h). While the demo battle runs, the wolf
// walks a loop around the battle area, a step a second
// (testkit/BattleNpcWalker.h), until it falls. The actions 215 are relayed
// back and every strike 216 or 223 is answered with the struck fighters'
// hit points, each strike taking 30 % of a fighter's maximum
// (testkit/BattleStrikes.h): attacking the two monsters wins the battle.
// "#npc", "#thinker 0|1" and "#closing N" send a running battle's events,
// and a flight request is granted on an exit cell (testkit/BattleEvents.h).
// This client is the battle's thinker: it decides for the monsters, whose
// steps (212) and actions (215) come back relayed; a monster's action aimed
// at the own fighter's cell takes 10 % of its hit points (never the last
// point), and once the client walks the wolf itself the server's walk
// stops. "#battle auto" is the same battle in which the client's automatic
// mode brings the own fighter its stand-in (testkit/BattleCompanion.h).
// In "#battle" the own fighter and its two mates can stand in a formation
// and the own fighter can set an array ("#array" sets one at once;
// testkit/BattleFormationScript.h).
// "#battle WAR MAP" starts the demo battle in that war kind (1..39) on that
// battle map (the twelve-gates map 1739900 of war kind 14 with its own
// fighters, testkit/BattleFighterList.h; any other with the demo's), then
// brings the serpent king (kind 40243, [233]) and fells the wolf (its
// bones stay) and the boar (its body stays) with one hit-point report
// [216].
// In the accepted challenge (testkit/TeamScript.h) "#hits" brings the hit
// show: 李逍遥's stroke with its art's name, the hit points that rise as
// numbers, "Miss" and the effect labels (testkit/BattleHitShow.h). The
// battle hot keys' choice of a skill [61] is answered, in a battle as
// outside one, by the role's martial-arts script with the skill switch
// [110] (testkit/MartialArtsDemo.h), on which the client refreshes its
// command buttons and arms the special attack the hot key waits for.
// "#battle5" starts a headquarters battle (war kind 5) on the war map
// 9606, the own fighter starting inside its camp's safe zone. "#siege" starts a siege battle (war kind 8) on the
// siege map 990200, whose scene holds three structures, against a ram.
// "#warmode" starts the demo battle as war kind 19 (the war mode).
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/BattleCommandLog.h"
#include "testkit/BattleCompanion.h"
#include "testkit/BattleEvents.h"
#include "testkit/BattleFormationScript.h"
#include "testkit/BattleGroundItems.h"
#include "testkit/BattleHitShow.h"
#include "testkit/BattleNpcWalker.h"
#include "testkit/BattleStrikes.h"
#include "testkit/SceneReportLog.h"
#include "testkit/StepRelay.h"

namespace testkit {

class TestGameServer;

class BattleScript {
 public:
  static constexpr uint8_t kBattleStart = 209;
  static constexpr uint16_t kBattleNumber = 1101;
  // The monster the battle was started on (the wolf's kind): the client's
  // battle set-up makes it the first entry of the NPC group list.
  static constexpr int32_t kBattleValue = 50031;
  static constexpr uint8_t kWarKind = 1;
  static constexpr int32_t kBattleMap = 110100;
  static constexpr int32_t kSeed = 1;
  static constexpr uint8_t kSendToken = 198;
  static constexpr uint8_t kFighterSnapshot = 220;
  // After the snapshot: the fighters' start values (testkit/BattleStartValues.h).
  static constexpr uint8_t kStartValues = 213;
  static constexpr uint8_t kBattleArea = 210;
  static constexpr uint8_t kBlockMarks = 2;
  static constexpr uint8_t kBlockRow = 10, kBlockColumn = 12;

  // The [209] payload: battle number, battle value, the thinker byte, the
  // own camp, the start layout, the war kind, the side byte, the view mode,
  // the battle map, the seed, no war effect and the second value.
  static std::string BattleStartPayload(uint8_t warKind = kWarKind, int32_t battleMap = kBattleMap,
                                        int32_t battleValue = kBattleValue, uint8_t ownCamp = 1,
                                        uint16_t battleNumber = kBattleNumber);
  // The accepted challenge of "#challenge" (testkit/TeamScript.h): battle
  // number 7, war kind 1 on the demo's battle map 110100: the own fighter
  // (on its camp's first start cell) and 林月如 (cell 10/8) against 李逍遥
  // (10002, camp 2, cell 6/11, 420 hit points) and the wolf the battle
  // value names;
  // then the snapshot, start values, send token and battle-area block of
  // "#battle". Strikes are answered as in "#battle"; his fall, or
  // "#battleend", ends the battle.
  static constexpr uint16_t kChallengeBattleNumber = 7;
  static constexpr int32_t kChallengerId = 10002, kChallengerHitPoints = 420;
  void StartChallenge(TestGameServer& server);
  // Whether the accepted challenge is the battle that runs: from its start
  // until another battle starts, "#battleend"/"#watch" or an end report.
  bool ChallengeRunning = false;
  // "#hits" while the challenge runs: 李逍遥 strikes back and the hit show
  // (testkit/BattleHitShow.h) comes; in any other battle, or outside one,
  // the text is not taken.
  BattleHitShow Hits;
  // "#battle5": the headquarters battle, war kind 5 on the war map 9606
  // (testkit/BattleMapSamples.h), the own fighter defending in camp 2 from
  // its fixed start inside the safe zone against the demo's two monsters
  // (testkit/BattleFighterList.h); the answers are the demo battle's.
  static constexpr uint8_t kHeadquartersWarKind = 5;
  // "#siege": the siege battle, war kind 8 on the siege map 990200
  // (testkit/BattleMapSamples.h) against the ram (testkit/BattleFighterList.h).
  static constexpr uint8_t kSiegeWarKind = 8;
  // "#warmode": the demo battle of "#battle" (its fighters and answers, the
  // wolf standing) as war kind 19, the war mode's battle: the client opens
  // the war-mode panel, whose keys A, B, D, F, G, I, O, S and W take the
  // battle's letters. The war mode's own messages (252: the roster with
  // each player's hero and carried items) are not sent: the client does not
  // read them yet, so no fighter plays a hero.
  static constexpr uint8_t kWarModeWarKind = 19;
  // "#battle5" sends the object set-up [240] (the owner camp byte, no
  // damage entries) right after the battle start: the headquarters is
  // camp 1's.
  static constexpr uint8_t kObjectSetUp = 240, kHeadquartersCamp = 1;
  // "#battle 6": a duel (war kind 6) on the same map, the own fighter
  // against 赵灵儿; its talk runs from the first frame (BattleDuel.h).
  static constexpr uint8_t kDuelWarKind = 6;
  static constexpr uint8_t kAloneReport = 229, kFighterLeaves = 230;
  // The war kind and battle map of "#battle WAR MAP"; false for any other
  // text (the single number of "#battle 6" included).
  static bool ParseWarMap(const std::string& text, uint8_t& warKind, int32_t& battleMap);
  static constexpr int32_t kSerpentKind = 40243, kSerpentSlot = 3, kSerpentHitPoints = 2000;
  // Takes "#battle", "#battle auto", "#battle 6", "#battle WAR MAP", "#battle5", "#siege", "#warmode", "#battleend",
  // "#watch", "#array", "#confusion 0|1", "#hits" (in the challenge) and the
  // events' commands; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // The end reports 229 and 230 and the scene reports 217-219 (the
  // request with its opcode in front); false for every other request.
  bool Handle(TestGameServer& server, const std::string& request);
  // Sends what is due by `nowMs` (the walking wolf's steps).
  void Step(TestGameServer& server, int64_t nowMs) { Walker.Step(server, nowMs); }

  int BattlesStarted = 0;
  // "#battle WAR MAP"'s events after the start.
  void SerpentAndFallen(TestGameServer& server);
  // The thinker's scene reports 217-219, checked and logged.
  SceneReportLog SceneReports;
  // The fighters' steps 211 and 212, relayed to the client.
  StepRelay Steps;
  // The item next to the own fighter's reported placement, and the
  // answers to the client's pickups.
  BattleGroundItems GroundItems;
  // The raw forms of the player's commands, logged, and the answers to
  // the special items' requests.
  BattleCommandLog Commands;
  // The wolf's walk of the demo battle "#battle" (not the duel); it ends
  // with the battle.
  BattleNpcWalker Walker;
  // The actions relayed and the strikes answered with hit-point reports.
  BattleStrikes Strikes;
  // The running battle's events and the answers to flight requests.
  BattleEvents Events;
  // "#battle auto": the stand-in that automatic mode brings, and the
  // client's nudges.
  BattleCompanion Companion;
  // The demo battle's formation arts, and the answers to the formation
  // reports and array requests.
  BattleFormationScript Formations;
  // The unmasked outcome classes of the end reports that passed the checks,
  // and the reports refused (cut, a stamp not above the last, a wrong check
  // byte).
  std::vector<int> EndClasses;
  int EndReportsRefused = 0;
  uint32_t LastStamp = 0;
};

}  // namespace testkit
