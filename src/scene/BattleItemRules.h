#pragma once
// The game rules of item use by battle kind: which war kinds refuse an item
// (with their notices) and the special battles of war kind 14.
#include <cstdint>

// Reports a refusal and returns true when refused: mode 0 outside a
// battle ("非战斗中,无法使用"), mode 1 in war kinds 6 ("武林大会,无法使用"),
// 10 ("门派比武,无法使用") and 32 ("模拟比武,无法使用"), mode 2 in a battle
// of a war kind other than 5 ("非总坛战,无法使用"); false otherwise.
bool CanUseInBattleKind(int32_t mode);
// A battle of war kind 14 while the own map number is 4302, 4600 or 4802.
bool IsBattleKind14Map();
