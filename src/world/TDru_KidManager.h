#pragma once
// The children on errands that are not on the current map: their last
// appearance records, activities and the travel records the server sends.
// Today it keeps nothing: the children's registry calls it at every point
// where a travelling child is told about, and each call changes nothing.
#include <cstdint>
#include <string>

// Least version: keeps no travelling children; every call does nothing and OwnerAppeared re-creates no child (-1)
class TDru_KidManager {
 public:
  TDru_KidManager() = default;

  void SetActivity(int32_t /*childId*/, uint8_t /*activity*/) {}
  // A child appearance record (39 bytes) of a child shown on the map.
  void SetAppearRecord(const std::string& /*record*/) {}
  // Sub-code 83: a travelling child reached the route code or map.
  void TravellerArrived(int32_t /*childId*/, uint16_t /*code*/) {}
  // Sub-code 101: the travel records after the count.
  void ReadTravellers(const std::string& /*records*/) {}
  // The owner of a travelling child came into view: its figure is made
  // again; the figure's index, -1 when none was made.
  int32_t OwnerAppeared(int32_t /*ownerId*/, int32_t /*index*/) { return -1; }
  void ExpireTravellers() {}
  void PlaceTravellersHere() {}
};

extern TDru_KidManager* Dru_KidManager;
