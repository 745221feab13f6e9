// The battle commands' frame: the field codecs, the status table, the one
// builder SendBattleCommand with its table, its field writers and the send
// token, the fighter routines, and the per-battle masks and check byte.
#include <gtest/gtest.h>

#include "battle/model/BattleCommands.h"
#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/BattleFighters.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "media/TsoundForm.h"
#include "net/RequestChecks.h"
#include "net/Tqo_Commute.h"
#include "platform/SystemInfo.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TControlBarState.h"
#include "support/BattleWorldGlobals.h"
#include "support/CharacterWorld.h"
#include "testkit/WorldTableWriters.h"
#include "world/items/ItemTable.h"

namespace battle_commands_test {

using std::string_literals::operator""s;

class CommandWorld : public character_test::CharacterWorld {
 protected:
  CommandWorld() {
    character_test::MakeBattleGlobals();
    VH->warKind = 1;
    VH->battleNumber = 1101;
    VH->EnterBattle();
    BattleCommandCounts = {};
    TakeQueued();
  }
  ~CommandWorld() override { platform::SetFreeMemoryBytes(0); }
  std::vector<std::string> TakeQueued() {
    std::vector<std::string> out(Commute->PriorityQueue.begin(), Commute->PriorityQueue.end());
    out.insert(out.end(), Commute->NormalQueue.begin(), Commute->NormalQueue.end());
    Commute->PriorityQueue.clear();
    Commute->NormalQueue.clear();
    return out;
  }
  TVH_Fight& Fight() { return *VH_Fight; }
};

// --- Codecs --------------------------------------------------------------------------

TEST(BattleFieldCodecs, SixteenBitValuesReadBackUnsignedAndMissingBytesCountAsZero) {
  struct Case {
    std::string bytes;
    uint16_t value;
  };
  for (const Case& c : {Case{"\xFF\xFF"s, 65535}, {"\x34\x12"s, 0x1234}, {"\x07"s, 7}, {""s, 0}, {"\x01\x02\x03"s, 0x0201}})
    EXPECT_EQ(BytesToInt16(c.bytes), c.value) << c.bytes.size();
  EXPECT_EQ(Int16ToBytes(0xBEEF), "\xEF\xBE"s);
}

TEST(BattleFieldCodecs, ThirtyTwoBitValuesAreSignedAndShortStringsFillWithZero) {
  struct Case {
    std::string bytes;
    int32_t value;
  };
  for (const Case& c : {Case{""s, 0}, {"\x01\x00\x00\x80"s, -2147483647}, {"\xFF\xFF\xFF\xFF"s, -1},
                        {"\x01\x02"s, 0x0201}, {"\x01\x02\x03"s, 0x030201}})
    EXPECT_EQ(BytesToInt32OrZero(c.bytes), c.value) << c.bytes.size();
  EXPECT_EQ(Int32ToBytes(-2), "\xFE\xFF\xFF\xFF"s);
  EXPECT_EQ(BytesToInt32OrZero(Int32ToBytes(123456789)), 123456789);
  // Fields of a payload past its end.
  const std::string payload = "\x05\x10\x27"s;
  EXPECT_EQ(Int32FieldAt(payload, 1), 10000);
  EXPECT_EQ(Int32FieldAt(payload, 5), 0);
  EXPECT_EQ(Int16FieldAt(payload, 2), 0x27);
  EXPECT_EQ(Int16FieldAt(payload, 9), 0);
}

TEST(BattleFieldCodecs, FlagsAreOneByteAndAnEmptyStringIsNoFlag) {
  EXPECT_EQ(BoolToByteStr(true), "\x01"s);
  EXPECT_EQ(BoolToByteStr(false), "\x00"s);
  EXPECT_EQ(ByteStrToBool("\x01"s), std::optional<bool>(true));
  EXPECT_EQ(ByteStrToBool("\x02"s), std::optional<bool>(false));
  EXPECT_EQ(ByteStrToBool(""), std::nullopt);
}

TEST(BattleFieldCodecs, TheStatusTableGivesEachKindItsBit) {
  EXPECT_EQ(StatusBitSet(15, 0xFFFF), 0);
  EXPECT_EQ(StatusBitSet(14, 0x8000), 1);
  struct Case {
    uint8_t kind;
    uint16_t bit;
  };
  for (const Case& c : {Case{5, 1}, {21, 1}, {9, 2}, {22, 2}, {7, 4}, {23, 4}, {4, 8}, {24, 8}, {1, 16}, {25, 16},
                        {8, 32}, {26, 32}, {27, 64}, {2, 128}, {6, 256}, {3, 512}, {10, 1024}, {11, 2048},
                        {12, 4096}, {13, 8192}, {16, 16384}, {14, 32768}}) {
    EXPECT_EQ(StatusBitSet(c.kind, c.bit), 1) << int(c.kind);
    EXPECT_EQ(StatusBitSet(c.kind, static_cast<uint16_t>(~c.bit)), 0) << int(c.kind);
  }
  for (uint8_t kind : {0, 17, 18, 19, 20, 28, 255}) EXPECT_EQ(StatusBitSet(kind, 0xFFFF), 0) << int(kind);
}

// --- Sending -------------------------------------------------------------------------

TEST_F(CommandWorld, SilentOpcodesQueueNothing) {
  for (uint8_t opcode : {213, 221, 224, 225, 239, 240, 244, 247, 248}) SendBattleCommand(opcode, 0, 0);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(BattleCommandCounts.Silent, 9);
  EXPECT_EQ(BattleCommandCounts.Queued, 0);
}

TEST_F(CommandWorld, OpcodesOutsideTheCommandsOrWithoutAModelQueueNothing) {
  for (uint8_t opcode : {198, 209, 250, 251, 253}) SendBattleCommand(opcode, 0, 0);
  EXPECT_EQ(BattleCommandCounts.Silent + BattleCommandCounts.Unbuilt + BattleCommandCounts.Queued, 0);
  VH->LeaveBattle();
  SendBattleCommand(210, 0, 0);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(BattleCommandCounts.Queued, 0);
}

TEST_F(CommandWorld, AnOpcodeWhoseUnitHasNotRegisteredQueuesNothingVisibly) {
  ASSERT_EQ(BattleCommandTable().BuilderOf(233), nullptr);  // the client never sends it
  SendBattleCommand(233, 3, 4);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(BattleCommandCounts.Unbuilt, 1);
}

TEST_F(CommandWorld, TheBattleAreaCommandCarriesTheBattleNumberAndTheCellsPerSide) {
  Fight().areaSizeMinus1 = 39;
  SendBattleCommand(210, 0, 0);
  const std::vector<std::string> queued = TakeQueued();
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0], "\xD2\x4D\x04\x00\x00\x28"s);
  EXPECT_EQ(queued[0].size(), 6u);  // the opcode, four bytes, one byte
  EXPECT_EQ(static_cast<uint8_t>(queued[0].back()), 40);
  EXPECT_EQ(BattleCommandCounts.Queued, 1);
}

