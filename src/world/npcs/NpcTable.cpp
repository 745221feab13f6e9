#include "world/npcs/NpcTable.h"

#include <cstdlib>
#include <cstring>

#include "core/FileLog.h"
#include "media/Tqo_Mem8bit.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "world/RecordFields.h"

TNpcRecord* NpcTable = nullptr;
uint16_t NpcCount = 0;
TNpcRecord* NpcSupplementTable = nullptr;
uint16_t NpcSupplementCount = 0;
uint16_t* NpcIdIndex = nullptr;
Tqo_NPCRole* NPCRole = nullptr;

namespace {

constexpr int kNpcTableRows = kMaxNpcRows + 1;

// Masks of the scrambled fields, each of its field's width.
constexpr struct {
  size_t offset;
  uint16_t mask;
} kWordMasks[] = {{0, 0x4E21}, {25, 0x13D7}, {27, 0x6A0C}, {33, 0x2F95}, {35, 0x58B3}, {41, 0x0D6E}};
constexpr struct {
  size_t offset;
  uint32_t mask;
} kLongMasks[] = {{29, 0x3C5A1F27}, {37, 0x61B8E40D}, {43, 0x1F7C2A93}, {65, 0x4A0E6D35}, {69, 0x27D3915C}, {73, 0x5B1468E2}};
constexpr struct {
  size_t offset;
  uint8_t mask;
} kByteMasks[] = {{47, 0x3A}, {48, 0x5C}, {49, 0x17}, {50, 0x6E}, {51, 0x29}, {52, 0x4B}, {53, 0x72}, {82, 0x1D}};
constexpr size_t kValuesOffset = 93;  // fifteen uint16
constexpr uint16_t kValuesMask = 0x36A9;
constexpr size_t kArtsOffset = 123;  // sixteen (id, level) pairs of uint16; the first fifteen masked
constexpr uint16_t kArtIdMask = 0x7B42;
constexpr uint16_t kArtLevelMask = 0x0C5D;
constexpr size_t kEntriesOffset = 187;  // ten (uint32, byte) entries; the low half of the value masked
constexpr uint16_t kEntryMask = 0x51E6;

TNpcRecord* TableOf(uint8_t version) { return version == 2 ? NpcSupplementTable : NpcTable; }
uint16_t& CountOf(uint8_t version) { return version == 2 ? NpcSupplementCount : NpcCount; }

void EnsureTables() {
  if (!NpcTable) {
    NpcTable = static_cast<TNpcRecord*>(ZeroedRecords(kNpcTableRows, sizeof(TNpcRecord)));
    ProgramLifetime().Record("NpcTable", &NpcTable, [](void*) {
      std::free(NpcTable);
      NpcTable = nullptr;
      NpcCount = 0;
    });
  }
  if (!NpcSupplementTable) {
    NpcSupplementTable = static_cast<TNpcRecord*>(ZeroedRecords(kNpcTableRows, sizeof(TNpcRecord)));
    ProgramLifetime().Record("NpcSupplementTable", &NpcSupplementTable, [](void*) {
      std::free(NpcSupplementTable);
      NpcSupplementTable = nullptr;
      NpcSupplementCount = 0;
    });
  }
  if (!NpcIdIndex) {
    NpcIdIndex = static_cast<uint16_t*>(ZeroedRecords(65536, sizeof(uint16_t)));
    ProgramLifetime().Record("NpcIdIndex", &NpcIdIndex, [](void*) {
      std::free(NpcIdIndex);
      NpcIdIndex = nullptr;
    });
  }
}

void ShowPlainMessage(const std::string& text) { platform::host().MessageBox(text, "", platform::MsgButtons::Ok); }

// Reads one file into the table of `version`; the rows past the file keep
// what they held.
void ReadNpcFile(uint8_t version) {
  std::string number = version == 2 ? "4" : "3";
  std::string fileName = "Npc" + number + ".Dat";
  std::string path = DataPath("Dat\\" + fileName);
  if (!platform::FileExists(path)) path = platform::ResolvePath(fileName);
  if (!platform::FileExists(path)) {
    ShowPlainMessage(fileName + "档不存在");
    return;
  }
  std::string data;
  if (!platform::ReadWholeFile(path, data)) {
    ShowPlainMessage(fileName + "读档错误");
    return;
  }
  size_t records = data.size() / kNpcRecordSize;
  if (records > static_cast<size_t>(kNpcTableRows)) {
    WriteErrorLog(fileName + ": more NPC records than the table holds; the rest is skipped");
    records = kNpcTableRows;
  }
  if (data.size() % kNpcRecordSize != 0) WriteErrorLog(fileName + ": ends in a partial record, which is skipped");
  TNpcRecord* table = TableOf(version);
  std::memcpy(table[0].Bytes, data.data(), records * kNpcRecordSize);
  uint16_t& count = CountOf(version);
  count = static_cast<uint16_t>(records == 0 ? 0 : records - 1);
  for (int r = 1; r <= count; ++r) UnscrambleNpcRecord(table[r].Bytes);
  if (version == 2) {
    // The supplement's names carry one leading character that is not part
    // of the name.
    for (int r = 1; r <= count; ++r) {
      uint8_t* name = table[r].Bytes + TNpcRecord::kName;
      if (name[0] == 0) continue;
      uint8_t length = name[0] > 20 ? 20 : name[0];
      std::memmove(name + 1, name + 2, length - 1);
      name[length] = 0;
      name[0] = static_cast<uint8_t>(length - 1);
    }
  }
}

void MergeSupplement() {
  for (int s = 1; s <= NpcSupplementCount; ++s) {
    const TNpcRecord& row = NpcSupplementTable[s];
    uint16_t id = row.Id();
    int r = 1;
    while (r <= NpcCount && NpcTable[r].Id() < id) ++r;
    if (r <= NpcCount && NpcTable[r].Id() == id) {
      NpcTable[r] = row;
      continue;
    }
    if (NpcCount >= kMaxNpcRows) {
      WriteErrorLog("Npc4.Dat: the NPC table is full; NPC " + std::to_string(id) + " is left out");
      continue;
    }
    // Insert before the first larger id, or append after the last row.
    std::memmove(&NpcTable[r + 1], &NpcTable[r], sizeof(TNpcRecord) * static_cast<size_t>(NpcCount + 1 - r));
    NpcTable[r] = row;
    ++NpcCount;
  }
}

}  // namespace

