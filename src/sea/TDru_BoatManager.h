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

// Least version: values only; no ships on the map, no voyages (the own ship's sailing values are only stored)
class TDru_BoatManager {
 public:
  // The sea area the own ship is in; nil on land.
  const TSeaArea* CurrentSeaArea = nullptr;
  bool Inside = false;
  int32_t OwnBoatX = 0;
  int32_t OwnBoatY = 0;
  // The own character is on a boat, and the boat's kind (kind 7 keeps the
  // roaming monsters away).
  bool OnBoat = false;
  uint8_t BoatKind = 0;
  // The own ship: whether there is one, whether it sails, its captain, the
  // distance sailed since the last sea encounter and its state byte.
  bool HasOwnShip = false;
  uint8_t Sailing = 0;
  int32_t CaptainId = 0;
  float SailedDistance = 0;
  uint8_t OwnShipState = 0;
  // The ship table's marked area around the own ship (a 2,000 by 2,000
  // square centred on it), set by MarkOwnShipArea.
  bool ShipAreaMarked = false;
  int32_t MarkedLeft = 0, MarkedTop = 0, MarkedRight = 0, MarkedBottom = 0;
  void MarkOwnShipArea();
  // Reports a point of the own boat's walk on the deck (request 46 of the
  // 0x9C family, two 16-bit values).
  void SendShipPosition(int32_t x, int32_t y) const;
};

extern TDru_BoatManager* Dru_BoatManager;

// The boat view (the deck of the own boat in place of the map) is active:
// the characters then move on their deck points.
inline bool BoatViewActive() { return Dru_BoatManager && Dru_BoatManager->Inside; }
