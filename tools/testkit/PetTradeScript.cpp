#include "testkit/PetTradeScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/PetScript.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace pet_trade_script {

constexpr uint8_t kAdd = 1, kRemove = 2;
constexpr uint8_t kConfirmed = 1, kCancelled = 0, kServerCancelled = 2, kRevoked = 3;

std::string Record(const PetTradeScript::Item& item) {
  return Le16(item.Number) + Le16(item.Extra) + Byte(item.Key) + Byte(1);
}

}  // namespace pet_trade_script

const std::vector<PetTradeScript::Item>& PetTradeScript::PartnerItems() {
  static const std::vector<Item> items = {{54001, 0, 200}, {54002, 0, 200}};
  return items;
}

void PetTradeScript::Entries(TestGameServer& server, uint32_t player, uint8_t operation, const std::string& records) {
  server.SendFrame(kPetMessage, Byte(kEntries) + Le32(player) + Byte(operation) + records);
}

bool PetTradeScript::Handle(TestGameServer& server, const ClientRequest& request, PetScript& pets) {
  namespace s = pet_trade_script;
  const std::string& r = request.request;
  if (r.size() < 2 || static_cast<uint8_t>(r[0]) != kFamily) return false;
  const auto at = [&r](size_t i) { return i < r.size() ? static_cast<uint8_t>(r[i]) : uint8_t{0}; };
  const uint32_t own = server.CharacterId;
  switch (at(1)) {
    case kInvite: {
      ++Invitations;
      const uint32_t partner = at(2) | at(3) << 8 | at(4) << 16 | static_cast<uint32_t>(at(5)) << 24;
      const PetScript::Pet& p = pets.Current;
      if (partner != kPartner || p.Kind == 0 || Open) {
        server.SendFrame(kPetMessage, Byte(kStatus) + Byte(s::kServerCancelled) + Le32(own));
        return true;
      }
      Open = true;
      server.SendFrame(kPetMessage, Byte(kOpened) + Le32(own) + Le32(kPartner) + Byte(p.Tameness) +
                                        Le32(static_cast<uint32_t>(p.Growth)) + Byte(p.Fullness) + Byte(p.Fatigue) +
                                        Byte(p.Learning) + Byte(p.Strength) + Byte(p.Stamina) + Byte(p.Speed) +
                                        Byte(p.Mood) + Byte(p.Sick) + Byte(p.Points) + Le16(p.Kind));
      std::string records;
      for (const Item& item : PartnerItems()) records += s::Record(item);
      Entries(server, kPartner, s::kAdd, records);
      server.SendFrame(kPetMessage, Byte(kOfferedMoney) + Le32(kPartner) + Le32(kPartnerMoney));
      server.SendFrame(kPetMessage, Byte(kStatus) + Byte(s::kConfirmed) + Le32(kPartner));
      return true;
    }
    case kItems:
      if (!Open) return true;
      ++Offers;
      Entries(server, own, at(2) == 2 ? s::kRemove : s::kAdd, r.substr(3));
      return true;
    case kMoney:
      return true;  // the owner offers no money
    case kCommand:
      if (!Open) return true;
      if (at(2) == 1 && OfferedByOther) {
        ++Confirms;
        ++Completed;
        Open = OfferedByOther = false;
        server.SendFrame(kPetMessage, Byte(kStatus) + Byte(s::kConfirmed) + Le32(kOtherOwner));
        server.SendFrame(kPetMessage, Byte(kCompleted));
        pets.ReceivePet(server, kOtherPetKind);
      } else if (at(2) == 1) {
        ++Confirms;
        ++Completed;
        Open = false;
        pets.Current = PetScript::Pet{};
        pets.Money += kPartnerMoney;
        server.SendFrame(kPetMessage, Byte(kCompleted));
        server.SendFrame(kPetMessage, Byte(kAbandoned) + Byte(1));
      } else if (at(2) == 0) {
        ++Cancels;
        Open = OfferedByOther = false;
        server.SendFrame(kPetMessage, Byte(kStatus) + Byte(s::kCancelled) + Le32(own));
      } else if (at(2) == 2) {
        server.SendFrame(kPetMessage, Byte(kStatus) + Byte(s::kRevoked) + Le32(own));
      }
      return true;
    default:
      return false;
  }
}

void PetTradeScript::OfferPet(TestGameServer& server) {
  namespace s = pet_trade_script;
  Open = OfferedByOther = true;
  ++Invitations;
  server.SendFrame(kPetMessage, Byte(kOpened) + Le32(kOtherOwner) + Le32(server.CharacterId) + Byte(60) + Le32(2500) +
                                    Byte(70) + Byte(10) + Byte(30) + Byte(20) + Byte(18) + Byte(16) + Byte(80) +
                                    Byte(0) + Byte(2) + Le16(kOtherPetKind));
  Entries(server, kOtherOwner, s::kAdd, s::Record(Item{kOtherPetKind, 0, 0}));
  server.SendFrame(kPetMessage, Byte(kOfferedMoney) + Le32(kOtherOwner) + Le32(0));
}

}  // namespace testkit
