#pragma once
// The test game server's part of the self-made art wizard:
// - "#create" first brings the scripted role up to what a solo sword art
//   needs, then sends 182 sub-code 18 with no set created yet, which opens
//   the wizard (PrepareRole below);
// - the accepted self-challenge [96 0D] + kind is passed at once, without a
//   fight: 182 sub-code 7 (1, 1) with the own id and partner 0; the fight
//   request of war kind 9 that goes with it starts no battle (counted in
//   ChallengeFights);
// - the partner invitation [96 05] + id + kind: the map walker (the
//   scripted player kPartnerId) accepts with 182 sub-code 6 (its id, 1);
//   any other id is refused with 182 sub-code 14 code 1 ("被邀请人条件不符");
// - the invited player's answer [96 06], the reference choice [96 07] and
//   the call-off [96 0A] are recorded only.
// Every request of these sub-codes is kept in Requests (the bytes after the
// opcode); the light step's requests are left to the other scripts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;
struct RoleValues;

class ArtWizardScript {
 public:
  static constexpr uint8_t kFamily = 0x96, kMessage = 182;
  static constexpr uint8_t kInvite = 0x05, kInviteAnswer = 0x06, kReferenceChoice = 0x07, kCallOff = 0x0A,
                           kChallenge = 0x0D;
  static constexpr uint8_t kNewSet = 18, kChallengeResult = 7, kInvitationAnswer = 6, kInvitationFailed = 14;
  static constexpr uint32_t kPartnerId = 10002;
  static constexpr uint8_t kFightRequest = 0x30, kSelfMadeArtWar = 9;
  static constexpr size_t kWarKindAt = 8;

  // The first set's requirements (combat experience, basic inner power,
  // fame, 江湖历练, comprehension, learning points) and the sword kind's
  // needs: the basic sword at kSwordLevel, kSampleReferenceArt at
  // kReferenceLevel and an art in the sword slot.
  static constexpr uint32_t kCombatExperience = 5000000, kFame = 2000, kWorldExperience = 2000;
  static constexpr uint16_t kInnerPowerLevel = 60, kLearningPoints = 65200;
  static constexpr uint8_t kComprehension = 45;
  static constexpr uint16_t kSwordLevel = 60, kReferenceLevel = 60;
  static constexpr size_t kSwordKind = 2, kInnerPowerKind = 5;  // basic skill entries (class - 1)

  bool Handle(TestGameServer& server, const ClientRequest& request);
  // "#create": PrepareRole, then 182/18; false for any other text.
  bool Command(TestGameServer& server, const std::string& text, RoleValues& role);
  // Every value of `role` below its need is raised to it, kept in `role`
  // and sent with the role's own messages: [123] for the attributes, [118]
  // (table 100, field 1) for the two basic skills, [128] for the reference
  // art, [110] for the sword slot when it is empty. Values already enough
  // are left (nothing is sent for them).
  static void PrepareRole(TestGameServer& server, RoleValues& role);

  std::vector<std::string> Requests;
  int ChallengeFights = 0;  // self-challenge fight requests taken
};

}  // namespace testkit
