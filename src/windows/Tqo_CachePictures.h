#pragma once
// The skill-effect picture cache's object: today only the byte budget that
// start-up sets from the memory class. It holds no pictures.
#include <cstdint>

// Least version: only the budget; no skill-effect pictures are held
class Tqo_CachePictures {
 public:
  // The cache's byte limit.
  void SetBudget(int64_t bytes) { budget_ = bytes; }
  int64_t Budget() const { return budget_; }

 private:
  int64_t budget_ = 0;
};

extern Tqo_CachePictures* CachePictures;
