#include "testkit/ActivityScript.h"

#include <cctype>
#include <cstring>
#include <sstream>

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char* const ActivityScript::kScheduleOpponent = "华山派 令狐冲";

std::string ActivityScript::DateBytes(double date) {
  std::string bytes(sizeof date, '\0');
  std::memcpy(bytes.data(), &date, sizeof date);
  return bytes;
}

std::string ActivityScript::SchedulePayload() {
  return Byte(kTournamentAnswer) + Byte(kNextMatch) + DateBytes(kScheduleDate) + kScheduleOpponent;
}

std::string ActivityScript::DeletionPayload() { return Byte(kDeletionNotice) + DateBytes(kDeletionDate); }

bool ActivityScript::ParseAct(const std::string& arguments, std::string& payload) {
  std::istringstream in(arguments);
  long sub = -1;
  if (!(in >> sub) || sub < 12 || sub > 255) return false;
  std::string hex, word;
  while (in >> word) hex += word;
  if (hex.size() % 2 != 0) return false;
  payload = Byte(static_cast<int>(sub));
  for (size_t i = 0; i < hex.size(); i += 2) {
    const std::string pair = hex.substr(i, 2);
    if (!std::isxdigit(static_cast<unsigned char>(pair[0])) || !std::isxdigit(static_cast<unsigned char>(pair[1])))
      return false;
    payload += Byte(static_cast<int>(std::stoul(pair, nullptr, 16)));
  }
  return true;
}

bool ActivityScript::Command(TestGameServer& server, const std::string& text) {
  std::istringstream in(text);
  std::string word;
  in >> word;
  std::string rest;
  std::getline(in, rest);
  std::string payload;
  if (word == "#act") {
    if (!ParseAct(rest, payload)) {
      server.Faults.push_back("#act needs a sub-code 12-255 and pairs of hex digits: " + text);
      return true;
    }
  } else if (word == "#schedule" || word == "#deletion") {
    if (rest.find_first_not_of(' ') != std::string::npos) {
      server.Faults.push_back(word + " takes nothing after it");
      return true;
    }
    payload = word == "#schedule" ? SchedulePayload() : DeletionPayload();
  } else {
    return false;
  }
  server.SendFrame(kActivity, payload);
  Sent.push_back({kActivity, payload});
  return true;
}

}  // namespace testkit
