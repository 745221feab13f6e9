#pragma once
// The test game server's reports of the life skills, the owl, the timed
// pills and the sect merge (message 188), driven by chat commands:
// - "#train": [188] 54 for life skill 0 at level 71 (experience
//   kTrainExperience) with 精 50, so a training without the advanced switch
//   stops with "修练技能等级不符".
// - "#pill N" (1-4): [188] 91 + N + 1 (started) and, kPillMs later (the
//   owner steps the script with its clock), [188] 91 + N + 2 (ended).
// - "#owl": [188] 59 with the scripted players 10002 and 10003: the owl
//   marks them.
// - "#merge": player kInviter invites the own sect to merge ([188] 67); the
//   yes [9E 3B 01] is answered with the vote [188] 72 for the scripted
//   founded sect, the no [9E 3B 02] only counted.
// Other texts and requests are left to the other scripts.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class AdvancedSkillScript {
 public:
  static constexpr uint8_t kLandAndHouse = 188;
  static constexpr uint8_t kLifeSkill = 54, kOwlMarks = 59, kMergeInvite = 67, kMergeVote = 72, kDefencePill = 91;
  static constexpr uint8_t kFamily = 0x9E, kMergeAnswer = 0x3B;
  static constexpr int32_t kTrainExperience = 1200;
  static constexpr int64_t kPillMs = 5000;
  static constexpr uint32_t kInviter = 10002;

  // The chat commands above; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // The merge answer; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // Sends the pill ends that are due by `nowMs` (a pill's time counts from
  // the first step that sees it).
  void Step(TestGameServer& server, int64_t nowMs);

  int MergeYes = 0, MergeNo = 0;

 private:
  struct Pending {
    uint8_t pill;
    int64_t dueMs;  // -1: not yet seen by a step
  };
  std::vector<Pending> pending_;
};

}  // namespace testkit
