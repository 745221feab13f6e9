#pragma once
// The martial-arts skill list's object, created with the first drawing
// surface and kept to the end of the run. It holds no skills yet: every
// skill's name is empty; a skill's lightness class is what was set.
#include <cstdint>
#include <map>
#include <string>

// Least version: no skill names, kinds or powers; the lightness classes are those SetLightnessClass gave
class LBW_KFManager {
 public:
  std::string SkillName(int32_t /*skillId*/) const { return std::string(); }
  // The lightness class of a skill (its attribute record's class value to
  // the nearest whole number); -1 for a skill the catalogue does not hold.
  int32_t LightnessClass(int32_t skillId) const {
    auto it = lightness_.find(skillId);
    return it == lightness_.end() ? -1 : it->second;
  }
  void SetLightnessClass(int32_t skillId, int32_t lightClass) { lightness_[skillId] = lightClass; }

 private:
  std::map<int32_t, int32_t> lightness_;
};

extern LBW_KFManager* KFManager;
