// The firearm and kite reports on the own character's special places, its
// map character's look and its bags, and the walking class of the kite.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProtocolError.h"
#include "requests/Tqo_MsgSender.h"
#include "session/Tqo_GameSet.h"
#include "support/CharacterWorld.h"
#include "testkit/WorldTableWriters.h"
#include "world/role/HeldItemState.h"
#include "world/items/ItemTable.h"

namespace {

constexpr uint16_t kSwiftKite = 45307, kPlainKite = 45308;
constexpr uint16_t kGun = 14902, kNewGun = 14903;

std::string Piece(uint16_t id, uint16_t extra, uint8_t key) {
  return std::string{static_cast<char>(id & 0xFF), static_cast<char>(id >> 8), static_cast<char>(extra & 0xFF),
                     static_cast<char>(extra >> 8), static_cast<char>(key)};
}

class HeldItemState : public character_test::CharacterWorld {
 protected:
  HeldItemState() {
    std::string file = testkit::ItemFileHeader();
    for (uint16_t id : {kSwiftKite, kPlainKite}) file += testkit::ItemFileRecord(id, "kite", 5);
    for (uint16_t id : {kGun, kNewGun}) file += testkit::ItemFileRecord(id, "gun", 12);
    dir.Write("Dat\\Item3.dat", file);
    LoadItemTable(0);
    BuildItemIdIndex();
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    character_test::MakeSession();
    CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  }

  // The place holds the piece and the own map character shows it.
  void Wear(int32_t place, uint16_t id, uint16_t extra, uint8_t key) {
    Role->Equipment[static_cast<size_t>(place)] = TRoleEquipment{id, extra, key, 0};
    Own().SetCharacterPiece(static_cast<uint8_t>(place), static_cast<int16_t>(id), static_cast<int16_t>(extra), key);
  }
  const TCharacterPiece& Look(int32_t place) const { return qo_Mans->MyRole->Pieces[place == kKitePlace ? 1 : 2]; }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    return out;
  }
  int32_t InBags(uint16_t id) const { return Role->SlotCountOfItem(id); }
};

void ExpectPlace(const TRoleEquipment& e, uint16_t id, uint16_t extra, uint8_t key, uint8_t state) {
  EXPECT_EQ(e.ItemId, id);
  EXPECT_EQ(e.Extra, extra);
  EXPECT_EQ(e.Key, key);
  EXPECT_EQ(e.State, state);
}

void ExpectLook(const TCharacterPiece& p, uint16_t id, uint16_t extra, uint8_t key) {
  EXPECT_EQ(p.ItemId, static_cast<int16_t>(id));
  EXPECT_EQ(p.Extra, static_cast<int16_t>(extra));
  EXPECT_EQ(p.Key, key);
}

TEST_F(HeldItemState, TheOneZeroByteBreaksTheKiteWithoutANewOne) {
  Wear(kKitePlace, kSwiftKite, 3, 200);
  ApplyKiteState(std::string(1, '\0'));
  ExpectPlace(Role->Equipment[kKitePlace], 0, 0, 0, 0);
  ExpectLook(Look(kKitePlace), 0, 0, 0);
  EXPECT_EQ(InBags(kSwiftKite), 0);  // gone from the place and the bags
  EXPECT_EQ(Notices(), std::vector<std::string>{"风筝已损坏"});
}

TEST_F(HeldItemState, ANewKiteTakesThePlaceAndTheLook) {
  Wear(kKitePlace, kSwiftKite, 3, 200);
  ApplyKiteState(Piece(kPlainKite, 7, 150));
  ExpectPlace(Role->Equipment[kKitePlace], kPlainKite, 7, 150, 0);
  ExpectLook(Look(kKitePlace), kPlainKite, 7, 150);
  EXPECT_EQ(InBags(kSwiftKite), 0);
  EXPECT_EQ(InBags(kPlainKite), 0);
  EXPECT_TRUE(Notices().empty());
  // Bytes after the new kite's five are not read.
  ApplyKiteState(Piece(kSwiftKite, 1, 2) + "xyz");
  ExpectPlace(Role->Equipment[kKitePlace], kSwiftKite, 1, 2, 0);
}

