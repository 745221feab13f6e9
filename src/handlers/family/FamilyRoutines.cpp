#include "handlers/family/FamilyRoutines.h"

#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"

#include <string>

int32_t ReadPlayerId(TPayloadReader& reader) {
  const int32_t id = reader.ReadInt32();
  if (id < 0) throw TProtocolError("negative player id " + std::to_string(id));
  return id;
}
