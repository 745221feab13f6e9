#include "testkit/HousingScript.h"

#include <algorithm>
#include <cstdio>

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
  plots.push_back(
      {static_cast<int32_t>(server.CharacterId), kDemoHousePlot, kDemoHouseStyle, "", kDoorClosed, 0, kDoorClosed});
  return plots;
}

const uint8_t HousingScript::kDemoFurnishings[5][3] = {{1, 20, 22}, {26, 23, 25}, {73, 22, 20}, {5, 18, 19}, {77, 17, 20}};

void HousingScript::SceneEntered(TestGameServer& server) {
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
      if (street != kStreet || plot == 0 || plot > 23) return true;
      const std::vector<TStreetPlot> owned = ListedPlots(server);
      if (std::any_of(owned.begin(), owned.end(), [plot](const TStreetPlot& p) { return p.Plot == plot; })) return true;
      Bought.push_back(plot);
      server.SendFrame(kLandAndHouse, Byte(kBuyResult) + Le16(kStreet) + Byte(plot) + Byte(1) + Le32(kMoneyAfterPurchase));
      server.SendFrame(kLandAndHouse,
                       Byte(kOnePlot) + Le16(kStreet) +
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
    server.SendFrame(kLandAndHouse, Byte(kOnePlot) + Le16(kStreet) + StreetEntry({0, kSoldPlot, 0, ""}));
    return true;
  }
  if (text == "#tax") {
    TaxListNext = true;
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
