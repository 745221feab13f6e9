#include "windows/services/Tmek_VIBodyGuard.h"

#include "core/Lifetime.h"
#include "scene/NpcServiceHooks.h"
#include "session/TCommandPanelState.h"
#include "ui/StageWindows.h"
#include "world/role/Tqo_Role.h"

Tmek_VIBodyGuard* mek_VIBodyGuard = nullptr;

Tmek_VIBodyGuard::Tmek_VIBodyGuard()
    : TPortableMenu("随 身 镖 局", {"1. 我想托镖 可以帮我处理一下吗?", "2. 请问有托运给我的物品吗?", "3. 我想要离开"}) {}

// The escort steps go as the NPC's do: the session hooks make the escort
// session in its mode only when there is none.
bool Tmek_VIBodyGuard::RunEntry(int32_t index) {
  switch (index) {
    case 0:
      if (!Role || !Role->AllowAction()) return false;
      if (CommandPanelState) CommandPanelState->WaitingFlag = 0;
      EscortSessionHooks.OpenConsignWindow();
      return true;
    case 1:
      if (!Role || !Role->AllowAction()) return false;
      EscortSessionHooks.RequestReceivable();
      return true;
    case 2:
      return true;
    default:
      return false;
  }
}

void Tmek_VIBodyGuard::Close() {
  WithdrawWindow(mek_VIBodyGuard);
  FreeGlobalLater(mek_VIBodyGuard);
}
