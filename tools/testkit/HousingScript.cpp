#include "testkit/HousingScript.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "testkit/LittleEndian.h"
#include "testkit/SmallServiceScript.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char* const HousingScript::kSignboard = "杂货店招牌";
const char* const HousingScript::kNeighbourName = "李逍遥";
const char* const HousingScript::kPermittedNames[3] = {"李逍遥", "赵灵儿", "林月如"};
const char* const HousingScript::kSaleOfferNotice = "已向买家提出卖地请求";
const char* const HousingScript::kSoldToSystemNotice = "此空地已卖给系统";
const char* const HousingScript::kLandTaxNotice = "空地税缴纳完成";
const char* const HousingScript::kHouseTaxNotice = "房税缴纳完成";

namespace housing_script {

constexpr size_t kOwnPlotsMax = 6;
constexpr uint8_t kDoorOpen = 1;

uint16_t HousingScriptWord(const std::string& r, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(r[at]) | static_cast<uint8_t>(r[at + 1]) << 8);
}

void HousingScriptPrint(HousingScript& script, const std::string& request) {
  script.Printed.push_back(SmallServiceScript::PrintedLine(request, 2));
  std::printf("%s\n", script.Printed.back().c_str());
  std::fflush(stdout);
}

}  // namespace housing_script

std::string HousingScript::StreetEntry(const TStreetPlot& plot) {
  const bool house = plot.Style != 0;
  const std::string sign = plot.OwnerName.substr(0, kSignboardBytes);
  std::string e = Le32(static_cast<uint32_t>(plot.Owner)) + Le32(0) + Byte(plot.Plot) + Byte(plot.Style);
  const uint8_t upper = !house ? 0 : plot.UpperDoor != 0 ? plot.UpperDoor : housing_script::kDoorOpen;
  const uint8_t ground = !house ? 0 : plot.GroundDoor != 0 ? plot.GroundDoor : housing_script::kDoorOpen;
  e += Byte(ground) + Byte(upper) + Byte(plot.SignKind);
  e += Byte(static_cast<int>(sign.size())) + sign + std::string(kSignboardBytes - sign.size(), '\0');
  return e;
}

std::vector<HousingScript::TStreetPlot> HousingScript::StreetPlots(const TestGameServer& server) const {
  const int32_t own = static_cast<int32_t>(server.CharacterId);
  std::vector<TStreetPlot> plots{{kNeighbour, kSoldPlot, 0, ""},
                                 {kNeighbour, kHousePlot, kHouseStyle, kNeighbourName, 0, kSignboardKind},
                                 {own, kOwnPlot, 0, ""}};
  for (uint8_t plot : Bought) plots.push_back({own, plot, 0, ""});
  return plots;
}

std::vector<HousingScript::TStreetPlot> HousingScript::ListedPlots(const TestGameServer& server) const {
  std::vector<TStreetPlot> plots = StreetPlots(server);
  const int32_t owner = Visiting ? kNeighbour : static_cast<int32_t>(server.CharacterId);
  plots.push_back({owner, kDemoHousePlot, kDemoHouseStyle, "", kDoorClosed, 0, kDoorClosed});
  return plots;
}

std::vector<HousingScript::TStreetPlot> HousingScript::ShowStreetPlots(const TestGameServer& server) const {
  const int32_t own = static_cast<int32_t>(server.CharacterId);
  std::vector<TStreetPlot> plots{{own, kDemoHousePlot, kDemoHouseStyle, "", 0, kSignboardKind, kDoorClosed},
                                 {kNeighbour, kSoldPlot, 0, ""},
                                 {kNeighbour, kHousePlot, kShowStreetHouseStyle, kNeighbourName},
                                 {own, kOwnPlot, 0, ""}};
  for (uint8_t plot : ShowStreetBought) plots.push_back({own, plot, 0, ""});
  return plots;
}

const HousingScript::TStallOffer HousingScript::kStallOffers[2] = {{1, 28101, 3, 3000}, {2, 28102, 1, 500}};

const HousingScript::TStallGood HousingScript::kVendingGoods[3] = {
    {28101, 0, 200, 1200}, {28102, 0, 200, 300}, {28103, 0, 200, 800}};
const uint16_t HousingScript::kDepotRecords[3][3] = {{40305, 0, 7}, {37198, 2, 1}, {58109, 0, 30}};

namespace housing_script {
std::string DepotRecords(uint8_t sub) {
  std::string m = Byte(sub) + Le16(3);
  for (const auto& r : HousingScript::kDepotRecords) m += Le16(r[0]) + Le16(r[1]) + Le16(r[2]);
  return m;
}
}  // namespace housing_script

