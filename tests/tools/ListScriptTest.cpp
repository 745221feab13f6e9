// The test server's lists for the shared list window: "#list F S" sends
// the message that carries kind F/S, and every sample payload reads back
// in the layout the client reads it in (record sizes and counts, nothing
// left over); the list requests are answered and the look-ups and hunt
// orders recorded.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "net/TPayloadReader.h"
#include "testkit/ListScript.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace list_script_test {

using testkit::ListFrame;
using testkit::ListScript;

testkit::ClientRequest Request(const std::string& bytes) { return testkit::ReadRequestOf(bytes); }

// The short-string field of a fixed record: its length byte never passes
// the field, and the text is the bytes after it.
std::string FieldText(const TPayloadReader& r, size_t at, size_t bytes) {
  const uint8_t n = r.Byte(at);
  EXPECT_LT(n, bytes) << "a length past its field";
  return r.Bytes(at + 1, n < bytes ? n : bytes - 1);
}

TEST(ListScriptTest, EveryServerKindIsSentByTheMessageThatCarriesIt) {
  const struct {
    int family, sub;
    uint8_t opcode;
    int subCode;  // -1: the message has none
  } cases[] = {
      {115, 0, 115, -1},  {115, 9, 115, -1},  {144, 0, 144, -1},  {181, 107, 186, 107}, {186, 107, 186, 107},
      {185, 46, 185, 46}, {185, 47, 185, 46}, {191, 8, 191, 8},   {191, 17, 191, 17},   {191, 24, 191, 24},
      {191, 43, 191, 43}, {191, 48, 191, 48}, {255, 107, 191, 48}, {191, 49, 191, 49},  {191, 63, 191, 63},
      {191, 64, 191, 64},
  };
  for (const auto& c : cases) {
    const std::vector<ListFrame> frames = ListScript::Frames(c.family, c.sub);
    ASSERT_EQ(frames.size(), 1u) << c.family << "/" << c.sub;
    EXPECT_EQ(frames[0].Opcode, c.opcode) << c.family << "/" << c.sub;
    if (c.subCode >= 0) {
      ASSERT_FALSE(frames[0].Payload.empty()) << c.family << "/" << c.sub;
      EXPECT_EQ(static_cast<uint8_t>(frames[0].Payload[0]), c.subCode) << c.family << "/" << c.sub;
    }
  }
  // The game masters' list first puts the game master into the directory.
  const std::vector<ListFrame> gm = ListScript::Frames(121, 0);
  ASSERT_EQ(gm.size(), 2u);
  EXPECT_EQ(gm[0].Opcode, ListScript::kPlayerList);
  TPayloadReader entry(gm[0].Payload);
  EXPECT_EQ(entry.Int32(0), static_cast<int32_t>(ListScript::kGameMasterId));
  EXPECT_EQ(entry.Bytes(5, entry.Byte(4)), ListScript::kGameMasterName);
  EXPECT_EQ(gm[1].Opcode, ListScript::kGameMastersOnline);
  // Pairs that are no server list.
  for (const auto& [family, sub] : std::vector<std::pair<int, int>>{
           {181, 106}, {185, 45}, {191, 9}, {191, 0}, {255, 101}, {255, 111}, {116, 0}, {0, 0}})
    EXPECT_TRUE(ListScript::Frames(family, sub).empty()) << family << "/" << sub;
}

TEST(ListScriptTest, TheFixedRecordPayloadsHoldWholeRecordsAndTheirCounts) {
  const struct {
    const char* what;
    std::string payload;
    size_t head, record;
    int records;
    bool counted;  // the 16-bit head counts the records
  } cases[] = {
      {"191/8 sect roll", ListScript::SectRollPayload(), 2, 27, ListScript::kRollRecords, true},
      {"191/17 sect goods", ListScript::SectGoodsPayload(), 2, 7, ListScript::kGoods, true},
      {"191/24 pardon", ListScript::PardonPayload(), 2, 23, ListScript::kPardons, false},
      {"191/43 warnings", ListScript::WarningPayload(), 4, 25, ListScript::kWarnings, false},
      {"191/49 to be punished", ListScript::PunishPayload(), 2, 22, ListScript::kPunishments, false},
      {"186/107 ship", ListScript::ShipEquipmentPayload(), 2 + std::string("青龙号").size(), 3, ListScript::kShipRows,
       false},
  };
  for (const auto& c : cases) {
    TPayloadReader r(c.payload);
    ASSERT_GE(r.Size(), c.head) << c.what;
    EXPECT_EQ((r.Size() - c.head) % c.record, 0u) << c.what << ": a record cut short";
    EXPECT_EQ(r.RecordCount(c.head, c.record), static_cast<size_t>(c.records)) << c.what;
    if (c.counted) {
      EXPECT_EQ(r.Word(0), c.records) << c.what;
    }
  }
}

