#pragma once
// The pet keeper's services ("Ｑ宝商人呼叫卷": the call scroll opens the
// list dialog with its six lines, the list's UserValue1 the scroll's slot
// in the third bag) and the map click that picks the partner of a pet
// trade.
#include <cstdint>
#include <string>

// The line name of service 1..6; empty outside.
std::string PetServiceName(int32_t line);
// A click on service line 1..6: the question "确定选择「<line>」" with tag
// line + 30 (an empty question outside 1..6).
void AskPetService(int32_t line);
// Its answer: Cancel does nothing; OK runs the service of tag 31..36 after
// its checks (each failing check gives its notice and uses nothing); a
// service that runs uses the scroll once.
void DoPetService(bool ok, int32_t tag);
// The map click after the pet-trade command: a player without a pet is
// asked to trade ([97 ...] pet-trade invitation), one with a pet is
// refused; either resets the cursor. An NPC gives "欲进行Q宝交易请点选玩家"
// and keeps the cursor; the own character and anything else do nothing.
void PickPetTradePartner();
