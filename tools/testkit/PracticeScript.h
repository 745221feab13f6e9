#pragma once
// The test game server's practices: the role carries a practice book of its
// lumbering record (grade 1 at level 30: the book of band 3) and a hunting
// practice item (PracticeDemoBagItems, item records in
// PracticeDemoItemFile).
//
// A practice book's request [A0 06] + grade + kind is answered with the
// practice progress [189] 08 (the grade and kind, the level, an experience
// that grows by kExperiencePerStep each time, 精 100) and the practice
// result [189] 19 with one kReward of the grade and kind at that level and
// experience. A life-skill practice's start [9E 31] + skill + band and
// every repeat [9E 30] + skill are answered with the result alone
// (kReward, no record named). Requests of other lengths are faults of the
// run.
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/RoleScript.h"

namespace testkit {

class TestGameServer;
struct ClientRequest;

constexpr uint16_t kPracticeDemoBook = 58843, kPracticeDemoLifeItem = 58905;

std::vector<RoleItem> PracticeDemoBagItems();
std::string PracticeDemoItemFile();

class PracticeScript {
 public:
  static constexpr uint8_t kResourceArea = 189, kProgress = 8, kResult = 19;
  static constexpr uint16_t kReward = 44212;
  static constexpr int32_t kExperiencePerStep = 20;
  static constexpr uint16_t kEnergy = 100;

  // The practice requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  int Books = 0, LifeStarts = 0, LifeRepeats = 0;
  int32_t Experience = 0;
};

}  // namespace testkit
