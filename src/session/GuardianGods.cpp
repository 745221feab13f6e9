#include "session/GuardianGods.h"

#include <string>

#include "core/ByteCodecs.h"

TGameSession::TGuardianEntry ReadGuardianGodRecord(const uint8_t* b) {
  TGameSession::TGuardianEntry g;
  g.Kind = b[0];
  g.Level = b[1];
  for (size_t i = 0; i < g.Points.size(); ++i) g.Points[i] = b[2 + i];
  g.Experience = b[8];
  g.Devotion = b[9];
  g.AvailablePoints = b[10];
  g.Flowers = b[11];
  g.OfferingTime = BytesToDouble(std::string(reinterpret_cast<const char*>(b + 12), 8));
  g.Possession = static_cast<uint32_t>(b[20]) | static_cast<uint32_t>(b[21]) << 8 |
                 static_cast<uint32_t>(b[22]) << 16 | static_cast<uint32_t>(b[23]) << 24;
  return g;
}

TGameSession::TGuardianEntry* SelectedGuardian() {
  if (!Session || Session->CurrentGuardian < 1 || Session->CurrentGuardian > kGuardianGods) return nullptr;
  return &Session->Guardians[Session->CurrentGuardian];
}
