#pragma once
// The server's corrections of the fighters in the large server-run battles
// (headquarters wars, the capture mode, the hero-form battles), sub-codes of
// the contest and event messages (handlers/contests/ContestEventMessages.h). Each
// takes the fields after the sub-code. Without a battle model the battle
// side of each is skipped; a fighter id no record has changes nothing and
// the rest of the message is still handled.
#include <cstdint>
#include <string>

// 27: n x (character id, side 1/2): the carrier of that side.
void OnBattleCarriers(const std::string& fields);
// 28, 40: character id, item 1..3: the item's battle timer restarts under
// the character's name (only for a character on the map); 40 with the
// jogging shoes (3) in war kind 13 widens the own move range by 4 (a range
// past 255 drops the message).
void OnBattleItemTimer(uint8_t sub, const std::string& fields);
// 29 (capped at 1000), 41: the own fighter's inner power.
void OnOwnInnerPower(uint8_t sub, const std::string& fields);
// 30: n x (fighter id, 16-bit hit points) of side 1. 42: n x (fighter id,
// 32-bit hit points) of either side; an NPC's slot outside 0..249 skips
// the record.
void OnBattleHitPoints(uint8_t sub, const std::string& fields);
// 31 (hero roles 28, 29, 31, 32), 43 (hero forms 20, 21): n x (fighter id,
// state): the poison of a hero skill, or its end (state 0), with its
// notice and the poison count-down (battle timer 4).
void OnHeroSkillState(uint8_t sub, const std::string& fields);
// 32: the capture scores of sides 1 and 2.
void OnCaptureScores(const std::string& fields);
// 37: n x (character id, form, extra 1, extra 2) into the event fight's
// roster (forms 41 and 42 are 22 and 23), which the next war-kind-13
// battle's fighters take their class from; in war kind 13 the fighter takes
// the own kill tally.
void OnHeroForms(const std::string& fields);
// 38: the own kill tally of the hero-form battle (when the table has the
// own character).
void OnHeroFormKillTally(const std::string& fields);
// 45: fighter id, kind 1/2: the fighter's effect animation 1 or 2 starts.
void OnFighterEffectAnimation(const std::string& fields);
// 47: 1/2 switch 1 on/off, 3/4 switch 2 on/off.
void OnSkillCostSwitch(const std::string& fields);
// 70: the own battle boost (kind 1..12, else none); in a battle kinds
// 10..12 show the own-fighter effect and the move range is 7 for kind 8,
// else 4.
void OnBattleBoost(const std::string& fields);
// 75: player id, kind: kind 2 of a known player starts the first side-2
// fighter's boss action (its effect code by the battle map 1..8).
void OnBossAction(const std::string& fields);

namespace special_battle {
// The maximum hit points the server's structures of side 2 have; 0 for a
// kind that keeps its own.
int32_t StructureMaximum(int32_t kind);
}  // namespace special_battle
