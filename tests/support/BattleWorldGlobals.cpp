#include "support/BattleWorldGlobals.h"

#include <string>
#include <vector>

#include "battle/model/TVH.h"
#include "core/Lifetime.h"
#include "media/TsoundForm.h"
#include "platform/SystemInfo.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "support/CharacterWorld.h"

namespace character_test {

void MakeBattleGlobals() {
  MakeSession();
  Session->OwnId = kOwnId;
  CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  CreateGlobal(ProgramLifetime(), SoundForm, "SoundForm", std::vector<std::string>{});
  CreateGlobal(ProgramLifetime(), VH, "VH");
  CreateGlobal(StageLifetime(), ControlBarState, "ControlBarState");
  platform::SetFreeMemoryBytes(1ull << 32);
}

}  // namespace character_test
