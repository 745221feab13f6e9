#include "windows/Tqo_CommandForm.h"

#include <algorithm>
#include <array>
#include <string>

#include "ui/WidgetRoutines.h"
#include "windows/CommandTables.h"

#include "net/Tqo_Commute.h"
#include "shell/Tqo_MsgSender.h"
#include "shell/Tqo_StageCtrl.h"

Tqo_CommandForm* CommandForm = nullptr;

void Tqo_CommandForm::QuitAfterRoleDeleted() {
  if (Commute) Commute->Disconnect();
  if (StageCtrl) StageCtrl->QuitGame();
}

void Tqo_CommandForm::SparWaitAnswer(bool ok, int32_t tag) {
  constexpr int32_t kSingleWithdrawn = 22;
  constexpr int32_t kTeamWithdrawn = 25;
  if (ok || !MsgSender) return;
  if (tag == 0) MsgSender->SendFamily9B(kSingleWithdrawn, std::string());
  else if (tag == 1) MsgSender->SendFamily9B(kTeamWithdrawn, std::string());
}

int32_t Tqo_CommandForm::CommandPicture(int32_t tab, int32_t position) const {
  const std::string_view name = CommandPictureName(tab, position);
  return name.empty() ? -1 : UiPicture(std::string(name));
}

bool Tqo_CommandForm::IsJailScene(int32_t map) {
  static constexpr std::array<int32_t, 17> kJailMaps = {98,   1206, 1802, 2106, 2206, 2446, 2505, 3102, 3207,
                                                        3406, 3504, 4103, 4306, 4385, 4505, 5102, 5202};
  return std::find(kJailMaps.begin(), kJailMaps.end(), map) != kJailMaps.end();
}
