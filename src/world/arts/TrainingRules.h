#pragma once
// The rules that decide whether the own character may train a martial art
// it picked in the training window, and with which basic class the
// training request goes out.
//
// Arts of kind 1 (the sect's stone-wall arts) need the sect's copy of the
// stone-wall inscription and high maxima; arts of kind 2 need experience,
// composure and alertness; every other art trains through one of its
// weapon classes, which the held weapon (or the bare hand) and the basic
// skills choose. Experience products are taken in 64 bits: 5 x level x
// level of a 16-bit level does not fit 32.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Tqo_Role;

// One row of the stone-wall table: the profession (sect) that reads it,
// the copy item the character must carry and the four arts it opens.
struct TStoneWallCopyRow {
  uint16_t Profession = 0;
  uint16_t CopyItem = 0;
  std::array<uint16_t, 4> Arts{};
};
extern const std::array<TStoneWallCopyRow, 15> StoneWallCopyTable;
// The row of the profession; nullptr for a profession without one.
const TStoneWallCopyRow* StoneWallCopyRowOf(int32_t profession);

// The level from which on an art can no longer be trained: 200 or 100 for
// the listed arts, 0 (no cap) for every other.
int32_t TrainingLevelCap(int32_t skill);

// The items that give study points, tried in this order when the study
// points are used up.
inline constexpr std::array<uint16_t, 4> kStudyPointItems = {58265, 63524, 58182, 48027};

// The basic class the held weapon stands for: the attribute weapons
// 15901-15906 give 8, 1, 2, 3, 4, 5; any other item its category byte
// mapped 1 -> 1, 2 -> 3, 3 -> 5, 4 -> 2, 5 -> 4 (other bytes kept).
int32_t HeldWeaponClass(uint16_t item, uint8_t category);

// The combat experience training an art of `level` needs (its own weapon
// class, or the pair training of art 2501): 5 x level x level.
int64_t TrainingCombatNeeded(int32_t level);

// The weapon classes an art trains through: for a catalogue art (id below
// 10000) the non-zero weapon-class bytes 7, 8 and 9 of its attribute
// record, in that order; for a server-defined art (5 digits) its slot + 1;
// empty for an id the catalogue does not know (or without a catalogue).
std::vector<int32_t> TrainingClassesOf(int32_t skill);

// The weapon-class rule: the basic class (1..15 as the classes name it)
// an art of the classes trains with, or the notice that refuses it.
// Classes outside 1..15 have no basic skill: they count as a skill of
// level 0 and proficiency 0.
struct TTrainingClassChoice {
  int32_t Class = 0;    // 0 when refused
  std::string Refusal;  // empty when a class was chosen
};
TTrainingClassChoice ChooseTrainingClass(const Tqo_Role& role, const std::vector<int32_t>& classes);

// The last tests before an art of another kind is sent with class c:
// the art must be equipped in that class ("必须先装备该武功才可以练习");
// unless the bags hold item 40787, below level 195 the art's level / 3
// may not exceed the basic skill's level / 2 ("基本武功等级不足"), and the
// combat experience must reach 5 x level x level ("实战经验不足"). Empty
// when the art passes.
std::string TrainingClassShortfall(const Tqo_Role& role, int32_t basicClass, int32_t level);

// The requirements of an art of kind 1 or 2 (other kinds pass): the notice
// of the first shortfall, empty when the art passes. OnlineTime is set for
// the online-time refusal of art 3972, which ends the check at once. The
// online counter counts 75-second units.
struct TRequirementShortfall {
  std::string Notice;
  bool OnlineTime = false;
};
TRequirementShortfall TrainingRequirementShortfall(const Tqo_Role& role, int32_t kind, int32_t skill,
                                                   int64_t onlineCounter);
