#include "testkit/ExchangeScript.h"

#include <cstdio>
#include <ctime>

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace exchange_script {

constexpr size_t kExchangeBytes = 4, kClaimBytes = 3, kBuyBytes = 6, kWithdrawBytes = 2;
constexpr size_t kNameRoom = 16;
// Days from 30 December 1899 to 1 January 1970.
constexpr int64_t kUnixEpochDay = 25569;
constexpr uint8_t kCombatExp = 2, kFame = 3, kWorldliness = 4;

struct TCondition {
  uint8_t Type;
  uint32_t Value;
};
struct TNeed {
  uint16_t Item;
  uint8_t Count;
};
struct TOffer {
  uint16_t Id;
  uint8_t Tab;
  std::vector<TCondition> Conditions;  // at most five
  uint16_t Product;
  uint8_t ProductCount;
  std::vector<TNeed> Needs;  // at most four
  uint32_t Points;
};

std::string OfferRecord(const TOffer& offer) {
  std::string out = Le16(offer.Id) + Byte(offer.Tab);
  for (size_t i = 0; i < 5; ++i) {
    const TCondition c = i < offer.Conditions.size() ? offer.Conditions[i] : TCondition{0, 0};
    out += Byte(c.Type) + Le32(c.Value);
  }
  out += Le16(offer.Product) + Byte(offer.ProductCount);
  for (size_t i = 0; i < 4; ++i) {
    const TNeed n = i < offer.Needs.size() ? offer.Needs[i] : TNeed{0, 0};
    out += Le16(n.Item) + Byte(n.Count);
  }
  return out + Le32(offer.Points);
}

std::string CardOffer(int32_t seller, uint16_t points, uint16_t days, int32_t price, uint16_t requiredCount,
                      uint16_t requiredItem, const std::string& name, uint8_t cardType) {
  std::string room = name.substr(0, kNameRoom);
  const size_t length = room.size();
  room.resize(kNameRoom, '\0');
  return Le32(static_cast<uint32_t>(seller)) + Le16(points) + Le16(days) + Le32(static_cast<uint32_t>(price)) +
         Le16(requiredCount) + Le16(requiredItem) + Le16(0) + Byte(0) + Byte(static_cast<int>(length)) + room +
         Byte(cardType);
}

std::string HexLine(const std::string& r) {
  std::string line;
  char hex[4];
  for (size_t i = 0; i < r.size(); ++i) {
    std::snprintf(hex, sizeof hex, i == 0 ? "%02X" : " %02X", static_cast<unsigned>(static_cast<uint8_t>(r[i])));
    line += hex;
    if (i == 1) line += "]";
  }
  return "[" + line;
}

}  // namespace exchange_script

const char* const ExchangeScript::kCardsCommand = "#cards";

std::string ExchangeScript::ExchangeFile() {
  using namespace exchange_script;
  const std::vector<TOffer> offers = {
      {kMetOffer, 1, {{kCombatExp, 10000000}, {kWorldliness, 20000}}, kHerb, kMetHerbs, {{kCloth, 1}}, 0},
      {kFameOffer, 1, {{kFame, 5000}}, kHerb, 20, {{kWoodenSword, 3}}, 50},
      {kSwordOffer, 2, {{kCombatExp, 20000000}}, kGreenSword, 1, {}, 100},
  };
  std::string out = Le16(0) + Le16(static_cast<uint32_t>(offers.size()));
  for (const TOffer& offer : offers) out += OfferRecord(offer);
  return out;
}

std::string ExchangeScript::DayLoginFile() {
  std::vector<DayLoginEntry> days;
  const uint16_t items[3] = {kHerb, kCloth, kWoodenSword};
  for (int32_t d = 1; d <= kScheduleDays; ++d) {
    DayLoginEntry e{d, kHerb, static_cast<uint16_t>(d % 5 == 0 ? 5 : 1), 0, 0, 0, 0};
    if (d % 3 == 2) e.item2 = items[(d / 3) % 3], e.count2 = 1;
    if (d % 7 == 0) e.item3 = kGreenSword, e.count3 = 1;
    days.push_back(e);
  }
  return DayLoginItemFile(days);
}

std::string ExchangeScript::CardOffers(uint32_t ownId) {
  using namespace exchange_script;
  return CardOffer(kCheapSeller, 300, 30, kCheapPrice, 0, 0, "卖卡侠客", 0) +
         CardOffer(static_cast<int32_t>(ownId), 500, 60, 12000, 0, 0, "侠客", 1) +
         CardOffer(kDearSeller, 1000, 90, kDearPrice, 2, kHerb, "富商", 0);
}

ExchangeScript::ExchangeScript() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The local date's whole days, counted as the client counts them.
  const std::time_t asUtc = timegm(&local);
  Today = static_cast<int32_t>(static_cast<int64_t>(asUtc) / 86400 + exchange_script::kUnixEpochDay);
  LastClaimDay = Today - 1;
}

void ExchangeScript::Start(TestGameServer& server) {
  if (GiftStateAtEntry) SendGiftState(server);
}

void ExchangeScript::SendGiftState(TestGameServer& server) {
  const uint16_t word = static_cast<uint16_t>(GiftKey | (GiftClaimed ? 0x100 : 0));
  server.SendFrame(kNoticeMessage,
                   Byte(kDailyGiftCode) + Byte(kGiftState) + Le16(word) + Le16(static_cast<uint32_t>(LastClaimDay)));
}

bool ExchangeScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace exchange_script;
  const std::string& r = request.request;
  if (r.size() < 2) return false;
  const auto family = static_cast<uint8_t>(r[0]), sub = static_cast<uint8_t>(r[1]);
  auto fault = [&](const char* what) {
    server.Faults.push_back(std::string(what) + " of " + std::to_string(r.size()) + " bytes");
    return true;
  };
  auto print = [&] {
    Printed.push_back(HexLine(r));
    std::printf("%s\n", Printed.back().c_str());
    std::fflush(stdout);
  };
  if (family == kExchangeFamily && sub == kExchange) {
    if (r.size() != kExchangeBytes) return fault("item exchange");
    print();
    Exchanges.push_back(TPayloadReader(r).Word(2));
    return true;
  }
  if (family == kRewardFamily && sub == kRewardGroup && r.size() >= 3 && static_cast<uint8_t>(r[2]) == kClaim) {
    if (r.size() != kClaimBytes) return fault("daily reward claim");
    ++Claims;
    const bool taken = GiftClaimed && LastClaimDay == Today;
    server.SendFrame(kNoticeMessage, Byte(kDailyGiftCode) + Byte(kGiftResult) + Byte(taken ? kGiftRefused : kGiftTaken));
    if (taken) return true;
    GiftClaimed = true;
    LastClaimDay = Today;
    SendGiftState(server);
    return true;
  }
  if (family != kCardFamily) return false;
  if (sub == kCardBuy || sub == kCardBuySecond) {
    if (r.size() != kBuyBytes) return fault("card buy");
    print();
    return true;
  }
  if (sub == kCardWithdraw || sub == kCardWithdrawSecond) {
    if (r.size() != kWithdrawBytes) return fault("card withdrawal");
    print();
    return true;
  }
  return false;
}

bool ExchangeScript::Command(TestGameServer& server, const std::string& text) {
  if (text != kCardsCommand) return false;
  ++CardListings;
  server.SendFrame(kContestMessage, Byte(kCardOffers) + CardOffers(server.CharacterId));
  return true;
}

}  // namespace testkit
