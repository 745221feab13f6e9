#include "requests/RewardBoxRequests.h"

#include "requests/TRequestWriter.h"

void SendPokeCell(uint16_t boardWord, uint32_t boardId, uint8_t column, uint8_t row) {
  // The board id is echoed bit for bit, whatever its top bit.
  TRequestWriter{0x31, 0x46}.UInt16(boardWord).Int32(static_cast<int32_t>(boardId)).UInt8(column).UInt8(row).Send();
}

void SendPokeLeave() { TRequestWriter{0x31, 0x47}.Send(); }

void SendBoxStep(uint8_t code) { TRequestWriter{0x31, static_cast<int>(code)}.Send(); }
