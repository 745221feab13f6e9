// The world objects through their messages: the camp fires, the sandcastle
// contest, the wish tree and its wishes (opcode 184), the resource nodes
// and the map stalls (opcode 189), the roasting request, a full table and
// cut messages.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "commands/CommandTestSupport.h"
#include "core/ProgramRandom.h"
#include "core/ProtocolError.h"
#include "handlers/MiscFeatureMessages.h"
#include "handlers/lifeskills/ResourceAreaMessages.h"
#include "scene/TParticleSystem.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "support/WorldObjectTable.h"
#include "testkit/LittleEndian.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Cursor.h"
#include "windows/lifeskills/Tmek_Radar.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/items/ItemTable.h"
#include "world/children/TDru_ChildManager.h"
#include "world/objects/TDru_ItemNpc.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/events/TDru_LetCharFire.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace world_object_messages_test {

using command_test::kHomeMap;
using command_test::kOwnId;
using testkit::Byte;
using testkit::Le16;
using testkit::Le32;
using O = TDru_ItemNpc;

constexpr int32_t kOtherId = 7001, kThirdId = 7002;
constexpr uint16_t kOreItem = 59040, kWoodItem = 59301, kWish = 58108, kSand = 63012;

class WorldObjectMessages : public command_test::CommandWorld {
 protected:
  WorldObjectMessages() {
    data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(kOreItem, "月矿石", 2) +
                                      testkit::ItemFileRecord(kWoodItem, "红木", 2) +
                                      testkit::ItemFileRecord(kWish, "心愿卡", 2) +
                                      testkit::ItemFileRecord(kSand, "沙堡", 2));
    LoadItemTable(0);
    BuildItemIdIndex();
    // The wood variety's draw: the first of the two.
    SetProgramRandomHook([](int32_t) { return 0; });
    TakeNotices();
  }
  ~WorldObjectMessages() override { SetProgramRandomHook(nullptr); }

  static void Misc(uint8_t sub, const std::string& fields) { OnMiscFeatures(Byte(sub) + fields); }
  static void Area(uint8_t sub, const std::string& fields) { OnResourceArea(Byte(sub) + fields); }
  static std::string Fire(int32_t id, uint16_t x, uint16_t y, uint8_t grill, uint8_t fire) {
    return Le32(id) + Le16(x) + Le16(y) + Byte(grill) + Byte(fire);
  }
  static std::string Node(uint16_t item, int32_t owner, uint16_t node, uint16_t x, uint16_t y, uint8_t operation) {
    return Le16(item) + Le32(owner) + Le16(node) + Le16(x) + Le16(y) + Byte(operation);
  }
  static TDru_ItemNpc* Find(int32_t id, uint8_t kind) {
    return Dru_ItemNpcManager ? Dru_ItemNpcManager->ObjectAt(Dru_ItemNpcManager->FindObject(id, kind)) : nullptr;
  }
  // The whole text of the last chat line added since ForgetChat ("" for none).
  std::string LastChat() const {
    const size_t n = NoteLog->ChatLines.size();
    return n > chatSeen_ ? NoteLog->ChatLines[n - 1].Text : std::string();
  }
  void ForgetChat() { chatSeen_ = NoteLog->ChatLines.size(); }
  size_t chatSeen_ = 0;
  static int32_t InBags(uint16_t id) { return Role->SlotCountOfItem(id); }
};

// --- Camp fires ------------------------------------------------------------------------------

TEST_F(WorldObjectMessages, CampFireListAddsOnlyTheNewFires) {
  Misc(21, Le32(11) + Le16(500) + Le16(400));
  ASSERT_NE(Find(11, O::kCampFire), nullptr);
  EXPECT_TRUE(Dru_ItemNpcManager->GroupLoaded(TDru_ItemNpcManager::kCampFireGroup));
  EXPECT_EQ(Find(11, O::kCampFire)->variety, O::kNoGrill);
  EXPECT_EQ(Find(11, O::kCampFire)->state, 0) << "a big fire";
  Misc(21, Le32(11) + Le16(900) + Le16(900));
  EXPECT_EQ(WorldObjectCount(), 1) << "a fire already held is not added again";
  EXPECT_EQ(Find(11, O::kCampFire)->left, 500 - 52);

  // Two new fires, the held one and a cut record.
  Misc(20, Fire(12, 600, 400, 0, 1) + Fire(11, 700, 700, 3, 2) + Fire(13, 800, 400, 4, 2) + Le32(14));
  EXPECT_EQ(WorldObjectCount(), 3);
  EXPECT_EQ(Find(11, O::kCampFire)->left, 500 - 52) << "the held fire stays as it was";
  EXPECT_EQ(Find(12, O::kCampFire)->variety, O::kNoGrill) << "grill 0 is none";
  EXPECT_EQ(Find(12, O::kCampFire)->stage, 3);
  EXPECT_EQ(Find(13, O::kCampFire)->variety, 4);
  EXPECT_EQ(Find(14, O::kCampFire), nullptr);
}

