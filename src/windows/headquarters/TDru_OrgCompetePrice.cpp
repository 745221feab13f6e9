#include "windows/headquarters/TDru_OrgCompetePrice.h"

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "world/housing/HeadquartersNames.h"

TDru_OrgCompetePrice* Dru_OrgCompetePrice = nullptr;

namespace org_compete_price {

constexpr size_t kBidBytes = 8;
constexpr uint16_t kTitleColour = 0xFFE0;
constexpr int32_t kTitleLineHeight = 24, kTitleWidth = 400;

}  // namespace org_compete_price

TDru_OrgCompetePrice::TDru_OrgCompetePrice() : TDru_TwoColumnList("---------竞标价---------", true) {}

bool TDru_OrgCompetePrice::ReadBids(const std::string& records, std::vector<TBid>& bids) {
  using namespace org_compete_price;
  size_t at = 0;
  while (at < records.size()) {
    const size_t length = static_cast<uint8_t>(records[at]);
    if (records.size() - at - 1 < length + kBidBytes) return false;
    TBid bid;
    bid.Name = records.substr(at + 1, length);
    uint64_t price = 0;
    for (size_t i = 0; i < kBidBytes; ++i)
      price |= static_cast<uint64_t>(static_cast<uint8_t>(records[at + 1 + length + i])) << (8 * i);
    bid.Price = static_cast<int64_t>(price);
    bids.push_back(std::move(bid));
    at += 1 + length + kBidBytes;
  }
  return true;
}

void TDru_OrgCompetePrice::Open(uint8_t headquarters, const std::string& records) {
  Headquarters = headquarters;
  Title = "「" + HeadquartersName(headquarters) + "」" + "竞标情况";
  std::vector<TBid> bids;
  if (!ReadBids(records, bids))
    WriteErrorLog("the bidding list of 180/1 ends inside a record; " + std::to_string(bids.size()) + " bids kept");
  Names.clear();
  Seconds.clear();
  for (size_t r = 0; r < bids.size(); ++r) AddRow(std::to_string(r + 1) + "_" + bids[r].Name, std::to_string(bids[r].Price));
  ResetView();
  ShowModal();
}

void TDru_OrgCompetePrice::Close() {
  WithdrawList();
  if (Dru_OrgCompetePrice == this) FreeGlobalLater(Dru_OrgCompetePrice);
}

std::vector<TDrawnText> TDru_OrgCompetePrice::TitleTexts() const {
  using namespace org_compete_price;
  TDrawnText title{Left + kTitleX, Top + kTitleY, Title, kTitleColour, 0, kTitleLineHeight, kTitleWidth};
  title.Large = true;
  return {title};
}
