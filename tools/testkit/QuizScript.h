#pragma once
// The test game server's quizzes, lantern riddles and treasure location
// (docs/testkit.md "The scripted quizzes"):
// - "#quiz N" opens the quiz of kind N: kind 1 with the ten answer places
//   kStitchPlaces ([B5] 15), kind 2 with the lantern last asked for ([B5]
//   22), kinds 3, 5, 6 and 7 with question kQuestion at place kPlace ([B8]
//   96, 174, 182, 184); the answer is printed. Kind 4 has no opener.
// - "#riddles" starts the lantern riddles ([B5] 17) and hangs their
//   riddles ([B5] 19): lantern n gets question n, lanterns kAnsweredA and
//   kAnsweredB are already answered (0).
// - [94 0F lantern] is answered with the riddle ([B5] 22, place kPlace);
//   the answer [94 10 lantern place] with the verdict ([B5] 24) and the
//   lantern solved by the scripted player kSolver ([B5] 23, prize kPrize).
// - The festival answers [98 5D/AC/B2/B4 place] get their verdict ([B8]
//   97, 175, 183, 185: 1 right, 2 wrong); the stitching answer [94 0E] and
//   the festival-4 answer [98 AB] are printed only.
// - "#treasure" shows a treasure kTreasureOffset pixels right of and below
//   the arrival point on the server's map ([B8] 11); the dig request
//   [98 09 ...] is printed.
// Every request taken is printed and kept in Printed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class QuizScript {
 public:
  static constexpr uint8_t kServiceMessage = 181, kMiscFeatures = 184;
  static constexpr std::array<uint8_t, 10> kStitchPlaces{1, 2, 3, 4, 1, 2, 3, 1, 2, 3};
  static constexpr uint16_t kQuestion = 1;
  static constexpr uint8_t kPlace = 2;
  static constexpr uint8_t kAnsweredA = 5, kAnsweredB = 12;
  static constexpr int32_t kSolver = 10002;
  static constexpr uint16_t kPrize = 40270;
  static constexpr int32_t kTreasureOffset = 150;

  bool Command(TestGameServer& server, const std::string& text);
  bool Handle(TestGameServer& server, const ClientRequest& request);

  uint8_t AskedLantern = 0;
  std::vector<std::string> Printed;

 private:
  void Print(const std::string& line);
};

}  // namespace testkit
