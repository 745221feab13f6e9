#pragma once
// The ship values other units read: the sea area of the own ship, whether
// the own character is inside its boat and where the own boat lies. There
// are no ships on the map and no voyages; the values keep what they are
// given.
#include <cstdint>
#include <string>

// A sea area: its name and its place on the sea chart.
struct TSeaArea {
  std::string Name;
  int32_t X = 0;
  int32_t Y = 0;
};

// Least version: values only; no ships on the map, no voyages
class TDru_BoatManager {
 public:
  // The sea area the own ship is in; nil on land.
  const TSeaArea* CurrentSeaArea = nullptr;
  // The own ship exists and sails: fishing then works the sea (spot 0).
  bool HasOwnShip = false;
  bool Sailing = false;
  bool Inside = false;
  int32_t OwnBoatX = 0;
  int32_t OwnBoatY = 0;
  // The own character is on a boat, and the boat's kind (kind 7 keeps the
  // roaming monsters away).
  bool OnBoat = false;
  uint8_t BoatKind = 0;
};

extern TDru_BoatManager* Dru_BoatManager;

// The boat view (the deck of the own boat in place of the map) is active:
// the characters then move on their deck points.
inline bool BoatViewActive() { return Dru_BoatManager && Dru_BoatManager->Inside; }
