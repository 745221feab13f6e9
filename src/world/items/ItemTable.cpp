#include "world/items/ItemTable.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "world/RecordFields.h"

TItemRecord* ItemTable = nullptr;
uint16_t ItemCount = 0;
uint16_t* ItemIdIndex = nullptr;
uint8_t SuitStoneTable[kMaxSuitStones][kSuitStoneRecordSize];
uint16_t SuitStoneCount = 0;
uint8_t SuitTable[kMaxSuits][kSuitRecordSize];
uint16_t SuitCount = 0;

namespace {

constexpr int kBuiltInItems = 3;
// The files may fill the table up to the room the built-in items leave.
constexpr int kMaxFileRecords = kMaxItemRecords + 1 - kBuiltInItems;
constexpr uint16_t kItemGivenTransferClass4 = 50042;

// Masks of the scrambled fields, each of its field's width.
constexpr uint16_t kIdMask = 0x5A3C;
constexpr uint8_t kKindMask = 0x6B;
constexpr uint32_t kEffectMasks[6] = {0x3F1D2C4B, 0x71E2A3C5, 0x2B6D8F1A, 0x4C9E0B37, 0x1A5F3E6C, 0x6E2D9A41};
constexpr uint8_t kEquipPlaceMask = 0x2D;
constexpr uint8_t kBattleRangeMask = 0x47;
constexpr uint8_t kMaxDurabilityMask = 0x39;
constexpr uint32_t kPriceMask = 0x5C3A1E7F;
constexpr uint8_t kWeightMask = 0x1E;
constexpr uint16_t kIconMask = 0x3B6A;

struct BuiltInItem {
  const char* name;
  uint16_t id;
  uint8_t kind, equipPlace, byte172, maxDurability, transferClass;
  int32_t price;
  uint8_t weight;
  uint16_t icon;
  const char* description;  // nullptr: the name
  const char* figureName;
};

const BuiltInItem kBuiltInItemList[kBuiltInItems] = {
    {"江湖追杀令", 48036, 38, 0, 0, 30, 10, 1, 1, 40006, "使用後可以直接飞到所欲追杀对象之身边(限定场景)", "gd071"},
    {"幸运宝戒", 23052, 13, 8, 200, 200, 1, 1, 1, 23018, "装备後进行打宝，得到的宝物会得到2倍", "g1743"},
    {"Veskar代币", 63057, 46, 0, 200, 200, 4, 0, 1, 36003, nullptr, ""},
};

void FillBuiltIn(TItemRecord& r, const BuiltInItem& b) {
  std::memset(r.Bytes, 0, sizeof r.Bytes);
  PutShortString(r.Bytes + TItemRecord::kName, 130, b.name);
  PutU16(r.Bytes + TItemRecord::kId, b.id);
  r.Bytes[TItemRecord::kKind] = b.kind;
  r.Bytes[TItemRecord::kEquipPlace] = b.equipPlace;
  r.Bytes[TItemRecord::kByte172] = b.byte172;
  r.Bytes[TItemRecord::kMaxDurability] = b.maxDurability;
  r.Bytes[TItemRecord::kTransferClass] = b.transferClass;
  PutU32(r.Bytes + TItemRecord::kPrice, static_cast<uint32_t>(b.price));
  r.Bytes[TItemRecord::kWeight] = b.weight;
  PutU16(r.Bytes + TItemRecord::kIcon, b.icon);
  PutShortString(r.Bytes + TItemRecord::kDescription, 255, b.description ? b.description : b.name);
  PutShortString(r.Bytes + TItemRecord::kFigureName, 6, b.figureName);
}

// Appends the records of one file at ItemTable[count]; returns the new count.
int ReadItemFile(const char* name, int count) {
  std::string data;
  if (!platform::ReadWholeFile(DataPath(name), data)) return count;
  size_t records = data.size() / kItemRecordSize;
  if (data.size() % kItemRecordSize != 0)
    WriteErrorLog(std::string(name) + ": ends in a partial item record, which is skipped");
  if (count + records > static_cast<size_t>(kMaxFileRecords)) {
    WriteErrorLog(std::string(name) + ": more item records than the table holds; the rest is skipped");
    records = static_cast<size_t>(kMaxFileRecords - count);
  }
  std::memcpy(ItemTable[count].Bytes, data.data(), records * kItemRecordSize);
  return count + static_cast<int>(records);
}

}  // namespace

