// The world objects over the loopback test server, as the demo player
// meets them on map 1000: the chat commands light the camp fires (the own
// with a chicken on its grill, 赵灵儿's without a grill), "#clock 8" makes
// it night, the wish tree stands left of the arrival point and takes
// 赵灵儿's wish, 林月如's sandcastle rises to 100 on the server's steps and
// is finished, the resource nodes lie around the arrival point (the ore
// node the own), and 李逍遥's stall opens with its goods and lines and is
// taken down again. A frame's draw list then holds the objects among the
// characters.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "LoopbackDemo.h"
#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/TileMapWriter.h"
#include "world/map/TMapObject.h"
#include "testkit/WorldObjectScript.h"
#include "world/objects/TDru_ItemNpc.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"

namespace world_objects_loopback_test {

using Script = testkit::WorldObjectScript;

struct WorldObjectsLoopback : session_test::LoopbackDemo {
  void LogIn() {
    ASSERT_TRUE(LogInAtSampleArrival());
    ASSERT_TRUE(StepUntil([] {
      return SceneCtrl && SceneCtrl->MapNumber == 1000 && SceneCtrl->SceneChanging == 0 && OwnMan() &&
             qo_Mans->IndexOfId(Script::kStallOwner) >= 0;
    })) << world.ErrorLog();
  }
  // Loopback rounds with the server's sandcastle steps on the game clock.
  bool StepWithServer(const std::function<bool()>& done) {
    return world.StepUntil(done, 100, [this] { accounts.WorldObjects.Step(server, world.GameClock()); });
  }
  static const TDru_ItemNpc* Object(int32_t id, uint8_t kind) {
    return Dru_ItemNpcManager ? Dru_ItemNpcManager->ObjectAt(Dru_ItemNpcManager->FindObject(id, kind)) : nullptr;
  }
  static bool Chatted(const std::string& text) {
    for (const auto& line : NoteLog->ChatLines)
      if (line.Text.find(text) != std::string::npos) return true;
    return false;
  }
  static int32_t GroundItemsOf(int32_t owner) {
    int32_t n = 0;
    for (int32_t i = 0; i < GdItemManager->Top; ++i)
      if (const Tqo_GroundItem* item = GdItemManager->ItemAt(i)) n += item->Owner == owner;
    return n;
  }
  // Every command of the demo, the sandcastle left at its finish.
  void PlaceEverything() {
    Chat("#campfire");
    Chat("#wishtree");
    Chat("#nodes");
    Chat("#stall");
    Chat("#sandcastle");
    ASSERT_TRUE(StepUntil([] {
      return Object(Script::kStallOwner, TDru_ItemNpc::kStall) && Object(Script::kBuilder, TDru_ItemNpc::kSandcastle);
    })) << world.ErrorLog();
  }
};

TEST_F(WorldObjectsLoopback, TheCommandsPlaceTheObjectsOnMap1000) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  const int32_t own = static_cast<int32_t>(server.CharacterId);
  const int32_t ax = testkit::kSampleStartX, ay = testkit::kSampleStartY;

  // The fires: the own big fire with the chicken, 赵灵儿's medium fire
  // without a grill.
  Chat("#campfire");
  ASSERT_TRUE(StepUntil([] { return Object(Script::kFireKeeper, TDru_ItemNpc::kCampFire) != nullptr; }))
      << world.ErrorLog();
  const TDru_ItemNpc* ownFire = Object(own, TDru_ItemNpc::kCampFire);
  ASSERT_NE(ownFire, nullptr);
  EXPECT_EQ(ownFire->variety, 4);
  EXPECT_EQ(ownFire->state, 0);
  EXPECT_EQ(ownFire->baseX, ax + 80);
  EXPECT_EQ(ownFire->baseY, ay + 60);
  EXPECT_EQ(ownFire->left, ax + 80 - 52);
  const TDru_ItemNpc* keeperFire = Object(Script::kFireKeeper, TDru_ItemNpc::kCampFire);
  EXPECT_EQ(keeperFire->variety, TDru_ItemNpc::kNoGrill);
  EXPECT_EQ(keeperFire->state, 1);
  EXPECT_EQ(keeperFire->stage, 3) << "the medium fire's glow";
  // Typed again: the fires are held already, nothing is added. Night
  // follows (the second double hour), after the fires' second list.
  const int32_t highWater = Dru_ItemNpcManager->highWater;
  Chat("#campfire");
  Chat("#clock 8");
  ASSERT_TRUE(StepUntil([] { return SceneCtrl->Shichen == 1; })) << world.ErrorLog();
  EXPECT_EQ(accounts.WorldObjects.Sent.size(), 2u);
  EXPECT_EQ(Dru_ItemNpcManager->highWater, highWater);
  EXPECT_EQ(Dru_ItemNpcManager->FindObject(own, TDru_ItemNpc::kCampFire), 0) << "one own fire, the first";

