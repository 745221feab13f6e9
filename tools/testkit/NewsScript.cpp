#include "testkit/NewsScript.h"

#include <string_view>

#include "testkit/TestGameServer.h"

namespace testkit {

const char* const kSampleNewsText = "今晚八点城东擂台比武，欢迎各路英雄前来观战！";

namespace {
constexpr uint8_t kLandAndHouse = 188;
constexpr char kImportantNews = 66;
}  // namespace

void SendImportantNews(TestGameServer& server, const std::string& text) {
  server.SendFrame(kLandAndHouse, std::string(1, kImportantNews) + text);
}

bool NewsCommand(TestGameServer& server, const std::string& text) {
  constexpr std::string_view kHead = "#news ";
  if (text.compare(0, kHead.size(), kHead) != 0) return false;
  SendImportantNews(server, text.substr(kHead.size()));
  return true;
}

}  // namespace testkit
