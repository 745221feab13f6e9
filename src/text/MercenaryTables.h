#pragma once
// The built-in tables of the mercenary and house-purchase window: the ten
// hireable mercenary kinds with their prices and starting values, the
// kinds' descriptions, the eight action modes, the house descriptions and
// the four plot groups of the land plots (which house styles a plot takes).
#include <array>
#include <cstdint>

struct TMercenaryKind {
  int32_t Number = 0;  // 1..10, the kind number of the hire request and the lists
  int32_t Id = 0;      // 43001..43010
  const char* Name = "";  // at most 10 bytes
  int32_t Price = 0;   // silver
  int32_t Level = 0;
  int32_t Exp = 0;
  int32_t Hp = 0;  // also the maximum
  int32_t Figure = 0;  // the preview figure
};

constexpr int32_t kMercenaryKindCount = 10;
constexpr int32_t kFirstMercenaryKindId = 43001;
constexpr int32_t kMercenaryDescriptionCount = 30;
constexpr int32_t kMercenaryActionModeCount = 8;

// Kind number n is entry n - 1.
extern const std::array<TMercenaryKind, kMercenaryKindCount> MercenaryKinds;
// The kind of number 1..10, nil for another number.
const TMercenaryKind* MercenaryKindOfNumber(int32_t number);
// The kind number (1..10) of a kind id, 0 for an id of no kind.
int32_t MercenaryKindNumberOfId(int32_t id);
// The preview figure of a kind id; 0 for an id of no kind.
int32_t MercenaryPreviewFigure(int32_t id);

// One description per kind id, entry kind - 43001; the hireable kinds use
// the first ten.
extern const std::array<const char*, kMercenaryDescriptionCount> MercenaryDescriptions;
// The description of a kind id: entry 0 for an id at or below 43001, the
// empty text past the last entry.
const char* MercenaryDescriptionOf(int32_t id);

struct TMercenaryActionMode {
  const char* Name;
  const char* Explanation;
};
// Modes 0..7.
extern const std::array<TMercenaryActionMode, kMercenaryActionModeCount> MercenaryActionModes;
// The mode's entry; mode 0's for a mode outside 0..7.
const TMercenaryActionMode& MercenaryActionModeOf(int32_t mode);

// The description of house style s (1..20) is entry s; entry 0 and any
// other style give the empty text through HouseDescriptionOf.
extern const std::array<const char*, 21> HouseDescriptions;
const char* HouseDescriptionOf(int32_t style);
// "房屋总价" and "房屋头款".
extern const std::array<const char*, 2> HousePriceLabels;

struct THousePlotGroup {
  int32_t FirstStyle = 0;
  int32_t LastStyle = 0;
  int32_t StartStyle = 0;  // the style the purchase window starts on
};
// The group (1..4) of a land plot number 1..384; 0 for another number.
int32_t HousePlotGroup(int32_t plot);
// The styles of group 1..4; all zero for another group.
THousePlotGroup HousePlotGroupStyles(int32_t group);
// The group (1..4) a house style 1..20 belongs to; 0 for another style.
int32_t HouseStyleGroup(int32_t style);
