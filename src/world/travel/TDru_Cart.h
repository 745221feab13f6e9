#pragma once
// One coach or boat of a line, present on the current map. The cart
// manager (world/travel/TDru_CartManager.h) creates, places and removes carts on
// the server's word; a cart moves itself from point to point along the path
// of its current segment, stops at the segment's end, faces its way,
// animates, counts down to its departure while docked, draws its figure
// and hover label, and answers the player's click (boarding, getting off,
// looking inside).
//
// Coordinates are map pixels; times are game-clock milliseconds, compared
// as unsigned 32-bit differences so the clock may wrap.
#include <cstddef>
#include <cstdint>
#include <string>

#include "world/map/TMapObject.h"

struct CartPathPoint;

class TDru_Cart : public TMapObject {
 public:
  static constexpr int32_t kSeats = 20;
  static constexpr uint8_t kFrameCount = 8;
  static constexpr uint16_t kCoachFrameInterval = 30;
  static constexpr uint16_t kBoatFrameInterval = 120;
  static constexpr int32_t kCountdownSeconds = 30;

  // A new cart: point counter 0, frame 0 of 8 at 30 ms, map leg 0,
  // standing, facing down-left, docked, accepting passengers, frame time
  // now, every seat free.
  TDru_Cart();
  ~TDru_Cart() override;

  uint32_t CountdownTickTime = 0;   // clock at the countdown's last step
  int32_t DepartureCountdown = 0;   // seconds shown until departure
  int32_t CartId = 0;               // line * 100 + run number
  uint8_t RunNumber = 0;            // cart id mod 100
  uint8_t Line = 0;                 // cart id div 100, 1..6
  int32_t LookId = 0;               // figure: 42104 lines 1-2, 42106 lines 3-4, 20605 boats
  int32_t X = 0, Y = 0;             // position now
  int32_t TargetX = 0, TargetY = 0; // the point it moves to
  int32_t Speed = 0;                // map pixels per 2000 ms: 700, 850, 600
  uint32_t LegStartTime = 0;        // clock when it left its source point
  uint32_t FrameTime = 0;           // clock of the last frame change
  int32_t SourceX = 0, SourceY = 0; // the point it left
  uint8_t Moving = 0;               // 1 while running along a segment
  uint8_t Direction = 3;            // 0 up .. 7 up-right (CartDirection)
  uint8_t Frame = 0;
  uint8_t FrameCount = kFrameCount;
  uint16_t FrameInterval = kCoachFrameInterval;  // 120 for boats
  uint8_t FromNode = 0, ToNode = 0; // the current segment
  uint8_t PointCounter = 0;         // points of the current path taken
  uint8_t StationNumber = 0;        // where it stands or that it last left
  uint8_t MapLeg = 0;               // map leg of the line reached so far
  uint8_t Docked = 1;               // standing at a station, doors open
  uint8_t AcceptsPassengers = 1;    // 0 at its terminus
  int32_t Seats[kSeats] = {};       // character id per seat 1..20 (index 0..19); 0 free
  std::string Caption;              // cleared at departure; nothing reads it

  bool IsBoat() const { return Line == 5 || Line == 6; }
  // The number of seats with a non-zero id.
  int32_t OccupiedSeats() const;

  TMapObjectClass ClassTag() const override { return TMapObjectClass::Cart; }
  // The draw list's entry: DrawCart.
  void DrawOnMap(int32_t viewLeft, int32_t viewTop) override;
};

// Sets the id with its run number and line, and the line's look and speed.
void CartSetId(TDru_Cart& cart, int32_t id);
void CartSetLineLook(TDru_Cart& cart, uint8_t line);
void CartSetCaption(TDru_Cart& cart, const std::string& text);

// The eight 45-degree sectors centred on the axes and diagonals: right 6,
// down 4, left 2, up 0; equal points 4.
uint8_t CartDirection(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
// The sector of (u, w) = (fromX - toX, toY - fromY) before the final turn by
// four, from the four side tests.
uint8_t CompassSector(double u, double w);
// The side tests of the sector borders: +30000, 0 or -30000 by the sign of
// t*u - w, u - t*w, u + t*w and t*u + w (t = tan 22.5 degrees).
int32_t SlopeSideA(double u, double w);
int32_t SlopeSideB(double u, double w);
int32_t SlopeSideC(double u, double w);
int32_t SlopeSideD(double u, double w);

// Leaves the old target for the packed point (x low 16 bits, y high 16
// bits, both unsigned): position and source := the old target, direction
// towards the new one, leg start time now.
void CartSetTarget(TDru_Cart& cart, uint32_t point);
// Takes the next point of the current segment; false when the segment is
// done (the cart then stops at its to-node) or has no path.
bool CartAdvance(TDru_Cart& cart);
// Point counter + 1 and the target set to that point of the path; false
// past the path's end.
bool CartNextPoint(TDru_Cart& cart, const CartPathPoint* points, size_t pointCount);
// The segment ended at `node`: the rider's waiting cursor (unless the node
// is quiet), the line's view changes and the weather refresh.
void CartStopAt(TDru_Cart& cart, uint8_t node);
// One tick of movement and animation.
void CartMove(TDru_Cart& cart);
// The figure (plain map only) and the departure countdown.
void DrawCart(TDru_Cart& cart, int32_t viewX, int32_t viewY);
void DrawCartEntry(TDru_Cart& cart, int32_t viewX, int32_t viewY);
// The name of the stop after the cart's station; "" past the line's names.
std::string CartNextStopName(const TDru_Cart& cart);
// The hover label: line and run, next stop, passengers, departure time.
void DrawCartLabel(TDru_Cart& cart, int32_t viewX, int32_t viewY);
bool CartHasRoomForParty(const TDru_Cart& cart);
// The player clicked the cart: refusals, the inside view, the get-off
// question or boarding through the destination window.
void ClickCart(TDru_Cart& cart);
// The map click's entry: ClickCart when the own character is in no team,
// leads it, or the cart moves.
void OnCartClick(TDru_Cart& cart);
