#include "windows/LBW_EscortSessions.h"

#include "shell/Tqo_MsgSender.h"

LBW_BodyGaurdHandle* BodyGaurdHandle = nullptr;
LBW_PostOfficeHandle* PostOfficeHandle = nullptr;

void LBW_BodyGaurdHandle::RequestReceivable() {
  Calls.emplace_back("RequestReceivable");
  Mode = kReceive;
  if (MsgSender) MsgSender->SendAskReceivable();
}
