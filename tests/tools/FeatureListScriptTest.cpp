// The test server's feature lists: "#feature K" sends the message that
// opens kind K, and every sample payload reads back whole in the layout
// the kind reads it in; the kinds' requests are recorded at their lengths
// (no other script of the account takes one), and the exchange's goods
// are items of the sample item table in the tab their kind belongs to.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "net/TPayloadReader.h"
#include "testkit/AccountScript.h"
#include "testkit/FeatureListScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"
#include "windows/lists/ExchangeLists.h"
#include "world/items/ItemTable.h"

namespace feature_list_script_test {

using testkit::Byte;
using testkit::FeatureListScript;
using testkit::ListFrame;

testkit::ClientRequest Request(const std::string& bytes) { return testkit::ReadRequestOf(bytes); }

// A whole request of the table's entry: family, sub-code, then filler
// bytes to its length.
std::string WholeRequest(const FeatureListScript::Request& r, size_t length) {
  std::string bytes = Byte(r.Family) + Byte(r.SubCode);
  while (bytes.size() < length) bytes += Byte(static_cast<int>(bytes.size()));
  return bytes.substr(0, length);
}

TEST(FeatureListScriptTest, EveryKindIsSentByTheMessageThatOpensIt) {
  const struct {
    int kind;
    uint8_t opcode, sub;
    size_t head, record;  // bytes before the records, and each record's
  } cases[] = {
      {1, 169, 97, 10, 0},  {15, 169, 114, 4, 0}, {19, 169, 153, 0, 4}, {46, 169, 154, 0, 4},
      {13, 50, 94, 0, 7},   {16, 50, 100, 0, 4},  {26, 50, 72, 1, 0},   {8, 185, 48, 0, 6},
      {3, 169, 151, 1, 0},  {12, 169, 151, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::vector<ListFrame> frames = FeatureListScript::Frames(c.kind);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].Opcode, c.opcode);
    ASSERT_GE(frames[0].Payload.size(), 1u + c.head);
    EXPECT_EQ(static_cast<uint8_t>(frames[0].Payload[0]), c.sub);
    const size_t body = frames[0].Payload.size() - 1 - c.head;
    if (c.record == 0) {
      EXPECT_EQ(body, 0u) << "nothing after the fixed fields";
    } else {
      EXPECT_GT(body, 0u);
      EXPECT_EQ(body % c.record, 0u) << "whole records only";
    }
  }
  // Sub-code 151 carries the kind itself; 72 offers the prize (1).
  EXPECT_EQ(FeatureListScript::Frames(3)[0].Payload, Byte(151) + Byte(3));
  EXPECT_EQ(FeatureListScript::Frames(12)[0].Payload, Byte(151) + Byte(12));
  EXPECT_EQ(FeatureListScript::Frames(26)[0].Payload, Byte(72) + Byte(1));
  // The kinds no message of the script opens.
  for (int kind : {0, 2, 9, 14, 18, 30, 44, 47, 255}) EXPECT_TRUE(FeatureListScript::Frames(kind).empty()) << kind;
  for (int kind : FeatureListScript::Kinds()) EXPECT_FALSE(FeatureListScript::Frames(kind).empty()) << kind;
}

TEST(FeatureListScriptTest, TheTrueMartialValuesComeSlotBySlotAndTheSeventhOpensTheList) {
  const std::vector<ListFrame> frames = FeatureListScript::Frames(45);
  ASSERT_EQ(frames.size(), 7u);
  for (size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(frames[i].Opcode, FeatureListScript::kContest);
    const TPayloadReader r(frames[i].Payload);
    ASSERT_EQ(r.Size(), 5u);
    EXPECT_EQ(r.Byte(0), FeatureListScript::kPrizeAndFlags);
    EXPECT_EQ(r.Byte(1), FeatureListScript::kTrueMartialCode);
    EXPECT_EQ(r.Byte(2), i + 1);
    EXPECT_EQ(r.Word(3), FeatureListScript::TrueMartialValues()[i]);
  }
}

TEST(FeatureListScriptTest, TheRecordsAllowOneWithoutALimitAndTheFirstTreasureIsUsedUp) {
  const std::string usedPayload = FeatureListScript::UsedItemsPayload();
  const TPayloadReader used(usedPayload);
  bool unlimited = false;
  used.ForEachRecord(0, 4, [&](const TPayloadReader& r) { unlimited = unlimited || r.Byte(3) == 0; });
  EXPECT_TRUE(unlimited);
  const std::string treasures = FeatureListScript::TreasurePayload();
  EXPECT_GE(treasures[0], treasures[1]);  // used up: the line is disabled
  EXPECT_LT(treasures[2], treasures[3]);
}

