#include "testkit/ServiceScript.h"

#include <algorithm>
#include <map>

#include "testkit/LittleEndian.h"
#include "testkit/RoleScript.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace {

uint16_t ServiceScriptWord(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}
uint32_t Long(const std::string& s, size_t at) { return ServiceScriptWord(s, at) | static_cast<uint32_t>(ServiceScriptWord(s, at + 2)) << 16; }

// What the shop sells for and pays for the sample items.
const std::map<uint16_t, uint32_t> kGoods{{1001, 30}, {1002, 20}};
const std::map<uint16_t, uint32_t> kPays{{1001, 12}, {1002, 8}};

std::string Title30(const std::string& title) {
  std::string t = title.substr(0, 30);
  t.resize(30, '\0');
  return t;
}

}  // namespace

bool ServiceScript::CarriesPassword(const std::string& r) {
  if (r.empty()) return false;
  const auto op = static_cast<uint8_t>(r[0]);
  const int sub = r.size() > 1 ? static_cast<uint8_t>(r[1]) : -1;
  switch (op) {
    case 0x01: case 0x14: case 0x58: case 0x67: case 0x6A: return true;  // login, passwords, confirmations
    case 0x33: return sub == 0x01;
    case 0x98: return sub == 0x0D;
    case 0x99: return sub == 0x13 || sub == 0x24 || sub == 0x26 || sub == 0x2C;  // and the strong-box codes
    case 0xA3: return sub == 0x10;
    case 0xA4: return sub == 0x05;
    case 0x31: return sub == 0x49;
    case 0xA0: return sub == 0x05;
    default: return false;
  }
}

bool ServiceScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (HandleTreasure(server, r)) return true;
  if (HandlePostOffice(server, r)) return true;
  switch (request.Opcode()) {
    case kShopRequest:
      OpenShop(server);
      return true;
    case kBuyRequest:
      Buy(server, r);
      return true;
    case kSellRequest:
      Sell(server, r);
      return true;
    case kShopDone:
      RefreshShop(server);
      return true;
    case kTradeFamily:
      return Trade(server, r);
    case kOpenBank:
      ++BankLists;
      server.SendFrame(kBankList, Le32(BankBalance) + Le16(1001) + Le16(0) + Byte(0) + Le16(3) + Le16(1002) + Le16(0) +
                                      Byte(0) + Le16(1));
      return true;
    case kMentorFamily:
      return StrongBox(server, r);
    // --- The bank's money and items ---
    case kBankMoney:
      return BankMoney(server, r);
    case kStoreQuery:
      return StoreQuery(server, r);
    case kBankItems:
      return BankItems(server, r);
    // --- end of the bank's money and items ---
    case kRewardFamily:
      return RewardBag(server, r);
    // --- Mail reading ---
    case kReadMailRequest:
      SendMailContent(server, r);
      return true;
    case kDeleteMailRequest:
      DeletedMailRows.push_back(r.substr(1));
      return true;
    // ---
    // --- Mail writing ---
    case kSendMailRequest:
      return r.size() >= 2 && static_cast<uint8_t>(r[1]) == kSendMailSub && KeepMail(r, false);
    case kServiceMailRequest:
      return r.size() >= 2 && static_cast<uint8_t>(r[1]) == kServiceMailSub && KeepMail(r, true);
    // ---
    case kDeleteRole:
      if (r.size() < 2 || r[1] != 0x01) return false;
      ++DeletionsRefused;
      server.SendFrame(kDeleteRoleResult, Byte(2));
      return true;
    default:
      return false;
  }
}

void ServiceScript::OpenShop(TestGameServer& server) {
  std::string pays;
  for (const auto& [item, price] : kPays) pays += Le16(item) + Le16(0) + Byte(0) + Le32(price);
  server.SendFrame(kShopOpen, pays);
  server.SendFrame(kShopPrices, ShopGoods());
}

std::string ServiceScript::ShopGoods() {
  // The swords first, so the shop deals in bag 1; the robe weighs nothing;
  // the herb goes into bag 3; numbered swords fill a second page.
  std::string goods = Byte(0);
  for (const auto& [item, price] : kGoods) goods += Le16(item) + Le16(0) + Le32(price);
  goods += Le16(kShopHerb) + Le16(0) + Le32(kHerbPrice);
  for (uint16_t extra = 1; extra <= kNumberedSwords; ++extra) goods += Le16(1001) + Le16(extra) + Le32(kGoods.at(1001));
  return goods;
}