std::string TItemRecord::Name() const { return GetShortString(Bytes + kName, 130); }
uint16_t TItemRecord::Id() const { return GetU16(Bytes + kId); }

void UnscrambleItemRecord(uint8_t* r) {
  ReverseBytes(r + 1, 20);
  ReverseBytes(r + 194, 254);
  XorU16(r + TItemRecord::kId, kIdMask);
  r[TItemRecord::kKind] ^= kKindMask;
  for (int i = 0; i < 6; ++i) XorU32(r + TItemRecord::kEffect1Type + 4 * i, kEffectMasks[i]);
  r[TItemRecord::kEquipPlace] ^= kEquipPlaceMask;
  r[TItemRecord::kBattleRange] ^= kBattleRangeMask;
  r[TItemRecord::kMaxDurability] ^= kMaxDurabilityMask;
  XorU32(r + TItemRecord::kPrice, kPriceMask);
  r[TItemRecord::kWeight] ^= kWeightMask;
  XorU16(r + TItemRecord::kIcon, kIconMask);
}

void LoadItemTable(uint8_t /*mode*/) {
  const bool fresh = !ItemTable;
  if (!ItemTable) {
    ItemTable = static_cast<TItemRecord*>(ZeroedRecords(kMaxItemRecords + 1, sizeof(TItemRecord)));
    ProgramLifetime().Record("ItemTable", &ItemTable, [](void*) {
      std::free(ItemTable);
      ItemTable = nullptr;
      ItemCount = 0;
    });
  }
  if (!ItemIdIndex) {
    ItemIdIndex = static_cast<uint16_t*>(ZeroedRecords(65536, sizeof(uint16_t)));
    ProgramLifetime().Record("ItemIdIndex", &ItemIdIndex, [](void*) {
      std::free(ItemIdIndex);
      ItemIdIndex = nullptr;
    });
  } else {
    std::memset(ItemIdIndex, 0, sizeof(uint16_t) * 65536);
  }
  // A table loaded again starts empty too: the rows the last load wrote are
  // cleared (the others were never written).
  if (!fresh) std::memset(ItemTable, 0, sizeof(TItemRecord) * (static_cast<size_t>(ItemCount) + 1));
  int count = ReadItemFile("Dat\\Item3.dat", 0);
  count = ReadItemFile("Dat\\Item4.dat", count);
  // Record 0 is the first file's first record, which is no item.
  for (int i = 1; i < count; ++i) {
    UnscrambleItemRecord(ItemTable[i].Bytes);
    if (ItemTable[i].Id() == kItemGivenTransferClass4) ItemTable[i].Bytes[TItemRecord::kTransferClass] = 4;
  }
  // With no file at all record 0 stays empty and the built-in items start at 1.
  int first = count > 0 ? count : 1;
  for (int i = 0; i < kBuiltInItems; ++i) FillBuiltIn(ItemTable[first + i], kBuiltInItemList[i]);
  ItemCount = static_cast<uint16_t>(first + kBuiltInItems - 1);
  LoadSuitStoneTable();
}

void BuildItemIdIndex() {
  if (!ItemTable || !ItemIdIndex) return;
  for (int i = 1; i <= ItemCount; ++i) {
    const TItemRecord& r = ItemTable[i];
    uint16_t id = r.Id();
    if (ItemIdIndex[id] == 0 || r.Bytes[TItemRecord::kName] != 0) ItemIdIndex[id] = static_cast<uint16_t>(i);
  }
}

uint16_t ItemIndexOf(uint16_t id) { return ItemIdIndex ? ItemIdIndex[id] : 0; }

const TItemRecord& ItemRecord(uint16_t id, uint16_t* index) {
  static const TItemRecord kNoItem{};
  uint16_t i = ItemIndexOf(id);
  if (index) *index = i;
  return ItemTable ? ItemTable[i] : kNoItem;
}

int32_t ItemPictureNumberOfRecord(int32_t itemId) {
  if (itemId <= 0 || itemId > 0xFFFF || ItemIndexOf(static_cast<uint16_t>(itemId)) == 0) return -1;
  return ItemRecord(static_cast<uint16_t>(itemId)).Icon();
}

const TItemRecord* FindItemRecord(uint16_t id) {
  const uint16_t at = ItemTable ? ItemIndexOf(id) : 0;
  return at ? &ItemTable[at] : nullptr;
}

