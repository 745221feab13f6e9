#pragma once
// The test game server's player services: the shopkeeper's shop, a safe
// trade a scripted character accepts, the waiting letter, the bank list
// and the refused character deletion.
//
// - The shop request [09] (the shopkeeper's shop effect) opens the shop:
//   [27] with what the shop pays for the sample items (1001 for 12, 1002
//   for 8) and [9] code 0 with its goods (1001 "木剑" for 30, 1002 "布衣"
//   for 20, which weighs nothing, the bag-3 herb 1077 "止血草" for 5,
//   and 19 numbered swords, extras 1..19, that fill a second page). A buy [0A] (item, extra, price each) is answered [10] with
//   status 0 and the money left, or status 3 when Money does not reach the
//   price; a sale [32] (item, extra, key, the slot's shop price each: one
//   slot per entry) [52] status 0 with the money after it (status 2 for a
//   price other than the shop's, 3 for an item it does not buy). The
//   refresh [2B] after a buy is answered with the prices [27] again. Money
//   is the own money as the shop counts it.
// - A trade request [1C 01 01] + target opens the trade with that
//   character: [31] (own id, target), the partner's item [32] (1002),
//   its money [33] (TradeMoney) and its confirmation [35] 1. The own offers
//   [1C 01 03] and [1C 01 04] come back as [32] and [33] of the own id;
//   coins [1C 01 05] and points [1C 01 06] are only counted. The own
//   confirmation [1C 01 02] 1 is answered by the partner's second
//   confirmation [35] 5 and the final question [35] 4; 2 (withdrawn)
//   leaves the trade open; the final yes 3 completes the trade [34]; the
//   close box 0 and the final no 4 cancel it [35] 0.
// - Mail reading: the mail list request [38] (the mail bird, mail
//   waiting) is answered with the mailbox list [62] of kMailHeaders (three
//   headers; only the first, kLetterSender's, is unread); a read request
//   [3A] + row with that mail [70] (rows past the list get no answer); a
//   delete [42] + rows is kept in DeletedMailRows, one list per request.
// - Mail writing: a mail [37 FF] + recipients block + text and a
//   customer-service mail [C7 03] + text are kept in SentMails (recipients,
//   the 30-byte title, the rest of the text) and described in
//   SentMailLines, one line each, for the server's log.
// - The open-bank request [23] is answered with the bank list [40]:
//   BankBalance and two entries (1001 x 3, 1002 x 1).
// - The character deletion [33 01] is refused: [54] 02.
// - The strong box: the chat command "#strongbox" sends [185] 34 (the code
//   window for renting, shown when the character carries 3,000,000) and
//   [185] 40 (the deposit window). The rent [99 24] + code is counted. The
//   fee question [99 27] (item, extra, key) is answered [185] 37 with the
//   item and StrongBoxFee per piece; the deposit [99 25] (elements of item,
//   extra, key, count byte) [185] 35 with StrongBoxMoney less the fee of
//   every piece and the elements as stored records (count 16-bit), which
//   take the pieces out of the client's bags.
// - The safe box: "#safebox" sends its contents [185] 36 (SafeBox); a
//   withdrawal [99 26] is answered [185] 38 (see SafeBox below).
// - The treasure box: the chat command "#jewelbox" sends the box message
//   188/79 with the box's contents (JewelBox: 59202 "绿宝石" x 2 at the
//   start). A deposit [9E 41] + item + count adds to the contents and is
//   answered 188/80 + item + count; a withdrawal [9E 42] + item + count
//   takes from them and is answered 188/81 + item + count. The scripted
//   role carries the gem 59201 "红宝石" in bag 4 (TreasureDemoBagItems).
// - The bank's money and items (Money is the own money, BankBalance what the
//   bank keeps): a deposit [21 00] + amount is answered [38] 0 with the
//   amount and the money left when Money covers it; a withdrawal [21 01]
//   [38] 1 when BankBalance covers it; a remittance [21 02] + amount + name
//   [38] 2 with the name when Money covers it (any refusal: no answer). The
//   store query [71] (item, extra, key) is answered by the fee [136] (the
//   same and StorageFee per unit); the item deposit [22 00] (item, extra,
//   key, count) by [39] 0 (item, extra, count, money after count x
//   StorageFee, key) when Money covers the fee; the take-out [22 01] by
//   [39] 1 (item, extra, count, Money).
// - The reward bag: the refresh [C1 01 03] + free places is answered with
//   the reward list [93 01 01] (replace flag 1 and one 16-byte record per
//   reward still offered: serial, 0, item, units); the take [C1 01 02] +
//   serial + line of an offered reward with [93 01 03] + the serial + 0,
//   and the reward is no longer offered. A take of a serial not offered is
//   counted and not answered.
// - The post office: the job request [3B] is answered with the job list
//   [77] 1 + PostJobs (32-bit pays); an accepted job [43 01] + pay of a
//   listed job with the job item [76] (PostJobItem, extra 0, key 0, Money);
//   the hand-in [3C] + item + extra + key of the job item with the job
//   reward [72] (Money + PostJobReward, worldliness 10, fame 1). [43] of
//   another kind is left to the escort agency's script.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;
struct RoleItem;

