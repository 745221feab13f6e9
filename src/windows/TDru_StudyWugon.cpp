#include "windows/TDru_StudyWugon.h"

#include "core/Lifetime.h"
#include "scene/StudyWindowHooks.h"
#include "ui/StageWindows.h"

TDru_StudyWugon* Dru_StudyWugon = nullptr;

void InstallStudyWindowHooks() {
  StudyWindowHooks.IsOpen.Set([] { return Dru_StudyWugon != nullptr; });
  StudyWindowHooks.Open.Set([](const TStudyTeaching& teaching) {
    TDru_StudyWugon& window = *CreateGlobalWindow(Dru_StudyWugon, "Dru_StudyWugon", false);
    for (const TStudyTeaching::TSkill& skill : teaching.Skills) window.AddSkill(skill.Name, skill.SkillId, skill.Level);
    window.TeacherKind = teaching.TeacherKind;
    window.MasterName = teaching.MasterName;
    window.Open(0);
  });
  StageLifetime().Record("study window hooks", nullptr, [](void*) {
    StudyWindowHooks.IsOpen.Clear();
    StudyWindowHooks.Open.Clear();
  });
}
