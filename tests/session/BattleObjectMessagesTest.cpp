// The headquarters wars' battle objects as the server reports them: the
// set-up from the headquarters items (240), the guardian reference (241),
// new durabilities (242) and an object's action (243), with the entries
// that are skipped and the malformed ones.
#include <gtest/gtest.h>

#include "BattleMessageWorld.h"

#include <string>
#include <vector>

#include "battle/model/BattleFieldCodecs.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "support/ZoneRecords.h"

namespace battle_object_messages_test {

constexpr uint8_t kOwnerCamp = 2;
int32_t ObjectId(int32_t index, int32_t sub) { return 200000000 + index * 100000 + sub; }
int32_t NpcId(int32_t slot, int32_t kind) { return 100000000 + slot * 100000 + kind; }

std::string Entry(int32_t id, int durability) { return Int32ToBytes(id) + std::string(1, static_cast<char>(durability)); }

// A headquarters item of NPC kind `kind` whose present value is `sub`.
TZil_Item Item(uint16_t kind, uint16_t sub, uint8_t state = 0) {
  return testing_support::ZoneRecord(kind, static_cast<int16_t>(sub), 0, 0, 1, 1, state);
}

class ObjectMessageWorld : public session_test::BattleMessageWorld {
 protected:
  ObjectMessageWorld() { CreateGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw"); }

  // A headquarters war with the items given as the current list; each
  // object's footprint is 2 x 3 cells anchored at (20 + 2 index, 30), the
  // cells blocked.
  TVH_Fight& Battle(const std::vector<TZil_Item>& items, uint8_t warKind = 5, int32_t map = 0) {
    TVH_Fight& f = NewBattle(warKind, map);
    testing_support::PutZoneRecords(items);
    itemCount_ = items.size();
    for (int32_t i = 0; i < 10; ++i) {
      TBattleObject& o = f.objects[static_cast<size_t>(i)];
      o.anchorRow = static_cast<uint16_t>(20 + 2 * i);
      o.anchorCol = 30;
      o.footRows = 2;
      o.footCols = 3;
    }
    for (int32_t row = 0; row <= 40; ++row)
      for (int32_t col = 0; col <= 40; ++col) f.TerrainAt(row, col)->obstacle = 99;
    return f;
  }
  std::vector<uint8_t> ItemStates() const { return testing_support::ZoneRecordStates(itemCount_); }
  size_t itemCount_ = 0;
  // The obstacle values of the footprint of object `index` (rows, then columns).
  static std::vector<uint8_t> Footprint(TVH_Fight& f, int32_t index) {
    std::vector<uint8_t> cells;
    for (int32_t row = 19 + 2 * index; row <= 20 + 2 * index; ++row)
      for (int32_t col = 28; col <= 30; ++col) cells.push_back(f.TerrainAt(row, col)->obstacle);
    return cells;
  }
  static const std::vector<uint8_t> kOpen, kBlocked;
};

const std::vector<uint8_t> ObjectMessageWorld::kOpen(6, 1);
const std::vector<uint8_t> ObjectMessageWorld::kBlocked(6, 99);

// --- 240 ----------------------------------------------------------------------

TEST_F(ObjectMessageWorld, TheSetUpMakesAnObjectOfEachItemAndAnEntryAtZeroDestroysIt) {
  TVH_Fight& f = Battle({Item(45006, 10, 1), Item(45007, 11), Item(46001, 12), Item(45010, 13), Item(45011, 14)});
  f.objects[5].inUse = 0;
  EXPECT_FALSE(Receive(240, std::string(1, kOwnerCamp) + Entry(ObjectId(3, 13), 0)));
  EXPECT_EQ(f.objectCount, 5);
  for (int32_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const TBattleObject& o = f.objects[static_cast<size_t>(i)];
    EXPECT_EQ(o.inUse, 1);
    EXPECT_EQ(o.kind, Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kShown, i).MaterialId);
    EXPECT_EQ(o.subId, 10 + i);
    EXPECT_EQ(o.objectId, ObjectId(i, 10 + i));
    EXPECT_EQ(o.ownerCamp, kOwnerCamp);
    EXPECT_EQ(o.durability, i == 3 ? 0 : 35);
    EXPECT_EQ(o.state, i == 3 ? 2 : i == 0 ? 1 : 0) << "the item's state at the set-up";
    EXPECT_EQ(Footprint(f, i), i == 3 ? kOpen : kBlocked);
  }
  EXPECT_EQ(f.objects[5].inUse, 0) << "past the item count";
  EXPECT_EQ(ItemStates(), (std::vector<uint8_t>{1, 0, 0, 2, 0}));
  EXPECT_EQ(f.rangeFlagsStale, 1);
}

TEST_F(ObjectMessageWorld, TheHeadquartersBattleMapsLoadTheirZoneSlotFirst) {
  struct Case {
    int32_t map;
    bool loads;
  } cases[] = {{9705, true}, {9601, true}, {9610, true}, {9711, true}, {9713, true},
               {9706, false}, {9600, false}, {9714, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    TVH_Fight& f = Battle({Item(45006, 1)}, 5, c.map);
    const int32_t slot = c.map % 100 * 2;
    if (c.loads) testing_support::PutZoneRecords({Item(45007, 5), Item(45023, 6)}, slot);
    EXPECT_FALSE(Receive(240, std::string(1, kOwnerCamp) + Entry(ObjectId(1, 6), 0)));
    EXPECT_EQ(f.objectCount, c.loads ? 2 : 1);
    EXPECT_EQ(f.objects[0].kind, c.loads ? 45007 : 45006);
    if (c.loads) {
      EXPECT_EQ(Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kShown, 0).MaterialId, 45007) << "the slot's copy";
      EXPECT_EQ(Zil_KBuildingNPC->Record(slot, 1).State, 2) << "the slot keeps the destroyed item";
    }
  }
}

TEST_F(ObjectMessageWorld, AGuardianAltarTakesTheFirstGuardianBeastOfSideB) {
  TVH_Fight& f = Battle({Item(45006, 10), Item(44005, 21), Item(41392, 22)});
  auto beast = [&](int32_t slot, int32_t kind) -> Human& {
    Human& h = f.sideB[static_cast<size_t>(slot)];
    h.inUse = 1;
    h.characterId = kind;
    h.fighterId = NpcId(slot, kind);
    return h;
  };
  beast(0, 700);
  beast(1, 44008);  // not a guardian
  beast(2, 44010);
  beast(3, 44011);
  f.countB = 4;
  EXPECT_FALSE(Receive(241, Int16ToBytes(40)));
  EXPECT_FALSE(Receive(240, std::string(1, kOwnerCamp)));
  EXPECT_EQ(f.objects[0].objectId, ObjectId(0, 10)) << "not an altar";
  EXPECT_EQ(f.objects[1].objectId, ObjectId(40, 21));
  EXPECT_EQ(f.sideB[2].ownerId, ObjectId(40, 21));
  EXPECT_EQ(f.sideB[2].ownerSlot, 40);
  EXPECT_EQ(f.objects[2].objectId, ObjectId(40, 22)) << "an altar of 41391..41399 takes slot 0 at once";
  EXPECT_EQ(f.sideB[0].ownerId, ObjectId(40, 22));
  EXPECT_EQ(f.guardianKind, 700);
  EXPECT_EQ(f.sideB[3].ownerId, 0);
}

TEST_F(ObjectMessageWorld, AnAltarWithoutABeastOrWithAReferenceOutsideTheObjectsStaysUnpaired) {
  for (int32_t ref : {1501, 65535, -1}) {
    SCOPED_TRACE(ref);
    TVH_Fight& f = Battle({Item(44005, 21)});
    Human& h = f.sideB[0];
    h.inUse = 1;
    h.characterId = 44010;
    f.countB = 1;
    if (ref >= 0) {
      EXPECT_FALSE(Receive(241, Int16ToBytes(static_cast<uint16_t>(ref))));
    } else {
      f.countB = 0;  // no beast at all
    }
    EXPECT_FALSE(Receive(240, std::string(1, kOwnerCamp)));
    EXPECT_EQ(f.objects[0].objectId, ObjectId(0, 21));
    EXPECT_EQ(h.ownerId, 0);
    EXPECT_EQ(h.ownerSlot, -1);
    EXPECT_EQ(f.guardianKind, 0);
  }
}

TEST_F(ObjectMessageWorld, TheStagedKindsShowTheirDamageOnTheItemOnly) {
  struct Case {
    uint16_t kind;
    int durability;
    uint8_t itemState;
  } cases[] = {{45023, 12, 4}, {45023, 1, 4},  {45028, 13, 3}, {45025, 25, 3}, {45028, 26, 0},
               {45029, 15, 3}, {45029, 16, 0}, {45029, 1, 3},  {45022, 5, 0},  {45006, 12, 0}};
  for (uint8_t opcode : {240, 242}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(opcode) + " " + std::to_string(c.kind) + " " + std::to_string(c.durability));
      TVH_Fight& f = Battle({Item(45006, 10), Item(c.kind, 11)});
      if (opcode == 242) {
        ASSERT_FALSE(Receive(240, std::string(1, kOwnerCamp)));
      }
      const std::string entries = Entry(ObjectId(1, 11), c.durability);
      EXPECT_FALSE(Receive(opcode, opcode == 240 ? std::string(1, kOwnerCamp) + entries : entries));
      EXPECT_EQ(ItemStates(), (std::vector<uint8_t>{0, c.itemState}));
      EXPECT_EQ(f.objects[1].durability, c.durability);
      EXPECT_EQ(f.objects[1].state, 0);
    }
  }
}