  // The wish tree of map 1000 and 赵灵儿's wish on it.
  Chat("#wishtree");
  ASSERT_TRUE(StepUntil([] { return Object(1000, TDru_ItemNpc::kWishTree) != nullptr; })) << world.ErrorLog();
  const TDru_ItemNpc* tree = Object(1000, TDru_ItemNpc::kWishTree);
  EXPECT_EQ(tree->left, ax - 220 - 110);
  EXPECT_EQ(tree->top, ay - 40 - 290);
  EXPECT_EQ(tree->baseY, ay - 40 + 30);
  EXPECT_LT(tree->shownNumber, TDru_ItemNpc::kLightShowEnd) << "its lights run";
  Chat("#wish 心想事成");
  ASSERT_TRUE(StepUntil([] { return Chatted("心想事成"); })) << world.ErrorLog();
  EXPECT_TRUE(Chatted("<圣诞心愿>赵灵儿:心想事成"));
  EXPECT_EQ(tree->shownNumber, 1);

  // 林月如's sandcastle: added at 15, raised to 100 by the server's steps,
  // then finished with the organisation's count in the chat.
  Chat("#sandcastle");
  ASSERT_TRUE(StepWithServer([] { return Object(Script::kBuilder, TDru_ItemNpc::kSandcastle) != nullptr; }))
      << world.ErrorLog();
  EXPECT_EQ(Object(Script::kBuilder, TDru_ItemNpc::kSandcastle)->state, 15);
  EXPECT_EQ(Object(Script::kBuilder, TDru_ItemNpc::kSandcastle)->variety, 2);
  ASSERT_TRUE(StepWithServer([] {
    const TDru_ItemNpc* castle = Object(Script::kBuilder, TDru_ItemNpc::kSandcastle);
    return castle && castle->state == 100;
  })) << world.ErrorLog();
  EXPECT_EQ(Object(Script::kBuilder, TDru_ItemNpc::kSandcastle)->stage, 6);
  EXPECT_EQ(Object(Script::kBuilder, TDru_ItemNpc::kSandcastle)->finishing, 0)
      << "the own organisation's castle waits for the server's finish";
  ASSERT_TRUE(StepWithServer([] { return Chatted("<沙堡讯息>"); })) << world.ErrorLog();
  EXPECT_TRUE(Chatted("<沙堡讯息>林月如堆好沙堡，目前组织累计沙堡数为3个"));
  const TDru_ItemNpc* castle = Object(Script::kBuilder, TDru_ItemNpc::kSandcastle);
  EXPECT_TRUE(castle == nullptr || castle->finishing == 1) << "finishing, or its effect already over";