TEST_F(CommandWorld, ACellsPerSideThatDoesNotFitItsByteRefusesTheCommand) {
  Fight().areaSizeMinus1 = 255;
  SendBattleCommand(210, 0, 0);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(BattleCommandCounts.Refused, 1);
}

TEST_F(CommandWorld, FieldWritersRefuseValuesThatDoNotFitAndSideBSlotsFrom250) {
  struct Case {
    const char* what;
    void (*write)(TBattleCommandBuild&);
    bool refused;
  };
  const Case cases[] = {
      {"byte 255", [](TBattleCommandBuild& b) { b.Byte(255, "x"); }, false},
      {"byte 256", [](TBattleCommandBuild& b) { b.Byte(256, "x"); }, true},
      {"byte -1", [](TBattleCommandBuild& b) { b.Byte(-1, "x"); }, true},
      {"16 bits 65535", [](TBattleCommandBuild& b) { b.Int16(65535, "x"); }, false},
      {"16 bits 65536", [](TBattleCommandBuild& b) { b.Int16(65536, "x"); }, true},
      {"32 bits 2^31", [](TBattleCommandBuild& b) { b.Int32(int64_t{1} << 31, "x"); }, true},
      {"cell 250,250", [](TBattleCommandBuild& b) { b.Cell(250, 250); }, false},
      {"cell 251,0", [](TBattleCommandBuild& b) { b.Cell(251, 0); }, true},
      {"cell 0,-1", [](TBattleCommandBuild& b) { b.Cell(0, -1); }, true},
  };
  for (const Case& c : cases) {
    TBattleCommandBuild build(Fight(), 215, 0, 0);
    build.StartCommand();
    c.write(build);
    EXPECT_EQ(build.Refused(), c.refused) << c.what;
  }
  for (auto [value, refused] : {std::pair{249, false}, {250, true}, {-1, true}}) {
    TBattleCommandBuild build(Fight(), 215, 1, value);
    build.StartCommand();
    Human* h = build.ActingFighter();
    EXPECT_EQ(build.Refused(), refused) << value;
    EXPECT_EQ(h == nullptr, refused) << value;
  }
  TBattleCommandBuild local(Fight(), 215, 0, 999);
  EXPECT_EQ(local.ActingFighter(), &Fight().sideA[0]);
}

