#pragma once
// The saved headquarters layouts of the named zones 9606..9613, one file for
// every character: "prlfile\Altar.dat", 812,970 bytes, little-endian, no
// header. Names first: for zone z 0..8 and slot s 0..9 a length byte (0..32)
// and 32 bytes of text at 330 z + 33 s; then the layouts: 1500 entries of
// three signed 16-bit values (kind, u, v; kind 0 empty) at
// 2970 + 90000 z + 9000 s. Zone z is the own map - 9606.
//
// The file is read whole when the editor window is made and written whole
// (through the platform's atomic write) on each save. An absent file gives
// empty layouts named "清除总坛布置". A file that cannot be read, is no
// regular file (a pipe, a device), is longer or shorter gives the same
// (logged; it is never read past its size), and is renamed with ".bad" before the
// first save writes a new one, so the damaged one is kept for a look.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TAltarEntry {
  int16_t Kind = 0, U = 0, V = 0;
  bool operator==(const TAltarEntry&) const = default;
};

class TZil_AltarFile {
 public:
  static constexpr int32_t kZones = 9, kSlots = 10, kEntries = 1500;
  static constexpr int32_t kNameBytes = 33, kNameText = 32;
  static constexpr int32_t kNamesBytes = kZones * kSlots * kNameBytes;  // 2970
  static constexpr int32_t kLayoutBytes = kEntries * 6;                 // 9000
  static constexpr int64_t kFileBytes = kNamesBytes + int64_t{kZones} * kSlots * kLayoutBytes;
  static constexpr const char* kFileName = "prlfile\\Altar.dat";
  using TLayout = std::array<TAltarEntry, kEntries>;

  TZil_AltarFile();
  void SetDefaults();
  // The file's bytes: false (defaults kept) when shorter than the file.
  bool Parse(const std::string& bytes);
  std::string Encode() const;
  // Reads the data folder's file (see above).
  void Read();
  // Writes the whole file; false when it could not be written.
  bool Write();

  // Zone and slot outside the file: an empty name / layout, nothing stored.
  std::string Name(int32_t zone, int32_t slot) const;
  void SetName(int32_t zone, int32_t slot, const std::string& name);
  const TLayout& Layout(int32_t zone, int32_t slot) const;
  TLayout* LayoutRef(int32_t zone, int32_t slot);
  static bool ValidSlot(int32_t zone, int32_t slot);

  // The read file was damaged (renamed before the next write).
  bool BadFile = false;

 private:
  std::vector<std::string> names_;
  std::vector<TLayout> layouts_;
};

// The material preview of a load: one value per category row (the
// grounds' 11, the halls' 42, the named zones' 9 rows): the stock, plus the
// editor records of the row's first kind, less the layout's entries of it.
std::vector<int32_t> AltarMaterials(const TZil_AltarFile::TLayout& layout);
// Stores the sendable editor records in index order as the layout and
// `name` (cut to 32 bytes) into (zone, slot).
void SaveEditorLayout(TZil_AltarFile& file, int32_t zone, int32_t slot, const std::string& name);
// The layout becomes the editor list (entry j -> record j, kind, u, v;
// kinds outside 1..162 skipped, logged); false, the notice "原料不够" and
// nothing changed when a material value would be negative.
bool LoadEditorLayout(const TZil_AltarFile::TLayout& layout);
