#include "handlers/CardMarketMessages.h"

#include <algorithm>
#include <cstdint>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "ui/StageWindows.h"
#include "windows/Trov_MonthCard_info_type.h"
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