TEST_F(WorldObjectMessages, CampFireChanges) {
  Misc(20, Fire(11, 500, 400, 0, 0));
  struct Case {
    uint8_t sub;
    std::string fields;
    uint8_t variety, state, stage;
  } cases[] = {
      {22, Le32(11), 1, 0, 2},
      {24, Le32(11) + Byte(5), 5, 0, 2},
      {23, Le32(11) + Byte(1), 5, 1, 3},
      {24, Le32(11) + Byte(0), O::kNoGrill, 1, 3},
      {23, Le32(11) + Byte(2), O::kNoGrill, 2, 1},
      {22, Le32(99), O::kNoGrill, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.sub});
    Misc(c.sub, c.fields);
    const O& fire = *Find(11, O::kCampFire);
    EXPECT_EQ(fire.variety, c.variety);
    EXPECT_EQ(fire.state, c.state);
    EXPECT_EQ(fire.stage, c.stage);
  }
  Misc(25, Le32(11));
  EXPECT_EQ(WorldObjectCount(), 0);
  EXPECT_EQ(Dru_ItemNpcManager->highWater, 0);
}

TEST_F(WorldObjectMessages, FireChangesWithoutATableOrCutChangeNothing) {
  for (uint8_t sub : {22, 23, 24, 25}) Misc(sub, Le32(11) + Byte(1));
  EXPECT_EQ(Dru_ItemNpcManager, nullptr) << "only the adding messages make the table";
  Misc(20, Fire(11, 500, 400, 3, 1));
  for (uint8_t sub : {21, 22, 23, 24, 25}) {
    SCOPED_TRACE(int{sub});
    EXPECT_THROW(Misc(sub, Le16(11)), TProtocolError);
  }
  EXPECT_THROW(Misc(23, Le32(11)), TProtocolError);
  EXPECT_EQ(Find(11, O::kCampFire)->variety, 3);
  EXPECT_EQ(Find(11, O::kCampFire)->state, 1);
}

TEST_F(WorldObjectMessages, TheRoastRequestOnlyForRoastableItems) {
  EnsureItemNpcManager().SendRoastRequest(0x01020304, 44051, 7, 0x0506);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Request("[98 14 04 03 02 01 13 AC 06 05 07]")});
  Dru_ItemNpcManager->SendRoastRequest(11, 44068, 7, 0);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此物品不能烤"});
}

// --- Sandcastles -------------------------------------------------------------------------------

