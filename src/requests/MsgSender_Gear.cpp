// The gun's bullet requests of family A3 and the repair box's request of
// family 9B.
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"

namespace msg_sender_gear {

constexpr int kGunLoad = 0x07, kGunUnload = 0x08;

// Least version: SendGunBullet serves only SendGunLoad and SendGunUnload, which nothing reaches yet
void SendGunBullet(int sub, int32_t gun, int32_t extra, int32_t key) {
  TRequestWriter{0xA3, sub}.UInt16(gun).UInt16(extra).UInt8(key).Send();
}

}  // namespace msg_sender_gear

void Tqo_MsgSender::SendGunLoad(int32_t gun, int32_t extra, int32_t key) {
  msg_sender_gear::SendGunBullet(msg_sender_gear::kGunLoad, gun, extra, key);
}

void Tqo_MsgSender::SendGunUnload(int32_t gun, int32_t extra, int32_t key) {
  msg_sender_gear::SendGunBullet(msg_sender_gear::kGunUnload, gun, extra, key);
}

void Tqo_MsgSender::SendRepairBox(int32_t box, int32_t uses, std::span<const TItemInstance> items) {
  TRequestWriter w{0x9B, 0x1D};
  w.UInt16(box).UInt16(0).UInt8(uses);
  for (const TItemInstance& item : items) w.UInt16(item.Item).UInt16(item.Extra).UInt8(item.Key);
  w.Send();
}