TEST_F(CommandWorld, TheCheckByteCoversTheOpcodeAndTheFieldsBeforeItAndTheStampComesFromTheCounter) {
  Fight().battleSeed = 77;
  MsgSender->SetSequenceNumber(100);
  TBattleCommandBuild build(Fight(), 229, 0, 0);
  build.StartCommand();
  build.Byte(9, "class");
  build.Stamp();
  build.Check();
  ASSERT_FALSE(build.Refused());
  const std::string& b = build.Bytes();
  ASSERT_EQ(b.size(), 6u);
  const int32_t stamp = BytesToInt32OrZero(b.substr(1, 4));
  EXPECT_GT(stamp, 100);
  EXPECT_LE(stamp, 105);
  EXPECT_EQ(MsgSender->GetSequenceNumber(), stamp);
  EXPECT_EQ(static_cast<uint8_t>(b[5]), BattleCommandCheck("\xE5"s + b.substr(0, 5), character_test::kOwnId, 77));
  // Another seed or another own id gives other values.
  EXPECT_NE(BattleMasks(character_test::kOwnId, 77).IdMask, BattleMasks(character_test::kOwnId, 78).IdMask);
  EXPECT_NE(BattleMasks(5001, 77).IdMask, BattleMasks(character_test::kOwnId, 77).IdMask);
}

TEST_F(CommandWorld, TheTokenGatesPacedCommandsOnlyWhileTheRoleBattleFlagIsSet) {
  struct Case {
    uint8_t flag, token;
    int32_t interval;
    bool mayGo;
    int32_t intervalAfter;
  };
  for (const Case& c : {Case{1, 1, 1, true, 700}, {1, 0, 1, false, 700}, {1, 1, 2, true, 2}, {0, 0, 1, true, 1},
                        {0, 1, 1, true, 1}}) {
    Role->BattleFlag = c.flag;
    Human local;
    local.sendToken = c.token;
    local.gaugeInterval = c.interval;
    local.savedGaugeInterval = 700;
    EXPECT_EQ(SpendSendToken(local), c.mayGo) << int(c.flag) << int(c.token) << c.interval;
    EXPECT_EQ(local.sendToken, 0);
    EXPECT_EQ(local.gaugeInterval, c.intervalAfter);
  }
}

