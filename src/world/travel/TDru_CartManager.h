#pragma once
// The coaches and boats on the current map and the player's own ride. The
// manager applies the server's cart messages (opcode 185, sub-codes 0-11)
// to its carts, moves them every tick, hands the visible ones to the map's
// draw list, and keeps the ride: boarding and getting off, the passengers'
// seats, the inside view of the carriage or boat and the two cart buttons.
// It loads the line tables (world/travel/CartLines.h) when it is made.
// A message naming a cart whose line (id div 100) is not 1-6 is ignored.
//
// The ride itself is the own role's riding cart id (Tqo_Role::CoachId, 0 =
// none); each map character's CartLink names the cart it sits in.
#include <cstddef>
#include <cstdint>
#include <string>

#include "world/travel/CartLines.h"

class TDru_Cart;
class Tqo_MapCtrl;

class TDru_CartManager {
 public:
  static constexpr int32_t kSlots = 100;

  // Loads the line tables; inside view and boarding flag off.
  TDru_CartManager();
  // Frees the carts of every slot in use.
  ~TDru_CartManager();
  TDru_CartManager(const TDru_CartManager&) = delete;
  TDru_CartManager& operator=(const TDru_CartManager&) = delete;

  // --- Messages ----------------------------------------------------------------
  // The opcode-185 payload with its sub-code (byte 0); a malformed one is
  // dropped with an error-log line.
  void HandleMessage(const std::string& payload);

  // --- Every tick and frame ---------------------------------------------------
  // CartMove for every cart in the slots in use.
  void Tick();
  // The carts in the rectangle (viewX - 150, viewY - 10) .. (viewX + 950,
  // viewY + 640) into the map's draw list, on the plain map only.
  void AddToDrawList(Tqo_MapCtrl& map, int32_t viewX, int32_t viewY);
  // Frees every cart (scene entry).
  void Clear();

  // --- Queries -----------------------------------------------------------------
  // Slot of the cart with that id, -1 if none.
  int32_t IndexOfCart(int32_t id) const;
  // nil outside 0 .. slots in use - 1.
  TDru_Cart* CartAt(int32_t slot) const;
  // The character id on seat 1..20 of the slot's cart; 0 when the slot is empty.
  int32_t SeatOccupant(int32_t slot, int32_t seat) const;
  // The cart the player rides, nil when none is held.
  TDru_Cart* OwnCart() const;
  // Whether a cart with this id is held.
  bool HasCart(int32_t id) const { return id != 0 && IndexOfCart(id) >= 0; }
  // Byte n, then n little-endian 32-bit ids of the other passengers of the
  // ridden cart who are on the map; the byte 0 when riding no held cart.
  std::string FellowPassengers() const;
  // True when the own character is in a team and a member escorts goods.
  bool PartyMemberEscorting() const;
  int32_t CartCount() const { return Count; }
  int32_t SlotsInUse() const { return Used; }

  // --- The own ride --------------------------------------------------------------
  void CentreViewOnOwnCart();
  // 1 enters a boat's inside view (the map size of the interior), 2 leaves
  // it and restores the saved size once.
  void SetBoatInsideView(int32_t mode);
  // The get-off button.
  void AskAlight();
  // Answer of the get-off question.
  void OnAlightConfirmed(bool ok);
  // Every seated passenger on the map at its interior seat.
  void SeatPassengersInside();
  // The interior seat position of seat 1..20 for the line's class.
  static void InteriorSeat(uint8_t line, int32_t seat, int32_t& x, int32_t& y);
  // The interior scene of the line: "0007", "61" or "109".
  static const char* InteriorScene(uint8_t line);

  // --- Placing (used by the handlers and the timetable) ------------------------------
  // Slot for a new cart: append when full, else the first nil slot.
  int32_t FreeSlot() const;
  // The slot of the id, or a new cart's slot; -1 when the table is full.
  // Sets the id, line and look.
  int32_t FindOrCreate(int32_t id);
  void RemoveCart(int32_t id);
  void PlaceCart(int32_t slot, uint8_t code);
  void PlaceOnMapLeg(int32_t slot);
  // Dock position, departure segment and direction of stop j (record r).
  void SetStopPosition(int32_t slot, int32_t record, int32_t stop);
  void SetLegSegment(int32_t slot, int32_t leg);
  void DockAtStation(int32_t slot, uint16_t station);

  // --- Sub-code handlers ---------------------------------------------------------
  void OnCartList(const std::string& payload);
  void OnCartArrives(const std::string& payload);
  void OnCartDeparts(const std::string& payload);
  void OnPassengersBoard(const std::string& payload);
  void OnPassengersLeave(const std::string& payload);
  void OnCartEntersMap(const std::string& payload);
  void OnCartRemoved(const std::string& payload);

  // Whether the player looks at the inside of the cart he rides.
  uint8_t InsideView = 0;
  // While set the map view draws the loaded scene's element layers with the characters.
  uint8_t ShowSceneElements = 0;
  // From the boarding request until the server seats the player or refuses.
  uint8_t BoardingPending = 0;
  // Last position of the cart the player rides.
  int32_t OwnCartX = 0, OwnCartY = 0;
  // The timetable's working sum.
  float DistanceSum = 0.0f;
  // The stations, line records and path lists, filled when the manager is made.
  TCartLineTables Lines;

 private:
  void SeatPassenger(TDru_Cart& cart, int32_t id, int32_t seat);
  void UnloadAtStation(int32_t slot, const std::string& payload, size_t offset);
  void SeatPassengers(int32_t slot, const std::string& payload, size_t offset);
  void AddCartFromList(int32_t id, uint8_t code, const std::string& payload, size_t offset, size_t count);
  void AddCartOnMapLeg(int32_t id, uint8_t code, const std::string& payload, size_t offset);
  void AddCartAtStation(int32_t id, uint16_t station, const std::string& payload, size_t offset);
  void ArrivalNotice(const TDru_Cart& cart, uint16_t station) const;
  void SendAlight();

  int32_t Count = 0;
  TDru_Cart* Carts[kSlots] = {};
  int32_t SavedMapWidth = 0, SavedMapHeight = 0;
  int32_t SavedScrollX = 0, SavedScrollY = 0;
  int32_t Used = 0;
};

extern TDru_CartManager* Dru_CartManager;
