#include "windows/TRov_HappyPoke.h"

#include "core/Lifetime.h"

TRov_HappyPoke* Rov_HappyPoke = nullptr;

void TRov_HappyPoke::Close() {
  if (Rov_HappyPoke == this) FreeGlobal(&Rov_HappyPoke);
}
