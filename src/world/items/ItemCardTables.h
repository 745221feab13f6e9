#pragma once
// The fixed texts and number lists of the item card (windows/items/Tqo_ItemInfoForm.h):
// attribute names, stat-bonus rows, antidote and ticket-station texts, the
// tier texts of holy-beast equipment, bonus, poison and hour names, the
// items whose state line counts uses, the items that always show condition
// 1 and the house deed addresses. Every look-up takes any number: one
// outside its list gives the empty text (or nullptr, false), never a read
// outside the table, since the numbers come from item instances the server
// hands out.
#include <cstdint>
#include <string>

namespace item_card {

// The name of an attribute or state code followed by one blank; the empty
// text for a code without a name.
std::string AttributeName(int32_t code);

// A stat item's bonus: the row whose item matches and whose value range
// holds the value word.
struct TStatBonusRow {
  uint16_t First, Last;  // value word range
  uint16_t Item;
  const char* Text;  // "悟性 +" ...
  int32_t Base;      // bonus = (value - Base) x Factor
  int32_t Factor;
};
const TStatBonusRow* StatBonusRow(uint16_t item, uint16_t value);

// Antidote types 1..5.
const char* AntidoteText(int32_t type);
// Station n (from 1) of a coach or boat ticket 38001..38006.
const char* TicketStation(uint16_t ticket, int32_t n);
// The tier texts of holy-beast equipment: tier 1..3, number 1..15.
const char* HolyBeastTierText(int32_t tier, int32_t n);
// Bonus names 1..7 of the class-1 inlaid items ("臂力:" ...).
const char* InlayBonusName(int32_t n);
// Poison names 1..8 of coated weapons.
const char* PoisonName(int32_t n);
// Hour names 1..12 of the match tickets ("子" ...).
const char* HourName(int32_t n);
// The practice percent of class-2 items by condition 1..10 ("4%" ...).
const char* PracticePercent(int32_t n);
// The attribute names of suit stones by attribute kind 1..5 ("攻加" ...).
const char* SuitStoneAttributeName(int32_t kind);
// The wound states 0..6 of items 63026-63027 ("无" ...).
const char* WoundStateName(int32_t code);

// The items whose state line reads their remaining uses.
bool IsUsesItem(uint16_t item);
// The items whose condition byte is always taken as 1.
bool ShowsConditionOne(uint16_t item);

// The address of a house deed's value word: place name, house number and
// "号"; the empty text for a value naming no house.
std::string HouseAddressText(uint16_t value);
// The number of (plot, house) places the address table holds.
int32_t HouseAddressCount();

}  // namespace item_card
