#pragma once
// The skill-effect picture cache: the pictures of the martial arts' effects,
// held up to a byte budget that start-up sets from the memory class.
#include <cstdint>

class Tqo_CachePictures {
 public:
  // The cache's byte limit, applied at once.
  void SetBudget(int64_t bytes) { budget_ = bytes; }
  int64_t Budget() const { return budget_; }

 private:
  int64_t budget_ = 0;
};

extern Tqo_CachePictures* CachePictures;
