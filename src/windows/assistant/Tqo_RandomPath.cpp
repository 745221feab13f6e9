#include "windows/assistant/Tqo_RandomPath.h"

#include <cmath>

#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"

namespace {

struct TNodeSpec {
  int32_t x, y, count;
  std::array<int32_t, Tqo_RandomPath::kMostNeighbours> neighbours;
};

// The waypoints; every edge is listed at both of its ends.
constexpr std::array<TNodeSpec, Tqo_RandomPath::kNodeCount> kGraph{{
    {43, 15, 1, {1, 0, 0, 0}},
    {43, 33, 4, {0, 2, 3, 4}},
    {23, 39, 2, {1, 6, 0, 0}},
    {49, 41, 4, {1, 4, 5, 7}},
    {63, 37, 3, {1, 3, 8, 0}},
    {32, 47, 2, {3, 6, 0, 0}},
    {17, 57, 3, {2, 5, 9, 0}},
    {44, 58, 3, {3, 9, 10, 0}},
    {67, 58, 3, {4, 10, 13, 0}},
    {28, 64, 4, {6, 7, 11, 12}},
    {57, 65, 3, {7, 8, 12, 0}},
    {16, 73, 2, {9, 14, 0, 0}},
    {44, 70, 2, {9, 10, 0, 0}},
    {71, 73, 3, {8, 14, 15, 0}},
    {44, 85, 3, {11, 13, 15, 0}},
    {66, 87, 2, {13, 14, 0, 0}},
}};

// The position of `node` in the list of `n`; `count` when it is not there.
int32_t IndexIn(const Tqo_RandomPath::TNode& n, int32_t count, int32_t node) {
  for (int32_t i = 0; i < count; ++i)
    if (n.Neighbours[i] == node) return i;
  return count;
}

// Whether an offset has not yet covered the leg's extent in one axis.
bool Short(float extent, float offset) { return (extent > 0 && offset < extent) || (extent < 0 && offset > extent); }

}  // namespace

Tqo_RandomPath::Tqo_RandomPath() {
  NodeCount = kNodeCount;
  for (int32_t i = 0; i < kNodeCount; ++i) {
    Nodes[i].NeighbourCount = kGraph[i].count;
    Nodes[i].NodeX = kGraph[i].x;
    Nodes[i].NodeY = kGraph[i].y;
    Nodes[i].Neighbours = kGraph[i].neighbours;
  }
}

void Tqo_RandomPath::Start() {
  From = ProgramRandom(kNodeCount);
  const TNode& n = Nodes[From];
  Target = n.Neighbours[ProgramRandom(n.NeighbourCount)];
  X = n.NodeX;
  Y = n.NodeY;
  SegmentStart = LastFlip = GameClockMs();
}

void Tqo_RandomPath::Step() {
  const uint32_t now = GameClockMs();
  // Unsigned: a leg that spans the clock's 32-bit wrap still measures right.
  const float t = static_cast<float>(now - SegmentStart);
  const TNode& from = Nodes[From];
  const TNode& to = Nodes[Target];
  const float dx = static_cast<float>(to.NodeX - from.NodeX);
  const float dy = static_cast<float>(to.NodeY - from.NodeY);
  const float d = std::sqrt(dx * dx + dy * dy);
  const float ox = d > 0 ? dx * Speed * t / d : 0;
  const float oy = d > 0 ? dy * Speed * t / d : 0;
  if (Short(dx, ox) || Short(dy, oy)) {
    // The offsets stay inside the leg here, so they fit; lrint rounds halves
    // to even in the default rounding mode.
    X = from.NodeX + static_cast<int32_t>(std::lrint(ox));
    Y = from.NodeY + static_cast<int32_t>(std::lrint(oy));
  } else {
    X = to.NodeX;
    Y = to.NodeY;
    ChooseNext();
  }
  if (now - LastFlip > kFlipMs) {
    LastFlip = now;
    Frame = 1 - Frame;
  }
}

void Tqo_RandomPath::ChooseNext() {
  SegmentStart = GameClockMs();
  const int32_t n = Target;
  const int32_t p = From;
  const TNode& node = Nodes[n];
  switch (node.NeighbourCount) {
    case 1:  // a dead end: turn back
      Target = p;
      From = n;
      break;
    case 2:
      Target = node.Neighbours[0] == p ? node.Neighbours[1] : node.Neighbours[0];
      From = n;
      break;
    case 3:
    case 4: {
      const int32_t count = node.NeighbourCount;
      const int32_t i = IndexIn(node, count, p);
      const int32_t r = ProgramRandom(count - 1);
      From = n;
      Target = node.Neighbours[(i + r + 1) % count];
      break;
    }
    default:
      break;
  }
}
