#pragma once
// The Q-pet sub-codes of message 183 that the pet shop, the pet status
// window, the growth points window and the boarding list wait for: 10
// purchase result, 12 and 22 the pet list (12 also opens the boarding
// list), 14 current pet, 15 abandon result, 16 growth result, 24 the
// current pet's data. Each routine takes the whole payload, sub-code
// included; a field past the end raises TProtocolError (the message is
// dropped with a log line; what was already stored stays).
// Least version: only these sub-codes and 27-31, 33, 35, 36, 37, 38, 39 of the mercenary and pet family; the rename, foster, care, companion, training (34, 43), other pets' errand states (40-42), news (44) and mercenary sub-codes change nothing yet, and sub-code 33 sets no training flag
#include <string>

// Routes a sub-code above; false for any other sub-code.
bool RouteQPetMessage(const std::string& payload);

void OnQPetBought(const std::string& payload);        // 10
void OnQPetFosterList(const std::string& payload);    // 12, 22
void OnQPetCurrent(const std::string& payload);       // 14
void OnQPetAbandoned(const std::string& payload);     // 15
void OnQPetGrowth(const std::string& payload);        // 16
void OnQPetCurrentData(const std::string& payload);   // 24
// The pet's items and money (QPetItemMessages.cpp): 35 the items the pet
// carries into both session copies, 36 and 37 the give and take replies
// (the pending text undone, the confirmed items applied), 39 the money.
void OnPetItems(const std::string& payload);          // 35
void OnPetGiveReply(const std::string& payload);      // 36
void OnPetTakeReply(const std::string& payload);      // 37
void OnPetMoneyReply(const std::string& payload);     // 39
// The pet's errands (QPetErrandMessages.cpp): 33 an errand started (the
// start time, the pet's errand value and busy flag, a notice), 38 its
// result (the pet's money and both copies of its items, the result notice,
// the tracking mark of a search; the pet's busy and play flags cleared).
void OnPetErrandResult(const std::string& payload);   // 33, 38
// The pet trade (QPetTradeMessages.cpp): 27 the trade opened (ignored
// while the own pet-trade option is off), 28 offered entries added or
// removed, 29 the offered money, 30 the trade completed, 31 its status.
void OnQPetTradeOpen(const std::string& payload);     // 27
void OnQPetTradeItems(const std::string& payload);    // 28
void OnQPetTradeMoney(const std::string& payload);    // 29
void OnQPetTradeDone(const std::string& payload);     // 30
void OnQPetTradeStatus(const std::string& payload);   // 31
