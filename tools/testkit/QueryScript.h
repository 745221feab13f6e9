#pragma once
// The test game server's answers to the time queries and the server move:
// - [31 85] (the play-time limiter's accumulated time) and [31 B5] (the
//   offline study time left) are answered with a status notice for the
//   notice line ([26] 100 + text);
// - the server move [31 49] (password, PIN, target host) is refused with
//   such a notice.
#include <cstdint>
#include <string>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class QueryScript {
 public:
  static constexpr uint8_t kFamily = 0x31, kPlayTimeQuery = 0x85, kStudyTimeQuery = 0xB5, kServerMove = 0x49;
  static const char* const kPlayTimeText;
  static const char* const kStudyTimeText;
  static const char* const kMoveRefusedText;

  bool Handle(TestGameServer& server, const ClientRequest& request);

  int TimeQueries = 0;
  int MovesRefused = 0;
};

}  // namespace testkit
