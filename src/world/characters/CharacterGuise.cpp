#include "world/characters/CharacterGuise.h"

#include <array>
#include <utility>

#include "core/GameTickMs.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "world/npcs/NpcTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace character_guise {

constexpr uint16_t kEventGuise = 41087;
constexpr std::array<uint16_t, 6> kEventCodes = {40022, 41011, 41012, 41028, 41038, 41051};
constexpr uint16_t kLastFigureCode = 10000;
constexpr std::array<std::pair<uint16_t, uint16_t>, 13> kFigures = {{{1, 1},
                                                                      {2, 2},
                                                                      {3, 3},
                                                                      {4, 4},
                                                                      {5, 6},
                                                                      {6, 7},
                                                                      {7, 8},
                                                                      {8, 128},
                                                                      {9, 129},
                                                                      {10, 130},
                                                                      {11, 132},
                                                                      {12, 133},
                                                                      {13, 134}}};
constexpr std::array<uint16_t, 3> kAnimatedGuises = {41107, 41109, 41111};
constexpr uint16_t kMaskedMap = 3345;
constexpr uint16_t kMaskedMapGuise = 10102;

}  // namespace character_guise

uint16_t GuiseCodeOf(uint16_t code) {
  using namespace character_guise;
  for (const uint16_t c : kEventCodes)
    if (c == code) code = kEventGuise;
  if (code <= kLastFigureCode) {
    for (const auto& [from, to] : kFigures)
      if (from == code) return to;
    return code;
  }
  return NpcKindValuesOf(NpcIndexOf(code)).Sprite;
}

void SetOwnGuise(uint16_t guise) {
  if (!CommandPanelState) return;
  CommandPanelState->OwnGuiseCode = guise;
  CommandPanelState->OwnGuiseChanged = 1;
}

namespace character_guise {

void ApplyGuiseTo(Tqo_Man* man, uint16_t code, uint16_t guise, uint32_t now) {
  if (!man) return;
  for (const uint16_t animated : kAnimatedGuises)
    if (code == animated || guise == animated) man->TransformClock = now;
  if (guise != 0) {
    man->Transformed = 1;
    man->TransformLook = guise;
  } else if (SceneCtrl && SceneCtrl->MapNumber == kMaskedMap) {
    man->Transformed = 1;
    man->TransformLook = kMaskedMapGuise;
  } else {
    man->Transformed = 0;
  }
}

}  // namespace character_guise

void ApplyCharacterGuise(int32_t id, uint16_t code, uint16_t guise, uint32_t now) {
  Tqo_Man* man = ManOfId(id);
  if (!man && OwnMan() && OwnMan()->Id == id) man = OwnMan();
  character_guise::ApplyGuiseTo(man, code, guise, now);
}

void ApplyPendingOwnGuise() {
  if (!Session) return;
  const uint16_t guise = Session->PendingGuiseCode;
  SetOwnGuise(guise);
  character_guise::ApplyGuiseTo(OwnMan(), guise, guise, GameClockMs());
}