TEST_F(HeldItemState, AKiteIntoAnEmptyPlaceTakesNothingFromTheBags) {
  ASSERT_TRUE(Role->AddItem(kSwiftKite, 0, Tqo_Role::kNormal, 0));
  ApplyKiteState(Piece(kPlainKite, 0, 9));
  ExpectPlace(Role->Equipment[kKitePlace], kPlainKite, 0, 9, 0);
  EXPECT_EQ(InBags(kSwiftKite), 1);
  ApplyKiteState(std::string(1, '\0'));
  ApplyKiteState(std::string(1, '\0'));  // the empty place stays empty, not waiting
  ExpectPlace(Role->Equipment[kKitePlace], 0, 0, 0, 0);
  EXPECT_EQ(InBags(kSwiftKite), 1);
}

TEST_F(HeldItemState, ABrokenFirearmShowsItsNotice) {
  Wear(kFirearmPlace, kGun, 5, 100);
  ApplyFirearmState(Piece(kGun, 5, 100) + Piece(0, 0, 0));
  ExpectPlace(Role->Equipment[kFirearmPlace], 0, 0, 0, 0);
  ExpectLook(Look(kFirearmPlace), 0, 0, 0);
  EXPECT_EQ(InBags(kGun), 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"火枪已损坏"});
}

TEST_F(HeldItemState, ANewFirearmTakesThePlaceWithStateZeroAndTheLook) {
  Wear(kFirearmPlace, kGun, 5, 100);
  Wear(kKitePlace, kSwiftKite, 3, 200);
  ApplyFirearmState(Piece(kGun, 5, 100) + Piece(kNewGun, 8, 90));
  ExpectPlace(Role->Equipment[kFirearmPlace], kNewGun, 8, 90, 0);
  ExpectLook(Look(kFirearmPlace), kNewGun, 8, 90);
  EXPECT_EQ(InBags(kGun), 0);
  // The kite is not touched.
  ExpectPlace(Role->Equipment[kKitePlace], kSwiftKite, 3, 200, 0);
  ExpectLook(Look(kKitePlace), kSwiftKite, 3, 200);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(HeldItemState, AReportNamingAnotherFirearmLeavesTheWornOneAsItWas) {
  Wear(kFirearmPlace, kGun, 5, 100);
  ApplyFirearmState(Piece(kNewGun, 5, 100) + Piece(0, 0, 0));
  ExpectPlace(Role->Equipment[kFirearmPlace], kGun, 5, 100, 0);  // not left waiting
  EXPECT_EQ(Notices(), std::vector<std::string>{"火枪已损坏"});
}

TEST_F(HeldItemState, ShortOrMalformedReportsChangeNothing) {
  struct TCase {
    bool firearm;
    std::string payload;
  };
  const std::vector<TCase> cases = {
      {true, ""},
      {true, Piece(kGun, 5, 100) + Piece(kNewGun, 8, 90).substr(0, 4)},
      {false, ""},
      {false, std::string(1, '\x01')},
      {false, std::string(2, '\0')},
      {false, Piece(kPlainKite, 7, 150).substr(0, 4)},
  };
  Wear(kFirearmPlace, kGun, 5, 100);
  Wear(kKitePlace, kSwiftKite, 3, 200);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.payload.size());
    EXPECT_THROW(c.firearm ? ApplyFirearmState(c.payload) : ApplyKiteState(c.payload), TProtocolError);
    ExpectPlace(Role->Equipment[kFirearmPlace], kGun, 5, 100, 0);
    ExpectPlace(Role->Equipment[kKitePlace], kSwiftKite, 3, 200, 0);
    ExpectLook(Look(kFirearmPlace), kGun, 5, 100);
    ExpectLook(Look(kKitePlace), kSwiftKite, 3, 200);
  }
  EXPECT_TRUE(Notices().empty());
}

TEST_F(HeldItemState, OnlyTheSwiftKiteInTheKitePlaceGivesAWalkingClass) {
  EXPECT_EQ(KiteSpeedClass(), 0);
  Role->Equipment[kKitePlace].ItemId = kSwiftKite;
  EXPECT_EQ(KiteSpeedClass(), 6);
  Role->Equipment[kKitePlace].ItemId = kPlainKite;
  EXPECT_EQ(KiteSpeedClass(), 0);
  Role->Equipment[kKitePlace].ItemId = 0;
  Role->Equipment[kFirearmPlace].ItemId = kSwiftKite;
  EXPECT_EQ(KiteSpeedClass(), 0);
}

}  // namespace
