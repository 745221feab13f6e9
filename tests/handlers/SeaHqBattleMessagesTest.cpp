// The sea-headquarters war of opcode 188 (sub-codes 82-90) through the row
// table: the headquarters' and the equipment's shots, the hit flashes at the
// remembered target, durability with gates, numbers and looks, destruction,
// the ship lists, the refused fort, the headquarters' hits and number, and
// the guards that end a message.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "sea/model/SeaHqBattleSide.h"
#include "session/TNoteLog.h"

namespace {

std::string Word(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string Int(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return Word(static_cast<uint16_t>(u & 0xFFFF)) + Word(static_cast<uint16_t>(u >> 16));
}
std::string Sub(uint8_t sub) { return std::string(1, static_cast<char>(sub)); }

// A table of equipment and a log of every change, one line each.
class RecordingSide : public TSeaHqBattleSide {
 public:
  bool Equipment(int32_t index, TSeaZoneEquipmentState& out) const override {
    const auto it = table.find(index);
    if (it == table.end()) return false;
    out = it->second;
    return true;
  }
  void EquipmentShoot(int32_t index, int32_t x, int32_t value, int32_t y) override {
    Log("shoot", index, x, value, y);
  }
  void AddEquipmentFlash(int32_t index, uint8_t kind, int32_t slot, int32_t y, int32_t x) override {
    Log("equipmentFlash", index, kind, slot, x, y);
  }
  void SetEquipmentDurability(int32_t index, int32_t durability) override {
    table[index].Durability = durability;
    Log("durability", index, durability);
  }
  void SetEquipmentLook(int32_t index, uint32_t look) override {
    table[index].Look = look;
    Log("look", index, static_cast<int32_t>(look));
  }
  void StartEquipmentNumber(int32_t index, int32_t value, int32_t x, int32_t y) override {
    Log("number", index, value, x, y);
  }
  void SetSeaGateCells(uint8_t mode, int32_t x, int32_t y) override { Log("gateCells", mode, x, y); }
  void SetShipSides(const std::string& body) override { Log("sides", static_cast<int32_t>(body.size())); }
  void SetShipsHidden(const std::string& body) override { Log("hidden", static_cast<int32_t>(body.size())); }
  void ClearRequestedFort() override { Log("clearFort"); }
  void StartMarkNumber(int32_t value, int32_t x, int32_t y) override { Log("markNumber", value, x, y); }
  void LaunchHeadquartersShot(int32_t x, int32_t y) override { Log("hqShot", x, y); }
  void AddHeadquartersFlash(uint8_t kind, int32_t x, int32_t y) override { Log("hqFlash", kind, x, y); }

  template <typename... Values>
  void Log(const char* what, Values... values) {
    std::string line = what;
    ((line += " " + std::to_string(values)), ...);
    log.push_back(line);
  }

  std::map<int32_t, TSeaZoneEquipmentState> table;
  std::vector<std::string> log;
};

class SeaHqBattleMessages : public ::testing::Test {
 protected:
  SeaHqBattleMessages() {
    CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
    SeaHqBattle = &side;
    TSeaZoneEquipmentState tower;
    tower.Kind = 40;
    tower.X = 100;
    tower.Y = 100;
    tower.Look = 41300;
    tower.TargetX = 2000;
    tower.TargetY = 3000;
    side.table[3] = tower;  // equipment number 4
    TSeaZoneEquipmentState gate;
    gate.Kind = 20;
    gate.X = 5344;
    gate.Y = 5584;
    gate.Look = 41195;
    side.table[0] = gate;  // number 1
    TSeaZoneEquipmentState fort;
    fort.Kind = 30;
    fort.X = 6000;
    fort.Y = 4000;
    side.table[1] = fort;  // number 2
  }
  ~SeaHqBattleMessages() override {
    SeaHqBattle = nullptr;
    EndAllLifetimes();
  }
  std::string LastNotice() const {
    return NoteLog->SystemMessages.empty() ? std::string() : NoteLog->SystemMessages.back().Text;
  }

  RecordingSide side;
};

TEST_F(SeaHqBattleMessages, ShotsOfTheHeadquartersAndOfTheEquipment) {
  OnLandAndHouse(Sub(82) + Word(10000) + Word(7000) + Word(3500) + Word(4) + Word(2100) + Word(3100) + Word(9) +
                 Word(1) + Word(1));
  EXPECT_EQ(side.log, (std::vector<std::string>{"hqShot 7000 3500", "hqFlash 1 7368 3912", "shoot 3 2100 5 3100"}));
}

TEST_F(SeaHqBattleMessages, AnEquipmentHitFlashesAtItsRememberedTarget) {
  // Equipment 4 at (100, 100), a miss and a hit: the point received is not used.
  OnLandAndHouse(Sub(83) + Word(4) + Word(100) + Word(100) + std::string(1, '\0') + Word(4) + Word(100) + Word(100) + "\x02");
  EXPECT_EQ(side.log, (std::vector<std::string>{"equipmentFlash 3 15 1 1970 2935", "equipmentFlash 3 2 1 1870 2845"}));
  side.log.clear();
  OnLandAndHouse(Sub(83) + Word(10000) + Word(500) + Word(600) + "\x01" + Word(10000) + Word(500) + Word(600) + "\x03");
  EXPECT_EQ(side.log, (std::vector<std::string>{"hqFlash 2 390 440", "hqFlash 15 445 520"}));
}

TEST_F(SeaHqBattleMessages, HitsEndAtANumberOutsideTheTable) {
  for (uint16_t bad : {0, 1001}) {
    side.log.clear();
    OnLandAndHouse(Sub(83) + Word(4) + Word(1) + Word(1) + "\x01" + Word(bad) + Word(1) + Word(1) + "\x01" + Word(4) +
                   Word(1) + Word(1) + "\x01");
    EXPECT_EQ(side.log.size(), 1u) << bad;
  }
}

TEST_F(SeaHqBattleMessages, AGateWornToNothing) {
  OnLandAndHouse(Sub(84) + Word(1) + Int(0));
  EXPECT_EQ(side.log, (std::vector<std::string>{"durability 0 0", "gateCells 0 5344 5584", "number 0 0 5344 5584",
                                                "look 0 41199"}));
}

TEST_F(SeaHqBattleMessages, DurabilityLooksOfAFort) {
  OnLandAndHouse(Sub(84) + Word(2) + Int(4000));
  EXPECT_EQ(side.table[1].Look, 41201u);
  OnLandAndHouse(Sub(84) + Word(2) + Int(3999));
  EXPECT_EQ(side.table[1].Look, 41202u);
  EXPECT_EQ(side.table[1].Durability, 3999);
}

TEST_F(SeaHqBattleMessages, DurabilityEndsAtABadNumberOrANegativeValue) {
  OnLandAndHouse(Sub(84) + Word(2) + Int(100) + Word(2) + Int(-1) + Word(2) + Int(50));
  EXPECT_EQ(side.table[1].Durability, 100);
  OnLandAndHouse(Sub(84) + Word(1001) + Int(5) + Word(2) + Int(60));
  EXPECT_EQ(side.table[1].Durability, 100);
  // A number without equipment is skipped, the rest is read.
  OnLandAndHouse(Sub(84) + Word(7) + Int(5) + Word(2) + Int(70));
  EXPECT_EQ(side.table[1].Durability, 70);
}

TEST_F(SeaHqBattleMessages, DestroyedEquipment) {
  OnLandAndHouse(Sub(85) + Word(4));
  EXPECT_EQ(side.log, (std::vector<std::string>{"look 3 0", "equipmentFlash 3 16 1 34 -30"}));
  side.log.clear();
  OnLandAndHouse(Sub(85) + Word(9));
  OnLandAndHouse(Sub(85) + Word(0));
  OnLandAndHouse(Sub(85) + "\x04");
  EXPECT_TRUE(side.log.empty());
}

TEST_F(SeaHqBattleMessages, TheShipListsGoToTheTable) {
  OnLandAndHouse(Sub(86) + Int(70001) + "\x02");
  OnLandAndHouse(Sub(88) + Int(70001) + "\x01" + Int(70002) + "\x02");
  EXPECT_EQ(side.log, (std::vector<std::string>{"sides 5", "hidden 10"}));
}

TEST_F(SeaHqBattleMessages, ARefusedFort) {
  OnLandAndHouse(Sub(87) + "\x01");
  EXPECT_TRUE(side.log.empty());
  EXPECT_EQ(LastNotice(), "");
  OnLandAndHouse(Sub(87) + "\x02");
  EXPECT_EQ(side.log, std::vector<std::string>{"clearFort"});
  EXPECT_EQ(LastNotice(), "距离太远或碉堡空间已满无法进入");
}

TEST_F(SeaHqBattleMessages, TheHeadquartersHitAndNumber) {
  OnLandAndHouse(Sub(89) + Word(7400) + Word(3900));
  OnLandAndHouse(Sub(90) + Int(123456));
  EXPECT_EQ(side.log, (std::vector<std::string>{"hqFlash 2 7300 3740", "hqFlash 16 7340 3780",
                                                "markNumber 123456 7312 3814"}));
}

TEST_F(SeaHqBattleMessages, NothingWithoutTheTablesHolder) {
  SeaHqBattle = nullptr;
  for (uint8_t sub = 82; sub <= 90; ++sub) OnLandAndHouse(Sub(sub) + Word(4) + Word(1) + Word(1) + "\x02");
  EXPECT_TRUE(side.log.empty());
  EXPECT_EQ(LastNotice(), "");
}

}  // namespace
