#pragma once
// The stateless rules that item use, the battle screen and the battle start
// ask of the running battle: which war kinds refuse an item (with their
// notices), the special campaigns, the safe zones of the headquarters maps
// and the weather a battle starts with.
#include <cstdint>

// Reports a refusal and returns true when refused: mode 0 outside a
// battle ("非战斗中,无法使用"), mode 1 in war kinds 6 ("武林大会,无法使用"),
// 10 ("门派比武,无法使用") and 32 ("模拟比武,无法使用"), mode 2 in a battle
// of a war kind other than 5 ("非总坛战,无法使用"); false without a notice
// otherwise (modes 1 and 2 outside a battle, war kind 18, other modes).
bool CanUseInBattleKind(int32_t mode);

// In a battle: war kind 14 with the own map character on map 4302, 4600 or
// 4802; war kind 10 with an own profession code above 100; or war kind 14
// with a battle id of 127500-127510, 380200, 380300, 380900, 645500,
// 645600 or 819100. False outside a battle.
bool IsSpecialCampaign();

// In a battle on one of the headquarters maps 9606-9613 (the own map
// character's map), the local fighter's grid row is at least the map's
// safe row; false outside a battle and on every other map.
bool LocalFighterInSafeZone();

// 3 when the battle controller's pending battle is of kind 3 on a battle
// ground 5625..5640 (the rain of the headquarters grounds), else 0.
int32_t BattleWeatherIntensity();