void ServiceScript::RefreshShop(TestGameServer& server) {
  std::string pays;
  for (const auto& [item, price] : kPays) pays += Le16(item) + Le16(0) + Byte(0) + Le32(price);
  server.SendFrame(kShopOpen, pays);
}

void ServiceScript::Buy(TestGameServer& server, const std::string& r) {
  // [0A] + (item, extra, price) per pick
  std::string results;
  for (size_t at = 1; at + 8 <= r.size(); at += 8) {
    const uint16_t item = ServiceScriptWord(r, at), extra = ServiceScriptWord(r, at + 2);
    const auto goods = kGoods.find(item);
    const uint32_t price = goods != kGoods.end() ? goods->second : item == kShopHerb ? kHerbPrice : Long(r, at + 4);
    const bool afford = price <= Money;
    if (afford) {
      Money -= price;
      ++Buys;
    }
    results += Byte(afford ? 0 : 3) + Le16(item) + Le16(extra) + Le32(Money);
  }
  server.SendFrame(kShopBought, results);
}

void ServiceScript::Sell(TestGameServer& server, const std::string& r) {
  // [32] + (item, extra, key, the slot's price) per bag slot sold
  std::string results;
  for (size_t at = 1; at + 9 <= r.size(); at += 9) {
    const uint16_t item = ServiceScriptWord(r, at), extra = ServiceScriptWord(r, at + 2);
    const auto pays = kPays.find(item);
    const uint32_t price = Long(r, at + 5);
    if (pays == kPays.end() || price != pays->second) {
      results += Byte(pays == kPays.end() ? 3 : 2) + Le16(item) + Le16(extra) + r.substr(at + 4, 1) + Le32(Money);
      continue;
    }
    Money += pays->second;
    ++Sales;
    results += Byte(0) + Le16(item) + Le16(extra) + r.substr(at + 4, 1) + Le32(Money);
  }
  server.SendFrame(kShopSold, results);
}

bool ServiceScript::Trade(TestGameServer& server, const std::string& r) {
  if (r.size() < 3 || r[1] != 0x01) return false;
  const uint32_t own = server.CharacterId;
  switch (r[2]) {
    case 0x01: {  // request: the target accepts at once
      if (r.size() < 7) return false;
      TradePartner = static_cast<int32_t>(Long(r, 3));
      server.SendFrame(kTradeRequest, Le32(own) + Le32(static_cast<uint32_t>(TradePartner)));
      PartnerOffers(server);
      return true;
    }
    case 0x02:  // a trade command
      if (r.size() < 4 || TradePartner == 0) return true;
      TradeCommand(server, static_cast<uint8_t>(r[3]));
      return true;
    case 0x03:  // the own item offer: action, 4-byte item text, key, a byte
      if (r.size() < 12 || TradePartner == 0) return true;
      server.SendFrame(kTradeItem, Byte(1) + Byte(1) + Le32(own) + r.substr(3, 9));
      return true;
    case 0x04:  // the own money offer
      if (r.size() < 7 || TradePartner == 0) return true;
      server.SendFrame(kTradeMoney, Le32(own) + r.substr(3, 4));
      return true;
    case 0x05:  // the own coin and point offers: counted, not echoed
    case 0x06:
      if (r.size() < 7 || TradePartner == 0) return true;
      ++AmountOffers;
      return true;
    default:
      return false;
  }
}

void ServiceScript::PartnerOffers(TestGameServer& server) {
  const auto partner = static_cast<uint32_t>(TradePartner);
  server.SendFrame(kTradeItem, Byte(1) + Byte(1) + Le32(partner) + Byte(1) + Le16(4) + Le16(kTradedItem) + Le16(0) +
                                   Byte(0) + Byte(0));
  server.SendFrame(kTradeMoney, Le32(partner) + Le32(TradeMoney));
  server.SendFrame(kTradeConfirm, Byte(1) + Le32(partner));
}

void ServiceScript::PartnerAsksFinalQuestion(TestGameServer& server) {
  server.SendFrame(kTradeConfirm, Byte(5));
  server.SendFrame(kTradeConfirm, Byte(4));
}

