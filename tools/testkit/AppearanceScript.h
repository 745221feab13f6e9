#pragma once
// The test game server's appearance NPC: 易容师 (NPC 23 of the sample map
// 1000) whose click runs NPC service 35, the appearance window. The choice
// the window sends, [91] figure + portrait + sequence number + check byte
// (+ the kind byte of the item and third-turn choices), is recorded; a
// request of another length is a fault of the run. Nothing is answered:
// the new look reaches the map with the next character record.
#include <cstdint>
#include <vector>

#include "scene/EventRecords.h"

namespace testkit {

class TestGameServer;
struct ClientRequest;

constexpr uint16_t kAppearanceNpcNumber = 24;
constexpr int32_t kAppearanceNpcX = 900, kAppearanceNpcY = 1060;
// The NPC's event and its one effect (the ids of the sample event pack).
constexpr int32_t kAppearanceNpcEvent = 50;
constexpr int32_t kAppearanceService = 35;

// The NPC's click event and its service effect, added to the sample map's
// event pack lists (grown to hold them).
void AddAppearanceNpcEvent(std::vector<TZil_Event>& events, std::vector<TZil_Effect>& effects);

class AppearanceScript {
 public:
  static constexpr uint8_t kFaceOff = 0x91;

  // The appearance choices; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  struct Choice {
    uint8_t figure = 0, portrait = 0;
    uint32_t sequence = 0;
    uint8_t check = 0;
    int32_t kind = -1;  // -1: the NPC's choice, which carries no kind byte
  };
  std::vector<Choice> Choices;
};

}  // namespace testkit
