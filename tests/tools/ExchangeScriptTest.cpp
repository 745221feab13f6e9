// The test server's item exchange, daily-login reward and card market: its
// sample files as the client reads them, the card offers' bytes, the
// requests recorded and the malformed ones faults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/ExchangeScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"
#include "world/trade/ExchangeRecords.h"

namespace exchange_script_test {

using Script = testkit::ExchangeScript;

bool Handle(Script& script, testkit::TestGameServer& server, const std::string& bytes) {
  return script.Handle(server, testkit::ReadRequestOf(bytes));
}

TEST(ExchangeScriptTest, TheExchangeFileHoldsThreeOffersInTwoTabs) {
  const std::string file = Script::ExchangeFile();
  ASSERT_EQ(file.size(), kExchangeHeaderSize + 3 * kExchangeRecordSize);
  const std::vector<ExchangeRecord> offers =
      ParseExchangeRecords(reinterpret_cast<const uint8_t*>(file.data()), file.size());
  ASSERT_EQ(offers.size(), 3u);
  const ExchangeRecord& met = offers[0];
  EXPECT_EQ(met.Id, Script::kMetOffer);
  EXPECT_EQ(met.Tab, 1);
  EXPECT_EQ(met.Conditions[0].Type, 2);
  EXPECT_EQ(met.Conditions[0].Value, 10000000u);
  EXPECT_EQ(met.Conditions[1].Type, 4);
  EXPECT_EQ(met.Conditions[2].Type, 0);
  EXPECT_EQ(met.Product, Script::kHerb);
  EXPECT_EQ(met.ProductCount, Script::kMetHerbs);
  EXPECT_EQ(met.Needs[0].Item, Script::kCloth);
  EXPECT_EQ(met.Needs[0].Count, 1);
  EXPECT_EQ(met.Needs[1].Item, 0);
  EXPECT_EQ(met.Points, 0u);
  EXPECT_EQ(offers[1].Id, Script::kFameOffer);
  EXPECT_EQ(offers[1].Tab, 1);
  EXPECT_EQ(offers[1].Points, 50u);
  EXPECT_EQ(offers[1].Needs[0].Count, 3);
  EXPECT_EQ(offers[2].Id, Script::kSwordOffer);
  EXPECT_EQ(offers[2].Tab, 2);
  EXPECT_EQ(offers[2].Product, Script::kGreenSword);
}

TEST(ExchangeScriptTest, TheCardOffersAreThreeWholeRecordsTheSecondTheOwn) {
  const std::string offers = Script::CardOffers(10001);
  ASSERT_EQ(offers.size(), 3 * Script::kOfferBytes);
  auto at = [&](size_t offer, size_t field) { return offers.substr(offer * Script::kOfferBytes + field); };
  EXPECT_EQ(at(Script::kCheapOffer, 0).substr(0, 4), testkit::Le32(Script::kCheapSeller));
  EXPECT_EQ(at(Script::kCheapOffer, 8).substr(0, 4), testkit::Le32(Script::kCheapPrice));
  EXPECT_EQ(at(Script::kCheapOffer, 19).substr(0, 1 + 8), "\x08卖卡侠客");
  EXPECT_EQ(at(Script::kCheapOffer, 36)[0], '\0');
  EXPECT_EQ(at(Script::kOwnOffer, 0).substr(0, 4), testkit::Le32(10001));
  EXPECT_EQ(at(Script::kOwnOffer, 36)[0], '\x01');
  EXPECT_EQ(at(Script::kDearOffer, 12).substr(0, 4), testkit::Le16(2) + testkit::Le16(Script::kHerb));
}

TEST(ExchangeScriptTest, RequestsArePrintedOrAnsweredAndMalformedOnesAreFaults) {
  testkit::TestGameServer server;
  Script script;
  EXPECT_EQ(script.LastClaimDay, script.Today - 1);
  EXPECT_TRUE(Handle(script, server, "\x96\x0F" + testkit::Le16(Script::kMetOffer)));
  EXPECT_TRUE(Handle(script, server, "\x96\x0F" + testkit::Le16(Script::kMetOffer)));
  EXPECT_EQ(script.Exchanges, (std::vector<uint16_t>{Script::kMetOffer, Script::kMetOffer}));
  ASSERT_EQ(script.Printed.size(), 2u);
  EXPECT_EQ(script.Printed[0], "[96 0F] 01 00");
  EXPECT_TRUE(Handle(script, server, "\x9B\x3D" + testkit::Le32(Script::kCheapSeller)));
  EXPECT_TRUE(Handle(script, server, "\x9B\x42"));
  ASSERT_EQ(script.Printed.size(), 4u);
  EXPECT_EQ(script.Printed[2], "[9B 3D] 21 4E 00 00");
  EXPECT_EQ(script.Printed[3], "[9B 42]");
  // The claim takes today's gift once; a second claim today is refused.
  EXPECT_TRUE(Handle(script, server, "\xC1\x04\x02"));
  EXPECT_TRUE(script.GiftClaimed);
  EXPECT_EQ(script.LastClaimDay, script.Today);
  EXPECT_TRUE(Handle(script, server, "\xC1\x04\x02"));
  EXPECT_EQ(script.Claims, 2);
  EXPECT_TRUE(server.Faults.empty());
  // Other requests are not the script's.
  EXPECT_FALSE(Handle(script, server, "\x96\x0E\x01\x00"));
  EXPECT_FALSE(Handle(script, server, "\xC1\x04\x01"));
  EXPECT_FALSE(Handle(script, server, "\x9B\x3E"));
  // Malformed: a short exchange, a long claim, a buy without the seller, a
  // withdrawal with bytes after it.
  EXPECT_TRUE(Handle(script, server, "\x96\x0F\x01"));
  EXPECT_TRUE(Handle(script, server, std::string("\xC1\x04\x02\x00", 4)));
  EXPECT_TRUE(Handle(script, server, "\x9B\x43"));
  EXPECT_TRUE(Handle(script, server, std::string("\x9B\x3C\x00", 3)));
  EXPECT_EQ(server.Faults.size(), 4u);
  EXPECT_EQ(script.Exchanges.size(), 2u);
  EXPECT_EQ(script.Claims, 2);
  EXPECT_EQ(script.Printed.size(), 4u);
  // Only "#cards" is the script's command.
  EXPECT_FALSE(script.Command(server, "#cards 2"));
  EXPECT_EQ(script.CardListings, 0);
}

}  // namespace exchange_script_test
