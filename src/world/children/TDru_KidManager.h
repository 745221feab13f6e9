#pragma once
// The children known to the client, whether on the map or on errands: one
// record per child (2800 at most) with its last appearance, its activity
// and, for a child on an errand, where its trip is (a route code, or a
// destination map while it walks that destination's waypoint list) and how
// many seconds it had walked there when the server said so.
//
// A travelling child whose trip leads through the current city is put on
// the map part-way along its route or waypoint list (the seconds since the
// record came count too, 255 at most), vanishes when its trip leaves the
// city, and its record is forgotten when not refreshed for 155 s (its
// figure stays until its trip removes it). A following child comes back
// beside its owner when the owner reappears on the map. Routes, waypoint
// lists and the progress arithmetic are the errand routes'
// (world/children/TChild_Route.h); the figures are the children's registry's.
//
// Regions: the region of the current map is RegionOfCurrentMap
// (world/PlacementRoutines.h); a route code or destination map lies in the
// region of its hundreds. The destination regions 107, 13, 28, 33 and 81
// walk waypoint lists 0..4.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TKidRecord {
  int32_t ChildId = 0;  // 0 free
  uint8_t BodyKind = 0;
  uint8_t Look = 0;  // bit 7 girl
  std::array<int16_t, 3> PieceItems{};
  std::string Name;  // at most 16 bytes
  uint8_t Activity = 0;
  uint16_t WorkItem = 0;
  uint16_t X = 0, Y = 0;
  uint16_t RouteCode = 0;
  uint8_t Seconds = 0;
  uint8_t WorkSpot = 0;
  uint32_t ReceivedAt = 0;  // game clock of RouteCode and Seconds
  uint16_t TransformLook = 0;
};

class TDru_KidManager {
 public:
  static constexpr int32_t kCapacity = 2800;
  static constexpr size_t kTravelRecordSize = 35;
  static constexpr uint32_t kExpiryMs = 155000;
  static constexpr int32_t kMaxSeconds = 255;

  TDru_KidManager() = default;

  // The first record below Top with the id, -1 when none.
  int32_t IndexOfId(int32_t childId) const;
  // Nil outside 0..Top - 1 and for a free record.
  const TKidRecord* RecordAt(int32_t index) const;
  const TKidRecord* RecordOfId(int32_t childId) const { return RecordAt(IndexOfId(childId)); }
  // A 35-byte travel record (shorter: nothing); the record's index, -1 when
  // the table is full.
  int32_t SetTravelRecord(const std::string& record);
  // A 39-byte appearance record (shorter: nothing); index or -1.
  int32_t SetAppearRecord(const std::string& record);
  // The appearance record rebuilt from the child's record (offsets 32 and
  // 37 stay 0); empty when the child is not known. `index` gets the
  // record's index or -1.
  std::string GetAppearRecord(int32_t childId, int32_t& index) const;
  void Remove(int32_t childId);
  void SetActivity(int32_t childId, uint8_t activity);

  // Sub-code 101: the travel records after the count (a cut record at the
  // end is left).
  void ReadTravellers(const std::string& records);
  // Puts the travelling child of a record on the map part-way along its trip.
  void PlaceTraveller(int32_t index, int32_t region);
  // Sub-code 83: a travelling child reached the route code or map.
  void TravellerArrived(int32_t childId, uint16_t code);
  // After a scene entry: the travellers whose trip leads through here.
  void PlaceTravellersHere();
  // The owner of a following child came into view (or its figure is asked
  // for): the figure is made again beside the owner. The figure's index, -1
  // when none was made.
  int32_t OwnerAppeared(int32_t playerId, int32_t manIndex);
  // Once a frame: the travellers not refreshed for 155 s are forgotten.
  void ExpireTravellers();

  int32_t Top = 0;

 private:
  // The record of the id, else the first free one, else a new one at Top;
  // -1 when the table is full.
  int32_t StoreIndex(int32_t childId);
  // The record of a whole record's child with its identity read; nil (and
  // index -1) when the record is short or the table full.
  TKidRecord* Store(const std::string& record, size_t size, int32_t& index);
  void Resume(int32_t figureIndex, int32_t region, uint16_t code);
  // The records below the highest Top so far (a record at or above Top is
  // free and as made): the table grows as children come instead of making
  // all 2800 records whenever it is made.
  std::vector<TKidRecord> records_;
};

extern TDru_KidManager* Dru_KidManager;
