#include "testkit/WeddingScript.h"

#include <algorithm>

#include "testkit/LittleEndian.h"
#include "testkit/SocialLists.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

const char* const WeddingScript::kProposeCommand = "#propose";
const char* const WeddingScript::kCalendarCommand = "#calendar";

namespace {

constexpr uint32_t kWeddingScriptKePerDay = 96;
constexpr size_t kWeddingScriptNameBytes = 16;
constexpr uint8_t kWeddingScriptCardKind = 20;  // an item of bag 3
constexpr uint8_t kWeddingScriptDone = 1;

uint32_t WeddingScriptReadUInt32(const std::string& r, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(r[at + i])) << (8 * i);
  return v;
}

std::string WeddingScriptPlayerName(uint32_t id) {
  for (const ScriptedPlayer& p : ScriptedPlayers())
    if (p.id == id) return p.name;
  return std::string();
}

}  // namespace

std::string WeddingDemoItemFile() {
  return ItemFileRecord(WeddingScript::kCard, "喜帖", kWeddingScriptCardKind) +
         ItemFileRecord(WeddingScript::kHostGifts[0], "同心结", kWeddingScriptCardKind) +
         ItemFileRecord(WeddingScript::kHostGifts[1], "鸳鸯枕", kWeddingScriptCardKind) +
         ItemFileRecord(WeddingScript::kHostGifts[2], "合欢扇", kWeddingScriptCardKind);
}

uint32_t WeddingScript::CalendarBase(const TestGameServer& server) {
  const auto clock = static_cast<uint32_t>(std::max<int32_t>(server.WorldClock, 0));
  return clock - clock % kWeddingScriptKePerDay;
}

std::string WeddingScript::CalendarPayload(uint32_t baseDate) {
  std::string p = Byte(kCalendar) + Le32(baseDate);
  const std::string name = WeddingScriptPlayerName(kHost).substr(0, kWeddingScriptNameBytes);
  const uint32_t slotStart = baseDate + kWeddingScriptKePerDay * ((kHostSlot - 1) / 4) + 24 * ((kHostSlot - 1) % 4);
  p += Byte(kHostSlot) + Le32(slotStart) + Byte(static_cast<int>(name.size())) + name +
       std::string(kWeddingScriptNameBytes - name.size(), '\0');
  for (uint16_t gift : kHostGifts) p += Le16(gift) + Le16(1) + Byte(0);
  return p;
}

bool WeddingScript::Command(TestGameServer& server, const std::string& text) {
  if (text == kProposeCommand) {
    server.SendFrame(kMessage, Byte(kProposal) + Le32(kProposer));
    ++ProposalsSent;
    return true;
  }
  if (text == kCalendarCommand) {
    server.SendFrame(kMessage, CalendarPayload(CalendarBase(server)));
    ++CalendarsSent;
    return true;
  }
  return false;
}

bool WeddingScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(r[1]);
  if (sub == kAnswer) {
    if (r.size() != 7) {
      server.Faults.push_back("proposal answer of a wrong length");
      return true;
    }
    Answers.emplace_back(static_cast<int32_t>(WeddingScriptReadUInt32(r, 2)), static_cast<uint8_t>(r[6]));
    return true;
  }
  if (sub != kBooking) return false;
  if (r.size() != 6) {
    server.Faults.push_back("wedding booking of a wrong length");
    return true;
  }
  Bookings.push_back(WeddingScriptReadUInt32(r, 2));
  server.SendFrame(kMessage, Byte(kBookingResult) + Le16(kWeddingScriptDone));
  for (int i = 0; i < kCards; ++i) server.SendFrame(kCoupleMessage, Byte(kItemAdded) + Le16(kCard) + Le16(0) + Byte(kCardKey));
  return true;
}

}  // namespace testkit
