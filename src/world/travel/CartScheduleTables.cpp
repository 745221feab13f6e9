#include "world/travel/CartScheduleTables.h"

#include "core/GameCalendar.h"
#include "world/travel/CartLines.h"

namespace cart_schedule_tables {

constexpr const char* kShortNames[2] = {"京华上行", "京衡下行"};

constexpr int32_t kMaxTimetableStops = 12;
struct QuarterRow {
  int32_t StopCount;
  int32_t FirstOffset1;  // the first stop in the shichen after the departure
  int32_t FirstOffset2;  // the first stop two shichen after it; beyond the stops for none
  int32_t Ke[kMaxTimetableStops];
};
constexpr QuarterRow kQuarters[4] = {
    {10, 6, 9, {0, 1, 2, 5, 6, 0, 2, 5, 0, 1}},
    {10, 5, 9, {0, 1, 4, 7, 1, 3, 4, 6, 0, 2}},
    {12, 7, 13, {2, 3, 4, 5, 7, 0, 1, 2, 3, 4, 5, 7}},
    {12, 6, 13, {2, 3, 4, 5, 7, 0, 1, 2, 4, 5, 6, 7}},
};

constexpr const char* kHourlyNote = "(每日的丑时到酉时，每隔一个时辰发一班车)";
constexpr const char* kCoachNote = "(每日的丑时到戌时，每隔一个时辰发一班车)";
constexpr const char* kBoatNote = "(每日的丑时到戌时，每隔半个时辰发一艘船)";

constexpr int32_t kSecondShichen3[] = {1, 9, 10, 13};
constexpr int32_t kSecondShichen4[] = {3, 6, 7, 8, 11};

constexpr int32_t kBoatRows = 3;

}  // namespace cart_schedule_tables

const char* ShichenNames(int32_t index) {
  return index < kShichenCount ? BranchText(index) : "";
}

const char* CoachLineShortNames(int32_t line) {
  return line == 1 || line == 2 ? cart_schedule_tables::kShortNames[line - 1] : "";
}

int32_t TimetableStopCount(int32_t line) {
  return line >= 1 && line <= 4 ? cart_schedule_tables::kQuarters[line - 1].StopCount : 0;
}

bool TimetableQuarters(int32_t line, int32_t stop, TTimetableQuarter& out) {
  if (stop < 1 || stop > TimetableStopCount(line)) return false;
  const cart_schedule_tables::QuarterRow& row = cart_schedule_tables::kQuarters[line - 1];
  out.Offset = stop >= row.FirstOffset2 ? 2 : stop >= row.FirstOffset1 ? 1 : 0;
  out.Ke = row.Ke[stop - 1];
  return true;
}

const char* DepartureNotes(int32_t line) {
  using namespace cart_schedule_tables;
  if (line == 1 || line == 2) return kHourlyNote;
  if (line == 3 || line == 4) return kCoachNote;
  if (line == 5 || line == 6) return kBoatNote;
  return "";
}

bool IsSecondShichenStation(int32_t line, int32_t station) {
  using namespace cart_schedule_tables;
  if (line == 3) {
    for (int32_t s : kSecondShichen3)
      if (s == station) return true;
  } else if (line == 4) {
    for (int32_t s : kSecondShichen4)
      if (s == station) return true;
  }
  return false;
}

int32_t CurrentCoachDeparture(int32_t line, int32_t station, int32_t shichen) {
  int32_t p = shichen;
  if (shichen != 0 && IsSecondShichenStation(line, station)) --p;
  return p >= kFirstDepartureShichen && p <= kLastCurrentDeparture ? p : kFirstDepartureShichen;
}

TBoatDeparture BoatDepartureAt(int32_t station, int32_t line, int32_t shichen) {
  // Station 14 times line 5's second stop as station 16 does and line 6's
  // as station 15 does.
  const bool late = station == 15 || (station == 14 && line == 6);
  TBoatDeparture d;
  if (shichen == kLastCurrentDeparture) {
    d = {kLastCurrentDeparture, "0", "3"};
  } else {
    d.Shichen = shichen >= kFirstDepartureShichen && shichen < kLastCurrentDeparture ? shichen : kFirstDepartureShichen;
    d.FirstKe = "0,4";
    d.SecondKe = late ? "3,7" : "3,6";
  }
  return d;
}

std::string TimetableRowName(int32_t line, int32_t stop) {
  return std::to_string(stop) + "." + LineStopNames(line, stop);
}

std::string CoachArrivalText(int32_t shichen, int32_t ke) {
  return std::string("约 ") + ShichenNames(shichen) + "时" + " " + std::to_string(ke) + " " + "刻";
}

std::vector<TTimetableRow> CoachTimetableRows(int32_t line, int32_t departure) {
  std::vector<TTimetableRow> rows;
  const int32_t stops = TimetableStopCount(line);
  for (int32_t n = 1; n <= stops; ++n) {
    TTimetableQuarter q;
    TimetableQuarters(line, n, q);
    rows.push_back({TimetableRowName(line, n), CoachArrivalText(departure + q.Offset, q.Ke)});
  }
  return rows;
}

std::vector<TTimetableRow> BoatTimetableRows(int32_t line, int32_t station, int32_t shichen) {
  if (line != 5 && line != 6) return {};
  const TBoatDeparture d = BoatDepartureAt(station, line, shichen);
  const std::string at = std::string("约 ") + ShichenNames(d.Shichen) + "时";
  std::vector<TTimetableRow> rows(cart_schedule_tables::kBoatRows);
  rows[0] = {TimetableRowName(line, 1), at + d.FirstKe + "刻"};
  rows[1] = {TimetableRowName(line, 2), at + d.SecondKe + "刻"};
  return rows;
}
