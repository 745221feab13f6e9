#pragma once
// The lines of the menus scene effects open in the list dialog: the sea
// headquarters ("海上总坛"), the siege side, the heavenly weapons, the
// five-element inner cores and their conversion, and the item-effect query.
#include <cstdint>

void SeaHeadquartersChoice(int32_t line);
void SiegeSideChoice(int32_t line);
void HeavenlyWeaponChoice(int32_t line);
// Line n: core n ([31 AF 01] n).
void InnerCoreChoice(int32_t line);
// Line n of the cores but the one held (UserValue1): n at or above it
// counts one higher; sent ([31 AF 07] n) only while no item 37308 + n is
// carried.
void InnerCoreConvertChoice(int32_t line);
void ItemEffectQueryChoice(int32_t line);
