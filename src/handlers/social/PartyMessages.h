#pragma once
// The handlers of the party and walking-group messages and their
// registration in the receive dispatcher's table: the leader's walk order
// to a member (28), a party formed (42), dissolved (43), a member put out
// (44) or leaving (45), a team invitation (46), the party list (69), and
// the join answers of message 47 (sub-codes 1 and 2, handed over by the
// social handlers). Each payload is decoded whole into a plain record
// first, so a message cut short (TProtocolError) changes nothing.
#include <cstdint>
#include <string>

class TMessageTable;
class TPayloadReader;

void RegisterPartyMessages(TMessageTable& table);

void OnLeaderWalk(const std::string& payload);      // 28
void OnPartyFounded(const std::string& payload);    // 42
void OnPartyDissolved(const std::string& payload);  // 43
void OnKickedFromTeam(const std::string& payload);  // 44
void OnLeftTeam(const std::string& payload);        // 45
void OnTeamInvitation(const std::string& payload);  // 46
void OnPartyList(const std::string& payload);       // 69
// Message 47 sub-code 1 (joined) or 2 (refused); the reader stands after
// the sub-code.
void OnPartyJoinAnswer(uint8_t subCode, TPayloadReader& reader);
