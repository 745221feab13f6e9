#pragma once
// The test game server's scripted world after the entry: map changes and
// the game clock.
//
// - After the world entry and after every scene entry the server says the
//   map is ready: [49], no payload. A scene entry runs OnSceneEntered
//   between [8] and [49].
// - A change request is answered with the scene entry [8] (map, x, y as
//   uint16, facing byte) to the map it asks for, then [49]: the full change
//   [08] + seq + map + x + y + facing + chk, the change inside an area
//   [5D] + map + x + y + facing + seq + chk, and the GM goto [9B 39] + map +
//   x + y (facing 4).
// - Demo commands typed as chat (AccountScript hands over the text of a
//   world chat [02 01] or near chat [04] request):
//   "#goto MAP X Y" enters that map as above; "#clock VALUE" sends the
//   clock message [51] (the value as the clock base, 0 online seconds).
//   Commands are not echoed as chat.
// - An event decision request [6B] is answered with the decision [125]:
//   the event index (uint32) and the effect ids Decisions holds for that
//   event (none: refused). Effect reports [6F] are recorded.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class WorldScript {
 public:
  static constexpr uint8_t kSceneEnter = 8;
  static constexpr uint8_t kSceneReady = 49;
  static constexpr uint8_t kOnlineTime = 51;
  static constexpr uint8_t kEventDecision = 125;

  // The world entry was sent: the map is ready.
  void Entered(TestGameServer& server);
  // Handles the change requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // Runs a demo command; false when the text is none.
  bool Command(TestGameServer& server, const std::string& text);
  // Enters `map` at (x, y): [8], then [49]; the server's map follows.
  void EnterScene(TestGameServer& server, uint16_t map, uint16_t x, uint16_t y, uint8_t facing);
  // [51]: the clock base `value`, 0 online seconds.
  void SendClock(TestGameServer& server, int32_t value);

  // What the other scripts send on every scene entry, before [49].
  std::function<void(TestGameServer&)> OnSceneEntered;

  // The effect ids the server chooses for an event with conditions (the
  // sample flower girl's event 5: its notice and its report).
  std::map<uint16_t, std::vector<uint16_t>> Decisions{{5, {4, 5}}};
  std::vector<uint16_t> DecisionsAsked;                 // events of the [6B] heard
  std::vector<std::pair<uint16_t, uint16_t>> Reports;  // (event, effect) of the [6F] heard
  int SceneEntries = 0;            // [8] sent
  std::vector<uint16_t> Requested;  // the maps of the change requests heard
};

}  // namespace testkit
