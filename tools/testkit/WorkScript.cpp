#include "testkit/WorkScript.h"

#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {

constexpr uint8_t kWorkRequest = 0x5A, kSowRequest = 0x5B, kFarmRequest = 0x5C;
constexpr uint8_t kWorkResult = 100, kWorkSpots = 101, kSowResult = 102, kPlotUse = 103, kPlotStates = 108,
                  kSpotGroups = 109;
constexpr uint8_t kSpotCounts[3] = {57, 53, 60};

std::string U8(unsigned v) { return std::string(1, static_cast<char>(v & 0xFF)); }
std::string WorkScriptU16(unsigned v) { return U8(v) + U8(v >> 8); }
std::string WorkScriptU32(uint32_t v) { return WorkScriptU16(v & 0xFFFF) + WorkScriptU16(v >> 16); }
uint8_t WorkScriptAt(const std::string& r, size_t i) { return static_cast<uint8_t>(r[i]); }

}  // namespace

void WorkScript::SendSpotStates(TestGameServer& server) {
  std::string groups;
  for (uint8_t kind = 1; kind <= 3; ++kind) {
    groups += U8(kind) + U8(kSpotCounts[kind - 1]);
    for (unsigned spot = 1; spot <= kSpotCounts[kind - 1]; ++spot)
      groups += U8(spot) + U8(UsedUp[kind - 1][spot] ? 0 : 1);
  }
  server.SendFrame(kSpotGroups, groups);
}

bool WorkScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  switch (request.Opcode()) {
    case kWorkRequest: {
      // seq (4), operation, tool kind, spot, item (2), value (2), byte, check.
      if (r.size() < 8) return false;
      const uint8_t op = WorkScriptAt(r, 5), kind = WorkScriptAt(r, 6), spot = WorkScriptAt(r, 7);
      if (op == 3) {
        ++Stops;
        return true;
      }
      if (kind < 1 || kind > 3) return true;
      if (op == 1) {
        ++Starts;
        if (kind != LastKind || spot != LastSpot) Steps = 0;
        LastKind = kind;
        LastSpot = spot;
        server.SendFrame(kWorkSpots, U8(kind) + U8(spot) + WorkScriptU32(1));
        return true;
      }
      ++Steps;
      // Item, amount 1, life skill = kind, its level, its experience.
      server.SendFrame(kWorkResult, WorkScriptU16(kWorkResultItem[kind - 1]) + U8(1) + U8(kind) + U8(1) + WorkScriptU32(10u * Steps));
      if (Steps >= kStepsPerSpot) {
        server.SendFrame(kWorkSpots, U8(kind) + U8(spot) + WorkScriptU32(0));
        if (spot <= kSpotCounts[kind - 1]) UsedUp[kind - 1][spot] = true;
        Steps = 0;
      }
      return true;
    }
    case kSowRequest:
      // plot, seed (2).
      if (r.size() < 4) return false;
      ++Sown;
      server.SendFrame(kSowResult, WorkScriptU32(server.CharacterId) + U8(WorkScriptAt(r, 1)) + r.substr(2, 2) + U8(1));
      return true;
    case kFarmRequest: {
      // seq (4), plot, operation 1 or 2, ...
      if (r.size() < 7) return false;
      const uint8_t plot = WorkScriptAt(r, 5), op = WorkScriptAt(r, 6);
      if (op == 1) {
        server.SendFrame(kPlotUse, U8(plot) + U8(2));
      } else {
        ++Tended;
        std::string states;
        for (unsigned n = 1; n <= plot && n <= 20; ++n) states += U8(0) + WorkScriptU16(0) + U8(0);
        server.SendFrame(kPlotStates, states);
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace testkit
