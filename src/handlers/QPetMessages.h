#pragma once
// The Q-pet sub-codes of message 183 that the pet shop, the pet status
// window, the growth points window and the boarding list wait for: 10
// purchase result, 12 and 22 the pet list (12 also opens the boarding
// list), 14 current pet, 15 abandon result, 16 growth result, 24 the
// current pet's data. Each routine takes the whole payload, sub-code
// included; a field past the end raises TProtocolError (the message is
// dropped with a log line; what was already stored stays).
// Least version: only these sub-codes of the mercenary and pet family; the rename, foster, care, companion, trade, errand and mercenary sub-codes change nothing yet
#include <string>

// Routes a sub-code above; false for any other sub-code.
bool RouteQPetMessage(const std::string& payload);

void OnQPetBought(const std::string& payload);        // 10
void OnQPetFosterList(const std::string& payload);    // 12, 22
void OnQPetCurrent(const std::string& payload);       // 14
void OnQPetAbandoned(const std::string& payload);     // 15
void OnQPetGrowth(const std::string& payload);        // 16
void OnQPetCurrentData(const std::string& payload);   // 24
