#include "handlers/CardMarketMessages.h"

#include <algorithm>
#include <cstdint>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "ui/StageWindows.h"
#include "windows/Trov_MonthCard_info_type.h"

namespace card_market_messages {

constexpr size_t kRecordSize = 37;
constexpr size_t kNameAt = 19, kNameRoom = 16, kMarketAt = 36;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
int32_t I32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

TCardOffer ReadOffer(const uint8_t* p) {
  TCardOffer offer;
  offer.SellerId = I32(p);
  offer.Points = U16(p + 4);
  offer.Days = U16(p + 6);
  offer.Price = I32(p + 8);
  offer.RequiredCount = U16(p + 12);
  offer.RequiredItem = U16(p + 14);
  offer.RequiredExtra = U16(p + 16);
  offer.RequiredKey = p[18];
  // The name's length byte never reaches past its 16 bytes of room.
  const size_t length = std::min<size_t>(p[kNameAt], kNameRoom);
  offer.SellerName.assign(reinterpret_cast<const char*>(p + kNameAt + 1), length);
  offer.CardType = p[kMarketAt];
  return offer;
}

}  // namespace card_market_messages

void OnCardOffers(const std::string& fields) {
  using namespace card_market_messages;
  const size_t count = fields.size() / kRecordSize;
  if (fields.size() % kRecordSize != 0)
    WriteErrorLog("card offers: " + std::to_string(fields.size() % kRecordSize) + " bytes after the last record ignored");
  Trov_MonthCard_info_type& window = GlobalWindowOnce(MonthCard_info_type, "MonthCard_info_type");
  window.SetVisible(true);
  window.Clear();
  const auto* bytes = reinterpret_cast<const uint8_t*>(fields.data());
  for (size_t i = 0; i < count; ++i) window.AddOffer(ReadOffer(bytes + i * kRecordSize));
  window.UpdateCounts();
  window.PlaceThumb();
}