TEST(ListScriptTest, TheRecordsReadAsTheClientReadsThem) {
  // The sect roll (also the names of the sect name prompt): name, title,
  // member flag; one probationer.
  std::vector<std::string> names;
  int probationers = 0;
  const std::string rollBytes = ListScript::SectRollPayload();
  TPayloadReader roll(rollBytes);
  roll.ForEachRecord(2, 27, [&](const TPayloadReader& r) {
    names.push_back(FieldText(r, 0, 17));
    EXPECT_FALSE(FieldText(r, 17, 9).empty());
    probationers += r.Byte(26) == 0;
  });
  EXPECT_EQ(names, (std::vector<std::string>{"林月如", "李逍遥", "赵灵儿", "丁秀兰"}));
  EXPECT_EQ(probationers, 1);

  // The goods: items of the sample table, each with a quantity.
  std::vector<uint16_t> items;
  const std::string goodsBytes = ListScript::SectGoodsPayload();
  TPayloadReader goods(goodsBytes);
  goods.ForEachRecord(2, 7, [&](const TPayloadReader& r) {
    items.push_back(r.Word(0));
    EXPECT_GT(r.Word(5), 0) << r.Word(0);
  });
  EXPECT_EQ(items, (std::vector<uint16_t>{28001, 1001, 31005, 1002}));

  // The pardon's punishments: 1, 2, then 0 (repeats the one before).
  std::vector<int> punishments;
  const std::string pardonBytes = ListScript::PardonPayload();
  TPayloadReader pardon(pardonBytes);
  pardon.ForEachRecord(2, 23, [&](const TPayloadReader& r) { punishments.push_back(r.Byte(21)); });
  EXPECT_EQ(punishments, (std::vector<int>{1, 2, 0}));

  // The warning list: the elders online first, then one voter's record.
  const std::string warningBytes = ListScript::WarningPayload();
  TPayloadReader warnings(warningBytes);
  EXPECT_EQ(warnings.Word(0), ListScript::kEldersOnline);
  std::vector<int> votes, mayVote;
  warnings.ForEachRecord(4, 25, [&](const TPayloadReader& r) {
    votes.push_back(r.Word(22));
    mayVote.push_back(r.Byte(24));
  });
  EXPECT_EQ(votes, (std::vector<int>{1, 0}));
  EXPECT_EQ(mayVote, (std::vector<int>{1, 0}));

  // The ship: kind 1..8, its name, three rows.
  const std::string shipBytes = ListScript::ShipEquipmentPayload();
  TPayloadReader ship(shipBytes);
  EXPECT_GE(ship.Byte(0), 1);
  EXPECT_LE(ship.Byte(0), 8);
  EXPECT_EQ(ship.Bytes(2, ship.Byte(1)), "青龙号");

  // The pregnancy's two dates.
  const std::string dates = ListScript::PregnancyPayload();
  ASSERT_EQ(dates.size(), 16u);
  double start = 0, due = 0;
  std::memcpy(&start, dates.data(), 8);
  std::memcpy(&due, dates.data() + 8, 8);
  EXPECT_EQ(start, ListScript::kPregnancyStart);
  EXPECT_EQ(due, ListScript::kPregnancyDue);
}

TEST(ListScriptTest, TheCountedNameListsEndWithTheirLastRecord) {
  // Kinds 115, 121, 144: a length byte and the name (115: and a 32-bit
  // bounty), read to the end; 185/46: id, the master's name, the flag.
  const struct {
    const char* what;
    std::string payload;
    size_t after;  // bytes after each name
    bool leadingId;
    int records;
  } cases[] = {
      {"115 bounties", ListScript::BountyPayload(), 4, false, ListScript::kBounties},
      {"121 game masters", ListScript::GameMastersPayload(), 0, false, 2},
      {"144 mentors", ListScript::MentorsPayload(), 0, false, ListScript::kMentors},
      {"185/46 members", ListScript::SectMembersPayload(), 1, true, ListScript::kMembers},
  };
  for (const auto& c : cases) {
    TPayloadReader r(c.payload);
    int records = 0;
    size_t at = 0;
    while (at < r.Size()) {
      if (c.leadingId) at += 4;
      ASSERT_TRUE(r.Has(at, 1)) << c.what;
      const size_t n = r.Byte(at);
      ASSERT_TRUE(r.Has(at + 1, n + c.after)) << c.what << ": record " << records << " cut short";
      at += 1 + n + c.after;
      ++records;
    }
    EXPECT_EQ(at, r.Size()) << c.what;
    EXPECT_EQ(records, c.records) << c.what;
  }
  // The members: one not in the directory, one probationer.
  const std::string memberBytes = ListScript::SectMembersPayload();
  TPayloadReader members(memberBytes);
  std::vector<int32_t> ids;
  int probationers = 0;
  for (size_t at = 0; at < members.Size();) {
    ids.push_back(members.Int32(at));
    const size_t n = members.Byte(at + 4);
    probationers += members.Byte(at + 5 + n) == 0;
    at += 6 + n;
  }
  EXPECT_EQ(ids, (std::vector<int32_t>{10002, 10003, 10004, static_cast<int32_t>(ListScript::kAbsentMember)}));
  EXPECT_EQ(probationers, 2);
}

