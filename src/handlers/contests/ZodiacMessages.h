#pragma once
// The zodiac draw's contest sub-messages (opcode 169, sub-code 212), by
// their form byte: form 1 the item signature (sign 0 "签注失败或没有签注",
// 1..12 "签注:" + the sign's text, another sign nothing), form 2 the lantern-festival draw (the animal 1..12:
// the second log's line "元宵生肖猜猜乐开奖了！" and the draw band, made on
// first use; another animal is dropped with a log line), form 3 the own
// character's prize flag (bit 0 of its prize flags; the band reports it at
// the reveal).
#include <string>

// The fields after the sub-code, form byte first.
void OnZodiacMessage(const std::string& fields);
