#pragma once
// The sets of maps the commands of the command panel share: where no
// command runs, where fights are refused, where the tournament, the
// headquarters and the homes lie, the arena and the jail.
#include <cstdint>

// Maps where a command is refused with "特殊场景不能使用此指令".
bool IsSpecialCommandMap(int32_t map);
// Maps where a command silently does nothing.
bool IsSilentCommandMap(int32_t map);
// No-fight maps ("此场景不能使用此指令").
bool IsNoFightMap(int32_t map);
bool IsTournamentMap(int32_t map);
// Headquarters maps; `forFight` adds the two maps only fights treat so.
bool IsHeadquartersMap(int32_t map, bool forFight = false);
bool IsHomeMap(int32_t map);
// Maps 1706-1721, where private fights are refused ("此处不能私自战斗").
bool IsNoPrivateFightMap(int32_t map);

constexpr int32_t kArenaMap = 2700;        // "比武场内只能切磋"
constexpr int32_t kJailMap = 1802;         // "监狱内无法战斗"
constexpr int32_t kTeamBuildingMap = 15049;  // team building works on the alternate connection

// The narrower staff band: the PK-type commands (2000, 2003, 2014) and the
// sparring do nothing for these ids.
constexpr int32_t kFirstNarrowStaff = 100;
constexpr int32_t kLastNarrowStaff = 200;
inline bool IsNarrowStaffCharacter(int32_t id) { return id >= kFirstNarrowStaff && id <= kLastNarrowStaff; }
// Maps where no porter may be hired ("此处不可使用脚夫指令").
bool IsNoPorterMap(int32_t map);
