#pragma once
// The holy-beast sub-codes of the contest family (opcode 169), each given
// its fields after the sub-code byte and decoded whole before anything
// changes (a field the message lacks drops it, TProtocolError):
//
// - 51: records of three bytes (beast 1-8, line, level): each beast's
//   headquarters record takes its line (BeastLine, 0 while not upgraded)
//   and its level, then its look (HolyBeastLook). A record of another beast is skipped with an
//   error-log line; a trailing part shorter than a record drops the message.
// - 53 and 54: int32 contribution, int32 feed total. The session keeps the
//   contribution; on a headquarters map (9601-9613) that headquarters'
//   beast takes the feed total and its look again, and an open holy-beast
//   window shows the total. 54 then notices (colour 2) "此次贡献喂养值:" +
//   contribution and "圣兽累计喂养值:" + feed total.
#include <cstdint>
#include <string>

void OnHolyBeastStages(const std::string& records);
void OnHolyBeastFeeding(uint8_t subCode, const std::string& fields);