const uint8_t HousingScript::kDemoFurnishings[5][3] = {{1, 20, 22}, {26, 23, 25}, {73, 22, 20}, {5, 18, 19}, {77, 17, 20}};

void HousingScript::SceneEntered(TestGameServer& server) {
  if (server.MapNumber == kShowStreet) {
    std::string list = Byte(kStreetList) + Le16(kShowStreet);
    for (const TStreetPlot& plot : ShowStreetPlots(server)) list += StreetEntry(plot);
    server.SendFrame(kLandAndHouse, list);
    ++StreetListsSent;
    return;
  }
  if (server.MapNumber != kStreet && server.MapNumber != kDemoHouse) return;
  std::string list = Byte(kStreetList) + Le16(kStreet);
  for (const TStreetPlot& plot : ListedPlots(server)) list += StreetEntry(plot);
  server.SendFrame(kLandAndHouse, list);
  ++StreetListsSent;
  if (server.MapNumber != kDemoHouse) return;
  std::string layout = Byte(3) + Byte(kDemoHouseStyle) + Byte(3);
  for (const auto& f : kDemoFurnishings) layout += Byte(f[0]) + Byte(f[1]) + Byte(f[2]);
  server.SendFrame(kHouseFurniture, layout);
}

bool HousingScript::HandleFurnishing(TestGameServer& server, const std::string& r) {
  using namespace housing_script;
  switch (static_cast<uint8_t>(r[1])) {
    case kDecorate: {
      // Two wardrobes and a bed in stock; the chest (furnishing 4) holds items.
      const auto& chest = kDemoFurnishings[3];
      server.SendFrame(kHouseFurniture, Byte(1) + Le16(kDemoHouse) + Byte(1) + Byte(2) + Byte(1) + Le16(2) + Byte(7) +
                                            Le16(1) + Byte(4) + Byte(chest[1]) + Byte(chest[2]));
      return true;
    }
    case kLayout:
      HousingScriptPrint(*this, r);
      if ((r.size() - 2) % 3 != 0) server.Faults.push_back("layout of " + std::to_string(r.size()) + " bytes");
      server.SendFrame(kHouseFurniture, Byte(2) + Byte(1));
      return true;
    case kCancelLayout:
      HousingScriptPrint(*this, r);
      return true;
    case kStorage:
      if (r.size() != 3) {
        server.Faults.push_back("storage request of " + std::to_string(r.size()) + " bytes");
        return true;
      }
      server.SendFrame(kHouseFurniture, Byte(4) + Le16(kDemoHouse) + Byte(5) + Le16(3) + Byte(13) + Le16(1));
      return true;
    default:
      return false;
  }
}

