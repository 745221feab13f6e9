#include "sea/TDru_BoatManager.h"

#include "core/NetCommon.h"
#include "shell/Tqo_MsgSender.h"

TDru_BoatManager* Dru_BoatManager = nullptr;

void TDru_BoatManager::MarkOwnShipArea() {
  constexpr int32_t kHalfSide = 1000;
  ShipAreaMarked = true;
  MarkedLeft = OwnBoatX - kHalfSide;
  MarkedTop = OwnBoatY - kHalfSide;
  MarkedRight = OwnBoatX + kHalfSide;
  MarkedBottom = OwnBoatY + kHalfSide;
}

void TDru_BoatManager::SendShipPosition(int32_t x, int32_t y) const {
  constexpr int32_t kShipPositionSub = 46;
  if (MsgSender)
    MsgSender->SendFamily9C(kShipPositionSub,
                            Int16ToBytes(static_cast<uint32_t>(x)) + Int16ToBytes(static_cast<uint32_t>(y)));
}
