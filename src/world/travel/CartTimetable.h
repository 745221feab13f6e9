#pragma once
// Where a cart that the server lists between two stops stands: every run of
// a line keeps a fixed timetable, so the minutes left until the run reaches
// the end of its segment on this map, times the cart's speed, are the
// distance still to go; the cart is put on the point of the segment's path
// that lies that far from the path's end and runs on from there.
//
// Only the maps a line crosses have entries; elsewhere the cart is left
// where it is.
#include <cstdint>

#include "world/travel/CartLines.h"

class TDru_Cart;

// What the placement reads of the scene: the current map, its game minute
// of the day and the game clock.
struct CartPlacementMoment {
  int32_t MapNumber = 0;
  int32_t GameMinute = 0;
  uint32_t Now = 0;
};

// Minutes added to a line's base times for run r: r * 120 for lines 1 and
// 2, r * 120 + 30 for 3 and 4, r * 60 + 60 for boats; 0 outside 1..6.
int32_t RunOffsetMinutes(int32_t line, int32_t run);
// The base minute of (line, even code, map): the arrival minute of a stop or
// the start value of a leg of the line record; 0 without an entry or
// without the record.
int32_t TimetableBaseMinute(const TCartLineTables& tables, int32_t line, int32_t code, int32_t mapNumber);
// The segment a cart of (line, even code) runs on map mapNumber; false
// without an entry.
bool TimetableSegment(int32_t line, int32_t code, int32_t mapNumber, uint8_t& fromNode, uint8_t& toNode);
// speed * (U - S) * 5 / 2.3: integer products, a single-precision quotient.
float TimetableDistance(int32_t speed, int32_t arrivalMinute, int32_t gameMinute);

// Places the cart by the timetable: its run's offset and the base minute
// give U, the game minute S, the distance follows and PlaceOnPathByDistance
// puts it on its path.
void PlaceByTimetable(TDru_Cart& cart, int32_t line, int32_t code, const TCartLineTables& tables,
                      const CartPlacementMoment& at, float& distanceSum);
// Puts the cart `distance` pixels before the end of its segment's path on
// this map. distanceSum is the manager's working sum, cleared first. A key
// without an entry or a segment without points leaves the cart as it is.
void PlaceOnPathByDistance(TDru_Cart& cart, int32_t code, float distance, const TCartLineTables& tables,
                           const CartPlacementMoment& at, float& distanceSum);
// The index of the point `distance` pixels before the path's end, summed
// from the end into distanceSum; the middle point (n - 1) div 2 when the
// whole path is shorter (a path of no points gives 0, which
// PutCartOnPathPoint then refuses).
int32_t PathPointAtDistanceFromEnd(const CartPathList& path, float distance, float& distanceSum);
// For a point index inside the path: position, target and source := that
// point, moving, the segment's nodes, point counter index + 1, leg start
// time := now. An index outside leaves the cart as it is.
void PutCartOnPathPoint(TDru_Cart& cart, const CartPathList& path, int32_t pointIndex, uint8_t toNode,
                        uint8_t fromNode, uint32_t now);
