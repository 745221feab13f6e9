#pragma once
// The built-in housing tables: the 20 house styles, the 384 land plots of
// the 17 street maps (villages 21000..21009, towns 22000..22006), the 45
// door points, the style group of a plot and the "home07" cell of a style.
#include <array>
#include <cstdint>
#include <string>

struct Rmek_HomeStyle {
  const char* name;
  uint8_t styleNumber;  // 1..20
  uint8_t floors;       // 2: big house with an upper floor; 1: small house
  int32_t downPayment;
  int32_t totalPrice;
  int32_t houseTax;
  int32_t loanInstalment;
};

struct PlotRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// A land plot. The built-in table fills the street, plot number, name, land
// price, click area and land tax; the lists the server reports fill the rest.
struct Rmek_EmptySpace {
  int16_t street = 0;  // street map number
  int32_t ownerId = 0;
  int32_t tenantId = 0;
  uint8_t plotNumber = 0;  // 1..23, also the number of its door
  std::string plotName;    // the address, at most 30 bytes, e.g. "百花村1号"
  int32_t landPrice = 0;
  PlotRect clickArea;  // map pixels that select the plot on its street
  uint8_t houseStyle = 0;  // 0: empty plot; 1..20: HomeStyleTable
  int16_t groundFloorMap = 0;
  int16_t upperFloorMap = 0;
  uint8_t groundFloorDoorState = 0;  // 1 open, 2 closed
  uint8_t upperFloorDoorState = 0;
  uint8_t thirdState = 0;
  std::string signboardText;  // at most 16 bytes
  uint8_t instalmentsLeft = 0;
  int32_t landTax = 0;
  uint8_t spare = 0;
  int32_t labelX = 0;
  int32_t labelY = 0;
  std::string ownerName;
  int32_t signboardX = 0;
  int32_t signboardY = 0;
};

constexpr int kHomeStyleCount = 20;
constexpr int kBuiltInPlotCount = 384;

// Style s is entry s - 1.
extern const std::array<Rmek_HomeStyle, kHomeStyleCount> HomeStyleTable;

// Plot table number n (1..384) is entry n - 1: streets 21000..21007 (23 plots
// each), 22000..22003 (22 each), 21008 and 21009 (23 each), 22004..22006
// (22 each), plots in number order within a street.
const std::array<Rmek_EmptySpace, kBuiltInPlotCount>& EmptySpaceTable();
// The place name of a street map (the village or town whose plots the
// addresses and tax notices name); empty for another map.
std::string StreetPlaceName(int32_t map);

struct PlotPoint {
  int32_t x = 0;
  int32_t y = 0;
};

constexpr int kTownDoorCount = 22;
constexpr int kVillageDoorCount = 23;
constexpr int kHouseDoorCount = kTownDoorCount + kVillageDoorCount;

// The point before each house's door: the 22 town doors (door d is entry
// d - 1), then the 23 village doors (entry 22 + d - 1).
extern const std::array<PlotPoint, kHouseDoorCount> HouseDoorPoints;
// The door point of door `door` of `street`: the village doors when street
// div 1000 is odd (21xxx), the town doors otherwise; nullptr for a door
// outside that street's doors.
const PlotPoint* HouseDoorPoint(int32_t street, int32_t door);

// The first plot table entry of `street` and plot number `plot`; nullptr
// when the table has none.
const Rmek_EmptySpace* FindBuiltInPlot(int32_t street, int32_t plot);

// The 170 x 113 cell of house style `style` in the picture "home07" (three
// rows of seven).
PlotRect HomeStyleCell(int32_t style);
