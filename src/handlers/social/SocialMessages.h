#pragma once
// The handlers of the messages that fill the players directory, the sects
// and the guilds, and their registration in the receive dispatcher's table:
// the player lists (64, and 96 for players coming online), the sect list
// (67), the guild list (68), of the sub-coded messages 47 and 157 the code
// officers (47 sub-code 5) and the bidding-site holders (157 sub-code 6),
// and the sect and family message 191 (handed on by its sub-code). They run
// only in the game stage
// and read their payloads through TPayloadReader: an entry cut short stops
// its list with TProtocolError, and the entries before it stay.
#include <string>

class TMessageTable;

void RegisterSocialMessages(TMessageTable& table);

void OnPlayerList(const std::string& payload);        // 64
void OnFriendsOnline(const std::string& payload);     // 96
void OnFactionList(const std::string& payload);       // 67
void OnOrganisationList(const std::string& payload);  // 68
void OnTeamJoin(const std::string& payload);          // 47
void OnRoleFlags(const std::string& payload);         // 157
void OnSect(const std::string& payload);              // 191