TEST_F(WorldObjectMessages, SandcastlesAreBuiltProgressAndFinish) {
  AddMan(kOtherId, 300, 300, "筑城人");
  OrgManager->OrgAt(OrgManager->AddOrg(3))->Name = "沙城帮";
  OrgManager->OrgAt(OrgManager->AddOrg(4))->Name = "自家帮";
  PlayerManager->PlayerOfId(kOtherId)->OrgId = 3;
  const int32_t own = PlayerManager->IndexOfId(kOwnId) >= 0 ? PlayerManager->IndexOfId(kOwnId)
                                                             : PlayerManager->AddPlayer(kOwnId);
  PlayerManager->PlayerAt(own)->OrgId = 4;

  Misc(92, Le32(kOtherId) + Le16(500) + Le16(400) + Byte(2));
  O* castle = Find(kOtherId, O::kSandcastle);
  ASSERT_NE(castle, nullptr);
  EXPECT_TRUE(Dru_ItemNpcManager->GroupLoaded(TDru_ItemNpcManager::kSandcastleGroup));
  EXPECT_EQ(castle->state, 15);
  EXPECT_EQ(castle->stage, 1);
  EXPECT_EQ(castle->variety, 2);
  EXPECT_EQ(castle->name, "沙城帮");

  Misc(91, Le32(kOtherId) + Byte(70));
  EXPECT_EQ(castle->shownNumber, 55);
  EXPECT_EQ(castle->state, 70);
  EXPECT_EQ(castle->stage, 4);
  EXPECT_EQ(castle->finishing, 0);
  Misc(91, Le32(kOtherId) + Byte(100));
  EXPECT_EQ(castle->finishing, 1) << "another organisation's castle at 100 finishes";
  Misc(93, Le32(kOtherId));
  EXPECT_EQ(Find(kOtherId, O::kSandcastle), castle) << "a finishing castle is not removed";
  Misc(91, Le32(kOtherId) + Byte(110));
  EXPECT_EQ(castle->state, 110) << "its numbers still change";

  // The own organisation's castle at 100 does not finish by itself.
  Misc(92, Le32(kOwnId) + Le16(900) + Le16(400) + Byte(1));
  EXPECT_EQ(Find(kOwnId, O::kSandcastle)->name, "自家帮");
  Misc(91, Le32(kOwnId) + Byte(100));
  EXPECT_EQ(Find(kOwnId, O::kSandcastle)->finishing, 0);
  // Without an organisation of its own nothing finishes by itself.
  PlayerManager->PlayerAt(own)->OrgId = 0;
  Misc(92, Le32(kThirdId) + Le16(900) + Le16(900) + Byte(1));
  Misc(91, Le32(kThirdId) + Byte(100));
  EXPECT_EQ(Find(kThirdId, O::kSandcastle)->finishing, 0);
  Misc(93, Le32(kOwnId));
  EXPECT_EQ(Find(kOwnId, O::kSandcastle), nullptr);
}

TEST_F(WorldObjectMessages, TheOwnNewSandcastleResetsTheCursor) {
  Cursor->SetKind(102);
  Misc(92, Le32(kOtherId) + Le16(500) + Le16(400) + Byte(1));
  EXPECT_EQ(Cursor->Kind, 102);
  Misc(92, Le32(kOwnId) + Le16(900) + Le16(400) + Byte(1));
  EXPECT_EQ(Cursor->Kind, 0);
}

TEST_F(WorldObjectMessages, TheSandcastleItemResult) {
  Role->AddItem(kSand, 0, 0, 200);
  Role->AddItem(kSand, 0, 0, 200);
  const int32_t before = InBags(kSand);
  ASSERT_GT(before, 0);
  Misc(94, Byte(1));
  EXPECT_EQ(InBags(kSand), before - 1);
  EXPECT_TRUE(TakeNotices().empty());
  Misc(94, Byte(2));
  EXPECT_EQ(InBags(kSand), before - 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"堆沙堡失败"});
}

TEST_F(WorldObjectMessages, AFinishedSandcastleIsReportedInTheChat) {
  AddMan(kOtherId, 300, 300, "筑城人");
  Misc(90, Le32(kOtherId) + Le16(500) + Le16(400) + Byte(1) + Byte(40) + Le32(kOtherId) + Le16(900) + Le16(400) +
               Byte(3) + Byte(50));
  ASSERT_EQ(WorldObjectCount(), 2) << "a list repeating an id adds both";
  EXPECT_EQ(Dru_ItemNpcManager->ObjectAt(0)->stage, 2);
  Misc(95, Le32(kOtherId) + Le32(250));
  EXPECT_EQ(Dru_ItemNpcManager->ObjectAt(0)->finishing, 1);
  EXPECT_EQ(Dru_ItemNpcManager->ObjectAt(1)->finishing, 0) << "the lower slot's";
  EXPECT_EQ(LastChat(), "<沙堡讯息>筑城人堆好沙堡，目前组织累计沙堡数为2个");
  ForgetChat();
  Misc(95, Le32(8888) + Le32(250));
  EXPECT_EQ(LastChat(), "") << "an unknown builder has no line";
  EXPECT_NO_THROW(Misc(95, Le32(kOtherId)));
  EXPECT_EQ(LastChat(), "") << "a cut message changes nothing";
}

// --- The wish tree ------------------------------------------------------------------------------

