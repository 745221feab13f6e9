#pragma once
// The text lines the tournament windows show for the server's answers
// (TTournamentForm). Every routine reads its data with TTournamentAnswer:
// a name whose length runs past the data ends the list with the lines read
// so far; result bytes are read only when present.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TTournamentAnswer;

// "  " + name with `prefix` for each length-prefixed name to the end.
void AddNameLines(TTournamentAnswer& answer, const std::string& prefix, std::vector<std::string>& lines);
// The lines of a date-time: "预计比赛时间" and "  " + its text for a bout,
// else the no-bout line ("已无赛程"; sect contests, where only a date-time
// above 0 is a bout: "比赛正在进行或已无赛程").
void AddDateLines(double dateTime, bool sect, std::vector<std::string>& lines);
// Own schedule: opponent name, then 8-byte date-times to the end.
std::vector<std::string> OwnScheduleLines(const std::string& data, bool sect);
// A player's schedule: player name, one date-time, the opponent's name as
// the bytes to the end.
std::vector<std::string> PlayerScheduleLines(const std::string& data, bool sect);
// "前八强名单" and the names.
std::vector<std::string> TopEightLines(const std::string& data);
// Results by stage: a name, preliminary wins and losses (two bytes) and,
// with exactly four bytes after the name, those of the finals;
// `namePrefix` heads the name's line ("选手 ", teams "队伍名称").
std::vector<std::string> StageResultLines(const std::string& data, const std::string& namePrefix);
// Sect results: a name, then two bytes or four (the stages summed) as one
// line, no stage headings.
std::vector<std::string> SectResultLines(const std::string& data);
// The team schedules: team name, a date-time when bytes remain, the
// members' names; `other` heads them "其他玩家赛程" and puts a blank line
// after the date text.
std::vector<std::string> TeamScheduleLines(const std::string& data, bool other);
// `heading`, then "队员: " + name for each name.
std::vector<std::string> MemberLines(const std::string& heading, const std::string& data);
// The history: "比赛已举办 " + held + " 届", " 第 " + asked + " 届 比赛成绩",
// then "   " + n + " " + name for at most `most` names (n from 1).
std::vector<std::string> HistoryLines(int32_t held, int32_t asked, const std::string& names, size_t most);
