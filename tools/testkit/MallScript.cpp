#include "testkit/MallScript.h"

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace mall_script {

constexpr size_t kCatalogueRequestBytes = 3, kOpeningBytes = 2, kPurchaseHead = 2, kPairBytes = 4;

struct TMallItem {
  uint16_t Id;
  uint16_t Price;
};
struct TMallSeries {
  const char* Name;
  std::vector<TMallItem> Items;
};
struct TMallBracket {
  const char* Name;
  std::vector<TMallSeries> Series;
};

const std::vector<TMallBracket>& Brackets() {
  static const std::vector<TMallBracket> brackets = {
      {"热门商品",
       {{"药品", {{MallScript::kHerb, MallScript::kHerbPrice}}},
        {"兵器",
         {{MallScript::kWoodenSword, MallScript::kWoodenSwordPrice},
          {MallScript::kGreenSword, MallScript::kGreenSwordPrice}}}}},
      {"服饰", {{"衣物", {{MallScript::kCloth, MallScript::kClothPrice}}}}},
  };
  return brackets;
}

std::string Name(const std::string& text) { return Le16(static_cast<uint32_t>(text.size())) + text; }

}  // namespace mall_script

std::string MallScript::Catalogue() {
  using namespace mall_script;
  std::string out = Byte(static_cast<int>(Brackets().size()));
  for (const TMallBracket& bracket : Brackets()) {
    out += Name(bracket.Name) + Le16(static_cast<uint32_t>(bracket.Series.size()));
    for (const TMallSeries& series : bracket.Series) {
      out += Name(series.Name) + Le16(static_cast<uint32_t>(series.Items.size()));
      for (const TMallItem& item : series.Items) out += Le16(item.Id) + Le16(item.Price);
    }
  }
  return out;
}

uint16_t MallScript::PriceOf(uint16_t itemId) {
  for (const mall_script::TMallBracket& bracket : mall_script::Brackets())
    for (const mall_script::TMallSeries& series : bracket.Series)
      for (const mall_script::TMallItem& item : series.Items)
        if (item.Id == itemId) return item.Price;
  return 0;
}

std::string MallScript::BulletinFile() {
  return "商城公告\r\n"
         "公告项目\r\n"
         "1\t商城开张\t各位侠客，商城今日开张，药品兵器服饰一应俱全，欢迎选购。\r\n"
         "2\t八折优待\t持有商城「八折」优待卷者，购买时可享八折优惠。\r\n"
         "\t\t优待卷每次购买用去一张。\r\n"
         "3\t购买须知\t购物篮最多放五十件商品，请留意负重与游戏点数。\r\n";
}

bool MallScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace mall_script;
  const std::string& r = request.request;
  if (r.size() < 2) return false;
  const auto family = static_cast<uint8_t>(r[0]), sub = static_cast<uint8_t>(r[1]);
  if (family == kSyncFamily && sub == kSyncGroup && r.size() >= 3 &&
      static_cast<uint8_t>(r[2]) == kCatalogueRequest) {
    if (r.size() != kCatalogueRequestBytes) {
      server.Faults.push_back("mall catalogue request of " + std::to_string(r.size()) + " bytes");
      return true;
    }
    ++CatalogueRequests;
    server.SendFrame(kNoticeMessage, Byte(kCatalogueCode) + Byte(kCatalogueSecond) + Catalogue());
    return true;
  }
  if (family == kOpenFamily && sub == kMallOpened) {
    if (r.size() != kOpeningBytes) server.Faults.push_back("mall opening of " + std::to_string(r.size()) + " bytes");
    else ++Openings;
    return true;
  }
  if (family != kMallFamily || sub != kPurchase) return false;
  if (r.size() <= kPurchaseHead || (r.size() - kPurchaseHead) % kPairBytes != 0) {
    server.Faults.push_back("mall purchase of " + std::to_string(r.size()) + " bytes");
    return true;
  }
  const TPayloadReader reader(r);
  std::vector<std::pair<uint16_t, uint16_t>> pairs;
  bool known = true;
  for (size_t at = kPurchaseHead; at < r.size(); at += kPairBytes) {
    const uint16_t id = reader.Word(at), units = reader.Word(at + 2);
    pairs.emplace_back(id, units);
    known = known && units > 0 && PriceOf(id) != 0;
  }
  Purchases.push_back(std::move(pairs));
  server.SendFrame(kActivityMessage, Byte(kPurchaseResult) + Byte(known ? kBought : kWrongItem));
  return true;
}

}  // namespace testkit
