#pragma once
// The requests of the cross-server battle and the champion-king contest
// ([31] family). Plain routines: each builds its bytes and queues them on
// the connection. A place is 1..16, a team 1..20, one byte each; names and
// passwords go as their raw bytes, without a length byte.
#include <cstdint>
#include <string>

// [31 24 02] + uint8 seat: the creator's answer to a seat expelled while
// its player was not ready.
void SendCrossSeatExpelReply(uint8_t seat);

void SendWcgJoinBattle(int32_t creatorId);                // [31 21] + int32 creator id
void SendWcgLeaveBattle(uint8_t place);                   // [31 22] + place
void SendWcgChangeCamp(uint8_t camp, uint8_t place);      // [31 23] + new camp + place
void SendWcgPlaceState(uint8_t state, uint8_t place);     // [31 24] + 01 reopen / 02 close + place
void SendWcgExpel(int32_t playerId, uint8_t place);       // [31 25] + int32 id + place
void SendWcgMode(uint8_t mode);                           // [31 26] + mode
void SendWcgCreateBattle(const std::string& gameName);    // [31 27] + name
void SendWcgDisband();                                    // [31 28]
void SendWcgStart();                                      // [31 29]
void SendWcgConfirm(uint8_t place);                       // [31 2C] + place
void SendWcgWithdraw(uint8_t place);                      // [31 2D] + place
void SendWcgLobbyNpc();                                   // [31 61]
void SendKingRegister(const std::string& password);       // [31 66] + password
void SendKingJoin(uint8_t team, const std::string& password);  // [31 67] + team + password
void SendKingLeave(uint8_t team);                         // [31 68] + team
void SendKingTakePrize(uint16_t itemId, uint16_t count);  // [31 6A 01] + uint16 item + uint16 count
