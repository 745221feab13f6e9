#include "requests/CrossServerRequests.h"

#include "requests/TRequestWriter.h"

void SendCrossSeatExpelReply(uint8_t seat) { TRequestWriter{0x31, 0x24}.UInt8(0x02).UInt8(seat).Send(); }
