// The effect messages on arbitrary bytes: the sky lantern (184 sub-code 1),
// the teleport effect (185 sub-code 33) and the kung-fu sequence (188
// sub-code 65). Each input starts with a fresh world: the own character
// and two others on the map, the window manager, no archives. The player
// directory and the character table are made once; each input adds the
// three characters to the empty table and makes the rest anew, and what it
// made goes at its end with the characters. An input is a sequence of
// steps: a selector byte, a length byte and that many body bytes (as many
// as remain). A malformed message may raise the protocol error; nothing
// may be read or written out of bounds, the lantern table keeps its
// bounds, and a teleport that could not start leaves no lock.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSteps.h"
#include "FuzzWorld.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/FeatureMessages.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "handlers/MiscFeatureMessages.h"
#include "handlers/WorldMessages.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/social/Tux_AirLight.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kCharacterIds[3] = {7, 8, 0x01010101};
testkit::FakeClock fuzzClock;

// The player directory and the character table, made once (the table's
// constructor, which looks for its shared pictures' archives and finds
// none, was nearly all of an input's time), then the stage lifetime's mark:
// what an input makes in the stage goes back to it.
uint64_t MakeOnce() {
  platform::SetClock(&fuzzClock);
  SetProgramStartTime();
  MakeFuzzDataFolder("effect");
  CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
  PlayerManager->AddPlayer(7);
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  return StageLifetime().Mark();
}

// The fresh world of an input: the clock and the program's start, the
// window manager and the scene controller made anew, the three characters
// added to the empty table, the own one first.
void Fresh() {
  fuzzClock = testkit::FakeClock();
  platform::SetClock(&fuzzClock);
  SetProgramStartTime();
  CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(kCharacterIds[0]));
  qo_Mans->AddMan(kCharacterIds[1]);
  qo_Mans->AddMan(kCharacterIds[2]);
  Check(qo_Mans->Top == 3 && qo_Mans->Count == 3);
}

// After an input: the characters leave the table (their effects with them)
// and the click path is none again, then what the input made in the stage
// and the program goes, the last made first.
void EndInput(uint64_t mark) {
  for (const int32_t id : kCharacterIds) qo_Mans->RemoveMan(id);
  qo_Mans->PathStep = 0;
  StageLifetime().EndAfter(mark);
  ProgramLifetime().End();
  platform::SetClock(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const uint64_t mark = MakeOnce();
  Fresh();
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
    fuzzClock.Advance(step.Selector);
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
  EndInput(mark);
  return 0;
}
