#include "testkit/WorldScript.h"

#include <sstream>

#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {

constexpr uint8_t kChangeSceneRequest = 0x08;
constexpr uint8_t kAreaChangeRequest = 0x5D;
constexpr uint8_t kGmRequest = 0x9B;
constexpr uint8_t kDecisionRequest = 0x6B;
constexpr uint8_t kEffectReport = 0x6F;
// Both: opcode, byte sum (4), map (2), seq (4), then the event index (2).
constexpr size_t kEventAt = 11;
constexpr uint8_t kGotoSub = 0x39;
constexpr size_t kSeqBytes = 4;
constexpr uint8_t kGotoFacing = 4;

uint16_t WorldScriptWord(const std::string& r, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(r[at]) | static_cast<uint8_t>(r[at + 1]) << 8);
}

std::string WordBytes(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

}  // namespace

void WorldScript::Entered(TestGameServer& server) { server.SendFrame(kSceneReady, std::string()); }

void WorldScript::EnterScene(TestGameServer& server, uint16_t map, uint16_t x, uint16_t y, uint8_t facing) {
  server.MapNumber = map;
  server.EnterX = x;
  server.EnterY = y;
  server.SendFrame(kSceneEnter, WordBytes(map) + WordBytes(x) + WordBytes(y) + std::string(1, static_cast<char>(facing)));
  ++SceneEntries;
  if (OnSceneEntered) OnSceneEntered(server);
  server.SendFrame(kSceneReady, std::string());
}

void WorldScript::SendClock(TestGameServer& server, int32_t value) {
  std::string payload;
  for (int shift = 0; shift < 32; shift += 8) payload += static_cast<char>((static_cast<uint32_t>(value) >> shift) & 0xFF);
  payload.append(4, '\0');
  server.SendFrame(kOnlineTime, payload);
}

bool WorldScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  size_t at = 0;
  switch (request.Opcode()) {
    case kDecisionRequest: {
      if (r.size() < kEventAt + 2) {
        server.Faults.push_back("decision request cut short");
        return true;
      }
      const uint16_t event = WorldScriptWord(r, kEventAt);
      DecisionsAsked.push_back(event);
      std::string reply = WordBytes(event) + WordBytes(0);
      const auto chosen = Decisions.find(event);
      if (chosen != Decisions.end())
        for (uint16_t id : chosen->second) reply += WordBytes(id);
      server.SendFrame(kEventDecision, reply);
      return true;
    }
    case kEffectReport:
      if (r.size() < kEventAt + 5) {
        server.Faults.push_back("effect report cut short");
        return true;
      }
      Reports.emplace_back(WorldScriptWord(r, kEventAt), WorldScriptWord(r, kEventAt + 3));
      return true;
    case kChangeSceneRequest:
      at = 1 + kSeqBytes;
      break;
    case kAreaChangeRequest:
      at = 1;
      break;
    case kGmRequest:
      if (r.size() < 2 || static_cast<uint8_t>(r[1]) != kGotoSub) return false;
      at = 2;
      break;
    default:
      return false;
  }
  const bool hasFacing = request.Opcode() != kGmRequest;
  if (r.size() < at + 6 + (hasFacing ? 1 : 0)) {
    server.Faults.push_back("change request cut short");
    return true;
  }
  const uint16_t map = WorldScriptWord(r, at), x = WorldScriptWord(r, at + 2), y = WorldScriptWord(r, at + 4);
  const uint8_t facing = hasFacing ? static_cast<uint8_t>(r[at + 6]) : kGotoFacing;
  Requested.push_back(map);
  EnterScene(server, map, x, y, facing);
  return true;
}

namespace {
constexpr int32_t kStaffSpeaker = 200;  // the greeting's sender, a staff id
}  // namespace

