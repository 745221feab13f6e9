#include "scene/ArtItemRules.h"

#include <algorithm>

#include "world/Tqo_Role.h"

TArtItemRuleSource ArtItemRuleSource;

std::string LearnArtRefusal(const std::string& skillIdText) {
  return ArtItemRuleSource.LearnRefusal ? ArtItemRuleSource.LearnRefusal(skillIdText) : std::string();
}

std::string SpecialArtRefusal(uint16_t item) {
  return ArtItemRuleSource.SpecialRefusal ? ArtItemRuleSource.SpecialRefusal(item) : std::string();
}

int32_t SecretBookGrantLevel(uint16_t item) {
  return ArtItemRuleSource.GrantLevel ? ArtItemRuleSource.GrantLevel(item) : 0;
}

std::string LearnSlotsFullText() {
  if (!Role) return {};
  const bool full = std::all_of(Role->Arts.begin(), Role->Arts.end(), [](const TArt& a) { return a.SkillId != 0; });
  return full ? "身上武功已满,不能习得" : std::string();
}
