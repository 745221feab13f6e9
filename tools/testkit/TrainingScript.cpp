#include "testkit/TrainingScript.h"

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

std::string TrainingScript::RecordPayload() {
  return Le16(kRecordedHeld) + Le16(kRecordedHeldLevel) + Le16(kRecordedLost) + Le16(kRecordedLostLevel);
}

bool TrainingScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  // Each case reads only after its length check.
  const TPayloadReader reader(r);
  switch (request.Opcode()) {
    case kTrainRequest:
      // 63, skill 2, class 1, sequence 4, check 1, practice item 2.
      if (r.size() != 11) return false;
      training_ = reader.Word(1);
      Trained.push_back(training_);
      TrainedItems.push_back(reader.Word(9));
      left_ = kProgressCount;
      started_ = false;
      proficiency_ = 0;
      return true;
    case kStudyRequest: {
      // 5E, teacher 2, skill 2, points 2, sequence 4, check 1.
      if (r.size() != 12) return false;
      Studied.push_back(r.substr(1));
      const uint16_t skill = reader.Word(3), points = reader.Word(5);
      uint16_t& level = Levels.try_emplace(skill, kStudyBaseLevel - 1).first->second;
      level = static_cast<uint16_t>(level + points);
      StudyPoints = points > StudyPoints ? 0 : static_cast<uint16_t>(StudyPoints - points);
      server.SendFrame(kStudyResult,
                       Le16(skill) + Le16(level) + Le32(0) + Le16(StudyPoints) + Le16(kStudyEssence));
      return true;
    }
    case kReportFamily: {
      if (r.size() < 2 || static_cast<uint8_t>(r[1]) != kMissingArts) return false;
      std::vector<uint16_t> ids;
      for (size_t at = 2; at + 2 <= r.size(); at += 2) ids.push_back(reader.Word(at));
      Missing.push_back(ids);
      return true;
    }
    default:
      return false;
  }
}

bool TrainingScript::Command(TestGameServer& server, const std::string& text) {
  if (text != "#record") return false;
  server.SendFrame(kMiscFeatures, Byte(kMartialRecord) + RecordPayload());
  return true;
}

void TrainingScript::Step(TestGameServer& server, int64_t nowMs) {
  if (left_ <= 0 || training_ == 0) return;
  if (!started_) {
    started_ = true;
    nextMs_ = nowMs + kProgressMs;
    return;
  }
  if (nowMs < nextMs_) return;
  nextMs_ = nowMs + kProgressMs;
  --left_;
  ++proficiency_;
  const auto level = Levels.find(training_);
  server.SendFrame(kSkillProgress, Le16(StudyPoints) + Le16(kStudyEssence) + Le16(training_) +
                                       Le16(level == Levels.end() ? 1 : level->second) + Le32(proficiency_));
  ++ProgressSent;
}

}  // namespace testkit