bool WorldScript::Command(TestGameServer& server, const std::string& text) {
  std::istringstream in(text);
  std::string word;
  in >> word;
  if (word == "#goto") {
    long map = -1, x = 0, y = 0;
    in >> map >> x >> y;
    if (!in || map < 0 || map > 0xFFFF || x < 0 || x > 0xFFFF || y < 0 || y > 0xFFFF) {
      server.Faults.push_back("#goto needs MAP X Y");
      return true;
    }
    EnterScene(server, static_cast<uint16_t>(map), static_cast<uint16_t>(x), static_cast<uint16_t>(y), kGotoFacing);
    return true;
  }
  if (word == "#whisper") {
    // The greeting's staff character whispers and speaks nearby: [04]
    // channel 3 and 7, sender 200, an empty link table and the text.
    for (const auto& [channel, line] : {std::pair{'\x03', "今晚城东老槐树下见"}, std::pair{'\x07', "大家好，我在这里"}}) {
      std::string chat(1, channel);
      for (int shift = 0; shift < 32; shift += 8) chat += static_cast<char>((kStaffSpeaker >> shift) & 0xFF);
      chat += std::string(1, '\0') + line;
      server.SendFrame(4, chat);
    }
    return true;
  }
  if (word == "#status") {
    long code = -1;
    in >> code;
    if (!in || code < 0 || code > 255) {
      server.Faults.push_back("#status needs CODE");
      return true;
    }
    server.SendFrame(26, std::string(1, static_cast<char>(code)));
    return true;
  }
  if (word == "#clock") {
    long long value = 0;
    in >> value;
    if (!in) {
      server.Faults.push_back("#clock needs VALUE");
      return true;
    }
    SendClock(server, static_cast<int32_t>(value));
    return true;
  }
  if (word == "#weather") {
    // [BC 40] + weather code + intensity code.
    long code = -1, intensity = -1;
    in >> code >> intensity;
    if (!in || code < 0 || code > 255 || intensity < 0 || intensity > 255) {
      server.Faults.push_back("#weather needs CODE INTENSITY");
      return true;
    }
    server.SendFrame(188, std::string{'\x40', static_cast<char>(code), static_cast<char>(intensity)});
    return true;
  }
  if (word == "#lanterns") {
    // The wish lanterns of map 2808: [BC 4D 01] makes them, [BC 4B] hangs
    // three wishes (the third of the own character: no second wish today).
    server.SendFrame(188, std::string{'\x4D', '\x01'});
    std::string wishes(1, '\x4B');
    auto wish = [&wishes](uint32_t player, uint8_t lantern, const std::string& text) {
      for (int shift = 0; shift < 32; shift += 8) wishes += static_cast<char>((player >> shift) & 0xFF);
      wishes += static_cast<char>(lantern);
      wishes += static_cast<char>(text.size());
      wishes += text;
    };
    wish(static_cast<uint32_t>(kStaffSpeaker), 3, "愿天下太平");
    wish(static_cast<uint32_t>(kStaffSpeaker) + 1, 14, "愿家人平安");
    wish(server.CharacterId, 27, "愿年年有余");
    server.SendFrame(188, wishes);
    return true;
  }
  if (word == "#flash") {
    // [32 82 02] + own id + picture (uint16) + duration in ms (int32).
    long id = -1, seconds = -1;
    in >> id >> seconds;
    if (!in || id < 1 || id > 0xFFFF || seconds < 0 || seconds > 2000000) {
      server.Faults.push_back("#flash needs ID SECONDS");
      return true;
    }
    std::string p{'\x82', '\x02'};
    for (int shift = 0; shift < 32; shift += 8) p += static_cast<char>((server.CharacterId >> shift) & 0xFF);
    p += static_cast<char>(id & 0xFF);
    p += static_cast<char>(id >> 8);
    const uint32_t ms = static_cast<uint32_t>(seconds) * 1000;
    for (int shift = 0; shift < 32; shift += 8) p += static_cast<char>((ms >> shift) & 0xFF);
    server.SendFrame(50, p);
    return true;
  }
  return false;
}

}  // namespace testkit