bool HousingScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace housing_script;
  const std::string& r = request.request;
  if (r.size() >= 2 && static_cast<uint8_t>(r[0]) == kFurnishingFamily) return HandleFurnishing(server, r);
  if (r.size() < 2 || static_cast<uint8_t>(r[0]) != kHomeFamily) return false;
  if (HandleVending(server, r)) return true;
  switch (static_cast<uint8_t>(r[1])) {
    case kPlotList: {
      // The own plots: the scripted two, then those bought.
      const std::string emptyPlot = Le16(kStreet) + Byte(kOwnPlot) + Byte(0);
      const std::string house = Le16(kOwnHouseStreet) + Byte(kOwnHousePlot) + Byte(kOwnHouseStyle);
      std::string list = Byte(kOwnPlots) + (TaxListNext ? house + emptyPlot : emptyPlot + house);
      TaxListNext = false;
      for (size_t i = 0; i < Bought.size() && i + 2 < kOwnPlotsMax; ++i)
        list += Le16(kStreet) + Byte(Bought[i]) + Byte(0);
      server.SendFrame(kLandAndHouse, list);
      ++PlotListsSent;
      return true;
    }
    case kBuyPlot: {
      if (r.size() != kBuyBytes) {
        server.Faults.push_back("plot purchase of " + std::to_string(r.size()) + " bytes");
        return true;
      }
      const uint16_t street = HousingScriptWord(r, 2);
      const auto plot = static_cast<uint8_t>(r[4]);
      if ((street != kStreet && street != kShowStreet) || plot == 0 || plot > 23) return true;
      const std::vector<TStreetPlot> owned = street == kStreet ? ListedPlots(server) : ShowStreetPlots(server);
      if (std::any_of(owned.begin(), owned.end(), [plot](const TStreetPlot& p) { return p.Plot == plot; })) return true;
      (street == kStreet ? Bought : ShowStreetBought).push_back(plot);
      server.SendFrame(kLandAndHouse, Byte(kBuyResult) + Le16(street) + Byte(plot) + Byte(1) + Le32(kMoneyAfterPurchase));
      server.SendFrame(kLandAndHouse,
                       Byte(kOnePlot) + Le16(street) +
                           StreetEntry({static_cast<int32_t>(server.CharacterId), plot, 0, ""}));
      return true;
    }
    case kPermitListRequest: {
      std::string list = Byte(kPermitList) + Le16(0) + Byte(1);
      for (const char* name : kPermittedNames) list += Byte(static_cast<int>(std::string(name).size())) + name;
      server.SendFrame(kLandAndHouse, list);
      ++PermitListsSent;
      return true;
    }
    case kRentAnswer:
    case kSaleAnswer: {
      HousingScriptPrint(*this, r);
      const size_t expected = static_cast<uint8_t>(r[1]) == kRentAnswer ? kRentAnswerBytes : kSaleAnswerBytes;
      if (r.size() != expected) server.Faults.push_back("offer answer of " + std::to_string(r.size()) + " bytes");
      return true;
    }
    case kOpenPurchaseStall: {
      std::string list = Byte(kPurchaseList);
      for (const TStallOffer& o : kStallOffers) list += Byte(o.Slot) + Le16(o.Item) + Le16(o.Quantity) + Le32(static_cast<uint32_t>(o.Sum));
      server.SendFrame(kLandAndHouse, list);
      return true;
    }
    case kWantItem: {
      HousingScriptPrint(*this, r);
      if (r.size() != kWantItemBytes) {
        server.Faults.push_back("wanted item of " + std::to_string(r.size()) + " bytes");
        return true;
      }
      const uint32_t sum = static_cast<uint8_t>(r[7]) | static_cast<uint8_t>(r[8]) << 8 |
                           static_cast<uint8_t>(r[9]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(r[10])) << 24;
      StallMoney = sum <= StallMoney ? StallMoney - sum : 0;
      server.SendFrame(kLandAndHouse, Byte(kOfferAnswer) + Byte(1) + r.substr(2, 5) + Le32(StallMoney));
      return true;
    }
    case kClosePurchaseStall:
      HousingScriptPrint(*this, r);
      return true;
    case kUseGameBoard:
      server.SendFrame(kLandAndHouse, Byte(kGameBoardAnswer) + Byte(1) + Le32(StallMoney));
      return true;
    case kRestAccepted:
      server.SendFrame(kLandAndHouse, Byte(kRestResult) + Byte(1) + Le32(kMoneyAfterRest));
      return true;
    case kDepotList:
      server.SendFrame(kLandAndHouse, DepotRecords(kDepotItems));
      return true;
    case kBankList:
      server.SendFrame(kLandAndHouse, DepotRecords(kBankItems));
      return true;
    case kDeposit:
      if (r.size() != kDepositBytes) {
        server.Faults.push_back("deposit of " + std::to_string(r.size()) + " bytes");
        return true;
      }
      server.SendFrame(kLandAndHouse, Byte(kDepotStored) + Byte(1));
      return true;
    case kPlotSaleOffer:
      return PrintAndNotice(server, r, kPlotSaleOfferBytes, kSaleOfferNotice);
    case kSellToSystem:
      return PrintAndNotice(server, r, kPlotBytes, kSoldToSystemNotice);
    case kLandTax:
      return PrintAndNotice(server, r, kPlotBytes, kLandTaxNotice);
    case kHouseTax:
      return PrintAndNotice(server, r, kHouseTaxBytes, kHouseTaxNotice);
    default:
      return false;
  }
}

