#pragma once
// The coach and boat lines: the carriages on the map, the one the own
// character rides and its inside view.
#include <cstdint>

class TDru_CartManager {
 public:
  // Whether a carriage with this id is on the map.
  bool HasCart(int32_t id) const { return id != 0 && id == RiddenCartId; }
  // Centres the view on the own carriage and places the own character there.
  void CenterOnOwnCart() {}
  // Kind 2 restores the map size and view kept when the inside view opened.
  void SetCartView(int32_t kind) { LastCartView = kind; }
  // Asks whether to get off at the station (or says it is not at one).
  void AskGetOff(int32_t id) { AskedGetOff = id; }

  bool InsideView = false;
  int32_t RiddenCartId = 0;
  int32_t LastCartView = 0;
  int32_t AskedGetOff = 0;
};

extern TDru_CartManager* Dru_CartManager;
