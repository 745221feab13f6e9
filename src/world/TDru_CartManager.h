#pragma once
// The coach and boat lines as far as they go today: the carriage the own
// character rides, whether its inside view is open, and the last view kind
// and get-off question asked. There are no carriages on the map: HasCart
// knows only the ridden one, and the view and the question are recorded,
// not shown. The near chat reads the cabin flag and the fellow passengers.
#include <cstdint>
#include <string>
#include <vector>

// Least version: no carriages on the map; view changes, the get-off question and the cart messages are only recorded: the coach and boat lines (timetable, stations, paths, tickets and the cart messages) come with the travel subsystem
class TDru_CartManager {
 public:
  // Whether a carriage with this id is on the map.
  bool HasCart(int32_t id) const { return id != 0 && id == RiddenCartId; }
  // Called to centre the view on the own carriage; does nothing yet.
  void CenterOnOwnCart() {}
  // Records the view kind asked for (2: back from the inside view).
  void SetCartView(int32_t kind) { LastCartView = kind; }
  // Records the carriage whose get-off question was asked; nothing is shown.
  void AskGetOff(int32_t id) { AskedGetOff = id; }
  // A cart message (opcode 185, sub-codes 0-11, the whole payload); recorded.
  void HandleMessage(const std::string& payload) { Messages.push_back(payload); }
  std::vector<std::string> Messages;

  // The count byte and the 4-byte ids (little-endian) of the other
  // passengers of the ridden cart, at most 255 of them.
  std::string FellowPassengers() const;

  bool InsideView = false;
  // Set while the player sits in the cabin of a coach or boat line cart.
  bool CabinFlag = false;
  std::vector<int32_t> PassengerIds;  // the other passengers known on the map
  int32_t RiddenCartId = 0;
  int32_t LastCartView = 0;
  int32_t AskedGetOff = 0;
};

extern TDru_CartManager* Dru_CartManager;
