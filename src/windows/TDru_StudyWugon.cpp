#include "windows/TDru_StudyWugon.h"

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/StudyWindowHooks.h"
#include "ui/StageWindows.h"
TDru_StudyWugon* Dru_StudyWugon = nullptr;

void RequestStudySkill(int32_t teacher, int32_t skill, int32_t amount) {
  if (Dru_StudyWugon && MsgSender) MsgSender->SendStudySkill(teacher, skill, amount);
}

void RequestLearnFromTeacher(int32_t teacher, int32_t skill, int32_t amount) {
  if (Dru_StudyWugon && MsgSender) MsgSender->SendLearnFromTeacher(teacher, skill, amount);
}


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
