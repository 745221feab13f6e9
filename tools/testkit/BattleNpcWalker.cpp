#include "testkit/BattleNpcWalker.h"

#include <algorithm>
#include <string>

#include "testkit/BattleFighterList.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace npc_walker {

// The loop's corners, walked in order: out of the start column to the
// right, up, across the area to the left, down, and back to the right.
// The sample area's rocks (rows 9-11 of column 10, (5, 8), (15, 12)) and
// the start cells of the other fighters lie off these lines.
constexpr BattleNpcWalker::Cell kCorners[] = {{12, 17}, {7, 17}, {7, 4}, {17, 4}, {17, 17}};
constexpr size_t kCornerCount = sizeof(kCorners) / sizeof(kCorners[0]);
constexpr BattleNpcWalker::Cell kStart = {12, 16};

int Toward(int from, int to) { return from < to ? from + 1 : from > to ? from - 1 : from; }

}  // namespace npc_walker

void BattleNpcWalker::Start() {
  walking_ = true;
  dueMs_ = -1;
  position_ = npc_walker::kStart;
}

BattleNpcWalker::Cell BattleNpcWalker::Next(Cell from) {
  namespace w = npc_walker;
  // Off the loop (the start cell): onto its first corner.
  size_t target = 0;
  for (size_t i = 0; i < w::kCornerCount; ++i) {
    const Cell a = w::kCorners[i], b = w::kCorners[(i + 1) % w::kCornerCount];
    const bool onRow = a.row == b.row && from.row == a.row &&
                       from.column >= std::min(a.column, b.column) && from.column <= std::max(a.column, b.column);
    const bool onColumn = a.column == b.column && from.column == a.column && from.row >= std::min(a.row, b.row) &&
                          from.row <= std::max(a.row, b.row);
    if ((onRow || onColumn) && !(from.row == b.row && from.column == b.column)) {
      target = (i + 1) % w::kCornerCount;
      break;
    }
    if (from.row == b.row && from.column == b.column) {
      target = (i + 2) % w::kCornerCount;
      break;
    }
  }
  const Cell t = w::kCorners[target];
  // Rows first, then columns: each step moves one cell along one line.
  if (from.row != t.row && from.column == t.column) return {static_cast<uint8_t>(w::Toward(from.row, t.row)), from.column};
  return {from.row, static_cast<uint8_t>(w::Toward(from.column, t.column))};
}

void BattleNpcWalker::Step(TestGameServer& server, int64_t nowMs) {
  if (!walking_) return;
  if (dueMs_ < 0) dueMs_ = nowMs + kStepMs;
  if (nowMs < dueMs_) return;
  if (!server.HasClient()) {
    walking_ = false;
    return;
  }
  dueMs_ = nowMs + kStepMs;
  position_ = Next(position_);
  const int32_t wolf = DemoBattleFighters::NpcFighterId(0, DemoBattleFighters::kWolfKind);
  server.SendFrame(kNpcStep, Le32(static_cast<uint32_t>(wolf)) + Byte(position_.row) + Byte(position_.column));
  ++StepsSent;
}

}  // namespace testkit
