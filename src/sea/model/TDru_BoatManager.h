#pragma once
// The ship values other units read: the sea area of the own ship, whether
// the own character is inside its boat and where the own boat lies. There
// are no ships on the map and no voyages; the values keep what they are
// given.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sea/model/ShipDataFiles.h"

// A sea area: its name and its place on the sea chart.
struct TSeaArea {
  std::string Name;
  int32_t X = 0;
  int32_t Y = 0;
};

// Least version: values and a ship table only; no ships are drawn or sail, shots and splashes are only recorded
class TDru_BoatManager {
 public:
  // Reads the two ship tables of the data folder.
  TDru_BoatManager();

  // --- The ship tables of the data folder -------------------------------------------------
  // The ship parts of "dat\ShipItem.dat"; empty without the file.
  std::vector<TShipItemRecord> ShipItems;
  // The named NPC ships of "dat\SerShip.Dat" and how many the file gave.
  std::array<TFixedShipRecord, kFixedShipCapacity> FixedShips{};
  int32_t FixedShipCount = 0;
  void LoadShipItems();
  void LoadFixedShips();
  // The first fixed-ship record of the id, or -1.
  int32_t IndexOfFixedShip(int32_t id) const;
  // The last ship part with that id, or -1.
  int32_t IndexOfShipItem(uint8_t key) const;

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

  // --- The ships on the map (the ship messages) -------------------------------------
  struct TBoat {
    int32_t Id = 0;
    uint8_t Kind = 0;
    std::string Name;
    int32_t X = 0, Y = 0;
    uint16_t FirstValue = 0, SecondValue = 0;
    uint8_t Mode = 0, State = 0, Mark = 0;
    int32_t NpcValue = 0, Target = 0;
  };
  bool HasBoat(int32_t id) const { return Boats.count(id) != 0; }
  void AddBoat(int32_t id, uint8_t kind, const std::string& name, int32_t x, int32_t y);
  void AddBoat(int32_t id, uint8_t kind, uint16_t first, uint16_t second, const std::string& name, int32_t x, int32_t y);
  void UpdateBoat(int32_t id, uint16_t second, uint16_t first);
  void RemoveBoat(int32_t id) { Boats.erase(id); }
  void MoveBoat(int32_t id, int32_t x, int32_t y);
  void UpdateBoatStatus(int32_t id, int32_t x, uint8_t mark, bool hit, uint8_t state, uint8_t ammo, uint16_t value, int32_t y);
  // Within the view and a margin of half a screen around it.
  bool IsNearView(int32_t x, int32_t y) const;
  void FireAt(uint16_t kind, uint8_t first, uint8_t second, int32_t target, int32_t y, int32_t x);
  void AddShot(int32_t kind, int32_t x, int32_t y);
  void HandleBoatState(const std::string& data) { StateMessages.push_back(data); }
  void LoadNpcBoat(const std::string& record) { NpcRecords.push_back(record); }
  void UpdateNpcBoat(const std::string& record) { NpcUpdates.push_back(record); }
  void SetNpcBoatValue(int32_t id, int32_t value) { Boats[id].NpcValue = value; }
  void SetNpcBoatMode(int32_t id, uint8_t mode) { Boats[id].Mode = mode; }
  void SetNpcBoatTarget(int32_t id, int32_t value) { Boats[id].Target = value; }

  std::map<int32_t, TBoat> Boats;
  int32_t OwnShipId = 0;
  bool Aboard = false;
  bool HitFlag = false;
  bool SecondFlag = false;
  std::string OwnerName;
  // Shots and splashes, as "kind x y" and "FireAt kind target x y".
  std::vector<std::string> Shots;
  std::vector<std::string> StateMessages, NpcRecords, NpcUpdates;
};

extern TDru_BoatManager* Dru_BoatManager;

// The boat view (the deck of the own boat in place of the map) is active:
// the characters then move on their deck points.
inline bool BoatViewActive() { return Dru_BoatManager && Dru_BoatManager->Inside; }
