#pragma once
// The sparring and duel invitations of the contest and event family
// (opcode 169), each given the sub-code and the fields after it.
//
// 33 (single) and 35 (group): the inviter id. An inviter missing from the
// player directory changes nothing. The question is the inviter's name and
// "邀请你单人切磋" (33; on the life-and-death arena, map 2807, also
// "，需扣除一张生死帖"), or for 35, while the own character is in a group,
// "邀请你团体切磋" (a group with members) or "邀请你单人切磋" (none) and,
// in no group, the name alone. The command panel's sparring mode becomes 0
// (33) or 1 (35). A merchant's second status byte (11-18, 138-145) drops
// the invitation unanswered; otherwise the countdown dialog asks for 60
// seconds, its Cancel at left 100, and answers through AnswerSparringInvite;
// a shown list dialog closes.
//
// 34 (sparring) and 36 (duel): the player id and the result 1-9: one
// notice by result (the player's name, empty when unknown, before every
// text but result 5's); whatever the result, a pending invitation's
// waiting dialog has its Cancel pressed and the pending flag is cleared.
#include <cstdint>
#include <string>

void OnSparringInvitation(uint8_t sub, const std::string& fields);
void OnSparringOutcome(uint8_t sub, const std::string& fields);