TEST_F(ObjectMessageWorld, ListsKeepTheEntriesBeforeAnIndexOutsideTheObjects) {
  for (uint8_t opcode : {240, 242}) {
    SCOPED_TRACE(int{opcode});
    TVH_Fight& f = Battle({Item(45006, 10), Item(45007, 11), Item(45008, 12)});
    if (opcode == 242) {
      ASSERT_FALSE(Receive(240, std::string(1, kOwnerCamp)));
    }
    f.rangeFlagsStale = 0;
    const std::string entries = Entry(ObjectId(0, 10), 0) + Entry(ObjectId(1, 99), 0) +  // another id: skipped
                                Entry(ObjectId(1501, 11), 5) + Entry(ObjectId(2, 12), 0) + "\x01";
    EXPECT_TRUE(Receive(opcode, opcode == 240 ? std::string(1, kOwnerCamp) + entries : entries));
    EXPECT_EQ(f.objects[0].state, 2);
    EXPECT_EQ(f.objects[1].state, 0);
    EXPECT_EQ(f.objects[1].durability, 35);
    EXPECT_EQ(f.objects[2].state, 0) << "after the bad entry";
    EXPECT_EQ(f.objects[2].durability, 35);
    EXPECT_EQ(f.rangeFlagsStale, 1);
    EXPECT_EQ(ItemStates(), (std::vector<uint8_t>{2, 0, 0}));
  }
}

