#pragma once
// The gathering work of the own character on the map: the work spots of
// the map, the work started at a point with a tool, the work kind chosen
// and the spot value, and whether the work spots are shown.
// Today no spots are known and a work start only records its request and
// answers what StartsWork says; the work steps only count their calls.
#include <cstdint>
#include <set>

// Least version: no spots, no work pictures; WorkAtPoint records the request and answers StartsWork, IsWorkItem answers from WorkItems
class TZil_Work {
 public:
  void WorkStep(int32_t /*tool*/, int32_t /*value*/, uint8_t /*workByte*/) { ++WorkSteps; }
  void AreaStep() { ++AreaSteps; }
  // The spot number at a map point for work type 1..4 (4: the own farm
  // plot); -1 when none.
  int32_t SpotAtPoint(int32_t /*x*/, int32_t /*y*/, int32_t /*type*/) const { return OwnFarmSpot; }
  // Whether the own farm plot's spot is in use.
  bool SpotInUse(int32_t spot) const { return spot >= 0 && OwnFarmSpotInUse; }
  // Starts a gathering work at the point with the tool; true when it started.
  bool WorkAtPoint(int32_t x, int32_t y, uint8_t key, int16_t extra, int32_t toolId) {
    LastWork = {x, y, key, extra, toolId};
    ++WorkStarts;
    return StartsWork;
  }
  bool IsWorkItem(int32_t itemId) const { return WorkItems.count(itemId) != 0; }

  struct TWorkRequest {
    int32_t X = 0, Y = 0;
    uint8_t Key = 0;
    int16_t Extra = 0;
    int32_t ToolId = 0;
  };
  int32_t WorkSteps = 0;
  int32_t AreaSteps = 0;
  int32_t ChosenKind = -1;  // the work kind chosen, -1 none
  int32_t SpotValue = 0;
  bool ShowWorkSpots = false;
  // What the least version answers.
  bool StartsWork = true;
  int32_t OwnFarmSpot = -1;
  bool OwnFarmSpotInUse = false;
  std::set<int32_t> WorkItems;
  int32_t WorkStarts = 0;
  TWorkRequest LastWork;
};

extern TZil_Work* Zil_Work;