bool HousingScript::HandleVending(TestGameServer& server, const std::string& r) {
  using namespace housing_script;
  const auto good = [](const TStallGood& g) { return Le16(g.Item) + Le16(g.SecondWord) + Byte(g.Flag); };
  switch (static_cast<uint8_t>(r[1])) {
    case kOpenVendingStall: {
      HousingScriptPrint(*this, r);
      std::string list = Byte(kVendingList);
      for (const TStallGood& g : StallGoods) list += good(g) + Le32(static_cast<uint32_t>(g.Price));
      server.SendFrame(kLandAndHouse, list);
      return true;
    }
    case kPutGood: {
      HousingScriptPrint(*this, r);
      if (r.size() != kPutGoodBytes) {
        server.Faults.push_back("vending good of " + std::to_string(r.size()) + " bytes");
        return true;
      }
      const TStallGood g{HousingScriptWord(r, 3), HousingScriptWord(r, 5), static_cast<uint8_t>(r[7]),
                         static_cast<int32_t>(HousingScriptWord(r, 8) | static_cast<uint32_t>(HousingScriptWord(r, 10)) << 16)};
      const bool room = StallGoods.size() < kMostGoods;
      if (room) StallGoods.push_back(g);
      server.SendFrame(kLandAndHouse, Byte(kGoodAdded) + Byte(room ? 1 : 0) + Byte(0) + good(g) +
                                          Le32(static_cast<uint32_t>(g.Price)));
      return true;
    }
    case kTakeBackGood: {
      HousingScriptPrint(*this, r);
      const size_t position = r.size() == kTakeBackGoodBytes ? static_cast<uint8_t>(r[2]) : 0;
      if (position < 1 || position > StallGoods.size()) {
        server.Faults.push_back("take-back of " + std::to_string(r.size()) + " bytes or of no good");
        return true;
      }
      const TStallGood g = StallGoods[position - 1];
      StallGoods.erase(StallGoods.begin() + static_cast<std::ptrdiff_t>(position - 1));
      server.SendFrame(kLandAndHouse, Byte(kGoodTakenBack) + Byte(static_cast<int>(position)) + good(g));
      return true;
    }
    case kBuyGoods: {
      HousingScriptPrint(*this, r);
      if (r.size() < 2 + kBoughtGoodBytes || (r.size() - 2) % kBoughtGoodBytes != 0) {
        server.Faults.push_back("purchase of " + std::to_string(r.size()) + " bytes");
        return true;
      }
      // The goods bought leave the stall, the highest position first.
      std::vector<size_t> positions;
      for (size_t at = 2; at < r.size(); at += kBoughtGoodBytes) positions.push_back(static_cast<uint8_t>(r[at]));
      std::sort(positions.rbegin(), positions.rend());
      for (size_t position : positions)
        if (position >= 1 && position <= StallGoods.size())
          StallGoods.erase(StallGoods.begin() + static_cast<std::ptrdiff_t>(position - 1));
      server.SendFrame(kLandAndHouse, Byte(kGoodsBought));
      return true;
    }
    case kCloseVendingStall:
      HousingScriptPrint(*this, r);
      return true;
    default:
      return false;
  }
}

bool HousingScript::PrintAndNotice(TestGameServer& server, const std::string& request, size_t bytes,
                                   const char* notice) {
  housing_script::HousingScriptPrint(*this, request);
  if (request.size() != bytes) {
    server.Faults.push_back("housing request " + Printed.back() + " of " + std::to_string(request.size()) + " bytes");
    return true;
  }
  server.SendTextNotice(notice);
  return true;
}

bool HousingScript::Command(TestGameServer& server, const std::string& text) {
  if (text == "#rentoffer") {
    server.SendFrame(kLandAndHouse, Byte(kRentOffer) + Le16(kOfferedHouse) + Le32(kNeighbour) + Le32(kRent));
    return true;
  }
  if (text == "#plotsold") {
    const uint16_t street = server.MapNumber == kShowStreet ? kShowStreet : kStreet;
    server.SendFrame(kLandAndHouse, Byte(kOnePlot) + Le16(street) + StreetEntry({0, kSoldPlot, 0, ""}));
    return true;
  }
  if (text == "#porter") {
    server.SendFrame(kLandAndHouse, Byte(kPorterDelivery) + Le16(kPorterGoods));
    return true;
  }
  if (text == "#logistics") {
    server.SendFrame(kLandAndHouse, housing_script::DepotRecords(kDepotItems));
    return true;
  }
  if (text == "#taxdue") {
    server.SendFrame(kHouseFurniture, Byte(kTaxDue) + Le16(kStreet) + Byte(kOwnPlot) + Byte(3));
    return true;
  }
  if (text == "#tax") {
    TaxListNext = true;
    return true;
  }
  if (text == "#visit") {
    Visiting = !Visiting;
    if (server.MapNumber == kDemoHouse) SceneEntered(server);
    return true;
  }
  if (text == "#saleoffer") {
    server.SendFrame(kLandAndHouse,
                     Byte(kSaleOffer) + Le16(kStreet) + Byte(kSoldPlot) + Le32(kNeighbour) + Le32(kSalePrice));
    return true;
  }
  return false;
}

}  // namespace testkit
