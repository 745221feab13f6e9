#pragma once
// The rules the coach and boat windows share about tickets: where a station
// lies on each line, the two ticket kinds, the ticket and pass items, the
// packed value a ticket item carries, the lines a station's office sells
// and the fare of a trip.
//
// A stop number is the 1-based place of a station along one line (the
// last stop of a line is its first station again); a station number is
// 1..19. Every lookup answers 0 or "" outside its table.
#include <cstdint>
#include <vector>

constexpr int32_t kTicketKindCount = 2;       // individual, group of seven
constexpr uint16_t kCartTicketItemBase = 38000;  // the ticket of line L is 38000 + L
constexpr uint16_t kFirstCartPass = 38101;    // passes hold on every line
constexpr uint16_t kLastCartPass = 38105;
constexpr int32_t kGroupTicketSize = 7;

// The stop number of a station on a line 1..6; 0 when the station is not
// on the line (a station that is first and last stop is stop 1).
int32_t StopOfStation(int32_t line, int32_t station);

// The ticket kind names: 0 "个人票", 1 "七人团体票"; "" outside.
const char* TicketKindNames(int32_t index);
// The kind code the server knows a kind index by: 1 for 0, 7 for 1; 0
// outside.
int32_t TicketKindCode(int32_t index);

// The ticket item of a line (38001..38006); 0 outside 1..6.
uint16_t CartTicketItem(int32_t line);

// A ticket item's value: bits 3-7 the from stop, bits 8-10 the kind code,
// bits 11-15 the to stop; bits 0-2 carry nothing. Packing keeps each part
// to its bits.
uint16_t PackTicketValue(int32_t fromStop, int32_t kindCode, int32_t toStop);
int32_t TicketValueFromStop(uint16_t value);
int32_t TicketValueKind(uint16_t value);
int32_t TicketValueToStop(uint16_t value);

// The lines a station's ticket office sells, in list order: stations 2 and
// 5 lines 1 and 2, 14 lines 5 and 6, 15 line 6, 16 line 5, any other
// station lines 1-4.
std::vector<int32_t> TicketLinesOfStation(int32_t station);
// Whether the station is one of the boat stations 14, 15 and 16.
bool IsBoatTicketStation(int32_t station);
// Whether the office at a station refuses lines 1 and 2 (stations 6-9 and
// 11-13 lie only on lines 3 and 4).
bool StationRefusesLines1And2(int32_t station);

// The price per stop of a line's ticket: its item record's price field; 0
// without a record.
int32_t TicketPricePerStop(int32_t line);
// The fare of a trip over `stops` stops: price x stops, seven times that
// for the group ticket (kind index 1), in 64 bits so that no product wraps.
int64_t TicketFare(int32_t pricePerStop, int32_t stops, int32_t kindIndex);
