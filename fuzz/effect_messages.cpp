// The effect messages on arbitrary bytes: the sky lantern (184 sub-code 1),
// the teleport effect (185 sub-code 33) and the kung-fu sequence (188
// sub-code 65). Each input starts with a fresh world (the own character and
// two others on the map, the window manager, no archives) and is a
// sequence of steps: a selector byte, a length byte and that many body
// bytes (as many as remain). A malformed message may raise the protocol
// error; nothing may be read or written out of bounds, the lantern table
// keeps its bounds, and a teleport that could not start leaves no lock.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSteps.h"
#include "FuzzWorld.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/FeatureMessages.h"
#include "handlers/WorldMessages.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_PlayerManager.h"
#include "world/Tux_AirLight.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool made = (MakeFuzzDataFolder("effect"), true);
  (void)made;
  platform::FakeClock clock;
  platform::SetClock(&clock);
  SetProgramStartTime();
  CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
  PlayerManager->AddPlayer(7);
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(7));
  qo_Mans->AddMan(8);
  qo_Mans->AddMan(0x01010101);
  size_t pos = 0;
  while (pos < size) {
    const TFuzzStep step = NextFuzzStep(data, size, pos, 1);
    try {
      switch (step.Selector % 3) {
        case 0: OnMiscFeatures(std::string(1, 1) + step.Body); break;
        case 1: OnCartAndMentor(std::string(1, 33) + step.Body); break;
        default: OnLandAndHouse(std::string(1, 65) + step.Body); break;
      }
    } catch (const TProtocolError&) {
      // a malformed message is dropped
    }
    clock.Advance(step.Selector);
    if (Dru_SkyLanternManager) {
      Check(Dru_SkyLanternManager->Top >= 0 && Dru_SkyLanternManager->Top < Tux_AirLightManager::kCapacity);
      Dru_SkyLanternManager->Update(0, 0);
      Dru_SkyLanternManager->DrawTexts();
    }
    // Without the archives no teleport starts, and none holds the input.
    Check(!MenuHandler->ModalOn);
    for (int32_t i = 0; i < qo_Mans->Top; ++i)
      if (Tqo_Man* man = qo_Mans->ManAt(i)) {
        Check(man->State != Tqo_Man::kTeleporting);
        man->Update();
      }
  }
  StageLifetime().End();
  ProgramLifetime().End();
  platform::SetClock(nullptr);
  return 0;
}
