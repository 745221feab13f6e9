#pragma once
// The stage controller: the walk pacing and the texts it keeps for the
// handlers of the pet replies.
#include <cstdint>
#include <string>

class Tqo_StageCtrl {
 public:
  // Drops the pending walk target (the last walk time is kept).
  void ClearPendingWalk() { PendingWalk = false; }

  // The walk target kept while walk requests are paced.
  bool PendingWalk = false;
  int32_t PendingWalkX = 0;
  int32_t PendingWalkY = 0;

  // The entries of the last pet-bank requests [97 1C] (put into the pet's
  // bag) and [97 1D] (taken out), and of the last pet errand [97 1E].
  std::string PetBankPutText;
  std::string PetBankTakeText;
  std::string PetErrandText;
};

extern Tqo_StageCtrl* StageCtrl;
