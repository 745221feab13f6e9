// The own horse block and its map horse.
#include <cstdint>
#include <string>

#include "world/characters/Tqo_Horse.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace role_horse {
constexpr size_t kNameAt = 1, kNameBytes = 10, kValueAAt = 14, kValueBAt = 18, kLastAt = 21;
}  // namespace role_horse

void Tqo_Role::SetHorseHunger(uint16_t hunger) {
  HorseBlock[12] = static_cast<uint8_t>(hunger & 0xFF);
  HorseBlock[13] = static_cast<uint8_t>(hunger >> 8);
}

void Tqo_Role::ApplyHorse() {
  using namespace role_horse;
  HorseByte = HorseBlock[kLastAt];
  Tqo_Man* own = OwnMan();
  if (!own) return;
  const uint8_t code = HorseCode();
  if (code == 0 || code > Tqo_Horse::kKinds) {
    own->Dismount();
    return;
  }
  own->Mount(code - 1);
  if (!own->Horse) return;
  const size_t length = HorseBlock[kNameAt] > kNameBytes ? kNameBytes : HorseBlock[kNameAt];
  own->Horse->SetName(std::string(reinterpret_cast<const char*>(&HorseBlock[kNameAt + 1]), length));
  own->Horse->Points = HorseHunger();
  own->Horse->ValueA = static_cast<uint32_t>(HorseBlock[kValueAAt]) | (static_cast<uint32_t>(HorseBlock[kValueAAt + 1]) << 8) |
                       (static_cast<uint32_t>(HorseBlock[kValueAAt + 2]) << 16) |
                       (static_cast<uint32_t>(HorseBlock[kValueAAt + 3]) << 24);
  own->Horse->ValueB = static_cast<uint16_t>(HorseBlock[kValueBAt] | (HorseBlock[kValueBAt + 1] << 8));
}
