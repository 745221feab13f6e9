#pragma once
// The server move: the list of servers read from "server.ini" of the
// program folder, which the feature list "转伺服器" (kind 18) names with the
// one in use marked, and that list's choice, which hands the chosen
// server's host address to the password confirmation (mode 8) that sends
// the move.
//
// "server.ini": one server per line, fields separated by "*": the display
// name (the text before the first "*", empty when there is none), the host
// address (the text up to the next "*", or the rest of the line), further
// fields ignored. At most kMaxServers lines are read; the rest is ignored.
//
// The list dialog keeps the list in its 202 server texts, numbered 0-201
// (ServerText): text 0 is the exchange data text, texts 1 + 2i and 2 + 2i
// the name and host of server i, text 201 the host of the chosen server.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TDru_Form;

struct TServerListEntry {
  std::string Name;
  std::string Host;
};

constexpr int32_t kMaxServers = 100;
constexpr const char* kServerListFile = "server.ini";

// The servers of a "server.ini" text (CR LF or LF lines), at most
// kMaxServers; names as the file writes them.
std::vector<TServerListEntry> ParseServerList(std::string_view text);

// The servers of "server.ini" of the program folder as the file writes
// them; a missing or unreadable file gives none and logs why.
std::vector<TServerListEntry> ReadServerListFile();

// Server text `k` (0-201) of the dialog.
std::string& ServerText(TDru_Form& d, int32_t k);

// Clears the server texts and fills them from "server.ini" of the program
// folder (names converted to traditional characters on a simplified
// system). A missing or unreadable file leaves the list empty and logs why.
void LoadServerList(TDru_Form& d);

// The address of the game server in use.
std::string CurrentServerHost();

// Line n of the list "转伺服器" (feature kind 18) names server Tags1[n]
// (1-based): the server in use is refused, any other asked for with tag
// server + 16.
void ServerMoveChoice(int32_t line);
// On yes: the host of server tag - 16 (1-based) becomes the chosen server
// (text 201), the password confirmation opens in mode 8, the line data is
// cleared.
void ServerMoveConfirmed(bool yes, int32_t tag);
