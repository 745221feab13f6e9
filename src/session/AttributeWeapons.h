#pragma once
// The attribute weapons' records of the session (TGameSession's
// RaisedWeapons and AncientWeapons): reading a record from the server's
// bytes, and its attribute lines: "属性:" + the attribute's name + " +" +
// its value, the kind-11 attribute with its skill's name, or "尚未设定武器属性"
// for a kind without a name.
#include <cstddef>
#include <cstdint>
#include <string>

#include "session/TGameSession.h"
#include "text/StringConstants.h"

// The sizes of the server's records.
constexpr size_t kRaisedWeaponBytes = 24;
constexpr size_t kAncientWeaponBytes = 25;
// A named weapon's record from its 24 bytes, an ancient weapon's from its 25.
// The weapon attributes' one-character names, by name number 0..10: the
// attribute lines and the weapon-attribute choice list read them.
extern const TextArray<11> WeaponAttributeNames;

TGameSession::TRaisedWeapon ReadRaisedWeapon(const uint8_t* bytes);
TGameSession::TAncientWeapon ReadAncientWeapon(const uint8_t* bytes);

// Named weapon record 1..4, line 1 (first attribute) or 2 (second).
std::string SpecialWeaponAttributeText(int32_t record, int32_t line);
// Ancient weapon record 1..40, line 1 or 2.
std::string WeaponAttributeText(int32_t record, int32_t line);
// The line of one attribute's kind, value and skill.
std::string AttributeWeaponLine(uint8_t kind, uint8_t value, uint16_t skillId);

// Whether a worn weapon (item number and serial) is one of the own ancient
// weapons, records 1..20 (a free record never matches).
bool IsOwnAncientWeapon(uint16_t item, uint16_t serial);
// Whether a serial is that of one of the named weapon records 1..last
// (a free record never matches).
bool IsNamedWeaponSerial(uint16_t serial, size_t last);
// The ancient weapons' item numbers: 11180-11184, 12181-12185,
// 13105-13109, 14095-14099, 15119-15123 and 18120-18124.
bool IsAncientWeaponItem(uint16_t item);
