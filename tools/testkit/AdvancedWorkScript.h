#pragma once
// The test game server's advanced work: the role carries an axe, a
// prospecting tool and a repair tool (AdvancedWorkDemoBagItems), and after
// the world entry [189] 04 brings the advanced-skill records they need:
// lumbering grade 1 at level 30, mining grade 1 at level 30 and sword
// casting grade 1 at level 10.
//
// The work step [A0 04] + seq + action + zone kind + zone id + tool +
// slot word + slot byte + check (16 bytes) is counted by action; a start
// (1) and every continue (2) are answered with the work result [189] 06:
// kWorkItem, amount 1, lumbering grade 1, the level and an experience that
// grows by kExperiencePerStep each step. A stop (3) is not answered. A
// work step of another length is a fault of the run.
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/RoleScript.h"

namespace testkit {

class TestGameServer;
struct ClientRequest;

constexpr uint16_t kAdvancedDemoAxe = 45251, kAdvancedDemoProspector = 45201, kAdvancedDemoRepairTool = 45233;

// The three tools of the advanced work, for the role's bags, and their
// item records (tools, kind '#', so they go to bag 3).
std::vector<RoleItem> AdvancedWorkDemoBagItems();
std::string AdvancedWorkDemoItemFile();

class AdvancedWorkScript {
 public:
  static constexpr uint8_t kFamily = 0xA0, kWorkStep = 0x04;
  static constexpr uint8_t kResourceArea = 189, kRecords = 4, kWorkResult = 6;
  static constexpr uint16_t kWorkItem = 44201;
  static constexpr uint8_t kLevel = 30;
  static constexpr int32_t kExperiencePerStep = 15;

  // The advanced-skill records after the world entry.
  void Start(TestGameServer& server);
  // The work steps; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  int Starts = 0, Continues = 0, Stops = 0;
  int32_t Experience = 0;
};

}  // namespace testkit
