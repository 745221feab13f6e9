#pragma once
// The condition evaluator of the map's events: tests the event pack's
// scratch condition (TZil_EventPack::ScratchCondition) for the own
// character, the game clock, the contest switch flags and the faction table.
// The comparison codes of types 22 and 32 are 1 at least, 2 less than,
// 3 equal, 4 not equal.
struct TZil_Condition;

// Least version: the state records, the pet records' state bytes, the pet attribute tests, the ship flag and the merchant status byte are not kept for the own character yet, so types 5, 22-26, 29 and 30 and type 31 code 16 hold and leave the decision to the server
class TZil_Check {
 public:
  // The truth of `c` for the own character; type 5 may clear a mark of 1.
  bool Evaluate(TZil_Condition& c) const;
};
