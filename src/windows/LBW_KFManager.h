#pragma once
// The martial-arts skill list's object, created with the first drawing
// surface and kept to the end of the run. It holds no skills yet: every
// skill's name is empty.
#include <cstdint>
#include <string>

// Least version: an empty object; no skill names, kinds or powers
class LBW_KFManager {
 public:
  std::string SkillName(int32_t /*skillId*/) const { return std::string(); }
};

extern LBW_KFManager* KFManager;