TEST(ListScriptTest, TheChatCommandSendsTheKindAndRefusesWhatIsNone) {
  const struct {
    const char* text;
    bool handled;
    std::vector<uint8_t> opcodes;  // empty: a fault
  } cases[] = {
      {"#list 115", true, {115}},
      {"#list 115 0", true, {115}},
      {"#list 191 17", true, {191}},
      {"#list 186 107", true, {186}},
      {"#list 121", true, {64, 121}},
      {"#list 191", true, {}},
      {"#list 191 99", true, {}},
      {"#list 115 0 1", true, {}},
      {"#list abc", true, {}},
      {"#list", true, {}},
      {"#list 300", true, {}},
      {"#listing 115", false, {}},
      {"hello", false, {}},
  };
  for (const auto& c : cases) {
    testkit::TestGameServer server;
    ListScript script;
    EXPECT_EQ(script.Command(server, c.text), c.handled) << c.text;
    std::vector<uint8_t> opcodes;
    for (const ListFrame& f : script.Sent) opcodes.push_back(f.Opcode);
    EXPECT_EQ(opcodes, c.opcodes) << c.text;
    EXPECT_EQ(server.Faults.size(), c.handled && c.opcodes.empty() ? 1u : 0u) << c.text;
  }
}

TEST(ListScriptTest, TheListRequestsAreAnsweredAndTheLookUpsAndHuntsRecorded) {
  testkit::TestGameServer server;
  ListScript script;
  EXPECT_TRUE(script.Handle(server, Request(std::string("\x99\x29", 2))));
  ASSERT_EQ(script.Sent.size(), 1u);
  EXPECT_EQ(script.Sent[0].Opcode, ListScript::kCartAndMentor);
  EXPECT_EQ(script.Sent[0].Payload, std::string(1, '\x2E') + ListScript::SectMembersPayload());
  EXPECT_TRUE(script.Handle(server, Request(std::string("\xA1\x13", 2))));
  ASSERT_EQ(script.Sent.size(), 2u);
  EXPECT_EQ(script.Sent[1].Opcode, ListScript::kSectMessage);
  EXPECT_EQ(script.Sent[1].Payload, std::string(1, '\x11') + ListScript::SectGoodsPayload());
  EXPECT_EQ(script.MemberLists, 1);
  EXPECT_EQ(script.GoodsLists, 1);

  EXPECT_TRUE(script.Handle(server, Request(std::string("\x94\x11\x61\x6D", 4))));
  EXPECT_TRUE(script.Handle(server, Request(std::string("\x94\x11\x00\x00", 4))));
  EXPECT_EQ(script.LookUps, (std::vector<uint16_t>{28001, 0}));
  const std::string hunt("\x12\x27\x00\x00\x54\xBB\x00\x00\x01", 9);
  EXPECT_TRUE(script.Handle(server, Request(std::string("\x9E\x57", 2) + hunt)));
  EXPECT_EQ(script.HuntOrders, std::vector<std::string>{hunt});
  EXPECT_TRUE(server.Faults.empty());

  // A look-up cut short is a fault; other sub-codes of the families are
  // left to the other scripts.
  EXPECT_TRUE(script.Handle(server, Request(std::string("\x94\x11\x41", 3))));
  EXPECT_EQ(server.Faults.size(), 1u);
  for (const char* other : {"\x99\x2A", "\xA1\x12", "\x94\x04", "\x9E\x50", "\x99"})
    EXPECT_FALSE(script.Handle(server, Request(other))) << testing::PrintToString(std::string(other));
  EXPECT_EQ(script.Sent.size(), 2u);
  EXPECT_EQ(script.LookUps.size(), 2u);
}

}  // namespace list_script_test
