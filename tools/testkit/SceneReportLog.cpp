#include "testkit/SceneReportLog.h"

#include <string_view>

#include "net/RequestChecks.h"

namespace testkit {

namespace scene_report_log {

uint32_t Le32At(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(s[at + i])) << (8 * i);
  return v;
}

uint8_t At(const std::string& s, size_t at) { return static_cast<uint8_t>(s[at]); }

}  // namespace scene_report_log

bool SceneReportLog::Take(const std::string& request, int32_t ownId, int32_t battleSeed) {
  if (request.empty()) return false;
  const uint8_t opcode = static_cast<uint8_t>(request[0]);
  bool ok = false;
  switch (opcode) {
    case kExitCells: ok = TakeExitCells(request, ownId, battleSeed); break;
    case kSideB: ok = TakeSideB(request, ownId, battleSeed); break;
    case kBackground:
      ok = request.size() == 2;
      if (ok) Background = scene_report_log::At(request, 1);
      break;
    default: return false;
  }
  if (ok) Opcodes.push_back(opcode);
  else ++Refused;
  return true;
}

bool SceneReportLog::TakeExitCells(const std::string& request, int32_t ownId, int32_t battleSeed) {
  using scene_report_log::At;
  // Opcode, battle number (2), check byte, then pairs.
  if (request.size() < 4 || (request.size() - 4) % 2 != 0) return false;
  if (At(request, 3) != BattleCommandCheck(std::string_view(request).substr(0, 3), ownId, battleSeed)) return false;
  BattleNumber = static_cast<uint16_t>(At(request, 1) | At(request, 2) << 8);
  ExitCells.clear();
  for (size_t at = 4; at + 1 < request.size(); at += 2) ExitCells.emplace_back(At(request, at), At(request, at + 1));
  return true;
}

bool SceneReportLog::TakeSideB(const std::string& request, int32_t ownId, int32_t battleSeed) {
  using scene_report_log::At;
  // Opcode, byte sum (4), count, check byte, entries.
  if (request.size() < 7) return false;
  uint32_t sum = 0;
  for (size_t at = 5; at < request.size(); ++at) sum += At(request, at);
  if (sum != scene_report_log::Le32At(request, 1)) return false;
  const uint8_t count = At(request, 5);
  if (request.size() != 7 + count * kSideBEntryBytes) return false;
  const char head[2] = {static_cast<char>(kSideB), static_cast<char>(count)};
  if (At(request, 6) != BattleCommandCheck(std::string_view(head, 2), ownId, battleSeed)) return false;
  std::vector<SideBEntry> entries;
  for (size_t i = 0; i < count; ++i) {
    const size_t at = 7 + i * kSideBEntryBytes;
    if (At(request, at + 7) != BattleCommandCheck(std::string_view(request).substr(at, 7), ownId, battleSeed))
      return false;
    SideBEntry e;
    e.FighterId = static_cast<int32_t>(scene_report_log::Le32At(request, at));
    e.Camp = At(request, at + 4);
    e.Row = At(request, at + 5);
    e.Column = At(request, at + 6);
    e.ObjectSlot = static_cast<uint16_t>(At(request, at + 8) | At(request, at + 9) << 8);
    entries.push_back(e);
  }
  SideB = std::move(entries);
  return true;
}

}  // namespace testkit
