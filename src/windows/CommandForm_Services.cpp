// The command panel's answers to the NPC services' questions and target
// clicks. The panel records them until its own commands act on them.
#include <string>

#include "windows/Tqo_CommandForm.h"

namespace {

std::string Answer(const char* name, bool ok, int32_t tag) {
  return std::string(name) + (ok ? " yes " : " no ") + std::to_string(tag);
}

std::string Click(const char* name, int32_t x, int32_t y) {
  return std::string(name) + " " + std::to_string(x) + " " + std::to_string(y);
}

}  // namespace

void Tqo_CommandForm::OnMarriageTarget(int32_t x, int32_t y) { ServiceAnswers.push_back(Click("OnMarriageTarget", x, y)); }
void Tqo_CommandForm::OnSecondTarget(int32_t x, int32_t y) { ServiceAnswers.push_back(Click("OnSecondTarget", x, y)); }
void Tqo_CommandForm::OnDivorceConfirm(bool ok, int32_t tag) { ServiceAnswers.push_back(Answer("OnDivorceConfirm", ok, tag)); }
void Tqo_CommandForm::OnPaidDivorceConfirm(bool ok, int32_t tag) {
  ServiceAnswers.push_back(Answer("OnPaidDivorceConfirm", ok, tag));
}
void Tqo_CommandForm::OnRecordSkillConfirm(bool ok, int32_t tag) {
  ServiceAnswers.push_back(Answer("OnRecordSkillConfirm", ok, tag));
}
void Tqo_CommandForm::OnExplodingShipConfirm(bool ok, int32_t tag) {
  ServiceAnswers.push_back(Answer("OnExplodingShipConfirm", ok, tag));
}
