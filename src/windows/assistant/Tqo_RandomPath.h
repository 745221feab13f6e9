#pragma once
// A small figure that wanders at random along a fixed graph of 16 waypoints,
// for decoration. A host window owns one: it sets the speed, starts it and,
// on every drawn frame, calls Step and then GetPosition, drawing frame
// `Frame` (0 or 1) of a two-frame 12 x 12 strip at its own origin plus that
// position (pixel offsets inside the host's picture area).
//
// Time is the game clock (GameClockMs), so a host that is not drawn for a
// while makes the walker jump ahead on its current leg when drawing resumes,
// never past the leg's end: an overshoot counts as arrival and the next leg
// starts at that moment. The maths of a leg is single precision and the
// offsets are rounded to the nearest integer, halves to even. Random choices
// come from the program's random source (ProgramRandom).
//
// On arrival the walker never turns back, except at a dead end (node 0, whose
// only neighbour is node 1): at a node of two neighbours it goes on to the
// other one, at three or four it takes one of the others with even chance.
#include <array>
#include <cstdint>
#include <utility>

class Tqo_RandomPath {
 public:
  static constexpr int32_t kNodeCount = 16;
  static constexpr int32_t kMostNeighbours = 4;
  static constexpr uint32_t kFlipMs = 250;  // the frame changes after more than this

  struct TNode {
    int32_t NeighbourCount = 0;  // 1..4
    int32_t NodeX = 0, NodeY = 0;
    std::array<int32_t, kMostNeighbours> Neighbours{};  // 0 past NeighbourCount
  };

  // Fills the graph; every other field is 0 (the walker stands still until
  // the host sets a speed and starts it).
  Tqo_RandomPath();

  // Places the walker on a random node, heading to one of its neighbours.
  void Start();
  // Advances the walker to the game clock's present; once per drawn frame.
  void Step();
  // Picks the next leg on arrival at Target (called by Step).
  void ChooseNext();
  std::pair<int32_t, int32_t> GetPosition() const { return {X, Y}; }

  int32_t Target = 0;  // the node it heads to
  int32_t From = 0;    // the node it left
  int32_t X = 0, Y = 0;
  int32_t NodeCount = 0;
  std::array<TNode, kNodeCount> Nodes{};
  float Speed = 0;             // pixels per millisecond (hosts use 0.004)
  uint32_t SegmentStart = 0;   // game clock: when the current leg began
  uint32_t LastFlip = 0;       // game clock: when the frame last changed
  int32_t Frame = 0;           // 0 or 1
};
