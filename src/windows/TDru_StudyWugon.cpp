#include "windows/TDru_StudyWugon.h"

#include "requests/Tqo_MsgSender.h"

TDru_StudyWugon* Dru_StudyWugon = nullptr;

void RequestStudySkill(int32_t teacher, int32_t skill, int32_t amount) {
  if (Dru_StudyWugon && MsgSender) MsgSender->SendStudySkill(teacher, skill, amount);
}

void RequestLearnFromTeacher(int32_t teacher, int32_t skill, int32_t amount) {
  if (Dru_StudyWugon && MsgSender) MsgSender->SendLearnFromTeacher(teacher, skill, amount);
}
