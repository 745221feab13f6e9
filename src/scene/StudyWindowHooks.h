#pragma once
// The learn-from-teacher window's steps that the study effect takes. The
// window's unit sets them for the game stage (InstallStudyWindowHooks,
// windows/arts/TDru_StudyWugon.h).
#include <cstdint>
#include <string>
#include <vector>

#include "core/Hook.h"

// What a teacher offers: the skills with the highest level taught, the
// teacher's code (the NPC's kind, which the study requests name) and the
// name drawn as the teacher's (the own master NPC's).
struct TStudyTeaching {
  struct TSkill {
    std::string Name;
    int32_t SkillId = 0;
    int32_t Level = 0;
  };
  std::vector<TSkill> Skills;
  uint16_t TeacherCode = 0;
  std::string TeacherName;
};

struct TStudyWindowHooks {
  // Whether the window exists (false without it).
  THook<bool()> IsOpen{"StudyWindowHooks.IsOpen"};
  // Makes the window, fills its teacher list with the teaching and opens it
  // for learning from an NPC teacher (mode 0).
  THook<void(const TStudyTeaching&)> Open{"StudyWindowHooks.Open"};
};
extern TStudyWindowHooks StudyWindowHooks;