TEST_F(WorldObjectMessages, TheWishTreesLightShowValue) {
  struct Case {
    uint16_t value;
    uint8_t variety, state;
    int16_t shown;
  } cases[] = {{300, 255, 45, 300}, {0, 255, 46, 301}, {120, 120, 0, 120}, {255, 255, 0, 255},
               {256, 255, 1, 256}, {510, 255, 255, 510}, {60000, 255, 255, 510}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    if (Dru_ItemNpcManager) Dru_ItemNpcManager->Clear();
    Misc(162, Le16(kHomeMap) + Le16(1000) + Le16(800) + Le16(c.value));
    const O* tree = Find(kHomeMap, O::kWishTree);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->variety, c.variety);
    EXPECT_EQ(tree->state, c.state);
    EXPECT_EQ(tree->shownNumber, c.shown);
    EXPECT_EQ((std::vector<int32_t>{tree->left, tree->top, tree->baseX, tree->baseY}),
              (std::vector<int32_t>{890, 510, 1000, 830}));
  }
  EXPECT_TRUE(Dru_ItemNpcManager->GroupLoaded(TDru_ItemNpcManager::kWishTreeGroup));
}

TEST_F(WorldObjectMessages, AWishOnAMapWithoutTheTreeDoesNothing) {
  Role->AddItem(kWish, 0, 0, 200);
  ForgetChat();
  Misc(163, Le32(kOwnId) + "hello");
  EXPECT_EQ(Dru_ItemNpcManager, nullptr) << "a wish needs the table";
  Misc(162, Le16(kHomeMap + 1) + Le16(1000) + Le16(800) + Le16(300));
  Misc(163, Le32(kOwnId) + "hello");
  EXPECT_EQ(InBags(kWish), 1);
  EXPECT_EQ(LastChat(), "");
  EXPECT_FALSE(ParticleSystem->CharFireworks.Running());
  EXPECT_EQ(Find(kHomeMap + 1, O::kWishTree)->shownNumber, 300);
}

TEST_F(WorldObjectMessages, AWishLightsItsTextAndOnlyTheWishersItemGoes) {
  AddMan(kOtherId, 300, 300, "许愿人");
  Role->AddItem(kWish, 0, 0, 200);
  Misc(162, Le16(kHomeMap) + Le16(1000) + Le16(800) + Le16(300));
  SetProgramRandomHook([](int32_t range) { return range - 1; });
  const int32_t launched = ParticleSystem->Launched;
  Misc(163, Le32(kOtherId) + "平安");
  EXPECT_EQ(InBags(kWish), 1) << "another player's wish leaves the own bags";
  EXPECT_EQ(Find(kHomeMap, O::kWishTree)->shownNumber, 1);
  EXPECT_EQ(LastChat(), "<圣诞心愿>许愿人:平安");
  ASSERT_NE(ParticleSystem->CharFireworks.Fires[0], nullptr);
  const TDru_LetCharFire& fire = *ParticleSystem->CharFireworks.Fires[0];
  // The small text stands at the point less (185, 260).
  EXPECT_EQ(fire.OriginX, 890 + 29 + 85 - 185);
  EXPECT_EQ(fire.OriginY, 510 + 59 + 270 - 260);
  EXPECT_EQ(fire.Text, "平安");
  EXPECT_EQ(fire.Colour, 6);
  EXPECT_EQ(ParticleSystem->Launched, launched + 8);

  Misc(163, Le32(kOwnId) + "好运");
  EXPECT_EQ(InBags(kWish), 0) << "the own wish spends the item";
  EXPECT_NE(ParticleSystem->CharFireworks.Fires[1], nullptr);
}

// --- Resource nodes -----------------------------------------------------------------------------

