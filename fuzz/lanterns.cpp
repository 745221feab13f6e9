// The wish-lantern messages (opcode 188, sub-codes 74-77) on arbitrary
// bytes. Each input starts with a fresh scene on map 2808 with the own
// character and the players directory, and is a sequence of steps: a
// sub-code selector byte, a length byte and that many payload bytes (as
// many as remain). A malformed message may raise the protocol error;
// nothing may be read or written out of bounds, a lantern keeps its number
// and place, and a lantern's wish is set only with its wisher.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCharacters.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/housing/LandAndHouseMessages.h"
#include "platform/Clock.h"
#include "core/GameTickMs.h"
#include "scene/MapDecorations.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool made = (MakeFuzzCharacterFolder("lanterns"), true);
  (void)made;
  testkit::FakeClock clock;
  platform::SetClock(&clock);
  SetProgramStartTime();
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  SceneCtrl->MapNumber = Tmek_WhishLightHandler::kLanternMap;
  CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
  PlayerManager->AddPlayer(7);
  // The own player has a name, as every player the directory learns of
  // has: a wish of its own then names its wisher.
  if (Tqo_Player* me = PlayerManager->PlayerOfId(7)) SetPlayerName(*me, "Me");
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(7));
  size_t pos = 0;
  while (pos < size) {
    const uint8_t selector = data[pos++];
    size_t n = pos < size ? data[pos++] : 0;
    if (n > size - pos) n = size - pos;
    std::string payload(1, static_cast<char>(74 + selector % 4));
    payload.append(reinterpret_cast<const char*>(data + pos), n);
    pos += n;
    try {
      OnLandAndHouse(payload);
    } catch (const TProtocolError&) {
      // a malformed message is dropped
    }
    if (mek_WhishLightHandler)
      for (int32_t i = 1; i <= Tmek_WhishLightHandler::kLanterns; ++i) {
        const Tmek_WishLight* l = mek_WhishLightHandler->Lantern(i);
        Check(l && l->Number == i && l->X > 0 && l->Y > 0);
        Check(l->HasWish || (l->WisherName.empty() && l->WishText.empty()));
        Check(!l->HasWish || !l->WisherName.empty());
      }
  }
  StageLifetime().End();
  FreshFuzzPictures();
  platform::SetClock(nullptr);
  return 0;
}
