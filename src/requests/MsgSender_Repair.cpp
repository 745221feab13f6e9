// The advanced equipment repair's requests, [A0 0C] .. [A0 11].
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"

namespace {

// [A0 sub] + the item triple.
TRequestWriter RepairItemRequest(int32_t sub, int32_t item, int32_t extra, int32_t key) {
  TRequestWriter w{0xA0, sub};
  w.UInt16(item).UInt16(extra).UInt8(key);
  return w;
}

}  // namespace

void Tqo_MsgSender::SendRepairItem(int32_t item, int32_t extra, int32_t key, int32_t recipe) {
  RepairItemRequest(0x0C, item, extra, key).UInt16(recipe).Send();
}

void Tqo_MsgSender::SendRepairCrystalAdd(int32_t item, int32_t extra, int32_t key) {
  RepairItemRequest(0x0D, item, extra, key).Send();
}

void Tqo_MsgSender::SendRepairCrystalRemove(int32_t item, int32_t extra, int32_t key) {
  RepairItemRequest(0x0E, item, extra, key).Send();
}

void Tqo_MsgSender::SendRepairGivenItem(int32_t action, int32_t item, int32_t extra, int32_t key) {
  TRequestWriter{0xA0, 0x0F}.UInt8(action).UInt16(item).UInt16(extra).UInt8(key).Send();
}

void Tqo_MsgSender::SendRepairMoney(int64_t amount) { TRequestWriter{0xA0, 0x10}.UInt32(amount).Send(); }

void Tqo_MsgSender::SendRepairAnswer(int32_t answer) { TRequestWriter{0xA0, 0x11}.UInt8(answer).Send(); }
