#include "testkit/EventScript.h"

#include <sstream>

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {

std::string ShortText(const std::string& text) { return Byte(static_cast<int>(text.size())) + text; }

constexpr uint8_t kQuestion = 12, kAnswerResult = 13, kQuizEnd = 14, kQuizScore = 15;
constexpr uint8_t kSlotList = 31, kOpenResult = 32, kMemberJoined = 34, kBattlefieldSwitched = 36, kSlotClosed = 37,
                  kSpoils = 39;

}  // namespace

std::string EventScript::QuestionPayload(int n) {
  static const char* const kQuestions[kQuizQuestions] = {"武当派的开山祖师是谁？", "少林寺位于哪座山？",
                                                         "华山派的镇派剑法是？"};
  static const char* const kAnswers[kQuizQuestions][4] = {{"达摩", "张三丰", "郭靖", "岳不群"},
                                                          {"华山", "嵩山", "泰山", "峨眉山"},
                                                          {"打狗棒", "独孤九剑", "降龙掌", "太极拳"}};
  std::string p = Byte(kQuestion) + ShortText(kQuestions[n - 1]);
  for (const char* answer : kAnswers[n - 1]) p += ShortText(answer);
  return p;
}

std::string EventScript::SlotListPayload() {
  // Slot byte, long opener, three counts, state.
  return Byte(kSlotList) + Byte(1) + Le32(kWarOpener) + Byte(2) + Byte(1) + Byte(0) + Byte(0) + Byte(2) +
         Le32(kWarJoiner) + Byte(4) + Byte(0) + Byte(0) + Byte(1);
}

void EventScript::Send(TestGameServer& server, const std::string& payload) {
  server.SendFrame(kActivity, payload);
  Sent.push_back({kActivity, payload});
}

bool EventScript::Command(TestGameServer& server, const std::string& text) {
  std::istringstream in(text);
  std::string word, rest;
  in >> word;
  std::getline(in, rest);
  if (word == "#mall") return TableAndMallCommand(server, word, rest);
  if (word == "#wcg" || word == "#wcgranking" || word == "#king" || word == "#prizes") {
    if (rest.find_first_not_of(' ') != std::string::npos) {
      server.Faults.push_back(word + " takes nothing after it");
      return true;
    }
    return CrossServerCommand(server, word);
  }
  if (EventNpcCommand(server, word, rest)) return true;
  if (InvasionCommand(server, word, rest)) return true;
  if (word != "#quiz" && word != "#war" && word != "#spoils") return false;
  if (rest.find_first_not_of(' ') != std::string::npos) {
    server.Faults.push_back(word + " takes nothing after it");
    return true;
  }
  if (word == "#quiz") {
    asked_ = 1, right_ = 0, wrong_ = 0;
    Send(server, QuestionPayload(asked_));
  } else if (word == "#war") {
    Send(server, SlotListPayload());
  } else {
    Send(server, Byte(kSpoils) + Le16(kWarSpoils));
  }
  return true;
}

bool EventScript::TableAndMallCommand(TestGameServer& server, const std::string& word, const std::string& rest) {
  constexpr uint8_t kMallResult = 95;
  if (word == "#mall") {
    std::istringstream values(rest);
    int result = -1;
    std::string more;
    if (!(values >> result) || result < 0 || result > 255 || (values >> more)) {
      server.Faults.push_back("#mall takes one result 0..255");
      return true;
    }
    Send(server, Byte(kMallResult) + Byte(result));
    return true;
  }
  return false;
}

bool EventScript::Handle(TestGameServer& server, const ClientRequest& request) {
  if (CrossServerHandle(server, request)) return true;
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  const TPayloadReader reader(r);
  switch (static_cast<uint8_t>(r[1])) {
    case kQuizAnswer: {
      if (r.size() != 3 || asked_ == 0) return false;
      const uint8_t choice = reader.Byte(2);
      Answers.push_back(choice);
      const bool right = choice == kRightAnswer;
      (right ? right_ : wrong_) += 1;
      Send(server, Byte(kAnswerResult) + Byte(right ? 1 : 2));
      if (asked_ < kQuizQuestions) {
        Send(server, QuestionPayload(++asked_));
      } else {
        asked_ = 0;
        Send(server, Byte(kQuizEnd) + Le16(right_) + Le16(wrong_) + Le32(right_) + Le32(0));
      }
      return true;
    }
    case kQuizScoreQuery:
      if (r.size() != 2) return false;
      Send(server, Byte(kQuizScore) + Le32(kQuizAnswered) + Le32(kQuizPoints));
      return true;
    case kWarOpen:
      if (r.size() != 2) return false;
      Send(server, Byte(kOpenResult) + Byte(1) + Byte(kWarSlot) + Le16(kWarSeconds));
      Send(server, Byte(kMemberJoined) + Byte(1) + Le32(kWarJoiner) + Byte(kJoinerCamp));
      return true;
    case kWarBattlefield:
      if (r.size() != 5) return false;
      Send(server, Byte(kBattlefieldSwitched) + Le16(reader.Word(3)));
      return true;
    case kWarClose:
      if (r.size() != 4) return false;
      if (reader.Byte(3) == kWarStart) Send(server, Byte(kSlotClosed));
      return true;
    case kWarShop:
      if (r.size() != 5) return false;
      if (reader.Byte(2) == kWarHire) Hires.push_back(reader.Word(3));
      else if (reader.Byte(2) == kWarBuy) Purchases.push_back(reader.Word(3));
      else return false;
      return true;
    default:
      return false;
  }
}

}  // namespace testkit
