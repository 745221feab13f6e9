#include "requests/SmallRequests.h"

#include "net/RequestChecks.h"
#include "requests/TRequestWriter.h"

void SendRewardRefresh(int32_t freePlaces) { TRequestWriter{0xC1, 0x01, 0x03}.UInt8(freePlaces).Send(); }

void SendRewardTake(int32_t serial, int32_t line) {
  TRequestWriter{0xC1, 0x01, 0x02}.Int32(serial).UInt8(line).Send();
}

void SendPlugInReport(int32_t index, int32_t value1, int32_t value2, int32_t value3) {
  TRequestWriter{0xC1, 0x03, 0x02}.Int32(kPlugInReportCheck).Int32(index).UInt16(value1).Int32(value2).Int32(value3).Send();
}

void SendDailyLoginRequest() { TRequestWriter{0xC1, 0x04, 0x02}.Send(); }

void SendSynthesisRequest(int32_t recipe) {
  TRequestWriter{0xC1, 0x03, 0x03}.Int32(kSynthesisCheck).UInt16(recipe).Seq().Chk().Send();
}

void SendSparRequest(int32_t player) {
  if (player == 0) return;
  TRequestWriter{0xC1, 0x07, 0x01}.Int32(player).Send();
}

void SendSparReply(int32_t player, int32_t answer) {
  if (player == 0) return;
  TRequestWriter{0xC1, 0x07, 0x02}.Int32(player).UInt8(answer).Send();
}

void SendConfessionAnswer(int32_t answer, int32_t player) {
  TRequestWriter{0x31, 0xB3, 0x02}.UInt8(answer).Int32(player).Send();
}

void SendLandHouseCheckAnswer() { TRequestWriter{0x25}.UInt32(kLandHouseCheckAnswer).Send(); }
void SendHomeFurnishingCheckAnswer() {
  TRequestWriter{0x1C, 0x01, 0x01}.UInt32(kHomeFurnishingCheckAnswer).Send();
}