void ServiceScript::TradeCommand(TestGameServer& server, uint8_t command) {
  switch (command) {
    case 1:  // the own confirmation: the partner confirms again and asks
      ++OwnConfirmations;
      PartnerAsksFinalQuestion(server);
      return;
    case 2:  // the own confirmation withdrawn: the trade stays open
      return;
    case 3:
      ++TradesDone;
      server.SendFrame(kTradeDone, std::string());
      break;
    default:  // 0 the close box, 4 the final no, anything else
      ++TradesCancelled;
      server.SendFrame(kTradeConfirm, Byte(0) + Le32(static_cast<uint32_t>(TradePartner)));
      break;
  }
  TradePartner = 0;
}

// --- Strong box ---------------------------------------------------------------------

bool ServiceScript::Command(TestGameServer& server, const std::string& text) {
  if (text == "#safebox") {
    std::string list = Byte(kSafeBoxList);
    for (const auto& [item, count] : SafeBox) list += Le16(item) + Le16(0) + Byte(0) + Le16(count);
    server.SendFrame(kStrongBoxFamily, list);
    ++SafeBoxLists;
    return true;
  }
  if (text != "#strongbox") return false;
  server.SendFrame(kStrongBoxFamily, Byte(kStrongBoxApply));
  server.SendFrame(kStrongBoxFamily, Byte(kStrongBoxDeposit));
  return true;
}

bool ServiceScript::StrongBox(TestGameServer& server, const std::string& r) {
  if (r.size() < 2) return false;
  switch (static_cast<uint8_t>(r[1])) {
    case kStrongBoxRent:
      ++StrongBoxRents;
      return true;
    case kStrongBoxWithdraw: {  // code length, code, item, extra, key, count byte
      const size_t at = r.size() >= 3 ? 3 + static_cast<uint8_t>(r[2]) : r.size();
      if (r.size() < at + 6) {
        server.Faults.push_back("safe-box withdrawal cut short");
        return true;
      }
      const uint16_t item = static_cast<uint16_t>(static_cast<uint8_t>(r[at]) | static_cast<uint8_t>(r[at + 1]) << 8);
      const auto count = static_cast<uint8_t>(r[at + 5]);
      for (auto& [held, left] : SafeBox)
        if (held == item && left >= count) {
          left = static_cast<uint16_t>(left - count);
          break;
        }
      ++SafeBoxWithdrawals;
      server.SendFrame(kStrongBoxFamily, Byte(kSafeBoxWithdrawn) + r.substr(at, 5) + Le16(count));
      return true;
    }
    case kStrongBoxQuery:  // item, extra, key
      if (r.size() < 7) return true;
      server.SendFrame(kStrongBoxFamily, Byte(kStrongBoxFeeReply) + r.substr(2, 2) + Le32(StrongBoxFee));
      return true;
    case kStrongBoxStore: {  // elements of item, extra, key, count byte
      std::string records;
      for (size_t at = 2; at + 6 <= r.size(); at += 6) {
        const auto count = static_cast<uint8_t>(r[at + 5]);
        const uint32_t cost = StrongBoxFee * count;
        StrongBoxMoney = cost < StrongBoxMoney ? StrongBoxMoney - cost : 0;
        records += r.substr(at, 5) + Le16(count);
      }
      ++StrongBoxDeposits;
      server.SendFrame(kStrongBoxFamily, Byte(kStrongBoxStored) + Le32(StrongBoxMoney) + records);
      return true;
    }
    default:
      return false;
  }
}

bool ServiceScript::RewardBag(TestGameServer& server, const std::string& r) {
  if (r.size() < 3 || static_cast<uint8_t>(r[1]) != kRewardGroup) return false;
  const auto kind = static_cast<uint8_t>(r[2]);
  if (kind == kRewardRefresh) {
    if (r.size() < 4) {
      server.Faults.push_back("reward refresh cut short");
      return true;
    }
    ++RewardRefreshes;
    RewardFreePlaces = static_cast<uint8_t>(r[3]);
    std::string list = Byte(kRewardGroup) + Byte(kRewardList) + Byte(1) + Le16(static_cast<uint16_t>(Rewards.size()));
    for (const TReward& reward : Rewards)
      list += Le16(16) + Le32(static_cast<uint32_t>(reward.Serial)) + Le32(0) + Le32(reward.Item) +
              Le32(static_cast<uint32_t>(reward.Units));
    server.SendFrame(kNoticeMessage, list);
    return true;
  }
  if (kind == kRewardTake) {
    if (r.size() < 8) {
      server.Faults.push_back("reward take cut short");
      return true;
    }
    const auto serial = static_cast<int32_t>(Long(r, 3));
    for (auto it = Rewards.begin(); it != Rewards.end(); ++it) {
      if (it->Serial != serial) continue;
      Rewards.erase(it);
      ++RewardsTaken;
      server.SendFrame(kNoticeMessage, Byte(kRewardGroup) + Byte(kRewardTaken) + Le32(static_cast<uint32_t>(serial)) + Byte(0));
      return true;
    }
    ++RewardTakesRefused;
    return true;
  }
  return false;
}

