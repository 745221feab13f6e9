#pragma once
// The rings, summons, rewards and small one-field messages of the contest
// and event family (opcode 169), each given the fields after the sub-code.
// Bracketed names are "『" + name + "』"; names come from the player
// directory.
//
// - 44 reward: 32-bit money, 32-bit bank money, then (16-bit item, count
//   byte) records: "获得奖励金: " + money; "钱庄获得奖励金: " + bank money
//   unless 0; per record "获得: " + the item's name (empty for an item the
//   table does not know) + "X" + count + "个". A trailing part shorter than a
//   record is no record.
// - 52 (work skill 0-10): "『<skill>』技能师,条件或所携物品不符" (colour 2);
//   another number shows nothing.
// - 56: the all-zero drop request ([0D] and nine zero bytes).
// - 59 (16-bit): the own kill tally of war kind 15.
// - 90 (asker id, 16-bit ring): the cursor keeps the ring; the yes/no
//   question "<bracketed name>询问你是否愿意接受他的对戒" answers through
//   AnswerRingOffer (an unknown asker: an empty name).
// - 91 (player id, answer): 1 "同意收下你的对戒", 2 "拒绝收下你的对戒" after the
//   bracketed name (colour 2); an unknown player or another answer nothing.
// - 92 (summoner id): while busy (the training window or an NPC dialogue is
//   open, the own character is in a group or its status bit 0x08 is set) the
//   summons is answered busy ([9B 36] + id + 3) unasked; else the question
//   "是否愿意接受『<name>』的召唤" answers through AnswerSummons.
// - 93 (player id, answer): 2 "不同意被召唤", 3 "忙碌中..." after the
//   bracketed name (colour 2), 4 "场景位置不对"; an unknown player nothing.
// - 94 (16-bit item, 16-bit value, byte): the own ring slot, whole.
// - 99 (byte): 1 sets the own map flag, 2 clears it; on map 15000 the
//   first NPC of kind 40210 then takes the flag.
#include <cstdint>
#include <string>

void OnContestReward(const std::string& fields);
void OnWorkMasterRefusal(const std::string& fields);
void OnContestDropRequest(const std::string& fields);
void OnWarKind15Kills(const std::string& fields);
void OnRingOffered(const std::string& fields);
void OnRingAnswered(const std::string& fields);
void OnSummons(const std::string& fields);
void OnSummonsAnswered(const std::string& fields);
void OnOwnRingSlot(const std::string& fields);
void OnOwnMapFlag(const std::string& fields);

// The ring question's answer: [9B 34] + asker id + 1 (yes) or 2 (no) + the
// kept ring number (16-bit), sent only while the cursor keeps ring 23045
// or 23046.
void AnswerRingOffer(bool ok, int32_t askerId);
// The summons question's answer: [9B 36] + summoner id + 1 (yes) or 2 (no).
void AnswerSummons(bool ok, int32_t summonerId);