  // The resource nodes: wood, ore (the own), fish and farm.
  Chat("#nodes");
  ASSERT_TRUE(StepUntil([] { return Object(Script::kFarmNode, TDru_ItemNpc::kResourceNode) != nullptr; }))
      << world.ErrorLog();
  struct NodeCase {
    uint16_t id;
    uint8_t workType;
    int32_t owner;
  };
  for (const NodeCase& c : {NodeCase{Script::kWoodNode, TDru_ItemNpc::kWood, Script::kNodeOwner},
                            NodeCase{Script::kOreNode, TDru_ItemNpc::kOre, own},
                            NodeCase{Script::kFishNode, TDru_ItemNpc::kFish, Script::kNodeOwner},
                            NodeCase{Script::kFarmNode, TDru_ItemNpc::kFarm, Script::kNodeOwner}}) {
    SCOPED_TRACE(c.id);
    const TDru_ItemNpc* node = Object(c.id, TDru_ItemNpc::kResourceNode);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->state, c.workType);
    EXPECT_EQ(node->ownerId, c.owner);
  }
  EXPECT_EQ(Object(Script::kOreNode, TDru_ItemNpc::kResourceNode)->variety, 2) << "59034: the moon";
  EXPECT_EQ(Object(Script::kWoodNode, TDru_ItemNpc::kResourceNode)->left, ax - 330 - 96);
  EXPECT_TRUE(Dru_ItemNpcManager->NodeSitesActive());

  // 李逍遥's stall with its three goods, two lines and the title; then
  // taken down with its goods and his stall mark.
  Chat("#stall");
  ASSERT_TRUE(StepUntil([] { return Object(Script::kStallOwner, TDru_ItemNpc::kStall) != nullptr; }))
      << world.ErrorLog();
  const TDru_ItemNpc* stall = Object(Script::kStallOwner, TDru_ItemNpc::kStall);
  const Script::Point at = Script::StallPoint();
  EXPECT_EQ(stall->left, at.x - 140);
  EXPECT_EQ(stall->top, at.y - 10);
  EXPECT_EQ(stall->signX, at.x - 140 + 140) << "look 1's sign";
  EXPECT_EQ(stall->signY, at.y - 10 - 42);
  EXPECT_EQ(stall->advertCount, 2);
  EXPECT_EQ(stall->adverts[0], "物美价廉，欢迎选购");
  EXPECT_EQ(stall->adverts[1], "刀剑衣物样样都有");
  EXPECT_EQ(stall->stallTitle, Script::kStallTitle);
  EXPECT_EQ(GroundItemsOf(Script::kStallOwner), 3);
  Chat("#unstall");
  ASSERT_TRUE(StepUntil([] { return Object(Script::kStallOwner, TDru_ItemNpc::kStall) == nullptr; }))
      << world.ErrorLog();
  EXPECT_EQ(GroundItemsOf(Script::kStallOwner), 0);
  EXPECT_NE(Object(Script::kOreNode, TDru_ItemNpc::kResourceNode), nullptr) << "the other objects stay";
  EXPECT_TRUE(server.Faults.empty());
}

// The objects of every command near the arrival point enter a frame's draw
// list among the characters, sorted by their base points.
TEST_F(WorldObjectsLoopback, AFrameDrawsTheObjectsAmongTheCharacters) {
  std::string error;
  ASSERT_TRUE(testkit::WriteTileMapData(world.Data().Path(), error)) << error;
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NO_FATAL_FAILURE(PlaceEverything());
  const int32_t own = static_cast<int32_t>(server.CharacterId);
  world.Stage().Draw();
  ASSERT_NE(MapCtrl, nullptr);
  ASSERT_EQ(SceneCtrl->SceneMode, 0) << "the tile map";
  auto listed = [](const TMapObject* object) {
    for (int32_t i = 0; i < MapCtrl->DrawCount; ++i)
      if (MapCtrl->Entry(i).Object == object) return i;
    return -1;
  };
  struct Expected {
    int32_t id;
    uint8_t kind;
  };
  for (const Expected& e : {Expected{own, TDru_ItemNpc::kCampFire}, Expected{Script::kFireKeeper, TDru_ItemNpc::kCampFire},
                            Expected{1000, TDru_ItemNpc::kWishTree}, Expected{Script::kBuilder, TDru_ItemNpc::kSandcastle},
                            Expected{Script::kWoodNode, TDru_ItemNpc::kResourceNode},
                            Expected{Script::kOreNode, TDru_ItemNpc::kResourceNode},
                            Expected{Script::kFishNode, TDru_ItemNpc::kResourceNode},
                            Expected{Script::kFarmNode, TDru_ItemNpc::kResourceNode},
                            Expected{Script::kStallOwner, TDru_ItemNpc::kStall}}) {
    SCOPED_TRACE(testing::Message() << e.id << "/" << int{e.kind});
    const TDru_ItemNpc* object = Object(e.id, e.kind);
    ASSERT_NE(object, nullptr);
    const int32_t at = listed(object);
    ASSERT_GE(at, 0);
    EXPECT_EQ(MapCtrl->Entry(at).KeyX, object->baseX);
    EXPECT_EQ(MapCtrl->Entry(at).KeyY, object->baseY);
  }
  // The own fire stands below the own character: drawn after it.
  EXPECT_LT(listed(OwnMan()), listed(Object(own, TDru_ItemNpc::kCampFire)));
  EXPECT_TRUE(server.Faults.empty());
}

}  // namespace world_objects_loopback_test