void ServiceScript::SendMail(TestGameServer& server) {
  std::string list;
  for (const MailHeader& h : kMailHeaders) {
    const std::string sender = h.Sender;
    list += Byte(static_cast<int>(sender.size())) + sender + Byte(h.ReadFlag) + Title30(h.Title);
  }
  server.SendFrame(kMailList, list);
}

void ServiceScript::SendMailContent(TestGameServer& server, const std::string& r) {
  if (r.size() < 2 || static_cast<uint8_t>(r[1]) >= std::size(kMailHeaders)) return;
  const MailHeader& h = kMailHeaders[static_cast<uint8_t>(r[1])];
  ++MailReads;
  const std::string sender = h.Sender;
  const std::string text = h.Body;
  server.SendFrame(kMailRead, Byte(static_cast<int>(sender.size())) + sender + Byte(static_cast<int>(30 + text.size())) +
                                  Title30(h.Title) + text);
}

// --- The bank's money and items ------------------------------------------------------------

bool ServiceScript::BankMoney(TestGameServer& server, const std::string& r) {
  // [21] + kind + amount + sequence + check (+ the name of a remittance)
  if (r.size() < 6) return false;
  const uint8_t kind = static_cast<uint8_t>(r[1]);
  const uint32_t amount = Long(r, 2);
  std::string tail;
  switch (kind) {
    case 0:
      if (amount > Money) return true;
      Money -= amount;
      BankBalance += amount;
      break;
    case 1:
      if (amount > BankBalance) return true;
      BankBalance -= amount;
      Money += amount;
      break;
    case 2:
      if (amount > Money || r.size() < 11) return true;
      Money -= amount;
      tail = r.substr(11);
      break;
    default:
      return false;
  }
  ++MoneyResults;
  server.SendFrame(kBankMoneyResult, Byte(kind) + Le32(amount) + Le32(Money) + tail);
  return true;
}

bool ServiceScript::StoreQuery(TestGameServer& server, const std::string& r) {
  // [71] + item + extra + key
  if (r.size() < 6) return false;
  ++FeeAnswers;
  server.SendFrame(kStoreFee, r.substr(1, 5) + Le32(StorageFee));
  return true;
}

bool ServiceScript::BankItems(TestGameServer& server, const std::string& r) {
  // [22] + direction + item + extra + key + count + sequence + check
  if (r.size() < 9) return false;
  const uint8_t direction = static_cast<uint8_t>(r[1]);
  const std::string item = r.substr(2, 4);
  const std::string key = r.substr(6, 1);
  const uint16_t count = ServiceScriptWord(r, 7);
  if (direction == 0) {
    const uint64_t fee = static_cast<uint64_t>(count) * StorageFee;
    if (fee > Money) return true;
    Money -= static_cast<uint32_t>(fee);
    ItemsStored += count;
    server.SendFrame(kBankItemResult, Byte(0) + item + Le16(count) + Le32(Money) + key);
    return true;
  }
  if (direction != 1) return false;
  ItemsTaken += count;
  server.SendFrame(kBankItemResult, Byte(1) + item + Le16(count) + Le32(Money));
  return true;
}

}  // namespace testkit

// --- The treasure box ---------------------------------------------------------

