#include "scene/TZil_AltarFile.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/FileLog.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "session/TNoteLog.h"

namespace {

constexpr const char* kDefaultName = "清除总坛布置";

int16_t ReadInt16(const std::string& b, size_t at) {
  return static_cast<int16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

void PutInt16(std::string& b, size_t at, int16_t value) {
  const auto u = static_cast<uint16_t>(value);
  b[at] = static_cast<char>(u & 0xFF);
  b[at + 1] = static_cast<char>(u >> 8);
}

size_t NameAt(int32_t z, int32_t s) {
  return static_cast<size_t>(z) * TZil_AltarFile::kSlots * TZil_AltarFile::kNameBytes +
         static_cast<size_t>(s) * TZil_AltarFile::kNameBytes;
}

size_t LayoutAt(int32_t z, int32_t s) {
  return TZil_AltarFile::kNamesBytes + static_cast<size_t>(z) * TZil_AltarFile::kSlots * TZil_AltarFile::kLayoutBytes +
         static_cast<size_t>(s) * TZil_AltarFile::kLayoutBytes;
}

size_t Index(int32_t z, int32_t s) { return static_cast<size_t>(z * TZil_AltarFile::kSlots + s); }

}  // namespace

TZil_AltarFile::TZil_AltarFile() { SetDefaults(); }

void TZil_AltarFile::SetDefaults() {
  names_.assign(static_cast<size_t>(kZones * kSlots), kDefaultName);
  layouts_.assign(static_cast<size_t>(kZones * kSlots), TLayout{});
}

bool TZil_AltarFile::Parse(const std::string& bytes) {
  if (static_cast<int64_t>(bytes.size()) < kFileBytes) return false;
  for (int32_t z = 0; z < kZones; ++z)
    for (int32_t s = 0; s < kSlots; ++s) {
      const size_t at = NameAt(z, s);
      const size_t length = std::min<size_t>(static_cast<uint8_t>(bytes[at]), kNameText);
      names_[Index(z, s)] = bytes.substr(at + 1, length);
      TLayout& layout = layouts_[Index(z, s)];
      const size_t base = LayoutAt(z, s);
      for (size_t j = 0; j < static_cast<size_t>(kEntries); ++j)
        layout[j] = {ReadInt16(bytes, base + 6 * j), ReadInt16(bytes, base + 6 * j + 2), ReadInt16(bytes, base + 6 * j + 4)};
    }
  return true;
}

std::string TZil_AltarFile::Encode() const {
  std::string out(static_cast<size_t>(kFileBytes), '\0');
  for (int32_t z = 0; z < kZones; ++z)
    for (int32_t s = 0; s < kSlots; ++s) {
      const std::string& name = names_[Index(z, s)];
      const size_t at = NameAt(z, s);
      const size_t length = std::min<size_t>(name.size(), kNameText);
      out[at] = static_cast<char>(length);
      out.replace(at + 1, length, name, 0, length);
      const TLayout& layout = layouts_[Index(z, s)];
      const size_t base = LayoutAt(z, s);
      for (size_t j = 0; j < static_cast<size_t>(kEntries); ++j) {
        PutInt16(out, base + 6 * j, layout[j].Kind);
        PutInt16(out, base + 6 * j + 2, layout[j].U);
        PutInt16(out, base + 6 * j + 4, layout[j].V);
      }
    }
  return out;
}

void TZil_AltarFile::Read() {
  SetDefaults();
  BadFile = false;
  const std::string path = DataPath(kFileName);
  if (!platform::EntryExists(path)) return;
  std::string bytes, fault;
  if (!platform::ReadBoundedFile(path, kFileBytes, bytes, fault)) {
    // Neither read nor written over: a pipe, a device or an outsized file
    // stays where it is, and the layouts of this run are not kept.
    SetDefaults();
    BadFile = true;
    WriteErrorLog(std::string(kFileName) + " " + fault + "; the saved layouts start empty");
  } else if (!Parse(bytes)) {
    SetDefaults();
    BadFile = true;
    WriteErrorLog(std::string(kFileName) + " cannot be read whole; the saved layouts start empty");
  }
}

bool TZil_AltarFile::Write() {
  const std::string path = DataPath(kFileName);
  if (BadFile) {
    if (!platform::MoveFile(path, path + ".bad")) {
      WriteErrorLog(std::string(kFileName) + ": the damaged file could not be renamed; nothing written");
      return false;
    }
    BadFile = false;
  }
  const std::string folder = DataPath("prlfile");
  if (!platform::DirectoryExists(folder)) platform::CreateDirectories(platform::ResolvePath(folder));
  if (!platform::WriteFileAtomic(path, Encode())) {
    WriteErrorLog(std::string(kFileName) + " could not be written");
    return false;
  }
  return true;
}

bool TZil_AltarFile::ValidSlot(int32_t zone, int32_t slot) {
  return zone >= 0 && zone < kZones && slot >= 0 && slot < kSlots;
}

std::string TZil_AltarFile::Name(int32_t zone, int32_t slot) const {
  return ValidSlot(zone, slot) ? names_[Index(zone, slot)] : std::string();
}

void TZil_AltarFile::SetName(int32_t zone, int32_t slot, const std::string& name) {
  if (ValidSlot(zone, slot)) names_[Index(zone, slot)] = name.substr(0, kNameText);
}

const TZil_AltarFile::TLayout& TZil_AltarFile::Layout(int32_t zone, int32_t slot) const {
  static const TLayout kEmpty{};
  return ValidSlot(zone, slot) ? layouts_[Index(zone, slot)] : kEmpty;
}

TZil_AltarFile::TLayout* TZil_AltarFile::LayoutRef(int32_t zone, int32_t slot) {
  return ValidSlot(zone, slot) ? &layouts_[Index(zone, slot)] : nullptr;
}

namespace {

std::vector<TZilCategory*> AllRows() {
  std::vector<TZilCategory*> rows;
  if (!Zil_KDraw) return rows;
  for (std::vector<TZilCategory>* table :
       {&Zil_KDraw->GroundCategories, &Zil_KDraw->HallCategories, &Zil_KDraw->NamedZoneCategories})
    for (TZilCategory& row : *table) rows.push_back(&row);
  return rows;
}

}  // namespace

std::vector<int32_t> AltarMaterials(const TZil_AltarFile::TLayout& layout) {
  const std::vector<TZilCategory*> rows = AllRows();
  std::vector<int32_t> materials;
  for (const TZilCategory* row : rows) materials.push_back(row->Stock);
  auto add = [&](int32_t kind, int32_t step) {
    if (kind == 0) return;
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i]->FirstKind == kind) materials[i] += step;
  };
  if (Zil_KBuildingNPC)
    for (int32_t i = 0; i < TZil_KBuildingNPC::kRecords; ++i)
      add(Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kEditor, i).Kind, 1);
  for (const TAltarEntry& e : layout) add(e.Kind, -1);
  return materials;
}

