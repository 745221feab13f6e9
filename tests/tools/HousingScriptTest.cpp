// The test server's housing: the street entries' layout, the street's
// owned plots, the purchase of a free plot (an owned plot, another street
// or a plot outside 1..23 is not bought), the printed offer answers, the
// faults of requests of another length, and what is left to other scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/TPayloadReader.h"
#include "testkit/HousingScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace housing_script_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;
using Script = testkit::HousingScript;

struct HousingScriptTest : ::testing::Test {
  bool Handle(const std::string& bytes) { return script.Handle(server, testkit::ReadRequestOf(bytes)); }
  static std::string Buy(uint16_t street, uint8_t plot) { return Byte(0x9E) + Byte(0x01) + Le16(street) + Byte(plot); }
  testkit::TestGameServer server;
  Script script;
};

TEST_F(HousingScriptTest, AStreetEntryIsThirtyBytesWithTheSignboardCutToSixteen) {
  const std::string e = Script::StreetEntry({10002, 3, 1, "天下第一天下第一天下第一"});
  ASSERT_EQ(e.size(), Script::kEntryBytes);
  const TPayloadReader r(e);
  EXPECT_EQ(r.Int32(0), 10002);
  EXPECT_EQ(r.Int32(4), 0);
  EXPECT_EQ(r.Byte(8), 3);
  EXPECT_EQ(r.Byte(9), 1);
  EXPECT_EQ(r.Byte(10), 1) << "a house's doors are open";
  EXPECT_EQ(r.Byte(11), 1);
  EXPECT_EQ(r.Byte(12), 0);
  EXPECT_EQ(r.Byte(13), 16);
  EXPECT_EQ(e.substr(14), std::string("天下第一天下第一天下第一").substr(0, 16));
  const std::string empty = Script::StreetEntry({5, 4, 0, ""});
  EXPECT_EQ(static_cast<uint8_t>(empty[10]), 0) << "an empty plot has no doors";
  EXPECT_EQ(empty.substr(13), std::string(17, '\0'));
}

