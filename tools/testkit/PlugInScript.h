#pragma once
// The test game server's answers to the play assistant.
//
// - The travel request [C1 03 02] + int32 check + int32 place + uint16 map
//   + int32 x + int32 y moves the character there: the scene entry [8] and
//   [49] of the world script (facing 4).
// - The synthesis request [C1 03 03] + int32 check + uint16 recipe + seq +
//   chk is a success: the status notice [26] 104 with "合成成功".
// - Item uses (the periodic rules, the material gifts) are the role
//   script's [0B] answered with [11].
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

// The demo's synthesis product and its recipe (recipe 1, no rank needed).
constexpr uint16_t kDemoProduct = 49009;
// The records naming the demo product for the sample item table's second
// file.
std::string PlugInDemoItemFile();
// "dat\cmpnent.dat" with the demo product's recipe: one 55-byte record.
std::string PlugInDemoRecipeFile();

class TestGameServer;
class WorldScript;
struct ClientRequest;

class PlugInScript {
 public:
  static constexpr uint8_t kFamily = 0xC1, kGroup = 0x03, kTravel = 0x02, kSynthesis = 0x03;
  static constexpr uint8_t kStatusNotice = 26, kSynthesisDone = 104;
  static constexpr const char* kSynthesisText = "合成成功";

  // False for other requests.
  bool Handle(TestGameServer& server, const ClientRequest& request, WorldScript& world);

  std::vector<int32_t> Travels;   // the places asked for
  std::vector<uint16_t> Recipes;  // the recipes asked for
};

}  // namespace testkit
