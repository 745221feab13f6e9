#pragma once
// The scripted server's important news (opcode 188, sub-code 66): one news
// text after the world entry, and the chat command "#news TEXT", which
// sends TEXT as the news.
#include <string>

namespace testkit {

class TestGameServer;

extern const char* const kSampleNewsText;

void SendImportantNews(TestGameServer& server, const std::string& text);
// "#news TEXT": true when the text was the command (it is then handled).
bool NewsCommand(TestGameServer& server, const std::string& text);

}  // namespace testkit
