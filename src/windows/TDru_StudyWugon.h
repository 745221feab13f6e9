#pragma once
// The learn-from-teacher window's object; the global is nil while it is
// closed. The study effect fills its teacher list (the skills' names, ids
// and levels), the teacher's kind and the own master's name before it opens;
// it keeps the last study result the server handed it and draws nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

// Least version: keeps the teacher list, the teacher and master, the open mode and the study result text; no content, drawing or input
class TDru_StudyWugon : public Tqo_Form {
 public:
  void SetListText(const std::string& text) { ListText = text; }
  std::string ListText;

  // One line of the teacher's list.
  void AddSkill(const std::string& name, int32_t skillId, int32_t level) {
    SkillNames.push_back(name);
    SkillIds.push_back(skillId);
    Levels.push_back(level);
  }
  std::vector<std::string> SkillNames;
  std::vector<int32_t> SkillIds;
  std::vector<int32_t> Levels;
  uint16_t TeacherKind = 0;
  std::string MasterName;
  // Shows the window in `mode` (0: learning from the teacher).
  void Open(int32_t mode) {
    OpenMode = mode;
    SetVisible(true);
  }
  int32_t OpenMode = -1;
  // 2: the copy book of the recorded arts.
  int32_t Mode = 0;
};

extern TDru_StudyWugon* Dru_StudyWugon;

// The study request [5E] and the learn-from-teacher request [99 12]; each
// sends nothing while the window is closed or without the message sender.
void RequestStudySkill(int32_t teacher, int32_t skill, int32_t amount);
void RequestLearnFromTeacher(int32_t teacher, int32_t skill, int32_t amount);


// Sets the study window hooks (scene/StudyWindowHooks.h) to make, fill and
// open this window, until the stage ends.
void InstallStudyWindowHooks();
