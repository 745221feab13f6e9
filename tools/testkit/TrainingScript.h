#pragma once
// The test game server's part of training and study: the training request
// is answered with skill progress every few seconds, a study request with
// its study result, and "#record" sends the martial-arts record.
//
// - The training request [63] (skill id, class byte, sequence, check,
//   practice item) starts a training of that art: every kProgressMs the
//   skill progress [112] (study points, essence, skill id, level,
//   proficiency) follows with the proficiency one higher, kProgressCount
//   times, or until the next [63].
// - The study request [5E] (teacher, skill, points, sequence, check) is
//   answered with the study result [104]: the skill as the request carried
//   it, its level raised by the points (from kStudyBaseLevel for an art the
//   script has not taught before), proficiency 0, the study points left
//   (StudyPoints less the points) and the essence kStudyEssence.
// - "#record" sends the record [184] 5 of kRecordedHeld (an art the demo
//   role holds) and kRecordedLost (one it does not); the missing-arts
//   report [98 B5] + ids that comes back is recorded.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;
struct ClientRequest;

class TrainingScript {
 public:
  static constexpr uint8_t kTrainRequest = 0x63, kStudyRequest = 0x5E, kReportFamily = 0x98, kMissingArts = 0xB5;
  static constexpr uint8_t kSkillProgress = 112, kStudyResult = 104, kMiscFeatures = 184, kMartialRecord = 5;
  static constexpr int64_t kProgressMs = 3000;
  static constexpr int kProgressCount = 20;
  static constexpr uint16_t kStudyBaseLevel = 1, kStudyEssence = 80;
  // 华山剑法 at level 45 (held by the demo role) and 九阴真经 at 120 (not).
  static constexpr uint16_t kRecordedHeld = 1201, kRecordedHeldLevel = 45;
  static constexpr uint16_t kRecordedLost = 1022, kRecordedLostLevel = 120;

  // The demo role's starting study points and the levels the role's arts
  // start with (skill id -> level), which the progress raises from.
  uint16_t StudyPoints = 500;
  std::map<uint16_t, uint16_t> Levels;

  bool Handle(TestGameServer& server, const ClientRequest& request);
  // "#record"; false for any other text.
  bool Command(TestGameServer& server, const std::string& text);
  // Sends the training's next progress when it is due.
  void Step(TestGameServer& server, int64_t nowMs);

  static std::string RecordPayload();

  std::vector<uint16_t> Trained;               // the skill ids of every [63]
  std::vector<uint16_t> TrainedItems;          // their practice items
  std::vector<std::string> Studied;            // the bytes of every [5E] after the opcode
  std::vector<std::vector<uint16_t>> Missing;  // the ids of every [98 B5]
  int ProgressSent = 0;

 private:
  uint16_t training_ = 0;
  int left_ = 0;
  int64_t nextMs_ = 0;
  bool started_ = false;
  int32_t proficiency_ = 0;
};

}  // namespace testkit
