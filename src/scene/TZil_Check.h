#pragma once
// The condition evaluator of the map's events: tests the event pack's
// scratch condition (TZil_EventPack::ScratchCondition) for the own
// character (its state records, pets, ship flag and player record), the
// game clock, the contest switch flags and the faction table.
// The comparison codes of types 22 and 32 are 1 at least, 2 less than,
// 3 equal, 4 not equal.
struct TZil_Condition;

class TZil_Check {
 public:
  // The truth of `c` for the own character; type 5 may clear a mark of 1.
  bool Evaluate(TZil_Condition& c) const;
};
