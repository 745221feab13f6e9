#pragma once
// The horse race and the event opening times of the contest and event
// family (opcode 169), each given the sub-code and the fields after it.
// The race state is the own character's (Tqo_Role): the seven racer
// entries RouteFigures[1..7], the progress RouteFigureOffset, the phase
// Map6457FlagA, the running flag Map6457FlagB, RacersShown, RaceSprinting,
// RaceSprintAllowance and RaceNumber.
//
// - 39, 71, 80 (an 8-byte date-time): "启动与加入时间不对", then "下次开启时间为: "
//   and the time as "yyyy/m/d , hh:mm:ss", after "马匹正在休息中.." for 80.
//   A date outside the calendar drops the message after the first notice.
// - 81, the line-up (7 x (32-bit racer id, speed byte, 1-based horse byte)):
//   a server horse (id above 99,999,999) is stored as 100020708 (odd
//   entries) or 100020709 (even ones); a player on the map is stored and
//   takes the speed; a player not on the map keeps the entry's old value.
//   Phase 1, progress 0; then 300 of the cash as the entry fee, when the
//   cash holds it. Records past the seventh are not read.
// - 82 (byte): the sprint allowance.
// - 83 (byte): the race number; phase 1, racers shown, running, no sprint.
// - 84 (racer id, speed byte): a rider on the map takes the speed; for the
//   own rider a level above its entry's starts the sprint (the allowance
//   spent, "<name>加速冲刺"), any other ends it ("<name>恢复一般速度").
// - 85 (three racer ids, own place byte): "赛马目前领先名次:" with " n." and
//   the leader's name (a server horse's: the hero role n's), then for a
//   place 1-7 "您目前排名第" and its numeral (colour 2).
// - 86 (racer id, x, y, two move values, 16-bit each): another rider on
//   the map walks on halfway.
#include <cstdint>
#include <string>

void OnEventOpeningTime(uint8_t sub, const std::string& fields);
void OnRaceLineUp(const std::string& fields);
void OnRaceSprintAllowance(const std::string& fields);
void OnRaceStart(const std::string& fields);
void OnRacerSpeed(const std::string& fields);
void OnRaceStanding(const std::string& fields);
void OnRacerMove(const std::string& fields);
