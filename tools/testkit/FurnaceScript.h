#pragma once
// The test game server's furnaces: after the world entry [189] 34 gives the
// role the alchemy of tools (kind 1) at level kLevel; the role carries the
// furnace tool 58256, two ingredients of the first-level treasure, the
// crystal refining furnace 45032 and two of its materials
// (FurnaceDemoBagItems; item records in FurnaceDemoItemFile, the
// treasure's recipe in FurnaceDemoRecipeFile).
//
// - A composition [A0 1D] + word recipe is recorded (Compositions) and
//   answered with the burning [189] 35.
// - The time-up report [A0 1E] is counted and answered with the result
//   [189] 36: one kFurnaceDemoProduct (extra 0, key 200).
// - The refining furnace's start [9E 4D] is counted and its finish
//   [9E 4E] + three words records the three materials (Refines); neither is
//   answered (the server's item messages would follow).
// A request of these sub-codes of another length is a fault of the run.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/RoleScript.h"

namespace testkit {

class TestGameServer;
struct ClientRequest;

constexpr uint16_t kFurnaceDemoTool = 58256, kFurnaceDemoProduct = 61538, kFurnaceDemoIngredient = 44231;
constexpr uint16_t kRefineDemoFurnace = 45032, kRefineDemoSun = 36035, kRefineDemoMoon = 36055;

std::vector<RoleItem> FurnaceDemoBagItems();
std::string FurnaceDemoItemFile();
// One 55-byte recipe record: the first-level treasure of tools from one
// ingredient.
std::string FurnaceDemoRecipeFile();

class FurnaceScript {
 public:
  static constexpr uint8_t kFamily = 0xA0, kCompose = 0x1D, kTimeUp = 0x1E;
  static constexpr uint8_t kRefineFamily = 0x9E, kRefineStart = 0x4D, kRefineFinish = 0x4E;
  static constexpr uint8_t kReplies = 189, kAlchemySkill = 34, kBurning = 35, kResult = 36;
  static constexpr uint8_t kToolAlchemy = 1;
  static constexpr uint16_t kLevel = 10;

  // The alchemy skill after the world entry.
  void Start(TestGameServer& server);
  // The furnaces' requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  std::vector<uint16_t> Compositions;
  int TimeUps = 0;
  int RefineStarts = 0;
  std::vector<std::array<uint16_t, 3>> Refines;
};

}  // namespace testkit
