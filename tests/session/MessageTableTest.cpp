// The receive dispatcher's table: each subsystem enters its own opcodes, an
// opcode (or a first-byte value of a split opcode) taken twice is refused,
// and the table the dispatcher builds holds every subsystem's entries.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/protocol/BattleMessages.h"
#include "core/ProtocolError.h"
#include "handlers/world/CharacterMessages.h"
#include "handlers/chat/ChatMessages.h"
#include "handlers/FeatureMessages.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "handlers/MiscFeatureMessages.h"
#include "handlers/MessageRoutines.h"
#include "handlers/social/PartyMessages.h"
#include "handlers/RoutedMessages.h"
#include "handlers/social/SocialMessages.h"
#include "handlers/WorldMessages.h"
#include "session/TGameSession.h"
#include "shell/MessageTable.h"
#include "shell/Tqo_StageCtrl.h"

using Kind = TMessageRoute::Kind;

namespace {

void First(const std::string&) {}
void Second(const std::string&) {}

// What a refused registration says, or "" when it was taken.
template <typename Register>
std::string Refusal(Register add) {
  try {
    add();
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "";
}

std::set<int> TableOpcodes(const TMessageTable& table) {
  std::set<int> opcodes;
  for (const TMessageTable::TEntry& e : table.Entries()) opcodes.insert(e.opcode);
  return opcodes;
}

std::set<int> Range(int first, int last) {
  std::set<int> opcodes;
  for (int opcode = first; opcode <= last; ++opcode) opcodes.insert(opcode);
  return opcodes;
}

}  // namespace

TEST(MessageTable, AnOpcodeTakenTwiceIsRefusedAndTheFirstStays) {
  constexpr auto kWorld = TMessageScope::World;
  TMessageTable table;
  table.Add(181, kWorld, First, "First");
  std::string refusal = Refusal([&] { table.Add(181, kWorld, Second, "Second"); });
  EXPECT_NE(refusal.find("opcode 181"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("Second"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("First"), std::string::npos) << refusal;
  EXPECT_EQ(table.Entries().size(), 1u);
  EXPECT_EQ(table.Find(181, "").routine, &First);

  // A split opcode cannot be taken whole, nor a whole one split.
  EXPECT_NE(Refusal([&] { table.AddByFirstByte(181, 1, 10, kWorld, Second, "Second"); }), "");
  table.AddByFirstByte(151, 1, 10, kWorld, First, "First");
  EXPECT_NE(Refusal([&] { table.Add(151, kWorld, Second, "Second"); }), "");
  EXPECT_EQ(table.Entries().size(), 2u);
}

TEST(MessageTable, FirstByteRangesOfOneOpcodeMayNotOverlap) {
  constexpr auto kWorld = TMessageScope::World;
  struct Case {
    int low, high;
    bool taken;
  } cases[] = {
      {1, 1, false},   {10, 10, false}, {5, 20, false}, {0, 255, false}, {11, 11, false},
      {0, 0, true},    {31, 255, true},
      {10, 9, false},  // an empty range is refused as well
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.low << ".." << c.high);
    TMessageTable table;
    table.AddByFirstByte(151, 1, 10, kWorld, First, "First");
    table.AddByFirstByte(151, 11, 30, kWorld, First, "First2");
    std::string refusal = Refusal([&] {
      table.AddByFirstByte(151, static_cast<uint8_t>(c.low), static_cast<uint8_t>(c.high), kWorld, Second, "Second");
    });
    EXPECT_EQ(refusal.empty(), c.taken) << refusal;
    EXPECT_EQ(table.Entries().size(), c.taken ? 3u : 2u);
    EXPECT_STREQ(table.Find(151, "\x0A").name, "First");
    EXPECT_STREQ(table.Find(151, "\x0B").name, "First2");
  }
}

TEST(MessageTable, FindsByOpcodeAndByFirstByte) {
  TMessageTable table;
  table.Add(7, TMessageScope::Session, First, "First");
  table.AddByFirstByte(151, 11, 30, TMessageScope::World, Second, "Second");
  EXPECT_EQ(table.Find(7, "").kind, Kind::Routine);
  EXPECT_EQ(table.Find(7, "").scope, TMessageScope::Session);
  EXPECT_EQ(table.Find(8, "").kind, Kind::None);
  EXPECT_EQ(table.Find(151, "\x0A").kind, Kind::None);
  EXPECT_EQ(table.Find(151, std::string("\x0B") + "body").routine, &Second);
  EXPECT_EQ(table.Find(151, "\x1E").routine, &Second);
  EXPECT_EQ(table.Find(151, "\x1F").kind, Kind::None);
  EXPECT_THROW(table.Find(151, ""), TProtocolError);
}

// Each subsystem's routine enters exactly its own opcodes; a second
// subsystem claiming one of them is refused.
TEST(MessageTable, EachSubsystemRegistersItsOwnOpcodes) {
  std::set<int> battle = Range(210, 251);
  battle.insert({198, 253});
  struct Case {
    const char* unit;
    void (*reg)(TMessageTable&);
    std::set<int> opcodes;
  } cases[] = {
      {"session", RegisterSessionMessages, {1, 3, 5, 22, 30, 37, 49, 54, 90, 137, 142, 148, 255}},
      {"routed", RegisterRoutedMessages, {50, 169}},
      {"social", RegisterSocialMessages, {47, 64, 67, 68, 96, 157, 191}},
      {"parties", RegisterPartyMessages, {28, 42, 43, 44, 45, 46, 69}},
      {"chat", RegisterChatMessages, {4, 20, 26, 120}},
      {"characters", RegisterCharacterMessages, {2, 6, 7, 8, 48, 97, 98}},
      {"features", RegisterFeatureMessages, {133, 158, 175, 183, 187, 189, 194, 199}},
      {"land and house", RegisterLandAndHouseMessages, {188}},
      {"misc features", RegisterMiscFeatureMessages, {184}},
      {"feature routines", RegisterFeatureRoutines, {93, 151, 252}},
      {"battle", RegisterBattleMessages, battle},
  };
  size_t entries = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    TMessageTable table;
    c.reg(table);
    EXPECT_EQ(TableOpcodes(table), c.opcodes);
    entries += table.Entries().size();
    EXPECT_NE(Refusal([&] { c.reg(table); }), "") << "registered twice";
  }
  TMessageTable world;
  RegisterWorldMessages(world);
  EXPECT_EQ(world.Entries().size(), 134u);  // 133 opcodes and the short messages of 151
  entries += world.Entries().size();
  for (const Case& c : cases) {
    for (int opcode : c.opcodes) {
      if (opcode != 151) {
        EXPECT_EQ(TableOpcodes(world).count(opcode), 0u) << c.unit << " " << opcode;
      }
    }
  }

  // The dispatcher's table is the union, with nothing refused.
  EXPECT_EQ(ReceivedMessageTable().Entries().size(), entries);
  for (const TMessageTable::TEntry& e : ReceivedMessageTable().Entries()) {
    SCOPED_TRACE(int(e.opcode));
    std::string payload(1, static_cast<char>(e.firstLow));
    EXPECT_STREQ(Tqo_StageCtrl::RouteOf(e.opcode, payload).name, e.route.name);
  }
}

TEST(MessageTable, TheBattleRangeGoesToTheBattleProtocolWithItsOpcode) {
  TMessageTable table;
  RegisterBattleMessages(table);
  for (const TMessageTable::TEntry& e : table.Entries()) {
    SCOPED_TRACE(int(e.opcode));
    EXPECT_EQ(e.route.kind, Kind::Battle);
    EXPECT_EQ(e.route.opcodeRoutine, &HandleBattleMessage);
    EXPECT_EQ(e.route.scope, TMessageScope::World);
  }
  EXPECT_EQ(Tqo_StageCtrl::RouteOf(211, "").opcodeRoutine, &HandleBattleMessage);
}