TEST(FeatureListScriptTest, TheCommandSendsTheFramesAndAnythingElseIsAFault) {
  testkit::TestGameServer server;
  FeatureListScript script;
  ASSERT_TRUE(script.Command(server, "#feature 13"));
  ASSERT_TRUE(script.Command(server, "#feature  45"));
  ASSERT_EQ(script.Sent.size(), 8u);
  EXPECT_EQ(script.Sent[0].Opcode, FeatureListScript::kActivity);
  EXPECT_TRUE(server.Faults.empty());
  for (const char* text : {"#feature", "#feature 99", "#feature 13 2", "#feature x", "#feature -1"}) {
    server.Faults.clear();
    EXPECT_TRUE(script.Command(server, text)) << text;
    EXPECT_EQ(server.Faults.size(), 1u) << text;
  }
  EXPECT_EQ(script.Sent.size(), 8u);
  for (const char* text : {"#features 13", "#list 185 46", "#fireworks", "feature 13"})
    EXPECT_FALSE(script.Command(server, text)) << text;
}

TEST(FeatureListScriptTest, TheRequestsAreRecordedAtTheirLengthsOnly) {
  testkit::TestGameServer server;
  FeatureListScript script;
  std::map<std::pair<int, int>, int> seen;
  for (const FeatureListScript::Request& r : FeatureListScript::Requests()) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(++seen[std::make_pair(int{r.Family}, int{r.SubCode})], 1) << "one entry a request";
    const std::string whole = WholeRequest(r, r.Length);
    ASSERT_TRUE(script.Handle(server, Request(whole)));
    EXPECT_EQ(script.Received.back(), whole);
    EXPECT_TRUE(server.Faults.empty());
    ASSERT_TRUE(script.Handle(server, Request(WholeRequest(r, r.Length + 1))));
    if (r.Length > 2) {
      ASSERT_TRUE(script.Handle(server, Request(WholeRequest(r, r.Length - 1))));
    }
    EXPECT_EQ(server.Faults.size(), r.Length > 2 ? 2u : 1u);
    server.Faults.clear();
  }
  EXPECT_EQ(script.Received.size(), FeatureListScript::Requests().size());
  // Other requests of the families are not this script's.
  for (const std::string& other : {Byte(0x31) + Byte(0x10), Byte(0x9B) + Byte(0x3F) + Byte(1) + Byte(0),
                                   Byte(0x99) + Byte(0x29), Byte(0x31), Byte(0x62) + Byte(5)})
    EXPECT_FALSE(script.Handle(server, Request(other)));
}

TEST(FeatureListScriptTest, NoOtherScriptOfTheAccountTakesTheRequests) {
  testkit::TestGameServer server;
  testkit::AccountScript accounts(server);
  for (const FeatureListScript::Request& r : FeatureListScript::Requests()) {
    SCOPED_TRACE(r.Name);
    const size_t before = accounts.FeatureLists.Received.size();
    EXPECT_TRUE(accounts.Handle(server, Request(WholeRequest(r, r.Length))));
    EXPECT_EQ(accounts.FeatureLists.Received.size(), before + 1);
  }
  EXPECT_TRUE(server.Faults.empty());
}

TEST(FeatureListScriptTest, TheExchangeGoodsAreSampleItemsOfTheirTabs) {
  // The kind byte of each item: the demo records, and the built-in and
  // other sample items the lists name.
  std::map<uint16_t, uint8_t> kinds = {{23052, 13}, {28254, 20}, {48022, 20}};
  const std::string file = testkit::FeatureListDemoItemFile();
  ASSERT_EQ(file.size(), testkit::FeatureListDemoItems().size() * kItemRecordSize);
  for (size_t at = 0; at < file.size(); at += kItemRecordSize) {
    TItemRecord record{};
    std::memcpy(record.Bytes, file.data() + at, kItemRecordSize);
    UnscrambleItemRecord(record.Bytes);
    EXPECT_FALSE(record.Name().empty());
    kinds[record.Id()] = record.Kind();
  }
  std::map<int, int> perTab;
  for (const auto& [item, tab] : FeatureListScript::ExchangeGoods()) {
    SCOPED_TRACE(item);
    ASSERT_TRUE(kinds.count(item));
    EXPECT_TRUE(KindInExchangeTab(kinds[item], tab));
    ++perTab[tab];
  }
  EXPECT_EQ(perTab, (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}, {4, 2}}));
  // The prizes of the prize exchange and its extra prizes are all there.
  for (uint16_t prize : {11176, 14091, 12177, 13101, 18116, 15115, 27173, 25082, 20085, 22093, 58591, 58592})
    EXPECT_TRUE(kinds.count(prize)) << prize;
}

}  // namespace feature_list_script_test
