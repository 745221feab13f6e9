#include "testkit/PetBankScript.h"

#include <algorithm>

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

std::vector<PetBankScript::Item> PetBankScript::ReadItems(const std::string& request) {
  std::vector<Item> items;
  const auto at = [&request](size_t i) { return static_cast<uint8_t>(request[i]); };
  for (size_t i = 2; i + 5 <= request.size(); i += 5)
    items.push_back({static_cast<uint16_t>(at(i) | at(i + 1) << 8), static_cast<uint16_t>(at(i + 2) | at(i + 3) << 8),
                     at(i + 4)});
  return items;
}

std::string PetBankScript::Records(const std::vector<Item>& items) {
  std::string out;
  for (const Item& e : items) out += Le16(e.Number) + Le16(e.Extra) + Byte(e.Key);
  return out;
}

bool PetBankScript::Handle(TestGameServer& server, const ClientRequest& request, uint32_t& cash) {
  const std::string& r = request.request;
  if (r.size() < 2 || static_cast<uint8_t>(r[0]) != kFamily) return false;
  const uint8_t code = static_cast<uint8_t>(r[1]);
  switch (code) {
    case kGive: {
      ++Gives;
      std::vector<Item> items = ReadItems(r);
      if (Items.size() + items.size() > kMaxItems) items.clear();
      Items.insert(Items.end(), items.begin(), items.end());
      server.SendFrame(kPetMessage, Byte(kGiveReply) + Records(items));
      return true;
    }
    case kTake: {
      ++Takes;
      std::vector<Item> taken;
      for (const Item& e : ReadItems(r)) {
        const auto held = std::find(Items.begin(), Items.end(), e);
        if (held == Items.end()) continue;
        Items.erase(held);
        taken.push_back(e);
      }
      server.SendFrame(kPetMessage, Byte(kTakeReply) + Records(taken));
      return true;
    }
    case kMoneyToPet:
    case kMoneyFromPet: {
      if (r.size() < 6) return false;
      ++MoneyMoves;
      const auto at = [&r](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(r[i])); };
      const int64_t amount = at(2) | at(3) << 8 | at(4) << 16 | at(5) << 24;
      if (code == kMoneyToPet && amount <= cash && PetMoney + amount <= kPetMoneyLimit) {
        cash -= static_cast<uint32_t>(amount);
        PetMoney += static_cast<int32_t>(amount);
      } else if (code == kMoneyFromPet && amount <= PetMoney && cash + amount <= kCashLimit) {
        cash += static_cast<uint32_t>(amount);
        PetMoney -= static_cast<int32_t>(amount);
      }
      server.SendFrame(kPetMessage, Byte(kMoneyReply) + Le32(cash) + Le32(static_cast<uint32_t>(PetMoney)));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace testkit