TEST_F(HousingScriptTest, AFreePlotOfTheStreetIsBoughtOnce) {
  ASSERT_TRUE(Handle(Buy(21000, 5)));
  ASSERT_TRUE(Handle(Buy(21000, 5)));
  const struct {
    const char* what;
    uint16_t street;
    uint8_t plot;
  } refused[] = {{"sold to 10002", 21000, Script::kSoldPlot}, {"the house", 21000, Script::kHousePlot},
                 {"the own plot", 21000, Script::kOwnPlot},   {"another street", 21001, 6},
                 {"plot 0", 21000, 0},                        {"plot 24", 21000, 24}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(Handle(Buy(c.street, c.plot)));
  }
  EXPECT_EQ(script.Bought, std::vector<uint8_t>{5});
  const std::vector<Script::TStreetPlot> plots = script.StreetPlots(server);
  ASSERT_EQ(plots.size(), 4u);
  EXPECT_EQ(plots[1].SignKind, Script::kSignboardKind);
  EXPECT_EQ(plots[1].OwnerName, Script::kNeighbourName);
  EXPECT_EQ(plots[2].Owner, static_cast<int32_t>(server.CharacterId));
  EXPECT_EQ(plots[3].Plot, 5);
  EXPECT_EQ(plots[3].Owner, static_cast<int32_t>(server.CharacterId));
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(HousingScriptTest, TheOfferAnswersArePrinted) {
  ASSERT_TRUE(Handle(Byte(0x9E) + Byte(0x0C) + Le16(23005) + Le32(10002) + Le32(50000) + Byte(1)));
  ASSERT_TRUE(Handle(Byte(0x9E) + Byte(0x1B) + Le16(21000) + Byte(2) + Le32(10002) + Le32(1200000) + Byte(2)));
  EXPECT_EQ(script.Printed, (std::vector<std::string>{"[9E 0C] DD 59 12 27 00 00 50 C3 00 00 01",
                                                      "[9E 1B] 08 52 02 12 27 00 00 80 4F 12 00 02"}));
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(HousingScriptTest, RequestsOfAnotherLengthAreFaults) {
  const std::string wrong[] = {Buy(21000, 5) + Byte(0), Byte(0x9E) + Byte(0x01) + Le16(21000),
                               Byte(0x9E) + Byte(0x0C) + Le16(23005), Byte(0x9E) + Byte(0x1B) + Le16(21000) + Byte(2)};
  for (const std::string& r : wrong) EXPECT_TRUE(Handle(r));
  EXPECT_EQ(server.Faults.size(), 4u);
  EXPECT_TRUE(script.Bought.empty());
  EXPECT_EQ(script.Printed.size(), 2u) << "a wrong answer is still printed";
}

TEST_F(HousingScriptTest, TheSaleOfferTheSystemSaleAndTheTaxesArePrintedAndAWrongLengthIsAFault) {
  const std::string sale = Byte(0x9E) + Byte(0x1A) + Le16(21000) + Byte(4) + Le32(10002) + Le32(800000);
  const std::string toSystem = Byte(0x9E) + Byte(0x19) + Le16(21000) + Byte(4);
  const std::string landTax = Byte(0x9E) + Byte(0x1E) + Le16(21000) + Byte(4);
  const std::string houseTax = Byte(0x9E) + Byte(0x0F) + Le16(40840) + Le16(23113) + Byte(2);
  for (const std::string& r : {sale, toSystem, landTax, houseTax}) EXPECT_TRUE(Handle(r));
  EXPECT_EQ(script.Printed, (std::vector<std::string>{"[9E 1A] 08 52 04 12 27 00 00 00 35 0C 00", "[9E 19] 08 52 04",
                                                      "[9E 1E] 08 52 04", "[9E 0F] 88 9F 49 5A 02"}));
  EXPECT_TRUE(server.Faults.empty());
  for (const std::string& r : {sale.substr(0, 12), toSystem + Byte(0), landTax.substr(0, 4), houseTax + Byte(0)})
    EXPECT_TRUE(Handle(r));
  EXPECT_EQ(server.Faults.size(), 4u);
  EXPECT_EQ(script.Printed.size(), 8u) << "a wrong request is still printed";
}

TEST_F(HousingScriptTest, OtherRequestsAndTextsAreLeft) {
  EXPECT_FALSE(Handle(Byte(0x9E) + Byte(0x02) + Le16(21000) + Byte(5) + Byte(1)));
  EXPECT_FALSE(Handle(Byte(0x9E) + Byte(0x4D)));
  EXPECT_FALSE(Handle(Byte(0x9E)));
  EXPECT_FALSE(Handle(Byte(0x9D) + Byte(0x18)));
  EXPECT_FALSE(script.Command(server, "#rentoffers"));
  EXPECT_FALSE(script.Command(server, "rentoffer"));
  EXPECT_TRUE(script.Command(server, "#rentoffer"));
  EXPECT_TRUE(script.Command(server, "#saleoffer"));
  EXPECT_TRUE(server.Faults.empty());
}

TEST_F(HousingScriptTest, TheVendingStallListsTakesGivesBackAndSellsItsGoods) {
  const auto good = [](uint16_t item, int32_t price) { return Le16(item) + Le16(0) + Byte(200) + Le32(price); };
  ASSERT_TRUE(Handle(Byte(0x9E) + Byte(0x15) + Byte(4) + good(24034, 900)));
  ASSERT_EQ(script.StallGoods.size(), 4u);
  EXPECT_EQ(script.StallGoods[3].Price, 900);
  ASSERT_TRUE(Handle(Byte(0x9E) + Byte(0x16) + Byte(2)));
  ASSERT_EQ(script.StallGoods.size(), 3u);
  EXPECT_EQ(script.StallGoods[1].Item, 28103);
  ASSERT_TRUE(Handle(Byte(0x9E) + Byte(0x17) + Byte(1) + Le16(28101) + Le16(0) + Byte(200) + Byte(3) + Le16(24034) +
                     Le16(0) + Byte(200)));
  ASSERT_EQ(script.StallGoods.size(), 1u);
  EXPECT_EQ(script.StallGoods[0].Item, 28103);
  EXPECT_TRUE(server.Faults.empty());
  // Wrong lengths and a position holding no good are faults.
  for (const std::string& r : {Byte(0x9E) + Byte(0x15) + Byte(2), Byte(0x9E) + Byte(0x16) + Byte(5),
                               Byte(0x9E) + Byte(0x17) + Byte(1) + Le16(1)})
    EXPECT_TRUE(Handle(r));
  EXPECT_EQ(server.Faults.size(), 3u);
  EXPECT_EQ(script.StallGoods.size(), 1u);
  EXPECT_FALSE(script.Visiting);
  EXPECT_TRUE(script.Command(server, "#visit"));
  EXPECT_TRUE(script.Visiting);
  EXPECT_EQ(script.ListedPlots(server).back().Owner, Script::kNeighbour);
}

TEST_F(HousingScriptTest, Street21003HasFourPlotsAndItsOwnPurchases) {
  const std::vector<Script::TStreetPlot> plots = script.ShowStreetPlots(server);
  ASSERT_EQ(plots.size(), 4u);
  const std::string house = Script::StreetEntry(plots[0]);
  EXPECT_EQ(static_cast<uint8_t>(house[9]), Script::kDemoHouseStyle);
  EXPECT_EQ(static_cast<uint8_t>(house[10]), Script::kDoorClosed);
  EXPECT_EQ(static_cast<uint8_t>(house[12]), Script::kSignboardKind);
  ASSERT_TRUE(Handle(Buy(21003, 5)));
  ASSERT_TRUE(Handle(Buy(21003, Script::kOwnPlot)));  // owned: not bought
  EXPECT_EQ(script.ShowStreetBought, std::vector<uint8_t>{5});
  EXPECT_TRUE(script.Bought.empty());
  EXPECT_EQ(script.ShowStreetPlots(server).size(), 5u);
}

TEST_F(HousingScriptTest, TheServicesAndTheLogisticsCentreAreAnsweredAndABadDepositIsAFault) {
  for (uint8_t sub : {Script::kRestAccepted, Script::kDepotList, Script::kBankList})
    EXPECT_TRUE(Handle(Byte(0x9E) + Byte(sub))) << static_cast<int>(sub);
  EXPECT_TRUE(Handle(Byte(0x9E) + Byte(Script::kDeposit) + Le32(40305) + Le16(2)));
  EXPECT_TRUE(server.Faults.empty());
  EXPECT_TRUE(Handle(Byte(0x9E) + Byte(Script::kDeposit) + Le32(40305)));
  EXPECT_EQ(server.Faults.size(), 1u);
  EXPECT_TRUE(script.Command(server, "#porter"));
  EXPECT_TRUE(script.Command(server, "#taxdue"));
  EXPECT_TRUE(script.Command(server, "#logistics"));
  EXPECT_FALSE(script.Command(server, "#porters"));
}

}  // namespace housing_script_test
