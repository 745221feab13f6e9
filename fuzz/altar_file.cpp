// The saved headquarters layouts' file on arbitrary bytes. The input's
// first bytes choose the zone map (one of 9606..9613) and the zone and
// slot; the rest is the file, or the chosen slot of a whole file. Whatever is read (a short file gives the
// defaults), a layout is loaded into the editor and saved, twice: the
// second file equals the first, and both have the file's size.
#include <algorithm>
#include <initializer_list>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "scene/TZil_AltarFile.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// Enough stock in every row that a load is never refused for materials.
void FillStock() {
  for (std::vector<TZilCategory>* table :
       {&Zil_KDraw->GroundCategories, &Zil_KDraw->HallCategories, &Zil_KDraw->NamedZoneCategories})
    for (TZilCategory& row : *table) row.Stock = 20000;
}

std::string LoadAndSave(TZil_AltarFile& file, int32_t zone, int32_t slot) {
  Zil_KBuildingNPC->CopyZoneSlotToEditor();
  LoadEditorLayout(file.Layout(zone, slot));
  SaveEditorLayout(file, zone, slot, file.Name(zone, slot));
  return file.Encode();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const uint64_t mark = (MakeFuzzWorld("altar_file"), StageLifetime().Mark());
  TFuzzInput in(data, size);
  CreateFuzzGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw");
  Zil_KDraw->Create();
  const uint8_t setup = in.U8();
  Zil_KDraw->LoadZone(9606 + setup % 8);
  const int32_t zone = in.U8() % TZil_AltarFile::kZones, slot = in.U8() % TZil_AltarFile::kSlots;
  FillStock();
  std::string rest;
  while (in.More()) rest.push_back(static_cast<char>(in.U8()));
  // A whole file (setup bit 7) carries the rest as the chosen slot's name
  // and layout; otherwise the rest is the file itself (mostly short).
  std::string bytes = rest;
  if (setup & 0x80) {
    bytes.assign(static_cast<size_t>(TZil_AltarFile::kFileBytes), '\0');
    const size_t name = static_cast<size_t>(zone * 330 + slot * 33);
    const size_t layout = static_cast<size_t>(2970 + zone * 90000 + slot * 9000);
    bytes.replace(name, std::min<size_t>(rest.size(), 33), rest, 0, 33);
    bytes.replace(layout, std::min<size_t>(rest.size(), 9000), rest, 0, 9000);
  }
  TZil_AltarFile first;
  if (!first.Parse(bytes)) first.SetDefaults();
  const std::string once = LoadAndSave(first, zone, slot);
  Check(static_cast<int64_t>(once.size()) == TZil_AltarFile::kFileBytes);
  TZil_AltarFile second;
  Check(second.Parse(once));
  const std::string twice = LoadAndSave(second, zone, slot);
  Check(once == twice);
  StageLifetime().EndAfter(mark);
  return 0;
}
