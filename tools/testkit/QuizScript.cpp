#include "testkit/QuizScript.h"

#include <cstdio>
#include <cstdlib>

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/SmallServiceScript.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace quiz_script {

constexpr uint8_t kStitchOpen = 15, kRiddlesStart = 17, kRiddlesHang = 19, kRiddleOpen = 22, kRiddleSolved = 23,
                  kRiddleVerdict = 24;
constexpr uint8_t kTreasure = 11;
constexpr uint8_t kFamily94 = 0x94, kStitchAnswer = 0x0E, kRiddleAsk = 0x0F, kRiddleAnswer = 0x10;
constexpr uint8_t kFamily98 = 0x98, kDig = 0x09;

struct TFestival {
  int32_t Kind;
  uint8_t Opener, AnswerSub, Verdict;
};
constexpr TFestival kFestivals[] = {{3, 96, 93, 97}, {5, 174, 172, 175}, {6, 182, 178, 183}, {7, 184, 180, 185}};
constexpr uint8_t kFestival4Answer = 171;

}  // namespace quiz_script

void QuizScript::Print(const std::string& line) {
  Printed.push_back(line);
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

bool QuizScript::Command(TestGameServer& server, const std::string& text) {
  using namespace quiz_script;
  // "#quiz" alone is the quiz event's (testkit/EventScript.h).
  if (text.size() > 6 && text.compare(0, 6, "#quiz ") == 0) {
    const int kind = std::atoi(text.c_str() + 6);
    if (kind == 1) {
      server.SendFrame(kServiceMessage, Byte(kStitchOpen) + std::string(kStitchPlaces.begin(), kStitchPlaces.end()));
      std::string places;
      for (uint8_t p : kStitchPlaces) places += std::to_string(p);
      Print("quiz 1: the answers stand at the places " + places);
      return true;
    }
    if (kind == 2) {
      const uint8_t lantern = AskedLantern ? AskedLantern : 1;
      server.SendFrame(kServiceMessage, Byte(kRiddleOpen) + Byte(lantern) + Byte(kPlace));
      Print("quiz 2: lantern " + std::to_string(lantern) + ", the answer stands at place " + std::to_string(kPlace));
      return true;
    }
    for (const TFestival& f : kFestivals)
      if (f.Kind == kind) {
        server.SendFrame(kMiscFeatures, Byte(f.Opener) + Le16(kQuestion) + Byte(kPlace));
        Print("quiz " + std::to_string(kind) + ": question " + std::to_string(kQuestion) +
              ", the answer stands at place " + std::to_string(kPlace));
        return true;
      }
    server.Faults.push_back("#quiz needs a kind 1, 2, 3, 5, 6 or 7");
    return true;
  }
  if (text == "#riddles") {
    server.SendFrame(kServiceMessage, Byte(kRiddlesStart));
    std::string numbers;
    for (uint16_t n = 1; n <= 20; ++n) numbers += Le16(n == kAnsweredA || n == kAnsweredB ? 0 : n);
    server.SendFrame(kServiceMessage, Byte(kRiddlesHang) + numbers);
    return true;
  }
  if (text == "#treasure") {
    server.SendFrame(kMiscFeatures, Byte(kTreasure) + Le16(server.MapNumber) +
                                        Le16(static_cast<uint16_t>(server.EnterX + kTreasureOffset)) +
                                        Le16(static_cast<uint16_t>(server.EnterY + kTreasureOffset)));
    return true;
  }
  return false;
}

bool QuizScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace quiz_script;
  const std::string& r = request.request;
  if (r.size() < 2) return false;
  const uint8_t family = static_cast<uint8_t>(r[0]), sub = static_cast<uint8_t>(r[1]);
  if (family == kFamily94 && (sub == kStitchAnswer || sub == kRiddleAsk || sub == kRiddleAnswer)) {
    Print(SmallServiceScript::PrintedLine(r, 2));
    if (sub == kRiddleAsk && r.size() >= 3) {
      AskedLantern = static_cast<uint8_t>(r[2]);
      server.SendFrame(kServiceMessage, Byte(kRiddleOpen) + Byte(AskedLantern) + Byte(kPlace));
    } else if (sub == kRiddleAnswer && r.size() >= 4) {
      const uint8_t lantern = static_cast<uint8_t>(r[2]), place = static_cast<uint8_t>(r[3]);
      server.SendFrame(kServiceMessage, Byte(kRiddleVerdict) + Byte(place == kPlace ? 1 : 2));
      server.SendFrame(kServiceMessage, Byte(kRiddleSolved) + Byte(lantern) + Le32(kSolver) + Le16(kPrize));
    }
    return true;
  }
  if (family != kFamily98) return false;
  if (sub == kDig || sub == kFestival4Answer) {
    Print(SmallServiceScript::PrintedLine(r, 2));
    return true;
  }
  for (const TFestival& f : kFestivals)
    if (sub == f.AnswerSub) {
      Print(SmallServiceScript::PrintedLine(r, 2));
      const uint8_t place = r.size() >= 3 ? static_cast<uint8_t>(r[2]) : 0;
      server.SendFrame(kMiscFeatures, Byte(f.Verdict) + Byte(place == kPlace ? 1 : 2));
      return true;
    }
  return false;
}

}  // namespace testkit
