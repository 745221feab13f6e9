#pragma once
// The test game server's world map: the marks the map asks for when it
// opens and a locate result for the chat command "#locate".
//
// - The map-marks request [7A] (the one byte) is counted (MarkRequests) and
//   answered with [149] and three 6-byte marks (map, x, y, each uint16):
//   one on the city map 1000, one on the headquarters map 9601 and one on
//   the map 30001 that no world-map table names (its marker stands at the
//   map's top left). A longer [7A] is a fault of the run.
// - "#locate" (alone on the line) sends [190] 17, the locate result for the
//   scripted player 10003: its id (uint32), map 2000 (uint16) and the
//   position (1000, 2000) (two uint32).
#include <array>
#include <cstdint>
#include <string>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class MapScript {
 public:
  static constexpr uint8_t kMarksRequest = 0x7A;
  static constexpr uint8_t kMarksMessage = 149, kLocateMessage = 190, kLocateResult = 17;
  static constexpr int32_t kLocatedId = 10003;
  static constexpr uint16_t kLocatedMap = 2000;
  static constexpr int32_t kLocatedX = 1000, kLocatedY = 2000;
  static const char* const kLocateCommand;  // "#locate"

  struct Mark {
    uint16_t Map, X, Y;
  };
  static const std::array<Mark, 3> kMarks;

  // [7A]; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // "#locate"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  static std::string MarksPayload();
  static std::string LocatePayload();

  int32_t MarkRequests = 0;
  int32_t Locates = 0;
};

}  // namespace testkit
