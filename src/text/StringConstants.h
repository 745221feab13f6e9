#pragma once
// Constant texts shared by features of several subsystems: the names of the
// basic kinds of the game, read by position. Position 0 is the first entry
// (the game counts some of these lists from 1: its entry n is [n - 1]).
// Arrays read by one feature only live with that feature.
#include <array>
#include <cstddef>
#include <cstdint>

// The names of the two clans of the game world (FactionNames entries 18 and
// 20). They are not the game's own texts; any name of up to eight bytes
// serves (the map code keeps at most eight bytes of a faction name).
inline constexpr const char* kFirstClanName = "第一世家";
inline constexpr const char* kSecondClanName = "第二世家";

template <std::size_t N>
using TextArray = std::array<const char*, N>;

// The entry at `index`, or the empty text outside the array (indices often
// come from the server).
template <std::size_t N>
const char* TextAt(const TextArray<N>& texts, int64_t index) {
  return index >= 0 && static_cast<uint64_t>(index) < N ? texts[static_cast<std::size_t>(index)] : "";
}

// Sects and factions by faction id - 1. Entries 18 and 20 (indices 17 and
// 19) are the two clans of the game world; their names are ours.
extern const TextArray<32> FactionNames;
// The sect ranking board's labels, spaced for its columns; entry 14 is the
// clan of FactionNames entry 18, unspaced.
extern const TextArray<16> SectRankingNames;
// The eight chat channels as the channel pop-up, the bar's channel button and
// the hot-key window list them; a cross-server battle offers only the three
// of WcgChatChannelNames.
extern const TextArray<8> ChatChannelNames;
extern const TextArray<3> WcgChatChannelNames;
// 一 .. 十.
// The pet's six life skills, skill number 1 at [0].
extern const TextArray<6> PetLifeSkillNames;
extern const TextArray<10> NumeralTexts;
extern const TextArray<22> PunctuationTexts;
// Work skills 1..11.
// Constant: the character sheet's compile-time page tables name their rows
// with it.
inline constexpr TextArray<11> WorkSkillNames = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                                 "打铁", "铸剑", "农夫", "捕鱼", "厨师"};
// The same list with the seventh skill spelled "炼铁".
extern const TextArray<11> WorkSkillNamesSmelting;
// The player state's list: WorkSkillNamesSmelting, then "载重" and "出游".
extern const TextArray<13> RoleWorkSkillNames;
extern const TextArray<15> BasicSkillNames;
// The basic skills (the 13th spelled "闪躲踪跃"), then the attributes.
extern const TextArray<26> SkillAndStatNames;
extern const TextArray<10> RankTitleNames;
// Day, hour, minute, second, none.
extern const TextArray<5> TimeUnitNames;
// Status effects by number; status 0 is the empty text.
extern const TextArray<28> StatusEffectNames;
extern const TextArray<16> VillageNames;
// The caves and grottoes the world map names (entries 0, 3, 6, 7 and 8 are
// drawn); the names are ours.
extern const TextArray<9> CaveNames;
// Ship kinds 1..8 (entry kind - 1); kind 7 is the ghost ship, kind 8 the
// explosive ship.
extern const TextArray<8> ShipKindNames;

// What the current Q-pet does while the own character works, by row (1
// wood-cutting, 2 carpentry, 3 mining and smelting, 4 forging, 5 farming, 6
// weaving, 7 fishing, 8 hides, 9 cooking, 0 any work) and column 0..10; an
// entry not given is empty. Each follows the pet's name.
extern const std::array<TextArray<11>, 10> PetWorkReactions;
