#pragma once
// The test game server's pet trade with the scripted player 10003 (赵灵儿,
// who carries no pet), the 0x97 requests of the pet-trade cursor and the
// trade window, answered with message 183:
// - the invitation [97 15] + 10003 while the own character carries a pet
//   opens the trade with the player as owner (sub-code 27: the owner, the
//   partner, the pet's values and kind); at once 10003 offers two pet foods
//   (28, add), 300 taels (29) and confirms (31, status 1);
// - the owner's offer [97 17 01] + entries is echoed as the owner's entries
//   (28, add), [97 17 02] + entries as their removal (28, remove);
// - the owner's confirm [97 16 01] completes the trade: 30, then the pet's
//   abandon answer (15, result 1); the own money grows by the offered
//   taels and the pet is gone; cancel [97 16 00] ends it with 31 status 0,
//   revoke [97 16 02] is answered with 31 status 3 (the owner revoked).
// Every other invitation is refused with status 2 (the server cancels).
// The chat command "#pettrade" (OfferPet) has the scripted player 10002 offer
// its pet kOtherPetKind to the own character: 27 (10002 the owner), 28 (the
// pet's entry) and 29 (no money); the own confirm [97 16 01] is followed by
// 10002's confirmation (31 status 1), the completion (30) and the new pet
// (10, result 1, and its data 24).
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class PetScript;
class TestGameServer;
struct ClientRequest;

class PetTradeScript {
 public:
  static constexpr uint8_t kFamily = 0x97, kInvite = 0x15, kCommand = 0x16, kItems = 0x17, kMoney = 0x18;
  static constexpr uint8_t kPetMessage = 183, kAbandoned = 15;
  static constexpr uint8_t kOpened = 27, kEntries = 28, kOfferedMoney = 29, kCompleted = 30, kStatus = 31;
  static constexpr uint32_t kPartner = 10003;
  static constexpr uint32_t kPartnerMoney = 300;
  static constexpr uint32_t kOtherOwner = 10002;
  static constexpr uint16_t kOtherPetKind = 52005;

  struct Item {
    uint16_t Number = 0;
    uint16_t Extra = 0;
    uint8_t Key = 0;
  };
  // What 10003 offers: two pet foods of the sample item table.
  static const std::vector<Item>& PartnerItems();

  // `pets` holds the own pet and money; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request, PetScript& pets);

  // "#pettrade": 10002 offers its pet.
  void OfferPet(TestGameServer& server);

  bool Open = false;
  bool OfferedByOther = false;
  int Invitations = 0, Offers = 0, Confirms = 0, Cancels = 0, Completed = 0;

 private:
  void Entries(TestGameServer& server, uint32_t player, uint8_t operation, const std::string& records);
};

}  // namespace testkit
