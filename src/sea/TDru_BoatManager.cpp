#include "sea/TDru_BoatManager.h"

TDru_BoatManager* Dru_BoatManager = nullptr;

void TDru_BoatManager::MarkOwnShipArea() {
  constexpr int32_t kHalfSide = 1000;
  ShipAreaMarked = true;
  MarkedLeft = OwnBoatX - kHalfSide;
  MarkedTop = OwnBoatY - kHalfSide;
  MarkedRight = OwnBoatX + kHalfSide;
  MarkedBottom = OwnBoatY + kHalfSide;
}