void SaveEditorLayout(TZil_AltarFile& file, int32_t zone, int32_t slot, const std::string& name) {
  TZil_AltarFile::TLayout* layout = file.LayoutRef(zone, slot);
  if (!layout || !Zil_KBuildingNPC) return;
  file.SetName(zone, slot, {});
  layout->fill({});
  size_t next = 0;
  for (int32_t i = 0; i < TZil_KBuildingNPC::kRecords && next < layout->size(); ++i) {
    if (!Zil_KBuildingNPC->IsSendable(i)) continue;
    const TZil_Item& r = Zil_KBuildingNPC->Record(TZil_KBuildingNPC::kEditor, i);
    (*layout)[next++] = {r.Kind, static_cast<int16_t>(r.U), static_cast<int16_t>(r.V)};
  }
  file.SetName(zone, slot, name);
}

bool LoadEditorLayout(const TZil_AltarFile::TLayout& layout) {
  if (!Zil_KBuildingNPC) return false;
  for (int32_t m : AltarMaterials(layout))
    if (m < 0) {
      Notice("原料不够");
      return false;
    }
  TZil_KBuildingNPC& store = *Zil_KBuildingNPC;
  int32_t count = 0;
  for (int32_t j = 0; j < TZil_KBuildingNPC::kRecords; ++j) {
    TZil_Item& r = store.RecordRef(TZil_KBuildingNPC::kEditor, j);
    r = {};
    const TAltarEntry& e = layout[static_cast<size_t>(j)];
    if (e.Kind == 0) continue;
    if (MaterialIdOfKind(e.Kind) < 0 || e.U < 0 || e.V < 0) {
      WriteErrorLog("saved layout entry " + std::to_string(j) + " of kind " + std::to_string(e.Kind) + " skipped");
      continue;
    }
    r.Kind = e.Kind;
    r.U = static_cast<uint16_t>(e.U);
    r.V = static_cast<uint16_t>(e.V);
    ++count;
  }
  store.Counts[TZil_KBuildingNPC::kEditor] = count;
  return true;
}
