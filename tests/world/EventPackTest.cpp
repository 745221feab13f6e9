// The map's objects and event pack: entry names, the object file and the
// event pack read back field for field, bounded reads of damaged data, the
// object directories, the server-placed object and the event texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "scene/ByteCursor.h"
#include "scene/TZil_objArray.h"
#include "support/NpcWorld.h"
#include "testkit/EventPackWriter.h"
#include "testkit/LittleEndian.h"
#include "testkit/MrgWriter.h"

using namespace character_test;

namespace {

class EventPackTest : public NpcWorld {
 protected:
  EventPackTest() { CreateGlobal(StageLifetime(), Zil_objArray, "Zil_objArray"); }
  ~EventPackTest() override { FreeGlobal(&Zil_objArray); }
  TZil_objArray& Objects() { return *Zil_objArray; }
  TZil_EventPack& Pack() { return *Zil_Event; }

  static TZil_Object Npc(int32_t slot, int32_t x = 1, int32_t y = 1) {
    TZil_Object o;
    o.ObjID = slot;
    o.PicId = 500;
    o.objType = 2;
    o.CellX = x;
    o.CellY = y;
    o.ObjName = "npc" + std::to_string(slot);
    return o;
  }
  // Every field of a record with a value of its own.
  static TZil_Condition FullCondition(uint8_t type) {
    TZil_Condition c;
    c.CondType = type;
    c.CondByte = 7;
    c.ClockFrom = {1, 2, 3, 4, 5};
    c.ClockTo = {6, 7, 8, 9, 10};
    for (int i = 0; i < 9; ++i) c.RoleMarks[static_cast<size_t>(i)] = static_cast<int16_t>(100 + i);
    c.Param1 = 11, c.Param2 = 12, c.Param3 = 13, c.Param4 = 14, c.Param5 = 15, c.Param6 = 16;
    c.ItemReqs = {{1001, 2}, {1002, 3}};
    c.AttrReqs = {{5, -6}};
    c.SkillReqs = {{300, 4, 9}};
    return c;
  }
  static TZil_Effect FullEffect(uint8_t type) {
    TZil_Effect f;
    f.EffType = type;
    f.List0 = {{1, 2}};
    f.List1 = {{3, 4, 5}};
    f.List2 = {{6, 7}, {8, 9}};
    f.Byte1 = 21, f.Byte2 = 22;
    f.War.WarKind = 1;
    f.War.FightId = 77;
    f.War.WarByte12 = 3;
    f.War.HasWarValue = 1;
    f.War.WarValue = 99;
    f.War.WarOptions = {{1, -2, 3, 4, 5}};
    f.War.WarSettings = {{6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}};
    f.War.Enemies = {{20002, "山贼", {1, 2, 3}}};
    f.War.SuccessEvent = 5, f.War.FailureEvent = 6;
    f.EventArg = 31, f.CodeArg = 32;
    f.DestMap = 1001, f.DestX = 40, f.DestY = 50, f.DestFlag = 1;
    f.NumA = 61, f.NumB = 62, f.FlagC = 0;
    f.IntListA = {1, -2, 3};
    f.IntListB = {4, 5};
    f.PairList = {{7, 8}};
    return f;
  }
};

}  // namespace

TEST_F(EventPackTest, EntryNamesArePaddedToFourDigits) {
  EXPECT_EQ(TZil_objArray::EntryName(5), "0005");
  EXPECT_EQ(TZil_objArray::EntryName(800), "0800");
  EXPECT_EQ(TZil_objArray::EntryName(1000), "1000");
  EXPECT_EQ(TZil_objArray::EntryName(12345), "12345");
}

