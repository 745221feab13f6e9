#pragma once
// The gathering work of the own character: chopping trees, fishing and
// mining in the fixed work spots of the maps, sowing and tending the 20 farm
// plots of the farm maps (9500-9599).
//
// The spots are rectangles in map pixels, numbered 1-57 (trees), 1-53
// (fishing) and 1-60 (mining); each map tests a short run of them
// (SpotAtPoint). The server reports whether a spot can be worked (the spot
// states) and what grows in the plots (the setters); every number it sends
// is checked before it indexes anything: a kind outside 1-3, a spot outside
// its table or a plot outside 1-20 is ignored.
//
// Work starts with a click of a fitting tool (StartWork sends the start
// request); while the own character's work state is 5 the scene tick runs
// WorkTick, which sends a work step each 8,000 ms of the game clock
// (carrying at most 2,000 ms into the next interval) or, on a farm, tends
// the own plot every 4,000 ms. Every time is an unsigned 32-bit difference
// of the game clock, so a clock that wraps keeps counting.
#include <array>
#include <cstdint>

struct TWorkRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  // Half-open: the empty rectangle contains no point.
  bool Contains(int32_t x, int32_t y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
};

struct TFarmPlot {
  int32_t Owner = 0;
  uint16_t Seed = 0;  // 0 empty
  uint8_t Stage = 0;
  uint32_t GrowthMs = 0;
  // Set once the crop grows (the server's "grown" mark, a growth time it
  // sent, a growth step taken); a sown plot at stage 1 that is not growing
  // waits. Kept apart from GrowthMs, which a growth step may bring to 0: a
  // growing plot measured in the very millisecond its growth began would
  // otherwise fall back to waiting for good.
  bool Growing = false;
};

// Least version: the energy need is always the full 30; the two attribute bytes of the role that lower it are not read yet
class TZil_Work {
 public:
  static constexpr int32_t kTreeSpots = 57;
  static constexpr int32_t kFishSpots = 53;
  static constexpr int32_t kMineSpots = 60;
  static constexpr int32_t kPlots = 20;
  static constexpr uint32_t kWorkStepMs = 8000;
  static constexpr uint32_t kMaxCarryMs = 2000;
  static constexpr uint32_t kGrowthStepMs = 4000;
  static constexpr int32_t kWorkingCursor = 22;

  TZil_Work();  // Create

  // Tool kind of an item: 1 axe, 2 rod, 3 pick, 4 seed, 5 hoe, 0 none.
  static int32_t ToolKind(int32_t item);
  // Whether a held item fits the work-area kind 1-4: the area's own tool
  // (axe, rod, pick), on a farm a hoe or any item of the gathering work.
  static bool ToolFitsArea(int32_t item, int32_t kind);
  // The spot of kind 1-3 containing the map point on the own character's
  // map, or for kind 4 the farm plot pointed at; -1 none.
  int32_t SpotAtPoint(int32_t x, int32_t y, int32_t kind) const;
  // Spot table of kind 1-3 (nullptr for another kind) and its size.
  static const TWorkRect* SpotTable(int32_t kind, int32_t& count);
  // The first spot a map tests and how many, for kind 1-3.
  static void SpotRange(int32_t map, int32_t kind, int32_t& start, int32_t& count);

  bool StartWork(int32_t x, int32_t y, int32_t item, int32_t value, uint8_t workByte);
  void WorkTick(int32_t item, int32_t value, uint8_t workByte);
  void TendOwnPlot(int32_t item, int32_t value, uint8_t workByte);
  void FinishTending(int32_t item, int32_t value, uint8_t workByte);
  void GrowPlots();
  void StopWork();
  bool HasWorkEnergy() const;

  // Server setters.
  void SetSpotState(int32_t kind, int32_t spot, int32_t value);
  void SetFarmPlot(int32_t owner, int32_t plot, int32_t seed);
  void SetFarmPlotRipe(int32_t plot);
  void SetFarmPlotUsed(int32_t plot, uint8_t stage);
  void SetFarmPlotState(int32_t plot, uint8_t stage, int32_t seed, uint8_t seconds);
  void ApplyWorkResult(int32_t item, uint8_t amount, uint8_t skill, uint8_t byteValue, int32_t value);
  void ResetArea();

  // Availability of spot 1..size of kind 1-3 (0 for any other number).
  uint8_t SpotState(int32_t kind, int32_t spot) const;
  // Plot 1-20, nullptr for another number.
  TFarmPlot* Plot(int32_t plot);
  const TFarmPlot* Plot(int32_t plot) const;

  uint32_t WorkStart = 0;
  uint32_t GrowthTick = 0;
  uint32_t WorkCarry = 0;
  uint32_t GrowthCarry = 0;
  int32_t AreaKind = -1;
  int32_t Spot = -1;
  uint8_t WorkKind = 0;
  std::array<uint8_t, kTreeSpots + 1> TreeState{};  // [0] unused
  std::array<uint8_t, kFishSpots + 1> FishState{};
  std::array<uint8_t, kMineSpots + 1> MineState{};
  std::array<TFarmPlot, kPlots + 1> Plots{};  // [0] unused
  uint8_t SpecialMiningAllowed = 0;

 private:
  uint8_t* StateOf(int32_t kind, int32_t spot);
  void EndWorkDisplay();
  void SendWork(int32_t operation, int32_t tool, int32_t item, int32_t value, uint8_t workByte);
};

extern TZil_Work* Zil_Work;
