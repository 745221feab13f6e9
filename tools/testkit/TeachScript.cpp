#include "testkit/TeachScript.h"

#include <cstdio>

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char TeachScript::kMasterIntro[] = "本人习武三十载，诚收有志之徒，愿倾囊相授。";

namespace teach_script {

// "[99 0C] 01 1F ...": the request code and sub-code in brackets, then the
// rest of the bytes.
std::string TeachHexLine(const std::string& r) {
  std::string line = "[";
  char hex[4];
  for (size_t i = 0; i < r.size(); ++i) {
    std::snprintf(hex, sizeof hex, i == 0 ? "%02X" : " %02X", static_cast<unsigned>(static_cast<uint8_t>(r[i])));
    line += hex;
    if (i == 1) line += "]";
  }
  if (r.size() < 2) line += "]";
  return line;
}

void TeachPrint(std::vector<std::string>& printed, const std::string& line) {
  printed.push_back(line);
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace teach_script

bool TeachScript::Handle(TestGameServer& /*server*/, const ClientRequest& request) {
  const std::string& r = request.request;
  if (r.size() < 2 || static_cast<uint8_t>(r[0]) != kTeachFamily) return false;
  const auto sub = static_cast<uint8_t>(r[1]);
  if (sub != kTeachLevels && sub != kTeachIntro && sub != kLearnConditions && sub != kOfferAnswer) return false;
  teach_script::TeachPrint(Printed, teach_script::TeachHexLine(r));
  return true;
}

bool TeachScript::Command(TestGameServer& server, const std::string& text) {
  if (text != "#master") return false;
  ++Masters;
  std::string list = Byte(kTeachingList);
  for (const auto& [id, level] : kMasterArts) list += Le16(id) + Le16(level);
  server.SendFrame(kMentorMessage, list);
  server.SendFrame(kMentorMessage, Byte(kOfferText) + kMasterIntro);
  return true;
}

}  // namespace testkit