TEST_F(WorldObjectMessages, ResourceNodesByItemClass) {
  struct Case {
    uint16_t item;
    uint8_t workType, variety;
  } cases[] = {
      {kOreItem, O::kOre, 2}, {59001, O::kOre, 1}, {59096, O::kOre, 3}, {59031, O::kOre, 1} /* no class */,
      {kWoodItem, O::kWood, 1}, {59363, O::kWood, 3}, {59367, O::kWood, 5}, {59505, O::kFish, 1},
      {59520, O::kFish, 2},    {59530, O::kFish, 3},  {59601, O::kFarm, 1}, {59650, O::kFarm, 2},
      {59696, O::kFarm, 3},    {0, O::kOre, 1},
  };
  uint16_t node = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Area(2, Node(c.item, kOtherId, node, 1000, 800, 1));
    const O* o = Find(node++, O::kResourceNode);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->state, c.workType);
    EXPECT_EQ(o->variety, c.variety);
    EXPECT_EQ(o->itemCode, c.item);
    EXPECT_EQ(o->ownerId, kOtherId);
  }
  EXPECT_TRUE(Dru_ItemNpcManager->GroupLoaded(TDru_ItemNpcManager::kResourceNodeGroup));
  EXPECT_EQ(Find(1, O::kResourceNode)->name, "月矿石");
  SetProgramRandomHook([](int32_t range) { return range - 1; });
  Area(2, Node(kWoodItem, kOtherId, 500, 1000, 800, 1));
  EXPECT_EQ(Find(500, O::kResourceNode)->variety, 2) << "the second wood of the class";
}

TEST_F(WorldObjectMessages, NodeRecordsAreReadWholeAndRemoved) {
  Area(2, Node(kOreItem, kOtherId, 1, 1000, 800, 1) + Node(kOreItem, kOtherId, 2, 1200, 800, 1) +
              Node(kOreItem, kOtherId, 3, 1400, 800, 7) + Le16(kOreItem) + Le32(kOtherId));
  EXPECT_EQ(WorldObjectCount(), 2) << "an unknown operation and a cut record add nothing";
  Area(2, Node(kOreItem, kOtherId, 1, 0, 0, 2) + Node(kOreItem, kOtherId, 9, 0, 0, 2));
  EXPECT_EQ(Find(1, O::kResourceNode), nullptr);
  EXPECT_NE(Find(2, O::kResourceNode), nullptr);
  EXPECT_TRUE(TakeNotices().empty()) << "no own work was on them";
}

