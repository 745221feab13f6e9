// The event NPCs of the activity message: arrivals and departures at the
// event spots, the city event NPCs, the practice spots of map 2885, the
// wandering NPC, the arrival notice, the event fight request and the NPC
// hit-point table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProtocolError.h"
#include "handlers/events/EventNpcMessages.h"
#include "handlers/MessageRoutines.h"
#include "media/DataFolders.h"
#include "support/NpcWorld.h"
#include "support/TestSupport.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "world/npcs/EventSpotTables.h"
#include "world/npcs/NpcTable.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace event_npc_messages_test {

using testkit::Byte;
using testkit::Le16;
using testkit::Le32;

constexpr int32_t kOwnId = 10001;

std::string Spot(int32_t kind, int32_t x, int32_t y, uint8_t mode) {
  return Le32(static_cast<uint32_t>(kind)) + Le16(static_cast<uint32_t>(x)) + Le16(static_cast<uint32_t>(y)) + Byte(mode);
}

class EventNpcMessages : public character_test::NpcWorld {
 protected:
  EventNpcMessages() {
    Role->RoleId = kOwnId;
    Own().SetId(kOwnId);
    OnMap(1000, 0);
    TakeQueued();
  }
  static void Send(const std::string& m) { HandleActivityMessage(m); }
  static const TPlacedNpcRecord& Placed(size_t r) { return PlayerManager->PlacedNpcs[r]; }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (size_t i = 0; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    return out;
  }
  Tqo_NPC& Hidden(uint16_t number, uint16_t kind, int32_t x = 0, int32_t y = 0) {
    Tqo_NPC& npc = Standing(number, kind, x, y);
    npc.Visible = 0;
    return npc;
  }
};

TEST_F(EventNpcMessages, TheEventSpotTableHasTwoHundredSixtyDistinctSpotsOnTheEventMaps) {
  EXPECT_EQ(EventSpot(0), nullptr);
  EXPECT_EQ(EventSpot(261), nullptr);
  for (int32_t n = 1; n <= kEventSpotCount; ++n) {
    SCOPED_TRACE(n);
    const TEventSpot& s = *EventSpot(n);
    EXPECT_TRUE(IsEventSpotMap(s.Map));
    EXPECT_EQ(EventSpotAt(s.X, s.Y), n) << "a spot is found by its position alone";
  }
  EXPECT_EQ(EventSpot(1)->Map, 1000);
  EXPECT_EQ(EventSpot(260)->Map, 9352);
  const struct {
    int32_t kind, record;
  } records[] = {{58999, -1}, {59000, 0}, {59004, 4}, {59005, -1}, {59010, -1}, {59011, 5},
                 {59024, 18}, {59025, -1}, {60234, 19}, {60235, 20}, {0, -1}};
  for (const auto& r : records) EXPECT_EQ(PlacedNpcRecordOf(r.kind), r.record) << r.kind;
}

TEST_F(EventNpcMessages, TheTournamentsKindsTakeNoEventSpotRecord) {
  Send(Byte(18) + Spot(60234, EventSpot(1)->X, EventSpot(1)->Y, 1));
  EXPECT_EQ(Placed(19).Kind, 0);
}

TEST_F(EventNpcMessages, AnArrivalFillsTheKindsRecordAndShowsTheNpcOnItsSpotALeavingEmptiesAndHides) {
  const TEventSpot& spot = *EventSpot(3);
  Tqo_NPC& npc = Hidden(59, 59002, 100, 100);
  Send(Byte(18) + Spot(59002, spot.X, spot.Y, 1));
  EXPECT_EQ(Placed(2).Kind, 59002);
  EXPECT_EQ(Placed(2).Map, 1000);
  EXPECT_EQ(Placed(2).X, spot.X);
  EXPECT_EQ(npc.HomeX, spot.X);
  EXPECT_EQ(npc.Y, spot.Y);
  EXPECT_EQ(npc.Visible, 1);
  Send(Byte(18) + Spot(59002, spot.X, spot.Y, 2));
  EXPECT_EQ(Placed(2).Kind, 0);
  EXPECT_EQ(Placed(2).Map, 0);
  EXPECT_EQ(npc.Visible, 0);
}

TEST_F(EventNpcMessages, RecordsOfTheLaterKindsAndAnotherModeOnlyMoving) {
  const TEventSpot& spot = *EventSpot(7);
  Tqo_NPC& npc = Hidden(60, 59024);
  Send(Byte(18) + Spot(59024, spot.X, spot.Y, 1) + Spot(59011, EventSpot(8)->X, EventSpot(8)->Y, 1));
  EXPECT_EQ(Placed(18).Kind, 59024);
  EXPECT_EQ(Placed(5).Kind, 59011);
  npc.Visible = 0;
  Send(Byte(18) + Spot(59024, EventSpot(9)->X, EventSpot(9)->Y, 3));
  EXPECT_EQ(npc.X, EventSpot(9)->X);
  EXPECT_EQ(npc.Visible, 0) << "mode 3 only moves";
  EXPECT_EQ(Placed(18).X, spot.X);
}

