#include "testkit/PetErrandScript.h"

#include <algorithm>

#include "testkit/LittleEndian.h"
#include "testkit/PetBankScript.h"
#include "testkit/ServerWire.h"
#include "testkit/SocialLists.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace pet_errand_script {

constexpr size_t kRecordBytes = 5;
constexpr uint8_t kSell = 1, kBuy = 2, kDeposit = 3, kRepair = 4, kDeliver = 5;
constexpr uint8_t kDone = 1, kFailed = 2;

uint32_t Le32At(const std::string& r, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(r[at + i])) << (8 * i);
  return v;
}

// The items of the records, in order.
std::vector<PetBankScript::Item> ItemsOf(const std::string& records) {
  std::vector<PetBankScript::Item> items;
  for (size_t at = 0; at + kRecordBytes <= records.size(); at += kRecordBytes) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(records[at + i]); };
    items.push_back({static_cast<uint16_t>(byte(0) | byte(1) << 8), static_cast<uint16_t>(byte(2) | byte(3) << 8), byte(4)});
  }
  return items;
}

}  // namespace pet_errand_script

bool PetErrandScript::Handle(TestGameServer& /*server*/, const ClientRequest& request) {
  namespace s = pet_errand_script;
  const std::string& r = request.request;
  if (r.size() < 2 || static_cast<uint8_t>(r[0]) != kFamily || static_cast<uint8_t>(r[1]) != kErrand) return false;
  ++Errands;
  if (r.size() < 3) return true;
  Pending errand;
  errand.Kind = static_cast<uint8_t>(r[2]);
  if (errand.Kind < s::kSell || errand.Kind > kFind) return true;
  size_t at = 3;
  if (errand.Kind >= s::kDeliver) {
    if (r.size() < at + 4) return true;
    errand.Player = s::Le32At(r, at);
    at += 4;
  }
  if (errand.Kind == kFind) SearchedId = errand.Player;
  else errand.Items = r.substr(at, (r.size() - at) / s::kRecordBytes * s::kRecordBytes);
  pending_.push_back(std::move(errand));
  return true;
}

void PetErrandScript::Step(TestGameServer& server, int64_t nowMs, PetBankScript& bank) {
  for (Pending& p : pending_) {
    if (p.StartMs < 0) p.StartMs = nowMs + kStartMs;
    if (p.ReturnMs < 0 && nowMs >= p.StartMs) {
      server.SendFrame(kPetMessage, Byte(kStarted) + Le32(0) + Byte(p.Kind));
      ++Starts;
      p.ReturnMs = nowMs + kReturnMs;
    } else if (p.ReturnMs >= 0 && nowMs >= p.ReturnMs) {
      SendResult(server, p, bank);
      ++Returns;
      p.Kind = 0;  // answered
    }
  }
  std::erase_if(pending_, [](const Pending& p) { return p.Kind == 0; });
}

void PetErrandScript::SendResult(TestGameServer& server, const Pending& errand, PetBankScript& bank) {
  namespace s = pet_errand_script;
  std::string result = Byte(kResult) + Byte(errand.Kind);
  switch (errand.Kind) {
    case kFind:
      if (errand.Player == kFriendId)
        result += Byte(s::kDone) + Le32(kFriendId) + Le16(kFriendMap) + Le32(kFriendX) + Le32(kFriendY);
      else
        result += Byte(s::kFailed);
      break;
    case s::kDeposit:
    case s::kDeliver:
    case s::kRepair: {
      result += Byte(s::kDone);
      if (errand.Kind != s::kDeliver) result += Le32(static_cast<uint32_t>(std::max(0, bank.PetMoney)));
      result += errand.Items;
      if (errand.Kind == s::kRepair) break;
      for (const PetBankScript::Item& item : s::ItemsOf(errand.Items)) {
        const auto carried = std::find(bank.Items.begin(), bank.Items.end(), item);
        if (carried != bank.Items.end()) bank.Items.erase(carried);
      }
      break;
    }
    default:
      result += Byte(s::kFailed);
      break;
  }
  server.SendFrame(kPetMessage, result);
}

void PetErrandScript::SendFriendOnline(TestGameServer& server) {
  ScriptedPlayer friendPlayer;
  friendPlayer.id = kFriendId;
  friendPlayer.name = kFriendName;
  server.SendFrame(kFriendsOnline, PlayerEntry(friendPlayer));
}

}  // namespace testkit