TEST_F(WorldObjectMessages, RemovingTheOwnWorkNodeDropsTheWorkFirst) {
  struct Case {
    const char* name;
    bool roleNode, skillNode;
  } cases[] = {{"the role's work node", true, false}, {"the skill's node", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Area(2, Node(kOreItem, kOwnId, 77, 1000, 800, 1));
    Role->WorkZoneId = c.roleNode ? 77 : 5;
    mek_HighLevelSkill->WorkZone = c.skillNode ? 77 : 6;
    mek_HighLevelSkill->SetState(Tmek_HighLevelSkill::kWorking);
    mek_HighLevelSkill->Running = 1;
    Cursor->SetKind(22);
    Cursor->ToolClick = 1;
    SceneCtrl->ActionRunning = 1;
    Role->WorkActivity = 2;
    Area(2, Node(kOreItem, kOwnId, 77, 1000, 800, 2));
    EXPECT_EQ(Role->WorkZoneId, 0);
    EXPECT_EQ(mek_HighLevelSkill->State, Tmek_HighLevelSkill::kIdle);
    EXPECT_EQ(mek_HighLevelSkill->Running, 0);
    EXPECT_EQ(Cursor->Kind, 0);
    EXPECT_EQ(Cursor->ToolClick, 0);
    EXPECT_EQ(SceneCtrl->ActionRunning, 0);
    EXPECT_EQ(Role->WorkActivity, 0);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你的工作区已被回收了"});
    EXPECT_EQ(Find(77, O::kResourceNode), nullptr);
  }
  // Another node leaves the work as it is.
  Area(2, Node(kOreItem, kOwnId, 78, 1000, 800, 1));
  Role->WorkZoneId = 77;
  mek_HighLevelSkill->WorkZone = 77;
  Role->WorkActivity = 2;
  Area(2, Node(kOreItem, kOwnId, 78, 1000, 800, 2));
  EXPECT_EQ(Role->WorkActivity, 2);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(WorldObjectMessages, TheOwnNodeClosesTheRadarOpenOnIt) {
  InstallRadarHooks();
  ShowRadarReading(0, 1, 77);
  Area(2, Node(kOreItem, kOtherId, 77, 1000, 800, 1));
  EXPECT_NE(mek_Radar, nullptr) << "another player's node";
  Area(2, Node(kOreItem, kOwnId, 78, 1000, 800, 1));
  EXPECT_NE(mek_Radar, nullptr) << "another node";
  Area(2, Node(kOreItem, kOwnId, 77, 1000, 800, 1));
  Frame();
  EXPECT_EQ(mek_Radar, nullptr);
}

TEST_F(WorldObjectMessages, AWorkerListFillsTheNodesPermitsFromTheFirstId) {
  Area(2, Node(kOreItem, kOwnId, 0x0102, 1000, 800, 1));
  std::string list = Le16(0x0102);
  for (int32_t id = 6001; id <= 6006; ++id) list += Le32(id);
  Area(9, list);
  EXPECT_EQ(Find(0x0102, O::kResourceNode)->permittedWorkers, (std::array<int32_t, 4>{6001, 6002, 6003, 6004}));
}

TEST_F(WorldObjectMessages, TheWalkTestsSeeNodeSitesWhileTheNodeGroupIsLoaded) {
  EXPECT_FALSE(qo_Mans->ItemNpcAt(62, 50)) << "no table";
  Area(2, Node(kOreItem, kOtherId, 1, 1000, 800, 1));
  struct Case {
    int32_t column, row;
    bool blocked;
  } cases[] = {{62, 50, true}, {66, 51, true}, {67, 50, false}, {65, 52, true}, {61, 50, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(qo_Mans->ItemNpcAt(c.column, c.row), c.blocked) << c.column << ", " << c.row;
    EXPECT_EQ(TDru_ChildManager::BlockedByObject(c.column, c.row), c.blocked) << c.column << ", " << c.row;
  }
  // The scene entry's Clear releases the group: nothing is asked until a
  // node or stall message loads one again.
  Dru_ItemNpcManager->Clear();
  Dru_ItemNpcManager->AddObject(1, O::kResourceNode, 1000, 800, 1, O::kOre);
  EXPECT_FALSE(qo_Mans->ItemNpcAt(62, 50));
  EXPECT_FALSE(TDru_ChildManager::BlockedByObject(62, 50));
}

TEST_F(WorldObjectMessages, AFireworkTextNeedsAFreeSlot) {
  for (int32_t slot = 0; slot < TCharFireworkTable::kSlots; ++slot)
    ParticleSystem->StartCharFirework(1, 0, 0, "x", 1, 0);
  const int32_t launched = ParticleSystem->Launched;
  SceneCtrl->StartCharFirework(100, 100, "满了");
  EXPECT_EQ(ParticleSystem->Launched, launched);
  EXPECT_EQ(ParticleSystem->CharFireworks.Fires[0]->Text, "x");
  ParticleSystem->CharFireworks.EndSlot(4);
  SceneCtrl->StartCharFirework(100, 120, "有位");
  ASSERT_NE(ParticleSystem->CharFireworks.Fires[3], nullptr);
  EXPECT_EQ(ParticleSystem->CharFireworks.Fires[3]->Text, "有位");
  EXPECT_EQ(ParticleSystem->CharFireworks.Fires[3]->OriginY, 120 - 260);
  EXPECT_EQ(ParticleSystem->CharFireworks.TextLengths[3], 4);
  EXPECT_EQ(ParticleSystem->Launched, launched + 8);
}

// --- A full table and the stalls ---------------------------------------------------------------

TEST_F(WorldObjectMessages, AFullTableStillPlacesTheStallsGoodsAndMark) {
  TDru_ItemNpcManager& table = EnsureItemNpcManager();
  for (int32_t i = 0; i < TDru_ItemNpcManager::kSlots; ++i) table.AddObject(10000 + i, O::kCampFire, 0, 0, 255, 0);
  Area(2, Node(kOreItem, kOtherId, 5, 1000, 800, 1));
  EXPECT_EQ(Find(5, O::kResourceNode), nullptr);
  Misc(21, Le32(3) + Le16(500) + Le16(400));
  EXPECT_EQ(Find(3, O::kCampFire), nullptr);

  Tqo_Man& keeper = AddMan(kOtherId, 600, 400, "摊主");
  Area(26, Le32(kOtherId) + Byte(1) + Byte(0) + Byte(1) + Byte(2) + Le16(kOreItem) + Byte(0));
  EXPECT_EQ(Find(kOtherId, O::kStall), nullptr);
  EXPECT_EQ(GdItemManager->Count, 1);
  EXPECT_TRUE(keeper.EffectMarks & Tqo_Man::kStallSign);
  EXPECT_EQ(keeper.PostureCode, 4);
}

TEST_F(WorldObjectMessages, ALookFiveStallLaysTenGoodsFromItsFirstPlace) {
  std::string goods;
  for (int n = 0; n < 12; ++n) goods += Byte(n) + Le16(static_cast<uint16_t>(kOreItem));
  Area(46, Le32(kOtherId) + Le32(1000) + Le32(800) + Byte(5) + Byte(9) + Byte(12) + goods + Byte(0) + Byte(0));
  const O* stall = Find(kOtherId, O::kStall);
  ASSERT_NE(stall, nullptr);
  EXPECT_EQ(stall->variety, 5);
  EXPECT_EQ(stall->state, 9);
  EXPECT_EQ((std::vector<int32_t>{stall->left, stall->top, stall->signX, stall->signY}),
            (std::vector<int32_t>{860, 790, 860 + 174, 790 - 50}));
  EXPECT_TRUE(Dru_ItemNpcManager->GroupLoaded(TDru_ItemNpcManager::kStallGroup));
  ASSERT_EQ(GdItemManager->Count, 10);
  const Tqo_GroundItem& first = *GdItemManager->ItemAt(0);
  EXPECT_EQ((std::vector<int32_t>{first.X, first.Y, first.Owner, first.Key, first.State}),
            (std::vector<int32_t>{1000 - 80, 800 + 78, kOtherId, 200, 20}));
  EXPECT_EQ(GdItemManager->ItemAt(9)->State, 29);
}

TEST_F(WorldObjectMessages, TakingTheOwnStallDownClearsStallGoodsMarkAndFlag) {
  Tqo_Man& own = Own();
  Area(46, Le32(kOwnId) + Le32(own.X()) + Le32(own.Y()) + Byte(1) + Byte(0) + Byte(1) + Byte(0) + Le16(kOreItem) +
               Byte(0) + Byte(0));
  ASSERT_NE(Find(kOwnId, O::kStall), nullptr);
  EXPECT_TRUE(own.EffectMarks & Tqo_Man::kStallSign);
  EXPECT_EQ(ControlForm->StallTermExpired, 1);
  EXPECT_EQ(GdItemManager->Count, 1);
  Area(47, Le32(kOwnId));
  EXPECT_EQ(Find(kOwnId, O::kStall), nullptr);
  EXPECT_EQ(GdItemManager->Count, 0);
  EXPECT_FALSE(own.EffectMarks & Tqo_Man::kStallSign);
  EXPECT_EQ(ControlForm->StallTermExpired, 0);
}

TEST_F(WorldObjectMessages, TwoStallsOfOneOwnerGoLowerSlotFirstWithAllGoods) {
  AddMan(kOtherId, 600, 400, "摊主");
  const std::string record = Le32(kOtherId) + Byte(3) + Byte(0) + Byte(1) + Byte(0) + Le16(kOreItem) + Byte(0);
  Area(26, record + record);
  ASSERT_EQ(WorldObjectCount(), 2);
  EXPECT_EQ(GdItemManager->Count, 2);
  Area(27, Le32(kOtherId));
  EXPECT_EQ(WorldObjectCount(), 1);
  EXPECT_EQ(Dru_ItemNpcManager->ObjectAt(0), nullptr);
  EXPECT_NE(Dru_ItemNpcManager->ObjectAt(1), nullptr);
  EXPECT_EQ(GdItemManager->Count, 0);
}

TEST_F(WorldObjectMessages, ASceneEntryEmptiesTheTableButKeepsIt) {
  Misc(20, Fire(11, 500, 400, 0, 0) + Fire(12, 500, 400, 0, 0));
  TDru_ItemNpcManager* table = Dru_ItemNpcManager;
  table->Clear();
  EXPECT_EQ(Dru_ItemNpcManager, table);
  EXPECT_FALSE(table->GroupLoaded(TDru_ItemNpcManager::kCampFireGroup));
  Misc(21, Le32(13) + Le16(500) + Le16(400));
  EXPECT_EQ(table->FindObject(13, O::kCampFire), 0);
  EXPECT_EQ(table->highWater, 2);
  EXPECT_TRUE(table->GroupLoaded(TDru_ItemNpcManager::kCampFireGroup)) << "loaded again on the next need";
}

}  // namespace world_object_messages_test
