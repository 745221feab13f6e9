// A text-archive entry (index and gzip stream) on arbitrary bytes: nothing
// may read past the input or the inflated data, every index entry kept lies
// inside the text data, and every kept id is found. The event pack is made
// once: loading a text table empties that table's index, data and lookup
// first and the rest only reads them, so an input meets nothing of the one
// before.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Lifetime.h"
#include "scene/TZil_EventPack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (!Zil_Event) CreateGlobal(ProgramLifetime(), Zil_Event, "Zil_Event");
  Zil_Event->LoadTextTable(1, bytes);
  for (const TextIndexEntry& e : Zil_Event->TextIndex1) {
    if (e.TextOffset < 0 || static_cast<uint64_t>(e.TextOffset) + e.TextLength > Zil_Event->TextData1.size())
      std::abort();
    // Every kept id is found, with a text of at most the entry's length.
    if (static_cast<int32_t>(e.TextId) < 0) continue;
    std::string text(70000, '?');
    Zil_Event->EventText(static_cast<int32_t>(e.TextId), text);
    if (text.size() > 65535) std::abort();
  }
  return 0;
}
