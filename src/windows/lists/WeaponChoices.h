#pragma once
// The feature lists' choices of the nurtured weapon, the ancient weapon,
// the prize exchange and the renaming. A line asks "确定选择..." in the
// yes/no dialog; its OK answer sends a 0x31 request (or re-opens the feature
// list with the next choice); Cancel does nothing. The dialog's UserValue1
// holds the number the list was opened with (kinds 6, 7 and 23: the
// weapon's serial, as the character sheet's plus button and the weapon check
// give it) or the chosen prize (kind 4); Tags1 the martial art (kinds 7,
// 23) or the attribute code (kind 24) of a line; LineData the attribute name
// of a line (kind 24). The nurtured and ancient weapons are the session's
// records (TGameSession::RaisedWeapons, AncientWeapons), the weapon in hand
// the role's equipment place 6.
#include <cstddef>
#include <cstdint>
#include <string>

// The first of the nurtured weapon records 1..last (at most 4) whose serial
// is `serial`, the first of the own ancient weapon records 1..20 likewise;
// 0 when none (a free record, serial 0, never matches).
size_t HeldNurturedWeapon(uint16_t serial, size_t last);
size_t HeldAncientWeapon(uint16_t serial);
// The attribute code of line 1-11 of the attribute list: the line for 1-4,
// line + 6 for 5-11; 0 outside.
int32_t WeaponAttributeCode(int32_t line);
// The short name of an attribute code (1-4 and 11-17); empty for others.
std::string AttributeCodeName(int32_t code);

// Kind 3: prize line 1-10, tag line + 30 (an empty question outside).
void AskPrize(int32_t line);
// [31 32][prize]; a player holding one of the three title places opens the
// bonus choice (feature list kind 4 with the prize number) instead.
void PrizeConfirmed(bool ok, int32_t tag);
// Kinds 4 and 26: bonus line 1-2, tag line + 30.
void AskBonusPrize(int32_t line);
void AskFixedBonusPrize(int32_t line);
// [31 32][UserValue1] (kind 26: [31 32][01]), then [31 34][bonus line].
void BonusPrizeConfirmed(bool ok, int32_t tag);
void FixedBonusPrizeConfirmed(bool ok, int32_t tag);
// Kind 5: weapon category 1-6, tag line; OK sends [31 35][line].
void AskWeaponCategory(int32_t line);
void WeaponCategoryConfirmed(bool ok, int32_t tag);
// Kind 6: attribute line 1-11, tag line. Line 5 ("爆") on a nurtured
// weapon 15901-15906 (records 1 and 2) whose attribute 11 stands at 9 points
// warns first (BurstWarningConfirmed). The code is the line (1-4) or line + 6 (5-11);
// code 11 opens the martial-art choice (feature list kind 7), any other
// sends [31 36][code][tag].
void AskWeaponAttribute(int32_t line);
void WeaponAttributeConfirmed(bool ok, int32_t tag);
void BurstWarningConfirmed(bool ok, int32_t tag);
// Kinds 7 and 23: the martial art of a line (its text after the running
// number and its dot), tag line - 1. Kind 7 sends [31 36][0B][tag] and
// [31 38][art][tag]; kind 23 [31 74][art][tag].
void AskBurstSkill(int32_t line);
void AskNewBurstSkill(int32_t line);
void BurstSkillConfirmed(bool ok, int32_t tag);
void NewBurstSkillConfirmed(bool ok, int32_t tag);
// Kind 24: the attribute to forget, tag line - 1; OK sends [31 76] + the
// equipped weapon's serial + the line's attribute code.
void AskForgetAttribute(int32_t line);
void ForgetAttributeConfirmed(bool ok, int32_t tag);
// Kind 12: line 1 asks for the new nickname, line 2 (not on the alternate
// connection) for the new name; the command panel answers both.
void RenameChoice(int32_t line);
// The question texts: the prize and bonus names (empty outside their
// lines), the category and attribute names (empty outside 1-6 and 1-11).
std::string PrizeName(int32_t line);
std::string BonusPrizeName(int32_t line);
std::string WeaponCategoryName(int32_t line);
std::string WeaponAttributeName(int32_t line);
