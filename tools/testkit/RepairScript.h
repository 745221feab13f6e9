#pragma once
// The test game server's scripted repairer of advanced equipment. The
// repair invitation [A0 0B] (counted by testkit/AdvancedToolScript.h) is
// answered with the open reply [189] 11 (the inviting character as the
// repairer, then a 32-bit 0) to the client, which is the repairer and, for
// an invitation of its own character, the owner too; the invited other
// character has no client. Each change of the window is then echoed as
// the server sends it to both sides:
//
// - [A0 0C] item triple + uint16 recipe: [189] 12 triple + result 1;
// - [A0 0D] crystal triple: [189] 13 triple + result 1;
// - [A0 0E] crystal triple: [189] 14 triple;
// - [A0 0F] action + triple: [189] 15 action + triple + result 1;
// - [A0 10] uint32 amount: [189] 16 amount;
// - [A0 11] answer (1 agree, 2 cancel): [189] 17 own character id + the
//   answer as the end code.
//
// The requests are recorded in order (Requests, the bytes after the
// sub-code with the sub-code first). A request of these sub-codes of
// another length is a fault of the run.
//
// The scripted role carries a damaged sun-series sword (RepairDemoBagItems:
// key 40 of a whole 100), two of its grade-1 crystals and a greeting card;
// RepairDemoItemFile gives their item records (the sword of the advanced
// class 11) and RepairDemoRecipeFile the sword's recipe (grade 1, class
// code 215000, level 10) for "Dat\Cmpnent.Dat".
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/RoleScript.h"

namespace testkit {

class TestGameServer;
struct ClientRequest;

constexpr uint16_t kRepairDemoSword = 34101, kRepairDemoCrystal = 61001, kRepairDemoCard = 37125;
constexpr uint8_t kRepairDemoDamagedKey = 40, kRepairDemoWholeKey = 100, kRepairDemoCrystalKey = 200;
constexpr uint16_t kRepairDemoLevel = 10;
std::vector<RoleItem> RepairDemoBagItems();
std::string RepairDemoItemFile();
std::string RepairDemoRecipeFile();

class RepairScript {
 public:
  static constexpr uint8_t kFamily = 0xA0, kItem = 0x0C, kCrystalAdd = 0x0D, kCrystalRemove = 0x0E,
                           kGivenItem = 0x0F, kMoney = 0x10, kAnswer = 0x11;
  static constexpr uint8_t kReplies = 189, kOpened = 11, kItemPlaced = 12, kCrystalAdded = 13,
                           kCrystalRemoved = 14, kGivenChanged = 15, kMoneyShown = 16, kEnded = 17;
  static constexpr uint8_t kDone = 1;

  // The invitation's open reply.
  void Invited(TestGameServer& server);
  // The window's requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  int Opened = 0;
  // Sub-code and fields of each request handled, in order.
  std::vector<std::string> Requests;
};

}  // namespace testkit
