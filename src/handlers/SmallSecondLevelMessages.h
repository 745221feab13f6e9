#pragma once
// The one-message handlers of the second-level features and the parts of
// larger messages that their first-level handlers pass on; the answer of
// the sparring invitation's countdown dialog. A field past the end or a
// value that does not fit ends the message there (a protocol error).
#include <cstdint>
#include <string>

// 158: 16-bit item, three bytes passed over, the 32-bit character id: the
// item's timed picture effect (45,000 ms, Tqo_Man::SetItemSkillEffect) on
// a character of the map; another item, or a character not on the map,
// changes nothing.
void OnItemEffect(const std::string& payload);
// 199: a byte passed over, the 32-bit sender number, the text (the rest):
// the customer-service chat line (kind 7, item links parsed, the number as
// its sender) "<客>" + number + ": " + text, or "<客>系统: " + text for 0.
void OnServiceChat(const std::string& payload);
// Opcode 50, sub-codes 3-8 in a battle and 10, 11 always (the payload with
// the sub-code):
//   3 the own fighter's sect-skill setting (a byte);
//   4 fighter id, a byte passed over, value: the first side-A fighter of
//     the id restarts its sect-skill timer (now, the value, running);
//   5 fighter id: that fighter's timer stops, notice (colour 2) its name +
//     "门派技能结束"; an id not in the battle shows nothing;
//   6 notice "门技自动集气(停止)" (colour 2), the own fighter's charging off;
//   7 the 300-second battle state starts: the role's state timer (now, 300
//     s, running) and flag; in a battle the own fighter's gauge interval is
//     kept and becomes 1;
//   8 it ends: timer stopped, flag cleared, in a battle the kept interval
//     given back; the timer's two time values 0 and the kept value 1;
//  10 the role's two battle flags on; 11 the display-edition switch on.
void OnBattleSchoolSkill(const std::string& payload);
// Opcode 26, sub-code 101: the battle's escort-robbery mark (while set an
// own fighter carrying the escorted goods may not flee); nothing outside
// a battle.
void MarkEscortRobberyBattle();
// Opcode 190, sub-codes 20, 21 and 52 (the body after the sub-code): 20
// with result 1 sets the own lifelong-NPC-sect flag and notices
// "设定终身NPC门派成功", with 2 notices "设定终身NPC门派失败", empty nothing;
// 21 sets the flag silently, 52 clears it.
void OnNpcSectSet(uint8_t sub, const std::string& body);
// Opcode 190, sub-codes 24-29: 27 the bread's fullness ended (notice, flag
// off), 28 the water's, 24-26 and 29 the doubled proficiency.
void OnWorkBonusEnded(uint8_t sub);
// Opcode 190, sub-code 50: 16-bit item, 16-bit extra, key byte: the inlaid
// item into the own bags, notice "武防镶嵌成功".
void OnInlayDone(const std::string& body);

// Whether a sparring answer must refuse whatever was chosen: on the maps
// without sparring, and for an invitation carrying the own id while the
// own second status byte is a merchant's.
bool SparringAnswerRefused(int32_t inviterId);
// The sparring invitation's countdown answer (false also when it ran
// out): [9B 15] (sparring mode 0) or [9B 18] (mode 1) + inviter id + 1
// (accept) or 2 (refuse); nothing for another mode.
void AnswerSparringInvite(bool ok, int32_t inviterId);
