#include "handlers/services/CardMarketMessages.h"

#include <algorithm>
#include <cstdint>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "windows/shops/Trov_MonthCard_info_type.h"
#include "world/RecordFields.h"

namespace card_market_messages {

constexpr size_t kRecordSize = 37;
constexpr size_t kNameAt = 19, kNameRoom = 16, kMarketAt = 36;


TCardOffer ReadOffer(const uint8_t* p) {
  TCardOffer offer;
  offer.SellerId = GetI32(p);
  offer.Points = GetU16(p + 4);
  offer.Days = GetU16(p + 6);
  offer.Price = GetI32(p + 8);
  offer.RequiredCount = GetU16(p + 12);
  offer.RequiredItem = GetU16(p + 14);
  offer.RequiredExtra = GetU16(p + 16);
  offer.RequiredKey = p[18];
  // The name's length byte never reaches past its 16 bytes of room.
  const size_t length = std::min<size_t>(p[kNameAt], kNameRoom);
  offer.SellerName.assign(reinterpret_cast<const char*>(p + kNameAt + 1), length);
  offer.CardType = p[kMarketAt];
  return offer;
}

// The result texts, result 1 first; another result shows nothing.
constexpr const char* kSaleResults[] = {"储值卡贩卖成功", "帐号或密码错误", "卡号已用过", "储值卡贩卖失败",
                                        "卖卡数量超过1张"};
constexpr const char* kWithdrawalResults[] = {"取消贩卖储值卡成功", "取消贩卖储值卡失败"};
constexpr const char* kPurchaseResults[] = {"购买储值卡成功", "购买储值卡失败"};

template <size_t N>
void ResultNotice(const char* const (&texts)[N], const std::string& fields) {
  const uint8_t result = TPayloadReader(fields).Byte(0);
  if (result >= 1 && result <= N) Notice(texts[result - 1]);
}

}  // namespace card_market_messages

void OnCardOffers(const std::string& fields) {
  using namespace card_market_messages;
  const size_t count = fields.size() / kRecordSize;
  if (fields.size() % kRecordSize != 0)
    WriteErrorLog("card offers: " + std::to_string(fields.size() % kRecordSize) + " bytes after the last record ignored");
  Trov_MonthCard_info_type& window = GlobalWindowOnce(MonthCard_info_type, "MonthCard_info_type");
  window.SetVisible(true);
  window.ClearOffers();
  const auto* bytes = reinterpret_cast<const uint8_t*>(fields.data());
  for (size_t i = 0; i < count; ++i) window.AddOffer(ReadOffer(bytes + i * kRecordSize));
  window.UpdateScroll();
  window.PlaceThumb();
}

void OnCardSaleResult(const std::string& fields) { card_market_messages::ResultNotice(card_market_messages::kSaleResults, fields); }

void OnCardWithdrawalResult(const std::string& fields) {
  card_market_messages::ResultNotice(card_market_messages::kWithdrawalResults, fields);
}

void OnCardPurchaseResult(const std::string& fields) {
  card_market_messages::ResultNotice(card_market_messages::kPurchaseResults, fields);
}
