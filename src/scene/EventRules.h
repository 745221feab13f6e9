#pragma once
// Small rules of the map's events: town maps (fewer random encounters),
// work items, and the band of staff characters that never meet encounters
// or monster requirements.
#include <cstdint>

// The staff characters' ids (the same band the chat's staff senders use).
constexpr int32_t kFirstStaffCharacter = 100;
constexpr int32_t kLastStaffCharacter = 300;

bool IsStaffCharacter(int32_t id);
// The own map character is a game master, or a merchant (looks 11-18 and
// 138-145).
bool OwnIsGameMaster();
bool OwnIsMerchant();
// The own map character's map is a town.
bool IsTownMap();
bool IsWorkItem(int32_t item);

#include <string>
#include <vector>

// A system notice, unless the same text is already waiting to be shown.
void NoticeOnce(const std::string& text);
// The level of a learned martial art; -1 when it is not learned.
int32_t LearnedSkillLevel(uint16_t skill);
// Mode 1: every item is held; mode 2: at least one; other modes: false.
bool HoldsItems(const std::vector<uint16_t>& items, uint8_t mode);
// Outside the sect-tournament sign-up period: the sign-up fight of the own
// profession, and the sign-up desks of sects 21 and 22.
bool IsClosedSignUpFight(int32_t fightId);
bool IsClosedSignUpDesk(uint16_t sectKind, const std::string& npcName);
// Reads the two fight-limit records of the fight the file name names (its
// part after the last "\" and before the last ".") into the battle
// controller; a missing or short entry leaves them as they were.
void LoadFightLimits(const std::string& name);
