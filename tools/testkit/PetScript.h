#pragma once
// The test game server's pet keeper and pet care (message 183 and the 0x97
// requests of the pet windows):
// - the purchase [97 07 01 n] (the pet shop's Buy; pet number n, the item
//   52000 + n) is answered with the purchase result [183] 10 (the money
//   less kPrice) and the new pet's data [183] 24;
// - the status request [97 19] with the current pet's data [183] 24;
// - feeding [97 0D] + food, [97 0E] and [97 0F] + food: the food taken out
//   of bag 3 ([107] with key kFoodKey and count 1; [97 0E] takes food
//   54010) and the
//   pet's data with its fullness 10 higher, up to 100;
// - the growth points [97 12] + (code, increase) pairs: the growth result
//   [183] 16 with the attributes' new values;
// - the chat command "#foster" lists three pets in care ([183] 12: kinds
//   52001, 52003 and 52012, left 4, 80 and 1 days before the world clock);
// - taking one back [97 0B] + place is answered with a notice ([26] 100);
// - the pet backpack's items and the pet's money of testkit/PetBankScript.h
//   (Bank; the own money above is its cash);
// - the pet's errands and the friend it looks for of
//   testkit/PetErrandScript.h (Errands; Step sends their timed answers).
// - the pet trade with the scripted player 10003 of
//   testkit/PetTradeScript.h (Trade; the own pet and money above change).
// The pet data carries the pet's skills: every pet has learned the life
// skill "寻人" (kFindProficiency). A request to develop a skill [97 1B] +
// n (0 the job skill, 1..6 the life skills) gives the pet that skill at
// proficiency kDevelopedProficiency and sends the pet's data. A new pet's
// growth (kGrowth) lets the pet keeper's training services open.
#include <array>
#include <cstdint>
#include <string>

#include "testkit/PetBankScript.h"
#include "testkit/PetErrandScript.h"
#include "testkit/PetTradeScript.h"

namespace testkit {

class TestGameServer;
struct ClientRequest;

class PetScript {
 public:
  static constexpr uint8_t kFamily = 0x97;
  static constexpr uint8_t kBuy = 0x07, kClaim = 0x0B, kFeed = 0x0D, kSpecialFood = 0x0E, kNumberedFood = 0x0F;
  static constexpr uint8_t kGrowth = 0x12, kStatus = 0x19, kDevelopSkill = 0x1B;
  static constexpr int32_t kDevelopedProficiency = 1;
  static constexpr uint8_t kPetMessage = 183, kItemsTaken = 107;
  static constexpr uint8_t kBought = 10, kFosterList = 12, kPetList = 22, kGrowthResult = 16, kPetData = 24;
  static constexpr uint16_t kSpecialFoodItem = 54010;
  // The key byte of the scripted role's foods.
  static constexpr uint8_t kFoodKey = 200;
  static constexpr int32_t kPrice = 300;
  static constexpr int32_t kFindProficiency = 150;
  static constexpr const char* kFosterCommand = "#foster";
  static constexpr uint16_t kDemoPetKind = 52001;
  static const char* const kClaimedText;

  bool Handle(TestGameServer& server, const ClientRequest& request);
  // The chat commands; false for any other text:
  // - "#foster": the pets in care;
  // - "#buypet": a pet of kDemoPetKind bought ([183] 10 result 1, the list
  //   22 with it and its data 24);
  // - "#care N": the care result N (sub-code 17-21, 25 or 26) with result 1;
  // - "#errand C": the errand start [183] 33 of code C at the next step and
  //   its result 38 (code C, result 1) 5 s later (PetErrandScript::Scripted);
  // - "#pettrade": player 10002 offers a pet (PetTradeScript::OfferPet).
  bool Command(TestGameServer& server, const std::string& text);
  // A new pet of `kind` is the current one: the purchase answer (result 1)
  // and its data.
  void ReceivePet(TestGameServer& server, uint16_t kind);

  // The pet the own character carries (kind 0: none yet).
  struct Pet {
    uint16_t Kind = 0;
    std::string Name = "小Q";
    uint8_t Tameness = 45, Fullness = 40, Fatigue = 30, Learning = 20, Strength = 15, Stamina = 12, Speed = 10;
    uint8_t Mood = 70, Sick = 0, Points = 5;
    int32_t Growth = 6000;
    // The job skill's and the six life skills' proficiencies (the last: "寻人").
    std::array<int32_t, 7> Skills{0, 0, 0, 0, 0, 0, kFindProficiency};
  } Current;
  // The own money as the keeper counts it (the scripted role's).
  uint32_t Money = 12345;
  int Purchases = 0, Feedings = 0, Growths = 0, FosterLists = 0, Claims = 0;
  // The items and money the pet carries.
  PetBankScript Bank;
  // The errands and the friend the pet looks for.
  PetErrandScript Errands;
  // The pet trade with the scripted player.
  PetTradeScript Trade;
  // Sends the errand answers due by `nowMs`.
  void Step(TestGameServer& server, int64_t nowMs) { Errands.Step(server, nowMs, Bank); }

 private:
  void SendPetData(TestGameServer& server);
};

}  // namespace testkit
