#pragma once
// Fixtures of the command panel's tests that the control tests build on
// too: the celebrations on the own map and the pet keeper's services.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "scene/TParticleSystem.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "windows/pets/PetKeeperChoices.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

namespace command_test {

// The map controller with its view at (300, 200) and the own character at
// (1000, 800); the program's random numbers are always their range's top.
class Celebrations : public CommandWorld {
 protected:
  Celebrations() {
    SetProgramRandomHook([](int32_t range) { return range - 1; });
    CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
    MapCtrl->ViewLeft = 300;
    MapCtrl->ViewTop = 200;
    Own().PlaceAt(1000, 800, 4);
  }
  ~Celebrations() override { SetProgramRandomHook(nullptr); }
  int Burning() const {
    const auto& fires = ParticleSystem->CharFireworks.Fires;
    return static_cast<int>(std::count_if(fires.begin(), fires.end(), [](const auto& f) { return f != nullptr; }));
  }
};

constexpr int32_t kScrollSlot = 4;
constexpr uint16_t kScroll = 45500;
constexpr int32_t kOther = 7001;

// A scroll in the bag's slot 4, chosen in the pet keeper's dialog. The
// session is the given maker's (a control test makes the stage controller,
// which holds it), or one of its own.
class PetKeeper : public CommandWorld {
 protected:
  explicit PetKeeper(void (*makeSession)() = nullptr) {
    if (makeSession) makeSession();
    else if (!Session) CreateGlobal(ProgramLifetime(), Session, "Session");
    Role->SetBagSlot(3, kScroll, kScrollSlot, 1, 5);
    Dru_Form->UserValue1 = kScrollSlot;
  }
  void Answer(int32_t line, bool ok) {
    AskPetService(line);
    if (ok) OKCancelForm->Confirm();
    else OKCancelForm->Cancel();
  }
  std::vector<std::string> One(const std::string& notation) { return {Request(notation)}; }
};

}  // namespace command_test
