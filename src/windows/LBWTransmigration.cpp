#include "windows/LBWTransmigration.h"

#include "requests/Tqo_MsgSender.h"

LBWTransmigration* Transmigration = nullptr;

void RequestReincarnation(int32_t kind) {
  if (Transmigration && MsgSender) MsgSender->SendReincarnation(Transmigration->Values, kind);
}
