#pragma once
// The test game server's self-founded sect: the founding, the rules and
// the status answers of the own sect window's requests.
//
// - The founding [A1 1F] is answered kFoundingDelayMs later (the owner
//   steps the script with its clock) with [191] 1: the own character id,
//   sect kSect, founding kind kFoundingKind and the name kSectName.
// - The rules [A1 08] are answered at once with [191] 6 and the 1570-byte
//   rules block of RulesPayload (three rules and two punishment rows set).
// - The status [A1 09] is answered at once with [191] 7 and the status of
//   StatusPayload: the 104-byte status record (the own character leads and
//   founded the sect, two free points, merge votes and state 0), the eight
//   holder names (duty 1's first place held) and four members.
// Each request is counted; other requests are left to the other scripts.
#include <cstdint>
#include <string>

namespace testkit {

class TestGameServer;
struct ClientRequest;
struct RoleValues;

class SectScript {
 public:
  static constexpr uint8_t kFamily = 0xA1;
  static constexpr uint8_t kRulesAsked = 8, kStatusAsked = 9, kFoundingAsked = 31;
  static constexpr uint8_t kSectMessages = 191;
  static constexpr uint8_t kFounded = 1, kRulesShown = 6, kStatusShown = 7;
  static constexpr uint16_t kSect = 120;
  static constexpr uint8_t kFoundingKind = 3;
  static constexpr int64_t kFoundingDelayMs = 3000;
  static constexpr size_t kRulesBytes = 1570;
  static constexpr uint16_t kMembers = 4;
  static constexpr uint8_t kFreePoints = 2;
  static const char* const kSectName;  // "逍遥门"

  // The sect requests above; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // Sends the founding answer once it is due.
  void Step(TestGameServer& server, int64_t nowMs);

  // The role values a founding asks for (fame and martial-world experience
  // 3000, combat experience 8,000,000, the basic inner power, dodging and
  // parrying skills at level 80, a self-made art, 5,000,000 money), for a
  // demo role; the online time, the ten disciples and their support come
  // from elsewhere.
  static void GiveFoundingValues(RoleValues& values);
  static constexpr uint16_t kSelfMadeArt = 10001;

  // The payloads after the opcode, their sub-code first.
  static std::string FoundedPayload(uint32_t founderId);
  static std::string RulesPayload();
  static std::string StatusPayload(const std::string& leaderName);

  int FoundingsAsked = 0;
  int FoundingsAnswered = 0;
  int RulesRequests = 0;
  int StatusRequests = 0;

 private:
  bool foundingArmed_ = false;
  int64_t foundingDueMs_ = -1;
};

}  // namespace testkit