TEST_F(EventNpcMessages, AnArrivalOfACityNpcOrAtNoSpotChangesNothing) {
  Tqo_NPC& npc = Hidden(59, 59005, 100, 100);
  const auto before = PlayerManager->PlacedNpcs;
  Send(Byte(18) + Spot(59005, EventSpot(1)->X, EventSpot(1)->Y, 1) + Spot(59000, 5, 5, 1));
  EXPECT_EQ(npc.X, 100);
  EXPECT_EQ(npc.Visible, 0);
  for (size_t r = 0; r < before.size(); ++r) EXPECT_EQ(Placed(r).Kind, before[r].Kind);
}

TEST_F(EventNpcMessages, ALeavingFromASpotOnAnotherMapEmptiesTheRecordButTouchesNoNpcHere) {
  const TEventSpot& away = *EventSpot(25);  // map 2000
  ASSERT_EQ(away.Map, 2000);
  PlayerManager->PlacedNpcs[1] = {59001, 2000, away.X, away.Y};
  Tqo_NPC& npc = Standing(59, 59001, 300, 300);
  Send(Byte(18) + Spot(59001, away.X, away.Y, 2));
  EXPECT_EQ(Placed(1).Kind, 0);
  EXPECT_EQ(npc.X, 300);
  EXPECT_EQ(npc.Visible, 1);
}

TEST_F(EventNpcMessages, ACutSpotRecordAbandonsAfterTheWholeOnes) {
  const TEventSpot& spot = *EventSpot(2);
  EXPECT_THROW(Send(Byte(18) + Spot(59000, spot.X, spot.Y, 1) + Spot(59001, spot.X, spot.Y, 1).substr(0, 8)),
               TProtocolError);
  EXPECT_EQ(Placed(0).Kind, 59000);
  EXPECT_EQ(Placed(1).Kind, 0);
}

TEST_F(EventNpcMessages, CityEventNpcsAreHiddenAndShownOnTheirHomeMaps) {
  OnMap(9151, 0);
  Tqo_NPC& npc = Standing(59, 59010, 10, 10);
  PlayerManager->SpecialNpcFlags.fill(1);
  Send(Byte(19) + Le32(59004));
  EXPECT_EQ(PlayerManager->SpecialNpcFlags, (std::array<uint8_t, 7>{1, 1, 1, 1, 1, 1, 1}));
  Send(Byte(19) + Le32(59010) + Le32(59005));
  EXPECT_EQ(PlayerManager->SpecialNpcFlags[6], 0);
  EXPECT_EQ(PlayerManager->SpecialNpcFlags[1], 0);
  EXPECT_EQ(npc.Visible, 0);
  Send(Byte(20) + Le32(59010));
  EXPECT_EQ(PlayerManager->SpecialNpcFlags[6], 1);
  EXPECT_EQ(npc.Visible, 1);
  // 59005's home is map 4000: its flag changes, the NPC here does not.
  Tqo_NPC& other = Standing(60, 59005, 20, 20);
  Send(Byte(19) + Le32(59005));
  EXPECT_EQ(other.Visible, 1);
}

TEST_F(EventNpcMessages, PracticeSpotValuesOnMap2885ShowTheNpcOnTheSpotAndASpotPast24Abandons) {
  OnMap(2885, 0);
  Tqo_NPC& third = Standing(1, 56662, 40, 1640);
  Tqo_NPC& first = Standing(2, 56660, 200, 1740);
  ControlBarState->PracticeCounters.fill(9);
  Send(Byte(21) + Byte(3) + Le16(5));
  EXPECT_EQ(ControlBarState->PracticeCounters[2], 5);
  EXPECT_EQ(ControlBarState->PracticeCounters[0], 0);
  EXPECT_EQ(third.Visible, 1);
  EXPECT_EQ(first.Visible, 0) << "the practice NPCs are hidden first";
  EXPECT_THROW(Send(Byte(21) + Byte(1) + Le16(7) + Byte(25) + Le16(1)), TProtocolError);
  EXPECT_EQ(ControlBarState->PracticeCounters[0], 7);
  EXPECT_EQ(first.Visible, 1);
  EXPECT_THROW(Send(Byte(21) + Byte(0) + Le16(1)), TProtocolError);
}

