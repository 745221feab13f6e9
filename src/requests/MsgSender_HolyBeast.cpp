// The guild headquarters' holy-beast requests of the 0x9B family: the
// feeding unit's money and the item feeding (the feed value query [9B 21]
// is a pass-through request of MsgSenderLists.h).
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"

void Tqo_MsgSender::SendHolyBeastFeedUnit(int32_t amount) { TRequestWriter{0x9B, 0x20}.Int32(amount).Send(); }

void Tqo_MsgSender::SendHolyBeastItemFeed(int32_t item, int32_t count) {
  TRequestWriter{0x9B, 0x22}.UInt16(item).UInt16(count).Send();
}
