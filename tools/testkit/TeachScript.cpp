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

bool TeachScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (r.size() < 2 || static_cast<uint8_t>(r[0]) != kTeachFamily) return false;
  const auto sub = static_cast<uint8_t>(r[1]);
  if (sub == kMentorLookup) {
    teach_script::TeachPrint(Printed, teach_script::TeachHexLine(r));
    ++Teachings;
    server.SendFrame(kMentorMessage, TeachingListPayload());
    return true;
  }
  if (sub != kTeachLevels && sub != kTeachIntro && sub != kLearnConditions && sub != kOfferAnswer) return false;
  teach_script::TeachPrint(Printed, teach_script::TeachHexLine(r));
  return true;
}

std::string TeachScript::TeachingListPayload() {
  std::string list = Byte(kTeachingList);
  for (const auto& [id, level] : kMasterArts) list += Le16(id) + Le16(level);
  return list;
}

bool TeachScript::Command(TestGameServer& server, const std::string& text) {
  if (text == "#teach") {
    ++Teachings;
    server.SendFrame(kMentorMessage, TeachingListPayload());
    return true;
  }
  if (text != "#master") return false;
  ++Masters;
  server.SendFrame(kMentorMessage, TeachingListPayload());
  server.SendFrame(kMentorMessage, Byte(kOfferText) + kMasterIntro);
  return true;
}

// --- Skill removal, offline study and expelling -----------------------------

namespace teach_removal {

// The request's code (and sub-code) in brackets, then the bytes from `from`.
std::string RemovalLine(const std::string& head, const std::string& r, size_t from) {
  std::string line = head;
  char hex[4];
  for (size_t i = from; i < r.size(); ++i) {
    std::snprintf(hex, sizeof hex, " %02X", static_cast<unsigned>(static_cast<uint8_t>(r[i])));
    line += hex;
  }
  return line;
}

// The position after the password and the PIN (two str8 fields) from
// `at`; npos when they are cut short.
size_t AfterCredentials(const std::string& r, size_t at) {
  for (int field = 0; field < 2; ++field) {
    if (at >= r.size()) return std::string::npos;
    at += 1 + static_cast<uint8_t>(r[at]);
  }
  return at <= r.size() ? at : std::string::npos;
}

}  // namespace teach_removal

bool TeachScript::HandleRemoval(TestGameServer& server, const ClientRequest& request) {
  using namespace teach_removal;
  const std::string& r = request.request;
  if (r.empty()) return false;
  const auto code = static_cast<uint8_t>(r[0]);
  const int sub = r.size() > 1 ? static_cast<uint8_t>(r[1]) : -1;
  if (code == kRemovalRequest) {
    const size_t text = AfterCredentials(r, 2);
    if (r.size() < 2 || text == std::string::npos) {
      teach_script::TeachPrint(Printed, "[6A] cut short");
      return true;
    }
    const auto page = static_cast<uint8_t>(r[1]);
    std::string head = "[6A]";
    head += RemovalLine("", r, 1).substr(0, 3);
    teach_script::TeachPrint(Printed, RemovalLine(head, r, text));
    std::string answer;
    if (page == kLifeSkillPage) {
      for (size_t at = text; at + 3 <= r.size(); at += 3) {
        const uint16_t skill = static_cast<uint16_t>(static_cast<uint8_t>(r[at]) | static_cast<uint8_t>(r[at + 1]) << 8);
        if (skill >= LifeSkillLevels.size()) continue;
        uint8_t& level = LifeSkillLevels[skill];
        const auto lowered = static_cast<uint8_t>(r[at + 2]);
        level = level > lowered ? static_cast<uint8_t>(level - lowered) : 0;
        answer += Le16(skill) + Byte(level);
      }
    } else if (page == kArtPage) {
      for (size_t at = text; at + 2 <= r.size(); at += 2) answer += r.substr(at, 2);
    }
    if (!answer.empty()) server.SendFrame(kRemovalAnswer, Byte(page) + answer);
    return true;
  }
  if (code == kStallFamily && sub == kAdvancedRemoval) {
    const size_t entry = AfterCredentials(r, 2);
    if (entry == std::string::npos || entry + 2 != r.size()) {
      teach_script::TeachPrint(Printed, "[A0 05] malformed");
      return true;
    }
    AdvancedRemovals.push_back(r.substr(entry));
    teach_script::TeachPrint(Printed, RemovalLine("[A0 05]", r, entry));
    return true;
  }
  if (code == kServiceFamily && sub == kOfflineStudy) {
    if (r.size() >= 4) OfflineStudies.push_back(static_cast<uint16_t>(static_cast<uint8_t>(r[2]) | static_cast<uint8_t>(r[3]) << 8));
    teach_script::TeachPrint(Printed, teach_script::TeachHexLine(r));
    return true;
  }
  if (code == kExpelRequest) {
    teach_script::TeachPrint(Printed, RemovalLine("[50]", r, 1));
    return true;
  }
  if (code == kOrgFamily && sub == kMemberList) {
    teach_script::TeachPrint(Printed, teach_script::TeachHexLine(r));
    return false;
  }
  return false;
}

}  // namespace testkit
