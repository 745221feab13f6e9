#pragma once
// The handlers of the messages that are mostly handed on by their sub-code:
// opcode 50 (challenges, fight states and the activity message) and 169
// (contests); and their registration in the receive dispatcher's table.
// They run only in the game stage.
#include <string>

class TMessageTable;

void RegisterRoutedMessages(TMessageTable& table);

void OnChallengeMessage(const std::string& payload);  // 50
void OnContest(const std::string& payload);           // 169
