#include "testkit/ChildScript.h"

#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace {

constexpr uint8_t kSubCoded191 = 191;
constexpr uint8_t kFamilyA4 = 0xA4;
constexpr uint8_t kOwnChildSub = 68, kActivitySub = 76, kChildrenSub = 82;
constexpr uint8_t kWorkSub = 16;
constexpr uint8_t kWorking = 4;

void Put(std::string& s, size_t at, uint64_t v, size_t width) {
  for (size_t i = 0; i < width; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void PutShortString(std::string& s, size_t at, const std::string& text) {
  const size_t n = text.size() < 16 ? text.size() : 16;
  s[at] = static_cast<char>(n);
  s.replace(at + 1, n, text.substr(0, n));
}

}  // namespace

std::string ChildDemoItemFile() {
  return ItemFileRecord(ChildScript::kHoe, "锄头", 5, 0, 0) + ItemFileRecord(ChildScript::kSeed, "麦种", 5, 0, 0);
}

std::string ChildScript::AppearanceRecord(uint32_t id, const std::string& name, uint8_t activity, uint16_t x,
                                          uint16_t y) {
  std::string r(39, '\0');
  Put(r, 0, id, 4);
  r[4] = 1;                     // body kind
  r[5] = static_cast<char>(3);  // a boy
  PutShortString(r, 12, name);
  r[29] = static_cast<char>(activity);
  Put(r, 33, x, 2);
  Put(r, 35, y, 2);
  return r;
}

std::string ChildScript::OwnChildRecord(uint32_t id, const std::string& name, uint16_t x, uint16_t y, uint16_t map) {
  std::string r(1777, '\0');
  Put(r, 11, id, 4);
  r[28] = 1;                        // body kind
  r[29] = static_cast<char>(0x82);  // a girl
  Put(r, 38, x, 2);
  Put(r, 40, y, 2);
  Put(r, 42, map, 2);
  PutShortString(r, 44, name);
  // Bag entries: the hoe and a seed.
  Put(r, 144, kHoe, 2);
  r[148] = 50;
  Put(r, 149, kSeed, 2);
  r[153] = 1;
  Put(r, 1754, 20, 4);  // the inner-force threshold
  return r;
}

void ChildScript::Start(TestGameServer& server) {
  const uint32_t own = static_cast<uint32_t>(server.CharacterId + kChildIdOffset);
  server.SendFrame(kSubCoded191, std::string(1, static_cast<char>(kOwnChildSub)) +
                                     OwnChildRecord(own, "小宝", static_cast<uint16_t>(server.EnterX + 40),
                                                    server.EnterY, server.MapNumber));
  std::string list(1, static_cast<char>(kChildrenSub));
  list += std::string("\x01\x00", 2);
  list += AppearanceRecord(static_cast<uint32_t>(kOtherOwner + kChildIdOffset), "灵儿", 0, kOtherX, kOtherY);
  server.SendFrame(kSubCoded191, list);
}

bool ChildScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kFamilyA4 || r.size() < 2 || static_cast<uint8_t>(r[1]) != kWorkSub) return false;
  ++WorkRequests;
  LastWorkRequest = r.substr(2);
  std::string answer(1, static_cast<char>(kActivitySub));
  answer.resize(6);
  Put(answer, 1, static_cast<uint32_t>(server.CharacterId + kChildIdOffset), 4);
  answer[5] = static_cast<char>(kWorking);
  server.SendFrame(kSubCoded191, answer);
  return true;
}

}  // namespace testkit
