#include "requests/CrossServerRequests.h"

#include "requests/TRequestWriter.h"

void SendCrossSeatExpelReply(uint8_t seat) { TRequestWriter{0x31, 0x24}.UInt8(0x02).UInt8(seat).Send(); }

void SendWcgJoinBattle(int32_t creatorId) { TRequestWriter{0x31, 0x21}.Int32(creatorId).Send(); }
void SendWcgLeaveBattle(uint8_t place) { TRequestWriter{0x31, 0x22}.UInt8(place).Send(); }
void SendWcgChangeCamp(uint8_t camp, uint8_t place) { TRequestWriter{0x31, 0x23}.UInt8(camp).UInt8(place).Send(); }
void SendWcgPlaceState(uint8_t state, uint8_t place) { TRequestWriter{0x31, 0x24}.UInt8(state).UInt8(place).Send(); }
void SendWcgExpel(int32_t playerId, uint8_t place) { TRequestWriter{0x31, 0x25}.Int32(playerId).UInt8(place).Send(); }
void SendWcgMode(uint8_t mode) { TRequestWriter{0x31, 0x26}.UInt8(mode).Send(); }
void SendWcgCreateBattle(const std::string& gameName) { TRequestWriter{0x31, 0x27}.Text(gameName).Send(); }
void SendWcgDisband() { TRequestWriter{0x31, 0x28}.Send(); }
void SendWcgStart() { TRequestWriter{0x31, 0x29}.Send(); }
void SendWcgConfirm(uint8_t place) { TRequestWriter{0x31, 0x2C}.UInt8(place).Send(); }
void SendWcgWithdraw(uint8_t place) { TRequestWriter{0x31, 0x2D}.UInt8(place).Send(); }
void SendWcgLobbyNpc() { TRequestWriter{0x31, 0x61}.Send(); }
void SendKingRegister(const std::string& password) { TRequestWriter{0x31, 0x66}.Text(password).Send(); }
void SendKingJoin(uint8_t team, const std::string& password) { TRequestWriter{0x31, 0x67}.UInt8(team).Text(password).Send(); }
void SendKingLeave(uint8_t team) { TRequestWriter{0x31, 0x68}.UInt8(team).Send(); }
void SendKingTakePrize(uint16_t itemId, uint16_t count) {
  TRequestWriter{0x31, 0x6A}.UInt8(0x01).UInt16(itemId).UInt16(count).Send();
}
