#include "handlers/FamilyRoutines.h"

#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "world/Tqo_PlayerManager.h"

Tqo_Player* DirectoryPlayer(int32_t id) { return PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr; }

std::string DirectoryName(int32_t id) {
  const Tqo_Player* p = DirectoryPlayer(id);
  return p ? p->Name() : std::string();
}

int32_t ReadPlayerId(TPayloadReader& reader) {
  const int32_t id = reader.ReadInt32();
  if (id < 0) throw TProtocolError("negative player id " + std::to_string(id));
  return id;
}
