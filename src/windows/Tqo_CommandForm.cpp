#include "windows/Tqo_CommandForm.h"

#include "net/Tqo_Commute.h"
#include "shell/Tqo_StageCtrl.h"

Tqo_CommandForm* CommandForm = nullptr;

void Tqo_CommandForm::QuitAfterRoleDeleted() {
  if (Commute) Commute->Disconnect();
  if (StageCtrl) StageCtrl->QuitGame();
}