TEST_F(EventPackTest, TheSourceNameTellsTileFromSceneMaps) {
  struct Case {
    std::string name;
    uint8_t scene;
  } cases[] = {{"yangzhouMap", 0}, {"suzhoumap", 0}, {std::string(29, 'x').substr(0, 26) + "Map", 0},
               {"yangzhouMAP", 1}, {"scene1001", 1}, {"ma", 1}, {"", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pack().IsSceneMap = 7;
    Objects().ReadMapObjects(testkit::MapObjectFile(c.name, {}));
    EXPECT_EQ(Pack().IsSceneMap, c.scene);
  }
}

TEST_F(EventPackTest, ObjectRecordsFillTheirSlots) {
  TZil_Object door = Npc(17, 30, 40);
  door.objType = 0;
  door.Width = 96, door.Height = 48;
  door.Facing = 3;
  door.Aux16 = 12, door.Aux32 = -5, door.EncounterRate = 20, door.ObjFlag = 1, door.WanderMode = 2;
  door.PatrolX = 31, door.PatrolY = 41;
  door.Bytes5A = {1, 2, 3, 4, 5};
  door.Bytes5B = {6, 7, 8, 9, 10};
  door.EventIds = {4, 9, -1};
  TZil_Object monster = Npc(3199);
  monster.objType = 3;
  monster.Req1Code = 1, monster.Req1Mode = 2, monster.Req1Value = 30, monster.Req2Code = 4, monster.Req2Mode = 1,
  monster.Req2Value = -7;
  TZil_Object npc = Npc(0);
  npc.Req1Code = 9;  // only roaming monsters carry requirements
  Objects().ReadMapObjects(testkit::MapObjectFile("aMap", {door, monster, npc}));
  EXPECT_EQ(Objects().ObjCount, 3);
  const TZil_Object& d = Objects().Items[17];
  EXPECT_EQ(d.ObjID, 17);
  EXPECT_EQ(d.CellX, 30);
  EXPECT_EQ(d.CellY, 40);
  EXPECT_EQ(d.Width, 96);
  EXPECT_EQ(d.Aux16, 12);
  EXPECT_EQ(d.Aux32, -5);
  EXPECT_EQ(d.EncounterRate, 20);
  EXPECT_EQ(d.ObjFlag, 1);
  EXPECT_EQ(d.PatrolY, 41);
  EXPECT_EQ(d.Bytes5B[4], 10);
  EXPECT_EQ(d.EventIds, (std::vector<int32_t>{4, 9, -1}));
  const TZil_Object& m = Objects().Items[3199];
  EXPECT_EQ(m.Req1Mode, 2);
  EXPECT_EQ(m.Req2Value, -7);
  EXPECT_EQ(Objects().Items[0].Req1Code, 0);
  EXPECT_EQ(Objects().Items[0].ObjName, "npc0");
  EXPECT_EQ(Objects().FindFreeSlot(), 1);
}

TEST_F(EventPackTest, DamagedObjectFilesKeepWhatWasRead) {
  const std::string file = testkit::MapObjectFile("aMap", {Npc(1), Npc(2), Npc(3)});
  // A record past the slots is skipped; a count beyond the records stops at the end.
  TZil_Object far = Npc(3200);
  Objects().ReadMapObjects(testkit::MapObjectFile("aMap", {Npc(1), far, Npc(2)}, 10));
  EXPECT_EQ(Objects().ObjCount, 2);
  EXPECT_EQ(Objects().Items[2].PicId, 500);
  for (size_t cut = 0; cut < file.size(); cut += 7) {
    Objects().ClearAll();
    Objects().ReadMapObjects(file.substr(0, cut));
    int32_t used = 0;
    for (const TZil_Object& o : Objects().Items) used += o.PicId != -1;
    EXPECT_EQ(used, Objects().ObjCount) << cut;
    EXPECT_LE(used, 3);
  }
  EXPECT_NE(logs.ErrorText().find("past the table"), std::string::npos);
  EXPECT_NE(logs.ErrorText().find("ends inside a record"), std::string::npos);
}

TEST_F(EventPackTest, EveryConditionAndEffectTypeReadsBackFieldForField) {
  std::vector<TZil_Condition> conditions;
  for (int type = 0; type <= 33; ++type) conditions.push_back(FullCondition(static_cast<uint8_t>(type)));
  std::vector<TZil_Effect> effects;
  for (int type = 0; type <= 37; ++type) effects.push_back(FullEffect(static_cast<uint8_t>(type)));
  std::vector<TZil_Event> events(2);
  events[0].Status = 0;
  events[0].ConditionIds = {1, 2, 5000};
  events[0].EffectIds = {3};
  events[1].Status = 7;  // read as 0
  events[1].Label.fill('L');
  const std::string file = testkit::EventPackFile(events, conditions, effects);
  Pack().ReadEventPack(file);
  ASSERT_EQ(Pack().EventTable.Count, 2);
  ASSERT_EQ(Pack().ConditionTable.Count, 34);
  ASSERT_EQ(Pack().EffectTable.Count, 38);
  EXPECT_EQ(Pack().EventTable.Items[0].ConditionIds, (std::vector<int32_t>{1, 2, 5000}));  // kept as read
  EXPECT_EQ(Pack().EventTable.Items[1].Status, 0);
  EXPECT_EQ(Pack().EventTable.Items[1].Label[0], 0);  // the label is not kept
  // Writing the records read gives the same bytes: each type's fields went
  // where the writer took them from.
  std::vector<TZil_Event> readEvents(Pack().EventTable.Items.begin(), Pack().EventTable.Items.begin() + 2);
  std::vector<TZil_Condition> readConditions(Pack().ConditionTable.Items.begin(),
                                             Pack().ConditionTable.Items.begin() + 34);
  std::vector<TZil_Effect> readEffects(Pack().EffectTable.Items.begin(), Pack().EffectTable.Items.begin() + 38);
  readEvents[1].Status = 7;
  readEvents[1].Label = events[1].Label;
  EXPECT_EQ(testkit::EventPackFile(readEvents, readConditions, readEffects), file);
  for (int i = 0; i < 38; ++i) EXPECT_EQ(readEffects[static_cast<size_t>(i)].EffIndex, i);
  // A few fields by name.
  EXPECT_EQ(readConditions[6].ClockTo[4], 10);
  EXPECT_EQ(readConditions[6].Param1, -1);  // not part of type 6
  EXPECT_EQ(readConditions[22].Param1, 11);
  EXPECT_EQ(readConditions[1].SkillReqs, (std::vector<TKeyValue2>{{300, 4, 9}}));
  EXPECT_EQ(readEffects[2].War.Enemies[0].Name, "山贼");
  EXPECT_EQ(readEffects[25].War.SuccessEvent, 5);
  EXPECT_TRUE(readEffects[25].War.Enemies.empty());
  EXPECT_EQ(readEffects[13].FlagC, 0);
  EXPECT_EQ(readEffects[9].PairList, (std::vector<std::pair<int32_t, int32_t>>{{7, 8}}));
  EXPECT_EQ(readEffects[33].EffType, 33);
  EXPECT_EQ(readEffects[33].DestMap, -1);
}

TEST_F(EventPackTest, TaggedListsStopAtTag255AndSkipOtherTags) {
  std::string b;
  testkit::Put32(b, 0);  // no events
  testkit::Put32(b, 1);
  b += '\x01';  // type 1
  b += '\x09';  // CondByte
  b += '\x02';
  testkit::Put32(b, 1), testkit::Put16(b, 4), testkit::Put32(b, 50);
  b += '\x00';
  testkit::Put32(b, 1), testkit::Put16(b, 1001), testkit::Put32(b, 2);
  b += '\x07';
  b += '\xff';
  testkit::Put32(b, 1);
  b += '\x0d';  // effect 13 with a final byte 0
  testkit::Put32(b, 1), testkit::Put32(b, 2);
  b += '\x00';
  Pack().ReadEventPack(b);
  const TZil_Condition& c = Pack().ConditionTable.Items[0];
  EXPECT_EQ(c.CondByte, 9);
  EXPECT_EQ(c.AttrReqs, (std::vector<TKeyValue>{{4, 50}}));
  EXPECT_EQ(c.ItemReqs, (std::vector<TKeyValue>{{1001, 2}}));
  EXPECT_TRUE(c.SkillReqs.empty());
  ASSERT_EQ(Pack().EffectTable.Count, 1);
  EXPECT_EQ(Pack().EffectTable.Items[0].FlagC, 1);
}

TEST_F(EventPackTest, CountsPastTheTablesAreClampedAndTheNextSectionStillFound) {
  std::vector<TZil_Event> events(2100);
  events[2050].EffectIds = {1};
  std::vector<TZil_Condition> conditions(1);
  conditions[0].CondType = 20;
  conditions[0].Param2 = 3;
  Pack().ReadEventPack(testkit::EventPackFile(events, conditions, {}));
  EXPECT_EQ(Pack().EventTable.Count, 2049);
  EXPECT_EQ(Pack().ConditionTable.Count, 1);
  EXPECT_EQ(Pack().ConditionTable.Items[0].Param2, 3);
  // A list count past the data stops the parse; what was read stays.
  std::string cut = testkit::EventPackFile(std::vector<TZil_Event>(3), {}, {});
  cut.resize(cut.size() - 12);  // both later counts and the end of the third event
  Pack().ReadEventPack(cut);
  EXPECT_EQ(Pack().EventTable.Count, 2);
  EXPECT_NE(logs.ErrorText().find("are dropped"), std::string::npos);
}

// Every record a load wrote, the one whose read stopped half-way too, is a
// fresh one again after a reset, and the counts are those of a new table.
TEST_F(EventPackTest, AResetTableIsAsMade) {
  // A field added to a table must be put back by Reset (and checked here).
  static_assert(sizeof(TZil_EffectTable) == 64, "a new field of the record tables: reset it and check it here");
  std::vector<TZil_Event> events(3);
  for (TZil_Event& e : events) e.EffectIds = {1, 2}, e.Status = 0;
  std::vector<TZil_Condition> conditions{FullCondition(20), FullCondition(1)};
  std::vector<TZil_Effect> effects{FullEffect(2), FullEffect(11), FullEffect(3)};
  std::string cut = testkit::EventPackFile(events, conditions, effects);
  cut.resize(cut.size() - 8);  // the third effect stops inside its record
  Pack().ReadEventPack(cut);
  EXPECT_EQ(Pack().EffectTable.Count, 2);
  EXPECT_EQ(Pack().EffectTable.Loaded, 3);
  EXPECT_NE(Pack().EffectTable.Items[2], TZil_Effect{});
  Pack().ClearAll();
  EXPECT_GT(Pack().EventTable.Fresh, 0);
  Pack().EventTable.Reset();
  Pack().ConditionTable.Reset();
  Pack().EffectTable.Reset();
  const auto asMade = [](const auto& table) {
    using Table = std::remove_cvref_t<decltype(table)>;
    const Table fresh;
    return table.Count == 0 && table.Fresh == 0 && table.Loaded == 0 && table.Items == fresh.Items &&
           !table.Items.WrittenSinceFresh();
  };
  EXPECT_TRUE(asMade(Pack().EventTable));
  EXPECT_TRUE(asMade(Pack().ConditionTable));
  EXPECT_TRUE(asMade(Pack().EffectTable));
}

// A new table reads fresh records without records of its own; the first
// write makes its own (fresh but for the write), which never move, and
// another table stays fresh.
TEST(EventRecordSlots, RecordsAreMadeWhenTheTableIsFirstWritten) {
  TZil_EffectTable a, b;
  EXPECT_FALSE(a.Items.Owned());
  EXPECT_EQ(a.Items.size(), 3200u);
  EXPECT_EQ(a.Items[0], TZil_Effect{});
  EXPECT_EQ(a.Items[3199], TZil_Effect{});
  EXPECT_EQ(&a.Items[5], &b.Items[5]);  // one shared fresh table
  EXPECT_FALSE(a.Items.WrittenSinceFresh());
  a.Reset();
  a.ClearLoaded();  // nothing loaded: nothing is made
  EXPECT_FALSE(a.Items.Owned());
  TZil_Effect& first = a.Items.Writable(7);
  first.EffType = 9;
  EXPECT_TRUE(a.Items.Owned());
  EXPECT_TRUE(a.Items.WrittenSinceFresh());
  EXPECT_EQ(&a.Items[7], &first);
  a.Items.Writable(3199).CodeArg = 4;
  EXPECT_EQ(&a.Items[7], &first);  // made records stay put
  EXPECT_EQ(a.Items[7].EffType, 9);
  EXPECT_EQ(a.Items[6], TZil_Effect{});
  EXPECT_EQ(a.Items[3199].CodeArg, 4);
  EXPECT_EQ(b.Items[7], TZil_Effect{});
  EXPECT_FALSE(b.Items.Owned());
  EXPECT_FALSE(a.Items == b.Items);
  // A copy has records of its own when the original has.
  TZil_EffectTable c = a;
  EXPECT_TRUE(c.Items == a.Items);
  c.Items.Writable(7).EffType = 1;
  EXPECT_EQ(a.Items[7].EffType, 9);
  c = b;
  EXPECT_FALSE(c.Items.Owned());
  EXPECT_TRUE(c.Items == b.Items);
  // Written back to fresh, the records equal the shared ones.
  a.Items.Writable(7) = TZil_Effect{};
  a.Items.Writable(3199) = TZil_Effect{};
  EXPECT_TRUE(a.Items == b.Items);
  // Filled fresh, the made records stay made.
  a.Items.Writable(12).EffType = 3;
  a.Items.FillFresh();
  EXPECT_TRUE(a.Items.Owned());
  EXPECT_FALSE(a.Items.WrittenSinceFresh());
  EXPECT_EQ(a.Items.Writable(), &a.Items[0]);
  EXPECT_TRUE(a.Items == b.Items);
  b.Items.FillFresh();  // nothing made: nothing to do
  EXPECT_FALSE(b.Items.Owned());
  // A copy carries whether records were handed out.
  a.Items.Writable();
  TZil_EffectTable d = a;
  EXPECT_TRUE(d.Items.WrittenSinceFresh());
  d = b;
  EXPECT_FALSE(d.Items.WrittenSinceFresh());
  a.Items.MarkFresh();
  EXPECT_FALSE(a.Items.WrittenSinceFresh());
}

// A fill makes fresh again every record handed out for writing since the
// last one: each asked for by number, or all when the whole table was.
TEST(EventRecordSlots, AFillMakesFreshEveryRecordHandedOutForWriting) {
  const TZil_EffectTable fresh;
  TZil_EffectTable a;
  a.Items.Writable(3).EffType = 1;
  a.Items.Writable(3100).CodeArg = 2;
  a.Items.Writable(40).EffType = 7;
  a.Items.FillFresh();
  EXPECT_TRUE(a.Items == fresh.Items);
  TZil_Effect* all = a.Items.Writable();
  all[0].EffType = 4;
  all[1500].EffType = 3;
  all[3199].EffType = 5;
  a.Items.FillFresh();
  EXPECT_TRUE(a.Items == fresh.Items);
  // After a fill, a record asked for again is reset by the next one.
  a.Items.Writable(7).EffType = 6;
  a.Items.FillFresh();
  EXPECT_TRUE(a.Items == fresh.Items);
  // A copy fills what its original had handed out.
  a.Items.Writable(9).EffType = 1;
  TZil_EffectTable c = a;
  c.Items.FillFresh();
  EXPECT_TRUE(c.Items == fresh.Items);
  TZil_EffectTable d;
  d = a;
  d.Items.FillFresh();
  EXPECT_TRUE(d.Items == fresh.Items);
}

// Only a load with records writes a table: an empty pack makes none.
TEST_F(EventPackTest, AnEmptyPackMakesNoRecords) {
  Pack().ReadEventPack(testkit::EventPackFile({}, {}, {}));
  Pack().ClearAll();
  EXPECT_FALSE(Pack().EventTable.Items.Owned());
  EXPECT_FALSE(Pack().ConditionTable.Items.Owned());
  EXPECT_FALSE(Pack().EffectTable.Items.Owned());
  Pack().ReadEventPack(testkit::EventPackFile({}, std::vector<TZil_Condition>(2), {}));
  EXPECT_FALSE(Pack().EventTable.Items.Owned());
  EXPECT_TRUE(Pack().ConditionTable.Items.Owned());
}

TEST_F(EventPackTest, DirectoriesTakeNpcsAndMonstersWithIdleSpeech) {
  std::vector<TZil_Event> events(3);
  events[0].Status = 0, events[0].EffectIds = {0};                          // idle speech
  events[1].Status = 1, events[1].EffectIds = {0};                          // may be triggered: no speech
  events[2].Status = 0, events[2].EffectIds = {0}, events[2].ConditionIds = {0};  // conditions: no speech
  std::vector<TZil_Effect> effects(1);
  effects[0].EffType = 1;
  effects[0].IntListA = {100, -1, 102, 103, 104, 105, 106, 107, 108, 109};
  Pack().ReadEventPack(testkit::EventPackFile(events, {}, effects));
  std::vector<TZil_Object> objects;
  for (int i = 0; i < 900; ++i) {
    TZil_Object o = Npc(i, i, 2);
    o.EventIds = {i % 3};
    objects.push_back(o);
  }
  objects[1].CellX = -1, objects[1].WanderMode = 2, objects[1].ObjFlag = 1;
  objects[5].objType = 0;
  objects[6].objType = 3;
  objects[7].objType = 1;
  Objects().ReadMapObjects(testkit::MapObjectFile("aMap", objects));
  Pack().BuildObjectDirectories();
  EXPECT_EQ(Pack().NpcCount, 801);
  EXPECT_EQ(Pack().MonsterCount, 1);
  EXPECT_EQ(Pack().MonsterDirectory[0].ObjID, 6);
  EXPECT_EQ(Pack().NpcDirectory[0].NpcValues, (std::array<int32_t, 9>{100, 0, 102, 103, 104, 105, 106, 107, 108}));
  EXPECT_EQ(Pack().NpcDirectory[1].WanderMode, 0);  // no place
  EXPECT_EQ(Pack().NpcDirectory[1].NpcValues[0], 0);
  EXPECT_EQ(Pack().NpcDirectory[2].NpcValues[0], 0);
  EXPECT_EQ(Pack().NpcDirectory[3].ObjID, 3);
  EXPECT_EQ(Pack().NpcDirectory[5].ObjID, 8);  // 5, 6 and 7 are no NPCs
  // Slots 0-803 less the three others fill the 801 entries; 804 and on enter none.
  EXPECT_EQ(Pack().NpcDirectory[800].ObjID, 803);

  // The next map's directories hold only its own objects: every entry past
  // them is fresh again, the last map's monster too.
  Objects().ClearAll();
  Objects().ReadMapObjects(testkit::MapObjectFile("aMap", {Npc(0, 40, 2)}));
  Pack().BuildObjectDirectories();
  EXPECT_EQ(Pack().NpcCount, 1);
  EXPECT_EQ(Pack().MonsterCount, 0);
  EXPECT_EQ(Pack().NpcDirectory[0].ObjID, 0);
  EXPECT_EQ(Pack().NpcDirectory[0].CellX, 40);
  for (size_t i : {size_t{1}, size_t{3}, size_t{800}}) {
    EXPECT_EQ(Pack().NpcDirectory[i].ObjID, 0) << i;
    EXPECT_EQ(Pack().NpcDirectory[i].ObjName, "") << i;
    EXPECT_EQ(Pack().NpcDirectory[i].NpcValues[0], 0) << i;
  }
  EXPECT_EQ(Pack().MonsterDirectory[0].ObjID, 0);
  EXPECT_EQ(Pack().MonsterDirectory[0].ObjName, "");
}

TEST_F(EventPackTest, PlacedObjectsTakeAFreeSlotAndAnNpcBelowSlot801) {
  auto message = [](uint16_t pic, uint16_t x, uint16_t y, const std::string& name, std::vector<uint16_t> events) {
    std::string b(3, '\0');
    testkit::Put16(b, pic), testkit::Put16(b, x), testkit::Put16(b, y);
    b += '\x02';
    testkit::Put16(b, 0);
    b += static_cast<char>(name.size());
    b += name;
    b += static_cast<char>(events.size());
    for (uint16_t e : events) testkit::Put16(b, e);
    return b;
  };
  Pack().HandlePlacedObjectMessage(41, message(500, 30, 40, "来客", {7, 8}));
  ASSERT_EQ(Objects().ObjCount, 1);
  const TZil_Object& o = Objects().Items[0];
  EXPECT_EQ(o.objType, 2);
  EXPECT_EQ(o.ObjID, 0);
  EXPECT_EQ(o.EventIds, (std::vector<int32_t>{7, 8}));
  EXPECT_EQ(Npcs().Count, 1);
  EXPECT_EQ(At(0).Name, "来客");
  EXPECT_EQ(Pack().NpcDirectory[0].CellX, 30);
  EXPECT_EQ(Pack().NpcCount, 0);
  // 42-44 and cut messages change nothing.
  for (uint8_t sub : {42, 43, 44}) Pack().HandlePlacedObjectMessage(sub, message(500, 1, 1, "x", {}));
  const std::string full = message(501, 1, 1, "abc", {1});
  for (size_t cut = 0; cut < full.size(); ++cut) Pack().HandlePlacedObjectMessage(41, full.substr(0, cut));
  EXPECT_EQ(Objects().ObjCount, 1);
  // Slot 900: placed, can trigger events, but no NPC.
  for (int i = 1; i < 900; ++i) Objects().Items.Writable(static_cast<size_t>(i)).PicId = 1;
  Objects().ObjCount = 900;
  Pack().HandlePlacedObjectMessage(41, message(502, 5, 5, "远客", {3}));
  EXPECT_EQ(Objects().Items[900].PicId, 502);
  EXPECT_EQ(Objects().Items[900].EventIds, (std::vector<int32_t>{3}));
  EXPECT_EQ(Npcs().Count, 1);
  EXPECT_NE(logs.ErrorText().find("slot 900"), std::string::npos);
  // A full map ignores it.
  for (size_t i = 0; i < Objects().Items.size(); ++i)
    if (Objects().Items[i].PicId == -1) Objects().Items.Writable(i).PicId = 1;
  Objects().ObjCount = 3200;
  Pack().HandlePlacedObjectMessage(41, message(503, 5, 5, "满", {}));
  EXPECT_EQ(Objects().ObjCount, 3200);
  EXPECT_EQ(Npcs().Count, 1);
}

TEST_F(EventPackTest, ClearingAndAssigningRecords) {
  TZil_Object target = Npc(3);
  target.PatrolX = 77, target.EncounterRate = 9, target.Aux32 = 5, target.Bytes5A = {1, 1, 1, 1, 1};
  TZil_Object source = Npc(8, 10, 20);
  source.PatrolX = 1, source.EncounterRate = 2, source.Aux32 = 3, source.Width = 40, source.EventIds = {5};
  source.Req2Value = 4;
  target.Assign(source);
  EXPECT_EQ(target.CellX, 10);
  EXPECT_EQ(target.Width, 40);
  EXPECT_EQ(target.EventIds, (std::vector<int32_t>{5}));
  EXPECT_EQ(target.Req2Value, 4);
  EXPECT_EQ(target.PatrolX, 77);
  EXPECT_EQ(target.EncounterRate, 9);
  EXPECT_EQ(target.Aux32, 5);
  EXPECT_EQ(target.Bytes5A[0], 1);

  TZil_Effect copy;
  const TZil_Effect full = FullEffect(2);
  copy.Assign(full, 12);
  EXPECT_EQ(copy.SourceEvent, 12);
  EXPECT_EQ(copy.War, full.War);
  copy.AddPair(1, 2);
  EXPECT_EQ(copy.PairList.back(), (std::pair<int32_t, int32_t>{1, 2}));
  copy.Clear();
  EXPECT_TRUE(copy.War.WarOptions.empty());
  EXPECT_EQ(copy.War.SuccessEvent, -1);
  EXPECT_EQ(copy.DestMap, -1);
  EXPECT_EQ(copy.FlagC, 1);
  EXPECT_TRUE(copy.PairList.empty());
  EXPECT_EQ(TZil_War{}.WarOptions.size(), 1u);

  // The first effect's destination of a door event.
  std::vector<TZil_Event> events(3);
  events[0].EffectIds = {1};
  events[1].EffectIds = {0};
  events[2].EffectIds = {4000};
  std::vector<TZil_Effect> effects(2);
  effects[0].EffType = 3, effects[0].DestMap = 23001;
  effects[1].EffType = 11;
  Pack().ReadEventPack(testkit::EventPackFile(events, {}, effects));
  EXPECT_EQ(Pack().EventTable.FirstEffectMap(1, Pack().EffectTable), 23001);
  EXPECT_EQ(Pack().EventTable.FirstEffectMap(0, Pack().EffectTable), 0);
  EXPECT_EQ(Pack().EventTable.FirstEffectMap(2, Pack().EffectTable), 0);
  EXPECT_EQ(Pack().EventTable.FirstEffectMap(-1, Pack().EffectTable), 0);
  EXPECT_EQ(Pack().EventTable.FirstEffectMap(5000, Pack().EffectTable), 0);
  Objects().ClearObject(0);
  Objects().ClearAll();
  EXPECT_EQ(Objects().ObjCount, 0);
  EXPECT_EQ(Objects().FindFreeSlot(), 0);
}

TEST_F(EventPackTest, TextsUnscrambleAndTableTwoComesFirst) {
  const char k = static_cast<char>(kTextKey);
  auto x = [k](char c) { return static_cast<char>(c ^ k); };
  EXPECT_EQ(TZil_EventPack::UnscrambleText("a"), std::string{x('a')});
  EXPECT_EQ(TZil_EventPack::UnscrambleText("xy"), (std::string{x('y'), x('x')}));
  EXPECT_EQ(TZil_EventPack::UnscrambleText("pqrs"), (std::string{x('s'), 'q', 'r', x('p')}));
  EXPECT_EQ(TZil_EventPack::UnscrambleText("vwxyz"), (std::string{x('z'), 'w', x('x'), 'y', x('v')}));
  EXPECT_EQ(TZil_EventPack::UnscrambleText(""), "");

  Pack().LoadTextTable(1, testkit::TextArchiveEntry({{5, "一号"}, {6, "只在一"}, {5, "后来的"}}));
  Pack().LoadTextTable(2, testkit::TextArchiveEntry({{5, "二号"}, {7, "第一个"}, {7, "第二个"}}));
  EXPECT_EQ(Pack().EventText(5), "二号");
  EXPECT_EQ(Pack().EventText(6), "只在一");
  EXPECT_EQ(Pack().EventText(7), "第一个");
  std::string kept = "kept";
  Pack().EventText(8, kept);
  EXPECT_EQ(kept, "kept");
  Pack().EventText(-1, kept);
  EXPECT_EQ(kept, "kept");
}

// The id lookup of a text table against a plain scan of its index for the
// first entry of each id: dense ids, ids a multiple of power-of-two table
// sizes apart (which share a home place), repeated ids and very large ids.
TEST_F(EventPackTest, TextLookupFindsWhatAScanOfTheIndexFinds) {
  std::vector<std::pair<int32_t, std::string>> texts;
  for (int32_t i = 0; i < 300; ++i) texts.emplace_back(i, "dense" + std::to_string(i));
  for (int32_t shift : {8, 10, 12, 17, 20, 24})
    for (int32_t k = 1; k < 40; ++k)
      if ((int64_t{k} << shift) <= INT32_MAX) texts.emplace_back(k << shift, "far" + std::to_string(k << shift));
  for (int32_t i = 0; i < 300; i += 7) texts.emplace_back(i, "again" + std::to_string(i));
  for (int32_t id : {INT32_MAX, INT32_MAX - 1, 1 << 30, 65535, 65536, 131071, 131072})
    texts.emplace_back(id, "big" + std::to_string(id));
  Pack().LoadTextTable(2, testkit::TextArchiveEntry(texts));
  const std::vector<TextIndexEntry>& index = Pack().TextIndex2;
  ASSERT_EQ(index.size(), texts.size());

  auto scan = [&](int32_t id) {
    for (const TextIndexEntry& e : index)
      if (e.TextId == static_cast<uint32_t>(id))
        return TZil_EventPack::UnscrambleText(Pack().TextData2.substr(static_cast<size_t>(e.TextOffset), e.TextLength));
    return std::string("none");
  };
  std::vector<int32_t> asked;
  for (const auto& [id, text] : texts)
    for (int64_t near : {int64_t{id} - 1, int64_t{id}, int64_t{id} + 1})
      if (near >= 0 && near <= INT32_MAX) asked.push_back(static_cast<int32_t>(near));
  for (int32_t id : asked) {
    std::string found = "none";
    Pack().EventText(id, found);
    EXPECT_EQ(found, scan(id)) << id;
  }
  EXPECT_EQ(Pack().EventText(7), "dense7");  // the first of a repeated id
}

TEST_F(EventPackTest, DamagedTextEntriesKeepWhatFits) {
  // An index entry past the data is skipped.
  std::string entry = testkit::TextArchiveEntry({{1, "abc"}, {2, "defg"}});
  entry[12 + 10 + 6] = 100;  // offset of text 2
  Pack().LoadTextTable(2, entry);
  EXPECT_EQ(Pack().TextIndex2.size(), 1u);
  EXPECT_EQ(Pack().EventText(1), "abc");
  EXPECT_NE(logs.ErrorText().find("past the text data"), std::string::npos);
  // A stream larger than announced stops at the size; a smaller one keeps what it gave.
  for (uint32_t announced : {3u, 40u}) {
    std::string e = testkit::TextArchiveEntry({{1, "abc"}, {2, "defg"}});
    e[0] = static_cast<char>(announced);
    Pack().LoadTextTable(1, e);
    EXPECT_EQ(Pack().TextData1.size(), std::min(announced, 7u)) << announced;
    EXPECT_EQ(Pack().EventText(1), "abc");
  }
  // Cut anywhere, nothing breaks.
  for (size_t cut = 0; cut < entry.size(); ++cut) Pack().LoadTextTable(1, entry.substr(0, cut));
  Pack().LoadTextTable(1, "");
  EXPECT_TRUE(Pack().TextIndex1.empty());
}

TEST_F(EventPackTest, ArchivesLoadTheMapsObjectsAndEvents) {
  std::vector<TZil_Event> events(1);
  events[0].Status = 0, events[0].EffectIds = {0};
  std::vector<TZil_Effect> effects(1);
  effects[0].EffType = 1, effects[0].IntListA = {9};
  testkit::MrgWriter objects, packs;
  objects.Add("0005", testkit::PackedEntry(testkit::MapObjectFile("a", {Npc(2, 10, 11)})));
  TZil_Object speaking = Npc(4, 1, 1);
  speaking.EventIds = {0};
  objects.Add("12345", testkit::PackedEntry(testkit::MapObjectFile("bMap", {speaking})));
  packs.Add("12345", testkit::PackedEntry(testkit::EventPackFile(events, {}, effects)));
  FreeGlobal(&Zil_objArray);
  dir.Write("pic/NpcMrg2.mrg", objects.Build());
  dir.Write("pic/EvtMrg2.mrg", packs.Build());
  FreeGlobal(&Zil_Event);
  CreateGlobal(StageLifetime(), Zil_Event, "Zil_Event");
  CreateGlobal(StageLifetime(), Zil_objArray, "Zil_objArray");
  Objects().LoadMapObjects(5);
  EXPECT_EQ(Pack().IsSceneMap, 1);
  EXPECT_EQ(Pack().NpcCount, 1);
  EXPECT_EQ(Pack().NpcDirectory[0].CellY, 11);
  EXPECT_NE(logs.ErrorText().find("no entry"), std::string::npos);  // objects without events
  Objects().LoadMapObjects(12345);
  EXPECT_EQ(Pack().IsSceneMap, 0);
  EXPECT_EQ(Objects().Items[2].PicId, -1);  // the last map's objects are gone
  EXPECT_EQ(Pack().NpcDirectory[0].NpcValues[0], 9);
  Objects().LoadMapObjects(6);  // in neither archive
  EXPECT_EQ(Objects().ObjCount, 0);
  EXPECT_EQ(Pack().NpcCount, 0);
  EXPECT_EQ(Pack().EventTable.Count, 0);
}
