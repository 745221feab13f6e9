#pragma once
// The test game server's pet backpack and pet money (the 0x97 requests of
// the pet backpack storage and the money transfer), answered with message
// 183:
// - give [97 1C] + 5-byte items (item number, extra word, key byte): the
//   items join what the pet carries and are echoed in sub-code 36; a
//   request that would bring the pet over 100 items, or that holds no
//   whole item, is answered with a 36 without items (the refusal);
// - take [97 1D] + 5-byte items: the items the pet carries leave it and are
//   echoed in sub-code 37; items it does not carry are left out (none: the
//   refusal);
// - money to the pet [97 1F] + uint32 and from the pet [97 20] + uint32:
//   the amount moves between the own cash and the pet's money when the
//   giver has it and the taker stays within its limit (the pet 1,000,000,
//   the own cash 6,000,000), and sub-code 39 carries the new cash (uint32)
//   and pet money (int32) either way.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class PetBankScript {
 public:
  static constexpr uint8_t kFamily = 0x97, kGive = 0x1C, kTake = 0x1D, kMoneyToPet = 0x1F, kMoneyFromPet = 0x20;
  static constexpr uint8_t kPetMessage = 183, kGiveReply = 36, kTakeReply = 37, kMoneyReply = 39;
  static constexpr size_t kMaxItems = 100;
  static constexpr int64_t kPetMoneyLimit = 1000000, kCashLimit = 6000000;

  struct Item {
    uint16_t Number = 0;
    uint16_t Extra = 0;
    uint8_t Key = 0;
    bool operator==(const Item&) const = default;
  };

  // `cash` is the own money as the server counts it; false for any other
  // request.
  bool Handle(TestGameServer& server, const ClientRequest& request, uint32_t& cash);

  // What the pet carries, in the order given.
  std::vector<Item> Items;
  int32_t PetMoney = 0;
  int Gives = 0, Takes = 0, MoneyMoves = 0;

 private:
  static std::vector<Item> ReadItems(const std::string& request);
  static std::string Records(const std::vector<Item>& items);
};

}  // namespace testkit
