#pragma once
// What a station's timetable shows of the coach and boat lines: the names of
// the twelve double hours (shichen), the short names of the two hourly coach
// lines, each stop's arrival as a shichen offset from the departure and a ke
// (an eighth of a shichen), the departure notes, and the rows a timetable
// lists.
//
// Coach lines 1 and 2 leave every shichen from 丑 to 酉 and the player picks
// the departure; lines 3 and 4 and the boats are shown for the current
// shichen of the game clock. A station that the shown run of line 3 or 4
// reaches only in the shichen after it left its first stop is a
// second-shichen station of the line: there the run shown is the one that
// left a shichen earlier.
//
// Every lookup answers 0, false or "" outside its table; no index leaves
// its table whatever the line, stop, station or shichen.
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t kShichenCount = 12;
constexpr int32_t kFirstDepartureShichen = 1;  // 丑
constexpr int32_t kLastHourlyDeparture = 9;    // 酉, the last run of lines 1 and 2
constexpr int32_t kLastCurrentDeparture = 10;  // 戌, the last run of lines 3, 4 and the boats

// "子" .. "亥" for 0..11; "" outside.
const char* ShichenNames(int32_t index);
// "京华上行" (line 1), "京衡下行" (line 2); "" for any other line.
const char* CoachLineShortNames(int32_t line);

// A stop's arrival in a timetable: shichen offset from the departure and
// the ke shown.
struct TTimetableQuarter {
  int32_t Offset = 0;
  int32_t Ke = 0;
};
// The stops lines 1..4 have in the timetable (10, 10, 12, 12); 0 for the
// boats and outside.
int32_t TimetableStopCount(int32_t line);
// Stop 1.. of coach line 1..4; false outside.
bool TimetableQuarters(int32_t line, int32_t stop, TTimetableQuarter& out);

// The departure note of a line: lines 1-2, lines 3-4, the boats 5-6; ""
// outside.
const char* DepartureNotes(int32_t line);
// Line 4: stations 3, 6, 7, 8, 11; line 3: stations 1, 9, 10, 13.
bool IsSecondShichenStation(int32_t line, int32_t station);
// The departure shichen of the run of line 3 or 4 shown at a station in the
// current shichen c: c, less one at a second-shichen station when c is not
// 0; a result outside 1..10 becomes 1.
int32_t CurrentCoachDeparture(int32_t line, int32_t station, int32_t shichen);

// A boat timetable's departure shichen and the ke texts of its two stops.
struct TBoatDeparture {
  int32_t Shichen = 1;
  const char* FirstKe = "";
  const char* SecondKe = "";
};
// Boat line 5 or 6 at boat station 14, 15 or 16 in the current shichen:
// shichen 0 and 11 show the first run (丑), 10 the last (戌) with single
// ke, any other shichen its own run. A station other than 14 and 15 is
// read as 16.
TBoatDeparture BoatDepartureAt(int32_t station, int32_t line, int32_t shichen);

// One timetable row: the stop ("1.京 城 站") and the arrival text.
struct TTimetableRow {
  std::string Name;
  std::string Time;
};
// The stop's row name: decimal stop, ".", the line's stop name.
std::string TimetableRowName(int32_t line, int32_t stop);
// "约 " + shichen + "时 " + ke + " 刻" ("约 丑时 0 刻").
std::string CoachArrivalText(int32_t shichen, int32_t ke);
// The rows of a run of coach line 1..4 leaving at the departure shichen;
// empty for any other line.
std::vector<TTimetableRow> CoachTimetableRows(int32_t line, int32_t departure);
// The three rows of boat line 5 or 6 (the third empty) at a station in
// the current shichen: "约 " + shichen + "时" + ke + "刻", no blanks.
std::vector<TTimetableRow> BoatTimetableRows(int32_t line, int32_t station, int32_t shichen);
