#pragma once
// Server-message handlers that are plain routines rather than methods of
// the stage controller: the activity message (opcode 50 from sub-code 12
// on), the reward bag (93), the coloured-ball cards and the number lotto
// (151 with first byte 11..30 and 31..50, first byte included), the war mode
// (252).
#include <string>

void HandleActivityMessage(const std::string& payload);
void HandleRewardBagMessage(const std::string& payload);
void HandleBallCardMessage(const std::string& payload);
void HandleNumberLottoMessage(const std::string& payload);
void HandleWarModeMessage(const std::string& payload);