uint8_t WeaponClassOfRecord(uint16_t id) {
  const TItemRecord* record = id != 0 ? FindItemRecord(id) : nullptr;
  const uint8_t kind = record ? record->Kind() : 0;
  return kind >= 1 && kind <= 5 ? static_cast<uint8_t>(kind + 10) : 0;
}

int32_t ArtKindOfWeaponClass(int32_t weaponClass) {
  switch (weaponClass) {
    case 0: return 11;
    case 11: return 0;
    case 12: return 2;
    case 13: return 4;
    case 14: return 1;
    case 15: return 3;
    default: return -1;
  }
}

std::string ItemNameOf(uint16_t id) {
  const TItemRecord* record = FindItemRecord(id);
  return record ? record->Name() : std::string();
}

void LoadSuitStoneTable() {
  std::memset(SuitStoneTable, 0, sizeof SuitStoneTable);
  std::memset(SuitTable, 0, sizeof SuitTable);
  SuitStoneCount = 0;
  SuitCount = 0;
  std::string data;
  if (!platform::ReadWholeFile(DataPath("Dat\\SuitStone.dat"), data)) return;
  size_t records = data.size() / kSuitStoneRecordSize;
  for (size_t i = 0; i < records && i < static_cast<size_t>(kMaxSuitStones); ++i) {
    const auto* record = reinterpret_cast<const uint8_t*>(data.data()) + i * kSuitStoneRecordSize;
    if (GetU16(record) == 0) return;
    std::memcpy(SuitStoneTable[SuitStoneCount++], record, kSuitStoneRecordSize);
  }
  if (SuitStoneCount < kMaxSuitStones)
    WriteErrorLog("Dat\\SuitStone.dat: ends without its closing record; the stones read so far are kept");
}

// --- Fields of a record ----------------------------------------------------------------------

int32_t TItemRecord::EffectType(int n) const {
  return n >= 1 && n <= 3 ? GetI32(Bytes + kEffect1Type + 8 * (n - 1)) : 0;
}
int32_t TItemRecord::EffectValue(int n) const {
  return n >= 1 && n <= 3 ? GetI32(Bytes + kEffect1Type + 8 * (n - 1) + 4) : 0;
}
uint16_t TItemRecord::RequiredArt() const { return GetU16(Bytes + kRequiredArt); }
uint16_t TItemRecord::RequiredArtLevel() const { return GetU16(Bytes + kRequiredArtLevel); }
int32_t TItemRecord::RequirementCode() const { return GetI32(Bytes + kRequirementCode); }
uint16_t TItemRecord::RequirementValue() const { return GetU16(Bytes + kRequirementValue); }
uint16_t TItemRecord::AntidoteMode() const { return GetU16(Bytes + kAntidoteMode); }
int32_t TItemRecord::Price() const { return GetI32(Bytes + kPrice); }
uint16_t TItemRecord::Icon() const { return GetU16(Bytes + kIcon); }
std::string TItemRecord::Description() const { return GetShortString(Bytes + kDescription, 255); }
std::string TItemRecord::FigureName() const { return GetShortString(Bytes + kFigureName, 6); }
int32_t TItemRecord::PoisonGrade() const { return GetI32(Bytes + kPoisonGrade); }
int32_t TItemRecord::UseValue() const { return GetI32(Bytes + kUseValue); }
uint16_t TItemRecord::LotteryValue() const { return GetU16(Bytes + kLotteryValue); }

// --- Lookups ---------------------------------------------------------------------------------

uint16_t ItemIndexByName(const std::string& name) {
  if (!ItemTable) return 0;
  for (int i = ItemCount; i >= 1; --i)
    if (ItemTable[i].Name() == name) return static_cast<uint16_t>(i);
  return 0;
}

int32_t FirstItemIndexByName(const std::string& name) {
  if (!ItemTable) return -1;
  const int last = std::min<int>(ItemCount, kMaxItemRecords);
  for (int i = 0; i <= last; ++i)
    if (ItemTable[i].Name() == name) return i;
  return -1;
}