uint16_t TNpcRecord::Id() const { return GetU16(Bytes + kId); }
std::string TNpcRecord::Name() const { return GetShortString(Bytes + kName, 21); }

void UnscrambleNpcRecord(uint8_t* r) {
  ReverseBytes(r + 3, 20);
  for (const auto& f : kWordMasks) XorU16(r + f.offset, f.mask);
  for (const auto& f : kLongMasks) XorU32(r + f.offset, f.mask);
  for (const auto& f : kByteMasks) r[f.offset] ^= f.mask;
  for (size_t i = 0; i < 15; ++i) XorU16(r + kValuesOffset + 2 * i, kValuesMask);
  for (size_t i = 0; i < 15; ++i) {
    XorU16(r + kArtsOffset + 4 * i, kArtIdMask);
    XorU16(r + kArtsOffset + 4 * i + 2, kArtLevelMask);
  }
  for (size_t i = 0; i < 10; ++i) XorU16(r + kEntriesOffset + 5 * i, kEntryMask);
}

void LoadNpcTable(uint8_t version) {
  EnsureTables();
  ReadNpcFile(version);
  if (version == 0) {
    LoadNpcTable(2);
    MergeSupplement();
  }
}

void BuildNpcIdIndex() {
  if (!NpcTable || !NpcIdIndex) return;
  for (int r = 1; r <= NpcCount; ++r) NpcIdIndex[NpcTable[r].Id()] = static_cast<uint16_t>(r);
}

uint16_t NpcIndexOf(uint16_t id) {
  if (!NpcTable) return 0;
  int lo = 0, hi = NpcCount;
  while (hi - lo >= 14) {
    int mid = lo + (hi - lo) / 2;
    uint16_t at = NpcTable[mid].Id();
    if (id > at) lo = mid + 1;
    else if (id < at) hi = mid - 1;
    else return static_cast<uint16_t>(mid);
  }
  for (int r = lo; r <= hi; ++r)
    if (NpcTable[r].Id() == id) return static_cast<uint16_t>(r);
  return 0;
}

TNpcKindValues NpcKindValuesOf(uint16_t row) {
  TNpcKindValues v;
  if (!NpcTable) return v;
  if (row > kMaxNpcRows) row = 0;
  const uint8_t* r = NpcTable[row].Bytes;
  std::memcpy(v.Bytes.data(), r + TNpcRecord::kKindValues, TNpcKindValues::kSize);
  v.Portrait = GetU16(r + TNpcRecord::kPortrait);
  v.Sprite = GetU16(r + TNpcRecord::kSprite);
  v.Sect = r[TNpcRecord::kSect];
  v.NameColourValue = static_cast<int16_t>(GetU16(r + TNpcRecord::kNameColour));
  return v;
}

Tqo_NPCRole::Tqo_NPCRole() = default;
Tqo_NPCRole::~Tqo_NPCRole() = default;

bool Tqo_NPCRole::SetName(int index, const std::string& name) {
  if (index < 0 || index >= kPictures) return false;
  Pictures[static_cast<size_t>(index)].Name = name.substr(0, kNameSize);
  return true;
}