TEST_F(ObjectMessageWorld, ANegativeIdIsMalformedAndTrailingBytesAreNoEntry) {
  TVH_Fight& f = Battle({Item(45006, 10)});
  EXPECT_TRUE(Receive(240, std::string(1, kOwnerCamp) + Entry(-200000000, 0)));
  EXPECT_EQ(f.objectCount, 1) << "the set-up stays";
  EXPECT_FALSE(Receive(242, Entry(ObjectId(0, 10), 7) + "\x01\x02\x03\x04"));
  EXPECT_EQ(f.objects[0].durability, 7);
}

TEST_F(ObjectMessageWorld, AnEmptySetUpChangesNothing) {
  TVH_Fight& f = Battle({Item(45006, 10)});
  EXPECT_TRUE(Receive(240, ""));
  EXPECT_EQ(f.objectCount, 0);
  EXPECT_EQ(f.objects[0].inUse, 0);
  EXPECT_EQ(f.rangeFlagsStale, 0);
}

// --- 241 ----------------------------------------------------------------------

TEST_F(ObjectMessageWorld, TheGuardianReferenceLeavesTheCombinedListAlone) {
  TVH_Fight& f = Battle({});
  EXPECT_FALSE(Receive(241, Int16ToBytes(60000)));
  EXPECT_EQ(f.guardianRef, 60000);
  EXPECT_EQ(f.combinedStale, 0);
  EXPECT_TRUE(Receive(241, "\x07"));
  EXPECT_EQ(f.guardianRef, 60000) << "a cut reference changes nothing";
}

// --- 242 ----------------------------------------------------------------------

