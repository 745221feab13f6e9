#pragma once
// The test game server's teams, challenges, battle starts and the own
// team and inner-power commands.
//
// - The recruit request [2C] + id naming the scripted player 10003 (赵灵儿)
//   is answered with her joining: [47] 01 + 10003 + the own id; from then on
//   she walks with the own group (the group moves [2E] name her).
// - Demo commands typed as chat (AccountScript hands over the text):
//   "#invite" founds her party 2 "灵儿小队" ([42]) and sends her team
//   invitation [46] + 10003; its yes [2D 01] + 10003 is answered with
//   [47] 01 + the own id + 10003. "#challenge" sends the challenge
//   [50] 00 + 10002 (李逍遥).
// - The challenge's yes [31 01] + 10002 starts the challenge battle of the
//   battle script against 李逍遥 (testkit/BattleScript.h, StartChallenge);
//   without a battle script, and for every fight request [30], the answer
//   is the battle start [209] alone: battle scene 7, battle id 800, war
//   kind 1, battle number 100, no event.
// - Founding a team [26] + name (a [26] with a name; a bare [26] is the
//   mail request) is answered with the party founded [42]: the own id, the
//   next party id (from 3 on; 2 is the recruit's) and the name.
// - Dissolving the team [27] is answered with [43] + the own id, leaving
//   it [29] with [45] + the own id.
// - The inner-power share [53] + percentage is kept (InnerPowerShare).
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class BattleScript;
class TestGameServer;
struct ClientRequest;

class TeamScript {
 public:
  static constexpr uint8_t kRecruitRequest = 0x2C, kTeamAnswer = 0x2D, kFightRequest = 0x30, kDuelAnswer = 0x31;
  static constexpr uint8_t kFoundTeam = 0x26, kDissolveTeam = 0x27, kLeaveTeam = 0x29, kInnerPowerShare = 0x53;
  static constexpr uint8_t kPartyFounded = 42, kPartyDissolved = 43, kLeftTeam = 45, kTeamInvitation = 46,
                           kTeamJoin = 47, kChallenge = 50, kBattleStart = 209;
  static constexpr uint32_t kRecruit = 10003, kChallenger = 10002;
  static constexpr int16_t kRecruitParty = 2;

  bool Handle(TestGameServer& server, const ClientRequest& request);
  bool Command(TestGameServer& server, const std::string& text);
  // Whether the group moves name this member (the recruit once joined).
  bool Walks(uint32_t id) const;
  // The battle start the server sends.
  static std::string BattleStartPayload();

  // The battle script that fights the accepted challenge (nil: the
  // battle start alone).
  BattleScript* Battles = nullptr;
  bool Recruited = false;
  uint16_t RecruitX = 1300, RecruitY = 1000;  // where the recruit stands
  int BattlesStarted = 0;
  std::vector<std::string> TeamAnswers;  // [2D] requests heard
  uint16_t NextPartyId = kRecruitParty + 1;
  std::string TeamName;  // the name of the team founded last
  int32_t InnerPowerShare = -1;
  int Dissolved = 0;

 private:
  bool HandleOwnTeam(TestGameServer& server, const ClientRequest& request);
};

}  // namespace testkit
