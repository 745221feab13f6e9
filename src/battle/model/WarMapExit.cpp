#include "battle/model/WarMapExit.h"

#include "core/ProgramRandom.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"

void LeaveWarMap() {
  constexpr int32_t kMap = 6111;
  const int32_t x = 2600 + ProgramRandom(200);
  const int32_t y = 820 + ProgramRandom(200);
  if (Session) Session->RequestSceneChange(kMap, x, y, 0);
  if (MsgSender) MsgSender->SendNpcTalkChoice(8);
}
