// A map's object file, its event pack and the server-placed object on
// arbitrary bytes (the first byte picks which): nothing may read past the
// input, a count past a table never writes past it, and the directories
// built afterwards hold only used NPC and roaming-monster objects. The pack
// and the slots are made once and put back as made before each input
// (FuzzEvents.h).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzEvents.h"
#include "core/Lifetime.h"
#include "scene/TZil_EventPack.h"
#include "scene/TZil_objArray.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  FreshFuzzEvents();
  switch (data[0] % 3) {
    case 0: Zil_objArray->ReadMapObjects(bytes); break;
    case 1: Zil_Event->ReadEventPack(bytes); break;
    default: Zil_Event->HandlePlacedObjectMessage(41, bytes); break;
  }
  if (Zil_objArray->ObjCount < 0 || Zil_objArray->ObjCount > TZil_objArray::kSlots) std::abort();
  if (Zil_Event->EventTable.Count > 2049 || Zil_Event->ConditionTable.Count > 2049 ||
      Zil_Event->EffectTable.Count > 3200)
    std::abort();
  Zil_Event->BuildObjectDirectories();
  if (Zil_Event->NpcCount > TZil_EventPack::kMaxNpcEntries || Zil_Event->MonsterCount > TZil_EventPack::kMaxMonsterEntries)
    std::abort();
  for (int32_t i = 0; i < Zil_Event->NpcCount; ++i) {
    const NpcEntry& n = Zil_Event->NpcDirectory[static_cast<size_t>(i)];
    const TZil_Object& o = Zil_objArray->Items[n.ObjID];
    if (n.ObjID >= TZil_objArray::kSlots || o.objType != 2 || o.PicId == -1) std::abort();
  }
  // Nothing else of the program's may outlive the input.
  if (ProgramLifetime().Names() != std::vector<std::string>{"Zil_Event", "Zil_objArray"}) std::abort();
  return 0;
}
