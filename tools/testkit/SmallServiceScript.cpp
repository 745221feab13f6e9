#include "testkit/SmallServiceScript.h"

#include <cstdio>
#include <sstream>

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char* const SmallServiceScript::kStrengthenCommand = "#strengthen";
const char* const SmallServiceScript::kZodiacCommand = "#zodiac";

namespace small_service_script {

constexpr size_t kTicketBytes = 4, kMaterialsHead = 2, kMaterialBytes = 5;
constexpr size_t kShortInlayBytes = 9, kLongInlayBytes = 12;

void Print(SmallServiceScript& script, const std::string& request, size_t headBytes) {
  script.Printed.push_back(SmallServiceScript::PrintedLine(request, headBytes));
  std::printf("%s\n", script.Printed.back().c_str());
  std::fflush(stdout);
}

bool Fault(TestGameServer& server, const char* what, size_t size) {
  server.Faults.push_back(std::string(what) + " of " + std::to_string(size) + " bytes");
  return true;
}

// Reads "#strengthen R L": false when the text is no such command; `ok`
// false when its numbers are missing, wrong or followed by more.
bool ParseStrengthen(const std::string& text, bool& ok, int& result, int& level) {
  std::istringstream in(text);
  std::string word;
  in >> word;
  if (word != SmallServiceScript::kStrengthenCommand) return false;
  long r = -1, l = -1;
  std::string rest;
  ok = (in >> r >> l) && r >= 0 && r <= 255 && l >= 0 && l <= 255 && !(in >> rest);
  result = static_cast<int>(r);
  level = static_cast<int>(l);
  return true;
}

// Reads "#zodiac N" as ParseStrengthen reads its command.
bool ParseZodiac(const std::string& text, bool& ok, int& animal) {
  std::istringstream in(text);
  std::string word;
  in >> word;
  if (word != SmallServiceScript::kZodiacCommand) return false;
  long n = -1;
  std::string rest;
  ok = (in >> n) && n >= 0 && n <= 255 && !(in >> rest);
  animal = static_cast<int>(n);
  return true;
}

constexpr size_t kZodiacChoiceBytes = 4, kPillHead = 3;

// The inner pill's request sizes by sub-code (0: not one of them).
size_t PillRequestBytes(uint8_t sub) {
  switch (sub) {
    case 0x02: case 0x05: case 0x06: return 3;
    case 0x03: case 0x04: case 0x08: return 5;
    default: return 0;
  }
}

}  // namespace small_service_script

std::string SmallServiceScript::PrintedLine(const std::string& request, size_t headBytes) {
  std::string line = "[";
  char hex[4];
  for (size_t i = 0; i < request.size(); ++i) {
    std::snprintf(hex, sizeof hex, "%s%02X", i == 0 || i == headBytes ? "" : " ",
                  static_cast<unsigned>(static_cast<uint8_t>(request[i])));
    if (i == headBytes) line += "] ";
    line += hex;
  }
  if (request.size() <= headBytes) line += "]";
  return line;
}

bool SmallServiceScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace small_service_script;
  const std::string& r = request.request;
  if (r.empty()) return false;
  const TPayloadReader reader(r);
  const auto family = static_cast<uint8_t>(r[0]);
  if (family == kLotteryRequest) {
    Print(*this, r, 1);
    if (r.size() != kTicketBytes) return Fault(server, "lottery ticket", r.size());
    Tickets.push_back({reader.Byte(1), reader.Byte(2), reader.Byte(3)});
    return true;
  }
  if (r.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(r[1]);
  if (family == kItemOperation && sub == kZoneStoreMaterials) {
    Print(*this, r, 2);
    if ((r.size() - kMaterialsHead) % kMaterialBytes != 0) return Fault(server, "zone store materials", r.size());
    std::vector<std::pair<uint8_t, uint32_t>> order;
    for (size_t at = kMaterialsHead; at < r.size(); at += kMaterialBytes)
      order.emplace_back(reader.Byte(at), static_cast<uint32_t>(reader.Int32(at + 1)));
    MaterialOrders.push_back(std::move(order));
    return true;
  }
  if (family == kFeatureFamily && sub == kZodiacChoice && r.size() >= 3 &&
      static_cast<uint8_t>(r[2]) == kZodiacChoiceKind) {
    Print(*this, r, 3);
    if (r.size() != kZodiacChoiceBytes) return Fault(server, "zodiac choice", r.size());
    ZodiacChoices.push_back(reader.Byte(3));
    return true;
  }
  if (family == kFeatureFamily && sub == kInnerPill && r.size() >= kPillHead &&
      PillRequestBytes(static_cast<uint8_t>(r[2])) != 0) {
    Print(*this, r, kPillHead);
    if (r.size() != PillRequestBytes(static_cast<uint8_t>(r[2]))) return Fault(server, "inner pill request", r.size());
    PillRequests.push_back(r.substr(2));
    return true;
  }
  if (family == kInlayFamily && sub >= kFirstInlay && sub <= kLastInlay && sub != kFirstInlay + 2) {
    Print(*this, r, 2);
    const size_t expected = sub <= kFirstInlay + 1 ? kShortInlayBytes : kLongInlayBytes;
    if (r.size() != expected) return Fault(server, "socketing request", r.size());
    ++InlayRequests[sub];
    return true;
  }
  return false;
}

bool SmallServiceScript::Command(TestGameServer& server, const std::string& text) {
  using namespace small_service_script;
  bool ok = false;
  int animal = 0;
  if (ParseZodiac(text, ok, animal)) {
    if (!ok) server.Faults.push_back("#zodiac needs an animal: N");
    else server.SendFrame(kContest, Byte(kZodiacMessage) + Byte(kZodiacDraw) + Byte(animal));
    return true;
  }
  int result = 0, level = 0;
  if (!ParseStrengthen(text, ok, result, level)) return false;
  if (!ok) {
    server.Faults.push_back("#strengthen needs a result and a level: R L");
    return true;
  }
  server.SendFrame(kContest, Byte(kStrengthenResult) + Byte(result) + Byte(level));
  return true;
}

}  // namespace testkit
