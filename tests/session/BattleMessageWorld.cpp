#include "BattleMessageWorld.h"

#include <string>
#include <vector>

#include "battle/model/TVH.h"
#include "core/Lifetime.h"
#include "media/TsoundForm.h"
#include "platform/SystemInfo.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"

namespace session_test {

BattleMessageWorld::BattleMessageWorld() {
  character_test::MakeSession();
  Session->OwnId = character_test::kOwnId;
  CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  CreateGlobal(ProgramLifetime(), SoundForm, "SoundForm", std::vector<std::string>{});
  CreateGlobal(ProgramLifetime(), VH, "VH");
  CreateGlobal(StageLifetime(), ControlBarState, "ControlBarState");
  platform::SetFreeMemoryBytes(1ull << 32);
}

BattleMessageWorld::~BattleMessageWorld() { platform::SetFreeMemoryBytes(0); }

}  // namespace session_test
