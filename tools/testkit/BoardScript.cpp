#include "testkit/BoardScript.h"

#include "testkit/ListScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace board_script {

const char* const kNames[BoardScript::kEntries] = {"林月如", "李逍遥", "赵灵儿", "阿奴",   "唐钰",
                                                   "酒剑仙", "石长老", "刘晋元", "彩依", "拜月"};

}  // namespace board_script

std::string BoardScript::EntryName(int i) { return i >= 0 && i < kEntries ? board_script::kNames[i] : ""; }

int64_t BoardScript::EntryValue(int i) {
  if (i == 0) return kTopValue;
  if (i == 7 || i < 0 || i >= kEntries) return 0;
  return 100000 * (kEntries - i);
}

uint8_t BoardScript::AnswerCode(uint8_t request) {
  if (request >= 2 && request <= 8) return static_cast<uint8_t>(request - 1);
  if (request == 10) return 8;
  if (request >= 12 && request <= 39) return static_cast<uint8_t>(request - 2);
  if (request == 40 || request == 41) return static_cast<uint8_t>(request - 1);
  return request;
}

std::string BoardScript::BoardPayload(uint8_t code) {
  std::string payload = Byte(code);
  for (int i = 0; i < kEntries; ++i) {
    const std::string name = EntryName(i);
    const auto value = static_cast<uint64_t>(EntryValue(i));
    payload += Byte(static_cast<int>(name.size())) + name + Le32(static_cast<uint32_t>(value)) +
               Le32(static_cast<uint32_t>(value >> 32));
  }
  return payload;
}

bool BoardScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  switch (request.Opcode()) {
    case kBoardRequest: {
      if (r.size() != 2) {
        server.Faults.push_back("board request of " + std::to_string(r.size()) + " bytes");
        return true;
      }
      const auto code = static_cast<uint8_t>(r[1]);
      BoardRequests.push_back(code);
      server.SendFrame(kBoardMessage, BoardPayload(AnswerCode(code)));
      return true;
    }
    case kBountyPost: {
      const size_t length = r.size() >= 2 ? static_cast<uint8_t>(r[1]) : 0;
      if (r.size() != 2 + length + 4) {
        server.Faults.push_back("bounty of " + std::to_string(r.size()) + " bytes");
        return true;
      }
      Bounty b;
      b.Name = r.substr(2, length);
      for (int i = 0; i < 4; ++i) b.Amount |= static_cast<uint32_t>(static_cast<uint8_t>(r[2 + length + i])) << (8 * i);
      Bounties.push_back(b);
      return true;
    }
    case kPermitRequest:
      if (r.size() != 1) server.Faults.push_back("permit request of " + std::to_string(r.size()) + " bytes");
      else ++PermitRequests;
      return true;
    default:
      return false;
  }
}

bool BoardScript::Command(TestGameServer& server, const std::string& text) {
  if (text != "#bounties") return false;
  server.SendFrame(kBountyList, ListScript::BountyPayload());
  return true;
}

}  // namespace testkit