TEST(BattleCommandTableRules, SilentOpcodesOutsideOnesAndSecondBuildersAreRefused) {
  TBattleCommandTable table;
  auto builder = [](TBattleCommandBuild&) {};
  EXPECT_THROW(table.Add(224, builder, "x"), std::logic_error);
  EXPECT_THROW(table.Add(209, builder, "x"), std::logic_error);
  EXPECT_THROW(table.Add(250, builder, "x"), std::logic_error);
  table.Add(212, builder, "x");
  EXPECT_THROW(table.Add(212, builder, "y"), std::logic_error);
  EXPECT_NE(BattleCommandTable().BuilderOf(210), nullptr);
}

// --- Fighter routines ------------------------------------------------------------------

TEST_F(CommandWorld, FighterLookupScansSideAAndComputesTheSideBSlot) {
  TVH_Fight& f = Fight();
  f.fighterLimit = 3;
  f.countA = 2;
  f.sideA[2].inUse = 1;
  f.sideA[2].fighterId = 42;
  f.sideB[7].inUse = 1;
  f.sideB[7].fighterId = 100700123;
  EXPECT_EQ(FindFighterById(f, 42, TSideAScan::FighterLimit).slot, 2);
  EXPECT_EQ(FindFighterById(f, 42, TSideAScan::CountA).fighter, nullptr);
  const TFighterRef b = FindFighterById(f, 100700123, TSideAScan::FighterLimit);
  EXPECT_EQ(b.fighter, &f.sideB[7]);
  EXPECT_EQ(b.side, 2);
  EXPECT_EQ(FindFighterById(f, 100700124, TSideAScan::FighterLimit).fighter, nullptr);
  f.sideB[7].inUse = 0;
  EXPECT_EQ(FindFighterById(f, 100700123, TSideAScan::FighterLimit).fighter, nullptr);
  const TFighterRef outside = FindFighterById(f, 125000000, TSideAScan::FighterLimit);
  EXPECT_TRUE(outside.slotOutside);
  EXPECT_EQ(outside.fighter, nullptr);
}

TEST_F(CommandWorld, StatusCopyTakesOnlyStateBytesZeroAndOne) {
  TVH_Fight& f = Fight();
  f.sideA[1].fighterId = 6000;
  f.sideA[1].status.fill(9);
  Man(6000).BattleStatusBytes = {0, 1, 2, 1, 0, 255, 1};
  CopyManStatusToFighter(1);
  const std::array<int16_t, 7> want = {0, 1, 9, 1, 0, 9, 1};
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(f.sideA[1].status[21 + i], want[i]) << i;
  EXPECT_EQ(f.sideA[1].status[20], 9);
  f.sideA[2].fighterId = 6001;  // not on the map
  f.sideA[2].status.fill(9);
  CopyManStatusToFighter(2);
  EXPECT_EQ(f.sideA[2].status[21], 9);
  CopyManStatusToFighter(250);  // nothing, no crash
}

TEST_F(CommandWorld, ThePickupGateClosesOnlyOnTheOneMapWithTheBlockingItem) {
  EXPECT_TRUE(CanSendUseCommand());
  Fight().warKind = 14;
  Fight().battleMapId = 1739700;
  EXPECT_TRUE(CanSendUseCommand());  // the item is not carried
  dir.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(58994, "item", 20));
  LoadItemTable(0);
  BuildItemIdIndex();
  ASSERT_TRUE(Role->AddItem(58994, 0, 0, 0));
  EXPECT_FALSE(CanSendUseCommand());
  Fight().warKind = 13;
  EXPECT_TRUE(CanSendUseCommand());
  Fight().warKind = 14;
  Fight().battleMapId = 1739701;
  EXPECT_TRUE(CanSendUseCommand());
  VH->LeaveBattle();
  EXPECT_FALSE(CanSendUseCommand());
}

}  // namespace battle_commands_test