namespace {
struct TIdSpan {
  uint16_t low, high;
};

template <size_t N>
bool InSpans(uint16_t id, const TIdSpan (&spans)[N]) {
  for (const TIdSpan& s : spans)
    if (id >= s.low && id <= s.high) return true;
  return false;
}

constexpr TIdSpan kClass1[] = {{11178, 11178}, {12179, 12179}, {13103, 13103}, {14093, 14093},
                               {15117, 15117}, {18118, 18118}, {23053, 23053}, {24045, 24045},
                               {24086, 24086}, {26098, 26099}};
constexpr TIdSpan kClass2[] = {{11186, 11186}, {12187, 12187}, {13111, 13111},
                               {14101, 14101}, {15125, 15125}, {18126, 18126}};
constexpr TIdSpan kClass3[] = {{11180, 11184}, {12181, 12185}, {13105, 13109},
                               {14095, 14099}, {15119, 15123}, {18120, 18124}};
constexpr TIdSpan kClass4[] = {{61811, 61812}, {61831, 61832}, {61851, 61855}};
constexpr TIdSpan kClass5[] = {{44119, 44121}};
constexpr TIdSpan kClass6[] = {{22097, 22097}, {25086, 25086}, {26103, 26103}, {27176, 27176}};

// The graded ids: three (or six) runs of ids per grade.
struct TGradeRow {
  int32_t grade, kind;
  TIdSpan spans[6];
  int count;
};
constexpr TGradeRow kGrades[] = {
    {8, 3, {{34361, 34363}, {34381, 34383}, {34401, 34403}, {34421, 34423}, {34441, 34443}, {34461, 34463}}, 6},
    {1, 1, {{34481, 34488}, {34501, 34508}, {34521, 34528}}, 3},
    {2, 1, {{34541, 34548}, {34561, 34568}, {34581, 34588}}, 3},
    {3, 1, {{34601, 34608}, {34621, 34628}, {34641, 34648}}, 3},
    {4, 2, {{34661, 34668}, {34681, 34688}, {34701, 34708}}, 3},
    {5, 2, {{34721, 34728}, {34741, 34748}, {34761, 34768}}, 3},
    {6, 2, {{34781, 34788}, {34801, 34808}, {34821, 34828}}, 3},
    {7, 3, {{34841, 34848}, {34861, 34868}, {34881, 34888}}, 3},
};
}  // namespace

int32_t SpecialItemClass(uint16_t id) {
  if (InSpans(id, kClass1)) return 1;
  if (InSpans(id, kClass2)) return 2;
  if (InSpans(id, kClass3)) return 3;
  if (InSpans(id, kClass4)) return 4;
  if (InSpans(id, kClass5)) return 5;
  if (InSpans(id, kClass6)) return 6;
  return -1;
}

int32_t SpecialItemSubclass(uint16_t id) {
  switch (id) {
    case 22097: return 3;
    case 25086: return 1;
    case 26103: return 2;
    case 27176: return 4;
    default: return 0;
  }
}

int32_t ItemGradeOfId(uint16_t id, int32_t* kind) {
  for (const TGradeRow& row : kGrades)
    for (int i = 0; i < row.count; ++i)
      if (id >= row.spans[i].low && id <= row.spans[i].high) {
        if (kind) *kind = row.kind;
        return row.grade;
      }
  if (kind) *kind = 0;
  return 0;
}

// The game answers no for every item; the trade window therefore refuses
// every item ("此物品不可交易"). Kept as the game has it, in this one place.
bool QueryItemFlag(uint16_t /*id*/, int32_t* value) {
  if (value) *value = 0;
  return false;
}

bool QueryItemFlagOnly(uint16_t id) { return QueryItemFlag(id, nullptr); }

TSuitStoneEntry SuitStoneEntry(int32_t index) {
  TSuitStoneEntry e;
  if (index < 1 || index > SuitStoneCount) return e;
  const uint8_t* record = SuitStoneTable[index - 1];
  e.Kind = record[2];
  e.Levels = static_cast<uint8_t>(std::min<int32_t>(record[3], TSuitStoneEntry::kMostLevels));
  for (int32_t i = 0; i < e.Levels; ++i) e.Values[i] = static_cast<int32_t>(GetU32(record + 4 + 4 * i));
  return e;
}

int32_t SuitStoneIndexOf(uint16_t key) {
  for (int i = 0; i < SuitStoneCount; ++i)
    if (GetU16(SuitStoneTable[i]) == key) return i + 1;
  return -1;
}

int32_t SuitIndexOf(uint16_t itemId) {
  for (int i = 0; i < SuitCount && i < kMaxSuits; ++i)
    if (GetU16(SuitTable[i]) == itemId) return i + 1;
  return -1;
}
