// The command panel's answer to the NPC services' question about recording
// a martial art. The panel records it until its own commands act on it.
#include <string>

#include "windows/Tqo_CommandForm.h"

void Tqo_CommandForm::OnRecordSkillConfirm(bool ok, int32_t tag) {
  ServiceAnswers.push_back(std::string("OnRecordSkillConfirm") + (ok ? " yes " : " no ") + std::to_string(tag));
}
