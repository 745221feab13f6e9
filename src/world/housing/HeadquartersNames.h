#pragma once
// The eight land headquarters the organisations fight over, and the time
// slots in which a siege of one may open.
//
// Headquarters are numbered 1..8; the guard the player last addressed
// names the current one (Tqo_OrgManager::SiteChoice), and its owner is the
// organisation the site-holder message gives for that number
// (Tqo_OrgManager::SiteHolders). Slot codes 1..5 are the five slots of the
// first candidate date, 6..10 the same slots of a second date.
#include <array>
#include <cstdint>
#include <string>

constexpr int32_t kLandHeadquartersCount = 8;
constexpr int32_t kSiegeSlotCount = 5;

// By headquarters number 1..8 at [0..7]; number 6 is the mountain summit.
extern const std::array<const char*, kLandHeadquartersCount> HeadquartersNames;
// By slot 1..5 at [0..4]: "00:00～01:30", "16:00～17:30", "18:00～19:30",
// "20:00～21:30", "22:00～23:30", stored as BIG5 bytes (the wave sign is
// A1 E3) in every character set and drawn as stored.
extern const std::array<const char*, kSiegeSlotCount> SiegeTimeSlotLabels;

// The name of headquarters 1..8; empty for any other number.
std::string HeadquartersName(int32_t number);
// The label of slot code 1..10 (codes 6..10 use the label of code - 5);
// empty for any other code.
std::string SiegeSlotLabel(int32_t code);
// Whether headquarters 1..8 is held by the own organisation: its holder is
// known and equals the own character's organisation (never for a player
// without one, nor for another number).
bool IsOwnHeadquarters(int32_t number);
// The headquarters whose guard the player last addressed (0 when none was).
int32_t CurrentHeadquarters();
