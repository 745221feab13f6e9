#pragma once
// The learn-from-teacher window's steps that the study effect takes. The
// window's unit sets them for the game stage (InstallStudyWindowHooks,
// windows/TDru_StudyWugon.h).
#include <cstdint>
#include <string>
#include <vector>

#include "core/Hook.h"

// What a teacher offers: the list of skills with their levels, the
// teacher's NPC kind and the name of the own master.
struct TStudyTeaching {
  struct TSkill {
    std::string Name;
    int32_t SkillId = 0;
    int32_t Level = 0;
  };
  std::vector<TSkill> Skills;
  uint16_t TeacherKind = 0;
  std::string MasterName;
};

struct TStudyWindowHooks {
  // Whether the window exists (false without it).
  THook<bool()> IsOpen{"StudyWindowHooks.IsOpen"};
  // Makes the window, fills it with the teaching and shows it for learning
  // from the teacher (mode 0).
  THook<void(const TStudyTeaching&)> Open{"StudyWindowHooks.Open"};
};
extern TStudyWindowHooks StudyWindowHooks;
