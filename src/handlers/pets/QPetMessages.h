#pragma once
// Opcode 183's Q-pet, pet errand and poison-mine sub-codes (10-49 and
// 52-55; the mercenaries 1-9 and the ghost pet 50/51 are routed in
// handlers/pets/MercenaryMessages.h). Each routine takes the whole payload, sub-code
// included. Fixed fields are read before anything changes; a field past the
// end, a sixth pet, a place, slot, page, row or column outside its table, a
// negative growth, skill 2-7 (skill 1 is signed), money or id raise
// TProtocolError (the message is dropped with a log line; what was already
// stored stays).
//
// The Q-pets (the role's places 1..5 and its current number):
//   10 purchase: byte (passed over), result, money. 1 marks the first free
//      place and makes it current (five occupied places: none), sets the
//      money and notices "购买Q宝成功!" in colour 2 ("完成Q宝交易!" when the
//      trade window's result flag was set: it is cleared); 2 sets the money
//      and notices "购买Q宝失败!" / "Q宝交易失败!" in colour 1; another result
//      an empty notice.
//   11 rename: result, 10-byte name (up to its first zero byte); 1 sets the
//      current pet's and its companion's name.
//   12 / 22 the list (12 also shows the boarding list): count, then records
//      of byte, kind, name (length byte), tameness, growth, fullness,
//      fatigue, learning, strength, stamina, speed, mood value, sick, growth
//      points, fostering time, seven skills; each place written as it is
//      read; a record the message no longer holds is skipped; count 0 does
//      nothing.
//   13 foster: result in a message box, 1 makes the current number 0; the
//      running scene effect ends.
//   14 the current number, then the companion refreshed field by field.
//   15 abandon: 1 removes the current place (the places above move down
//      with every field, place 5 emptied), the current number 0, the
//      carried items and the three pending lists cleared.
//   16 growth: result, (code, value) pairs (1 learning, 2 strength, 3
//      stamina, 4 speed); result 2 shows "Q宝成长失败!".
//   17-21, 25, 26 care (feed, train, gift, punish, scold, heal, rest): result
//      1 notices the pet's name and the care text in colour 2; another
//      result an empty notice.
//   23 a map character's companion: id, kind (0 removes it), name (rest).
//   24 the current pet's data, in the order of the fields.
//   32 work reaction: row, column of PetWorkReactions after the pet's name;
//      a row above 9 or a column above 10 shows nothing.
#include <string>

// Routes a sub-code above; false for any other sub-code.
bool RouteQPetMessage(const std::string& payload);

void OnQPetBought(const std::string& payload);        // 10
void OnQPetRenamed(const std::string& payload);       // 11
void OnQPetFosterList(const std::string& payload);    // 12, 22
void OnQPetFostered(const std::string& payload);      // 13
void OnQPetCurrent(const std::string& payload);       // 14
void OnQPetAbandoned(const std::string& payload);     // 15
void OnQPetGrowth(const std::string& payload);        // 16
void OnQPetCared(const std::string& payload);         // 17-21, 25, 26
void OnQPetCompanion(const std::string& payload);     // 23
void OnQPetCurrentData(const std::string& payload);   // 24
void OnQPetWorkReaction(const std::string& payload);  // 32
// The pet's items and money (QPetItemMessages.cpp; the grids of
// handlers/pets/PetItemCopies.h): 35 the items the pet carries (item 58205 sets
// the companion's backpack mark); 36 put-on result (empty: failure; else the
// pending put list goes back into the bags, then each confirmed entry leaves
// them and enters both grids; "已成功将物品放于宠物身上" once); 37 take-back
// result (the pending take list leaves the bags, each confirmed entry comes
// back into them and leaves both grids); 39 own money and pet money ("宠物金额存取成功" while the
// backpack window exists).
void OnPetItems(const std::string& payload);          // 35
void OnPetGiveReply(const std::string& payload);      // 36
void OnPetTakeReply(const std::string& payload);      // 37
void OnPetMoneyReply(const std::string& payload);     // 39
// The pet's errands (QPetErrandMessages.cpp): 33 an errand started (the
// scene's errand start time, the companion's errand time and flag, a
// notice); 38 its result (pet money, the grids, the found-person mark, the
// errand-result flag; then the errand, play and out-playing flags
// cleared); 34 training result; 40 / 41 a character's pet away / back; 42
// its errand state; 43 the own companion training; 44 news of a player
// (queued twice).
void OnPetErrandResult(const std::string& payload);   // 33, 38
void OnPetTrainingResult(const std::string& payload); // 34
void OnPetWentAway(const std::string& payload);       // 40
void OnPetCameBack(const std::string& payload);       // 41
void OnPetErrandState(const std::string& payload);    // 42
void OnPetTraining(const std::string& payload);       // 43
void OnPetNews(const std::string& payload);           // 44
// The pet trade (QPetTradeMessages.cpp): 27 the offer (only while the
// Q-pet trade option is on), 28 offered entries added or removed, 29 the
// offered money, 30 the trade completed, 31 its states 0-4.
void OnQPetTradeOpen(const std::string& payload);     // 27
void OnQPetTradeItems(const std::string& payload);    // 28
void OnQPetTradeMoney(const std::string& payload);    // 29
void OnQPetTradeDone(const std::string& payload);     // 30
void OnQPetTradeStatus(const std::string& payload);   // 31
// The poison mines of a battle (PoisonMineMessages.cpp; nothing without a
// battle model): 52 / 53 mines placed, 54 removed, 55 a player stepped on
// one.
void OnMinesPlaced(const std::string& payload);       // 52, 53
void OnMinesRemoved(const std::string& payload);      // 54
void OnMineSteppedOn(const std::string& payload);     // 55
