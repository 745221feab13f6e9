#include "world/travel/CartTickets.h"

#include "world/items/ItemTable.h"

namespace cart_tickets {

struct StationStop {
  uint8_t Station;
  uint8_t Stop;
};
struct StopRow {
  const StationStop* Entries;
  int32_t Count;
};

constexpr StationStop kStops1[] = {{1, 1}, {10, 2}, {2, 3}, {3, 4}, {18, 5}, {4, 6}, {19, 7}, {5, 8}, {17, 9}};
constexpr StationStop kStops2[] = {{1, 1}, {17, 2}, {5, 3}, {19, 4}, {4, 5}, {18, 6}, {3, 7}, {2, 8}, {10, 9}};
constexpr StationStop kStops3[] = {{4, 1}, {6, 2},  {7, 3},  {3, 4},  {8, 5},  {11, 6},
                                   {12, 7}, {10, 8}, {1, 9}, {13, 10}, {9, 11}};
constexpr StationStop kStops4[] = {{4, 1}, {9, 2},  {13, 3}, {1, 4}, {10, 5}, {12, 6},
                                   {11, 7}, {8, 8}, {3, 9}, {7, 10}, {6, 11}};
constexpr StationStop kStops5[] = {{14, 1}, {16, 2}};
constexpr StationStop kStops6[] = {{14, 1}, {15, 2}};

constexpr StopRow kStopRows[] = {{kStops1, 9}, {kStops2, 9}, {kStops3, 11}, {kStops4, 11}, {kStops5, 2}, {kStops6, 2}};

constexpr const char* kKindNames[kTicketKindCount] = {"个人票", "七人团体票"};

}  // namespace cart_tickets

int32_t StopOfStation(int32_t line, int32_t station) {
  if (line < 1 || line > 6) return 0;
  const cart_tickets::StopRow& row = cart_tickets::kStopRows[line - 1];
  for (int32_t i = 0; i < row.Count; ++i)
    if (row.Entries[i].Station == station) return row.Entries[i].Stop;
  return 0;
}

const char* TicketKindNames(int32_t index) {
  return index >= 0 && index < kTicketKindCount ? cart_tickets::kKindNames[index] : "";
}

int32_t TicketKindCode(int32_t index) {
  if (index == 0) return 1;
  if (index == 1) return kGroupTicketSize;
  return 0;
}

uint16_t CartTicketItem(int32_t line) {
  return line >= 1 && line <= 6 ? static_cast<uint16_t>(kCartTicketItemBase + line) : 0;
}

uint16_t PackTicketValue(int32_t fromStop, int32_t kindCode, int32_t toStop) {
  return static_cast<uint16_t>(((fromStop & 0x1F) << 3) | ((kindCode & 0x07) << 8) | ((toStop & 0x1F) << 11));
}

int32_t TicketValueFromStop(uint16_t value) { return (value >> 3) & 0x1F; }
int32_t TicketValueKind(uint16_t value) { return (value >> 8) & 0x07; }
int32_t TicketValueToStop(uint16_t value) { return (value >> 11) & 0x1F; }

std::vector<int32_t> TicketLinesOfStation(int32_t station) {
  switch (station) {
    case 2:
    case 5:
      return {1, 2};
    case 14:
      return {5, 6};
    case 15:
      return {6};
    case 16:
      return {5};
    default:
      return {1, 2, 3, 4};
  }
}

bool IsBoatTicketStation(int32_t station) { return station >= 14 && station <= 16; }

bool StationRefusesLines1And2(int32_t station) {
  return (station >= 6 && station <= 9) || (station >= 11 && station <= 13);
}

int32_t TicketPricePerStop(int32_t line) {
  const uint16_t item = CartTicketItem(line);
  if (item == 0) return 0;
  const TItemRecord* record = FindItemRecord(item);
  return record ? record->Price() : 0;
}

int64_t TicketFare(int32_t pricePerStop, int32_t stops, int32_t kindIndex) {
  const int64_t fare = static_cast<int64_t>(pricePerStop) * stops;
  return kindIndex == 1 ? fare * kGroupTicketSize : fare;
}