TEST_F(ObjectMessageWorld, ATowerAtZeroIsDestroyedAndLeavesTheTowerCountOnce) {
  struct Case {
    uint16_t kind;
    int32_t towersBefore, towersAfter;
  } cases[] = {{45006, 3, 2}, {45027, 1, 0}, {45023, 0, 0}, {45010, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    TVH_Fight& f = Battle({Item(45008, 10), Item(c.kind, 11)});
    ASSERT_FALSE(Receive(240, std::string(1, kOwnerCamp)));
    f.standingTowerCount = c.towersBefore;
    EXPECT_FALSE(Receive(242, Entry(ObjectId(1, 11), 0)));
    EXPECT_EQ(f.objects[1].state, 2);
    EXPECT_EQ(f.standingTowerCount, c.towersAfter);
    EXPECT_EQ(Footprint(f, 1), kOpen);
    EXPECT_EQ(Footprint(f, 0), kBlocked);
    EXPECT_EQ(ItemStates(), (std::vector<uint8_t>{0, 2}));
    EXPECT_EQ(f.rangeFlagsStale, 1);
    EXPECT_FALSE(Receive(242, Entry(ObjectId(1, 11), 0)));
    EXPECT_EQ(f.standingTowerCount, c.towersAfter) << "a tower already down is not counted again";
  }
}

TEST_F(ObjectMessageWorld, ATrapAtZeroStartsItsStrikeWithoutBeingDestroyed) {
  TVH_Fight& f = Battle({Item(46005, 10)});
  ASSERT_FALSE(Receive(240, std::string(1, kOwnerCamp)));
  f.objects[0].frame = 14;
  Zil_KDraw->FrameByte = 14;
  f.rangeFlagsStale = 0;
  EXPECT_FALSE(Receive(242, Entry(ObjectId(0, 10), 0)));
  const TBattleObject& trap = f.objects[0];
  EXPECT_EQ(trap.animState, 2);
  EXPECT_EQ(trap.frame, 0);
  EXPECT_EQ(Zil_KDraw->FrameByte, 0);
  EXPECT_EQ(trap.state, 0);
  EXPECT_EQ(trap.durability, 0);
  EXPECT_EQ(Footprint(f, 0), kBlocked);
  EXPECT_EQ(ItemStates(), (std::vector<uint8_t>{0}));
  EXPECT_EQ(f.rangeFlagsStale, 0);
}

TEST_F(ObjectMessageWorld, DurabilityForAnObjectNotSetUpIsSkipped) {
  TVH_Fight& f = Battle({Item(45006, 10)});
  f.objects[0].objectId = ObjectId(0, 10);  // the id, but not in use
  f.objects[0].durability = 35;
  EXPECT_FALSE(Receive(242, Entry(ObjectId(0, 10), 0)));
  EXPECT_EQ(f.objects[0].state, 0);
  EXPECT_EQ(f.objects[0].durability, 35);
  EXPECT_EQ(Footprint(f, 0), kBlocked);
}

// --- 243 ----------------------------------------------------------------------

TEST_F(ObjectMessageWorld, AnObjectsActionSetsItsStateAndTargetWithoutComparingItsId) {
  TVH_Fight& f = Battle({Item(45006, 10), Item(45006, 11)});
  ASSERT_FALSE(Receive(240, std::string(1, kOwnerCamp)));
  EXPECT_FALSE(Receive(243, Int32ToBytes(ObjectId(1, 77)) + "\x03\x28\x2d"));
  EXPECT_EQ(f.objects[1].animState, 3);
  EXPECT_EQ(f.objects[1].targetRow, 40);
  EXPECT_EQ(f.objects[1].targetCol, 45);
  EXPECT_FALSE(Receive(243, Int32ToBytes(ObjectId(5, 10)) + "\x03\x28\x2d"));
  EXPECT_EQ(f.objects[5].animState, 0) << "not in use";
  EXPECT_TRUE(Receive(243, Int32ToBytes(ObjectId(0, 10)) + "\x04\x01"));
  EXPECT_TRUE(Receive(243, Int32ToBytes(ObjectId(1501, 10)) + "\x04\x01\x02"));
  EXPECT_EQ(f.objects[0].animState, 0) << "a cut or malformed action changes nothing";
}

}  // namespace battle_object_messages_test