// The treasure box's gems for the sample item table's second file (kind 34:
// bag 4), and the gem the scripted role carries.
std::string TreasureDemoItemFile();
std::vector<RoleItem> TreasureDemoBagItems();

class ServiceScript {
 public:
  static constexpr uint8_t kShopOpen = 27, kShopPrices = 9, kShopBought = 10, kShopSold = 52;
  static constexpr uint8_t kTradeRequest = 31, kTradeItem = 32, kTradeMoney = 33, kTradeDone = 34, kTradeConfirm = 35;
  static constexpr uint8_t kBankList = 40, kDeleteRoleResult = 54, kMailList = 62, kMailRead = 70;
  static constexpr uint8_t kShopRequest = 0x09, kBuyRequest = 0x0A, kSellRequest = 0x32, kShopDone = 0x2B;
  static constexpr uint8_t kTradeFamily = 0x1C, kOpenBank = 0x23, kDeleteRole = 0x33;
  static constexpr uint8_t kBankMoney = 0x21, kBankItems = 0x22, kStoreQuery = 0x71;
  static constexpr uint8_t kBankMoneyResult = 38, kBankItemResult = 39, kStoreFee = 136;
  static constexpr uint16_t kTradedItem = 1002;
  static constexpr uint16_t kShopHerb = 1077;
  static constexpr uint32_t kHerbPrice = 5;
  static constexpr uint16_t kNumberedSwords = 19;
  static constexpr int32_t kShopGoodsCount = 3 + kNumberedSwords;
  static constexpr const char* kLetterSender = "林月如";
  static constexpr const char* kLetterTitle = "江湖来信";
  static constexpr const char* kLetterText = "少侠：\r明日午时，城门外见。";
  // --- Mail reading ---------------------------------------------------------
  static constexpr uint8_t kReadMailRequest = 0x3A, kDeleteMailRequest = 0x42;
  struct MailHeader {
    const char* Sender;
    uint8_t ReadFlag;
    const char* Title;
    const char* Body;
  };
  static constexpr MailHeader kMailHeaders[] = {
      {kLetterSender, 0, kLetterTitle, kLetterText},
      {"张三丰", 1, "旧友问候", "别来无恙。"},
      {"客服中心", 2, "系统公告", "欢迎来到江湖。"},
  };
  std::vector<std::string> DeletedMailRows;  // the rows of each [42], as bytes
  int MailReads = 0;
  // --- Mail writing ---------------------------------------------------------
  static constexpr uint8_t kSendMailRequest = 0x37, kSendMailSub = 0xFF;
  static constexpr uint8_t kServiceMailRequest = 0xC7, kServiceMailSub = 0x03;
  struct SentMail {
    bool ToService = false;
    std::vector<std::string> Recipients;
    std::string Title;  // the first 30 bytes of the text
    std::string Rest;   // body, blanks, date and time
  };
  std::vector<SentMail> SentMails;
  std::vector<std::string> SentMailLines;

  // The reward bag's offer: serial, item, units.
  struct TReward {
    int32_t Serial;
    uint16_t Item;
    int32_t Units;
  };
  static constexpr uint8_t kNoticeMessage = 93, kRewardFamily = 0xC1, kRewardGroup = 0x01;
  static constexpr uint8_t kRewardList = 1, kRewardTaken = 3, kRewardTake = 0x02, kRewardRefresh = 0x03;

  bool Handle(TestGameServer& server, const ClientRequest& request);
  // The chat commands ("#strongbox"); false for another text.
  bool Command(TestGameServer& server, const std::string& text);
  // [62]: the mailbox headers.
  void SendMail(TestGameServer& server);
  // Whether a request carries a password or PIN, so its body is not shown.
  static bool CarriesPassword(const std::string& request);

  // --- The treasure box ---------------------------------------------------
  static constexpr uint8_t kLandAndHouse = 188, kJewelBoxOpen = 79, kJewelStored = 80, kJewelTaken = 81;
  static constexpr uint8_t kJewelFamily = 0x9E, kJewelDeposit = 0x41, kJewelWithdraw = 0x42;
  static constexpr uint16_t kDemoGem = 59201, kStoredGem = 59202;
  // "#jewelbox": the box message with the contents.
  bool TreasureCommand(TestGameServer& server, const std::string& text);
  // [9E 41] and [9E 42] (see the top of this file); false for another request.
  bool HandleTreasure(TestGameServer& server, const std::string& r);
  std::vector<std::pair<uint16_t, uint8_t>> JewelBox{{kStoredGem, 2}};
  int JewelBoxesOpened = 0, JewelDeposits = 0, JewelWithdrawals = 0;

