#pragma once
// The test game server's organisations (docs/formats.md "The scripted
// organisations"):
// - After the world entry the scripted players recommend the demo
//   character kRecommendations times ([78]), enough to found an
//   organisation (the role block gives it the fame, testkit/RoleScript.h).
// - A hand-over [47] + player id is answered with [80]: the own character
//   hands its organisation (testkit::kScriptedGuildId) to that player.
// - A founding request [45] + name is answered with [79] (the own id, the
//   new organisation kFoundedId, the name), and then the organisation
//   kWarName declares war on it ([173] 01).
// - A recruiting request [4E] + id is answered with [85]: kRecruit joins
//   the founded organisation (answer 1), anybody else refuses (answer 0).
// - The answer to the declaration [89] tag, answer, name is read
//   (DiplomacyAnswers) and the outcome told back: [173] 04, 1 when
//   accepted, the declaring organisation's name.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class OrgScript {
 public:
  static constexpr int kRecommendations = 30;
  static constexpr uint16_t kFoundedId = 8;
  static constexpr uint32_t kRecruit = 10003;
  static const char* const kWarName;

  // The recommendations after the world entry.
  void Start(TestGameServer& server);
  // The organisation requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  std::vector<std::string> Founded;              // names of the founding requests
  std::vector<uint32_t> Recruited;               // ids of the recruiting requests
  std::vector<std::string> DiplomacyAnswers;     // "tag answer name" of each [89]
};

}  // namespace testkit
