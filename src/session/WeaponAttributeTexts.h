#pragma once
// The attribute lines of the attribute weapons the server reported
// (TGameSession's RaisedWeapons and AncientWeapons): "属性:" + the
// attribute's name + " +" + its value, the kind-11 attribute with its
// skill's name, or "尚未设定武器属性" for a kind without a name.
#include <cstdint>
#include <string>

// Named weapon record 1..4, line 1 (first attribute) or 2 (second).
std::string NamedWeaponAttributeText(int32_t record, int32_t line);
// Ancient weapon record 1..40, line 1 or 2.
std::string WeaponAttributeText(int32_t record, int32_t line);
// The line of one attribute's kind, value and skill.
std::string AttributeWeaponLine(uint8_t kind, uint8_t value, uint16_t skillId);