  // --- The post office ------------------------------------------------------
  static constexpr uint8_t kPostJobsRequest = 0x3B, kPostHandIn = 0x3C, kAcceptJob = 0x43, kPostJobKind = 1;
  static constexpr uint8_t kJobRewardMessage = 72, kJobItemMessage = 76, kJobListMessage = 77;
  static constexpr uint16_t kPostJobItem = 47162;
  static constexpr uint32_t kPostJobReward = 300;
  std::vector<int32_t> PostJobs{1000, 2500, 0};
  int PostJobLists = 0, PostJobsAccepted = 0, PostJobsHandedIn = 0;
  // [3B], [43 01] and [3C] (see the top of this file); false for another request.
  bool HandlePostOffice(TestGameServer& server, const std::string& r);

  uint32_t Money = 500;
  uint32_t TradeMoney = 100;
  uint32_t BankBalance = 2000;
  int32_t TradePartner = 0;  // the character of the open trade, 0 none
  int Buys = 0, Sales = 0, TradesDone = 0, TradesCancelled = 0, DeletionsRefused = 0, BankLists = 0;
  int OwnConfirmations = 0, AmountOffers = 0;
  // The bank's money and items.
  uint32_t StorageFee = 10;
  int MoneyResults = 0, FeeAnswers = 0, ItemsStored = 0, ItemsTaken = 0;
  // The rewards the bag offers, in list order; the free places of the last
  // refresh request (-1 none yet).
  std::vector<TReward> Rewards{{71, 1001, 2}, {72, 1002, 1}, {73, 1077, 5}};
  int RewardRefreshes = 0, RewardsTaken = 0, RewardTakesRefused = 0;
  int32_t RewardFreePlaces = -1;

  // --- Strong box ---
  static constexpr uint8_t kStrongBoxFamily = 185, kStrongBoxApply = 34, kStrongBoxStored = 35, kStrongBoxFeeReply = 37,
                           kStrongBoxDeposit = 40;
  static constexpr uint8_t kMentorFamily = 0x99, kStrongBoxRent = 0x24, kStrongBoxStore = 0x25, kStrongBoxQuery = 0x27;
  uint32_t StrongBoxFee = 100;
  uint32_t StrongBoxMoney = 3500000;
  int StrongBoxRents = 0, StrongBoxDeposits = 0;
  // "#safebox": the box's contents [185] 36 (item, extra 0, state 0, count
  // 16-bit each); a withdrawal [99 26] + code + item + extra + key + count
  // byte is answered [185] 38 with the item, extra, key and count (16-bit)
  // and taken from SafeBox.
  static constexpr uint8_t kSafeBoxList = 36, kSafeBoxWithdrawn = 38, kStrongBoxWithdraw = 0x26;
  std::vector<std::pair<uint16_t, uint16_t>> SafeBox{{kDemoGem, 3}, {kStoredGem, 5}, {kDemoGem, 1}};
  int SafeBoxLists = 0, SafeBoxWithdrawals = 0;

 private:
  void OpenShop(TestGameServer& server);
  // The goods list [9]: code 0 and the goods (item, extra, price each).
  static std::string ShopGoods();
  void RefreshShop(TestGameServer& server);
  void Buy(TestGameServer& server, const std::string& r);
  void Sell(TestGameServer& server, const std::string& r);
  bool Trade(TestGameServer& server, const std::string& r);
  // [70] with the mail of row r[1]; nothing for a row past the list.
  void SendMailContent(TestGameServer& server, const std::string& r);
  // A [37 FF] or [C7 03] mail kept; false for a block cut short.
  bool KeepMail(const std::string& r, bool toService);
  // The partner's item, money and first confirmation.
  void PartnerOffers(TestGameServer& server);
  // [35] 5 and [35] 4.
  void PartnerAsksFinalQuestion(TestGameServer& server);
  // [1C 01 02] + the command.
  void TradeCommand(TestGameServer& server, uint8_t command);
  // The strong box's requests of family 99 (rent, fee, deposit).
  bool StrongBox(TestGameServer& server, const std::string& r);
  // The bank's money and items: [21], [71] and [22]; false for a request
  // too short to read.
  bool BankMoney(TestGameServer& server, const std::string& r);
  bool StoreQuery(TestGameServer& server, const std::string& r);
  bool BankItems(TestGameServer& server, const std::string& r);
  // [C1 01 ..]: the reward bag's refresh and take.
  bool RewardBag(TestGameServer& server, const std::string& r);
};

}  // namespace testkit