TEST_F(EventNpcMessages, TheWanderingNpcLeavesAndTakesItsSpot) {
  OnMap(3305, 0);
  Tqo_NPC& npc = Standing(1, 60375, 5, 5);
  ControlBarState->EventMap = 3305;
  Send(Byte(92) + Byte(0));
  EXPECT_EQ(npc.Visible, 0);
  EXPECT_EQ(ControlBarState->EventMap, 0);
  Send(Byte(92) + Byte(5));
  EXPECT_EQ(npc.X, 1074);
  EXPECT_EQ(npc.HomeY, 410);
  EXPECT_EQ(npc.Visible, 1);
  EXPECT_EQ(ControlBarState->EventMap, 3305);
  // A spot on another map: hidden here, the map is the spot's.
  Send(Byte(92) + Byte(1));
  EXPECT_EQ(npc.Visible, 0);
  EXPECT_EQ(ControlBarState->EventMap, 3301);
  EXPECT_THROW(Send(Byte(92) + Byte(25)), TProtocolError);
  EXPECT_EQ(ControlBarState->EventMap, 0);
}

TEST_F(EventNpcMessages, TheArrivalNoticeNamesTheRegionAndTheShownCoordinates) {
  testing_support::TempDir dir;
  dir.Write("Dat\\Npc3.Dat", testkit::NpcFileHeader() + testkit::NpcFileRecord(59000, "节庆使者"));
  dir.Write("Dat\\Npc4.Dat", testkit::NpcFileHeader());
  SetDataFolders(dir.Path() + "/");
  LoadNpcTable(0);
  BuildNpcIdIndex();
  SetDataFolders("");
  struct Case {
    uint16_t map, x, y;
    std::string text;
  } cases[] = {
      {2000, 100, 200, "节庆使者 出现在恒山12900,200"},
      {4000, 100, 200, "节庆使者 出现在衡山12900,9800"},
      {3000, 100, 200, "节庆使者 出现在崆峒100,9800"},
      {5000, 40000, 7, "节庆使者 出现在京城64,7"},  // 16 bits: 65600 - 65536
      {2885, 1, 2, "节庆使者 出现在恒山1,2"},
      {9151, 1, 2, "节庆使者 出现在大兴安岭1,2"},
      {9352, 1, 2, "节庆使者 出现在回族市集1,2"},
      {9100, 1, 2, "节庆使者 出现在1,2"},
      {999, 1, 2, "节庆使者 出现在1,2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    EXPECT_EQ(NpcArrivalText(59000, c.map, c.x, c.y), c.text);
  }
  EXPECT_EQ(NpcArrivalText(59001, 1000, 1, 2), " 出现在蝴蝶谷1,2") << "a kind without a row has no name";
  const size_t before = NoteLog->SystemMessages.size();
  Send(Byte(90) + Le16(59000) + Le16(2000) + Le16(100) + Le16(200));
  ASSERT_EQ(NoteLog->SystemMessages.size(), before + 1);
  EXPECT_EQ(NoteLog->SystemMessages[before].Text, "节庆使者 出现在恒山12900,200");
  Role->DebugDisplay = 1;
  Send(Byte(90) + Le16(59000) + Le16(2000) + Le16(100) + Le16(200));
  ASSERT_EQ(NoteLog->SystemMessages.size(), before + 3);
  EXPECT_EQ(NoteLog->SystemMessages[before + 2].Text, "** 2000-100-200**");
  EXPECT_EQ(NoteLog->SystemMessages[before + 2].Colour, 1);
  EXPECT_THROW(Send(Byte(90) + Le16(59000) + Le16(2000) + Le16(100) + Byte(1)), TProtocolError);
}

TEST_F(EventNpcMessages, AnEventFightAsksForTheGroupOfItsFour) {
  struct Case {
    uint8_t v;
    int32_t group;
  } cases[] = {{1, 12021}, {4, 12021}, {5, 12022}, {24, 12026}, {0, 0}, {25, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(EventNpcFightGroup(c.v), c.group);
    Send(Byte(22) + Byte(c.v));
    const std::vector<std::string> sent = TakeQueued();
    if (c.group == 0) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    // 0x30, opponent 0, 01 01 00 03 00 00, the group, the serial (the
    // program random's 0), two words 0, then the sequence and check.
    const std::string head = testing_support::ToHex(Byte(0x30) + Le32(0) + Byte(1) + Byte(1) + Byte(0) + Byte(3) +
                                                    Byte(0) + Byte(0) + Le32(static_cast<uint32_t>(c.group)) +
                                                    Le32(0) + Le16(0) + Le16(0));
    EXPECT_EQ(sent[0].substr(0, head.size()), head);
  }
}

TEST_F(EventNpcMessages, TheHitPointTableTakesEightyBytesWhole) {
  std::string pairs;
  for (uint32_t i = 0; i < 10; ++i) pairs += Le32(40000 + i) + Le32(1000 * (i + 1));
  Send(Byte(93) + pairs);
  EXPECT_EQ(ControlBarState->NpcHpOverrides[0].Kind, 40000);
  EXPECT_EQ(ControlBarState->NpcHpOverrides[9].MaxHp, 10000);
  EXPECT_THROW(Send(Byte(93) + std::string(79, '\x01')), TProtocolError);
  EXPECT_EQ(ControlBarState->NpcHpOverrides[9].MaxHp, 10000) << "a cut block changes nothing";
}

}  // namespace event_npc_messages_test