namespace testkit {

namespace {

constexpr uint8_t kTreasureGemKind = 34;  // bag 4

}  // namespace

std::string TreasureDemoItemFile() {
  return ItemFileRecord(ServiceScript::kDemoGem, "红宝石", kTreasureGemKind, 0, 0, 5, 1) +
         ItemFileRecord(ServiceScript::kStoredGem, "绿宝石", kTreasureGemKind, 0, 0, 5, 1);
}

std::vector<RoleItem> TreasureDemoBagItems() { return {{ServiceScript::kDemoGem, 0, 200}}; }

bool ServiceScript::TreasureCommand(TestGameServer& server, const std::string& text) {
  if (text != "#jewelbox") return false;
  std::string payload(1, static_cast<char>(kJewelBoxOpen));
  for (const auto& [item, count] : JewelBox) payload += Le16(item) + static_cast<char>(count);
  server.SendFrame(kLandAndHouse, payload);
  ++JewelBoxesOpened;
  return true;
}

bool ServiceScript::HandleTreasure(TestGameServer& server, const std::string& r) {
  constexpr size_t kRequestBytes = 5;
  if (r.size() < 2 || static_cast<uint8_t>(r[0]) != kJewelFamily) return false;
  const auto sub = static_cast<uint8_t>(r[1]);
  if (sub != kJewelDeposit && sub != kJewelWithdraw) return false;
  if (r.size() != kRequestBytes) {
    server.Faults.push_back("treasure box request of a wrong length");
    return true;
  }
  const uint16_t item = ServiceScriptWord(r, 2);
  const auto count = static_cast<uint8_t>(r[4]);
  auto entry = JewelBox.begin();
  while (entry != JewelBox.end() && entry->first != item) ++entry;
  if (sub == kJewelDeposit) {
    if (entry == JewelBox.end()) entry = JewelBox.insert(JewelBox.end(), {item, 0});
    entry->second = static_cast<uint8_t>(entry->second + count);
    ++JewelDeposits;
  } else {
    if (entry == JewelBox.end() || entry->second < count) {
      server.Faults.push_back("treasure box withdrawal of more than stored");
      return true;
    }
    entry->second = static_cast<uint8_t>(entry->second - count);
    if (entry->second == 0) JewelBox.erase(entry);
    ++JewelWithdrawals;
  }
  server.SendFrame(kLandAndHouse, std::string(1, static_cast<char>(sub == kJewelDeposit ? kJewelStored : kJewelTaken)) +
                                      Le16(item) + static_cast<char>(count));
  return true;
}

bool ServiceScript::KeepMail(const std::string& r, bool toService) {
  SentMail mail;
  mail.ToService = toService;
  size_t at = 2;
  if (!toService) {
    if (at >= r.size()) return false;
    const size_t count = static_cast<uint8_t>(r[at++]);
    for (size_t i = 0; i < count; ++i) {
      if (at >= r.size()) return false;
      const size_t length = static_cast<uint8_t>(r[at++]);
      if (at + length > r.size()) return false;
      mail.Recipients.push_back(r.substr(at, length));
      at += length;
    }
  }
  mail.Title = r.substr(at, 30);
  mail.Rest = r.size() > at + 30 ? r.substr(at + 30) : std::string();
  std::string to = toService ? std::string("客服中心") : std::string();
  for (const std::string& name : mail.Recipients) to += (to.empty() ? "" : ",") + name;
  SentMailLines.push_back("mail to " + to + ": " + mail.Title);
  SentMails.push_back(std::move(mail));
  return true;
}

// --- The post office ---------------------------------------------------------------------------

bool ServiceScript::HandlePostOffice(TestGameServer& server, const std::string& r) {
  if (r.empty()) return false;
  const auto opcode = static_cast<uint8_t>(r[0]);
  if (opcode == kPostJobsRequest) {
    ++PostJobLists;
    std::string list = Byte(kPostJobKind);
    for (int32_t pay : PostJobs) list += Le32(static_cast<uint32_t>(pay));
    server.SendFrame(kJobListMessage, list);
    return true;
  }
  if (opcode == kAcceptJob) {
    if (r.size() < 2 || static_cast<uint8_t>(r[1]) != kPostJobKind) return false;
    if (r.size() < 6) {
      server.Faults.push_back("post job acceptance cut short");
      return true;
    }
    const auto pay = static_cast<int32_t>(Long(r, 2));
    if (pay == 0 || std::find(PostJobs.begin(), PostJobs.end(), pay) == PostJobs.end()) {
      server.Faults.push_back("post job acceptance of a job not offered");
      return true;
    }
    ++PostJobsAccepted;
    server.SendFrame(kJobItemMessage, Le16(kPostJobItem) + Le16(0) + Byte(0) + Le32(Money));
    return true;
  }
  if (opcode == kPostHandIn) {
    if (r.size() < 6 || ServiceScriptWord(r, 1) != kPostJobItem) {
      server.Faults.push_back("post job hand-in without the job item");
      return true;
    }
    ++PostJobsHandedIn;
    Money += kPostJobReward;
    server.SendFrame(kJobRewardMessage, Le32(Money) + Le32(10) + Le32(1));
    return true;
  }
  return false;
}

}  // namespace testkit
