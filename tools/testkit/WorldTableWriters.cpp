#include "testkit/WorldTableWriters.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/Files.h"
#include "shell/ExpansionData.h"
#include "testkit/LittleEndian.h"
#include "testkit/MapTableWriter.h"
#include "testkit/StringTableWriter.h"
#include "world/ItemTable.h"
#include "world/NpcTable.h"
#include "world/RecordFields.h"
#include "world/TDayLoginItemTBManager.h"
#include "world/TEffectTBManager.h"

namespace testkit {

std::string ItemFileRecord(uint16_t id, const std::string& name, uint8_t kind, int32_t price, uint8_t equipPlace,
                           uint16_t icon, uint8_t weight) {
  uint8_t r[kItemRecordSize] = {};
  PutU16(r + TItemRecord::kIcon, icon);
  r[TItemRecord::kWeight] = weight;
  PutShortString(r + TItemRecord::kName, 130, name);
  PutU16(r + TItemRecord::kId, id);
  r[TItemRecord::kKind] = kind;
  r[TItemRecord::kEquipPlace] = equipPlace;
  PutU32(r + TItemRecord::kPrice, static_cast<uint32_t>(price));
  UnscrambleItemRecord(r);  // its own inverse: scrambles
  return std::string(reinterpret_cast<char*>(r), sizeof r);
}

std::string NpcFileRecord(uint16_t id, const std::string& name, uint16_t sprite) {
  uint8_t r[kNpcRecordSize] = {};
  PutU16(r + TNpcRecord::kId, id);
  PutShortString(r + TNpcRecord::kName, 21, name);
  PutU16(r + TNpcRecord::kSprite, sprite);
  UnscrambleNpcRecord(r);
  return std::string(reinterpret_cast<char*>(r), sizeof r);
}

std::string EffectFile(const std::vector<EffectEntry>& records, int32_t declaredCount) {
  std::string out;
  Put32(out, static_cast<uint32_t>(declaredCount < 0 ? static_cast<int32_t>(records.size()) : declaredCount));
  for (const EffectEntry& e : records) {
    uint8_t r[kEffectRecordSize] = {};
    PutU32(r + TEffectRecord::kEffectId, static_cast<uint32_t>(e.id));
    PutU32(r + TEffectRecord::kEffectType, static_cast<uint32_t>(e.type));
    PutShortString(r + TEffectRecord::kEffectName, 644, e.name);
    PutShortString(r + TEffectRecord::kCondText, 261, e.condText);
    PutShortString(r + TEffectRecord::kText2, 256, e.text2);
    PutShortString(r + TEffectRecord::kText3, 256, e.text3);
    PutShortString(r + TEffectRecord::kText4, 256, e.text4);
    out.append(reinterpret_cast<char*>(r), sizeof r);
  }
  return out;
}

std::string DayLoginItemFile(const std::vector<DayLoginEntry>& records) {
  std::string out;
  Put32(out, static_cast<uint32_t>(records.size()));
  for (const DayLoginEntry& e : records) {
    uint8_t r[kDayLoginItemRecordSize];
    PutU32(r, static_cast<uint32_t>(e.day));
    const uint16_t words[6] = {e.item1, e.count1, e.item2, e.count2, e.item3, e.count3};
    for (int i = 0; i < 6; ++i) PutU16(r + 4 + 2 * i, words[i]);
    out.append(reinterpret_cast<char*>(r), sizeof r);
  }
  return out;
}

bool WriteStartupTables(const std::string& dataFolder) {
  auto write = [&](const std::string& name, const std::string& data) {
    std::string path = platform::JoinPath(dataFolder, platform::NormalizePath(name));
    platform::CreateDirectories(path.substr(0, path.rfind('/')));
    return platform::WriteFileAtomic(path, data);
  };
  EffectEntry effect;
  effect.id = 1;
  effect.type = 8;
  effect.name = "双倍经验";
  effect.condText = "CheckPlayTime:10";
  DayLoginEntry day{1, 1001, 1, 0, 0, 0, 0};
  return write("Dat\\Item3.dat", ItemFileHeader() + ItemFileRecord(1001, "木剑", 6, 20, 6) +
                                      ItemFileRecord(1002, "布衣", 2, 15, 1)) &&
         write("Dat\\Npc3.Dat", NpcFileHeader() + NpcFileRecord(12, "店小二", 3)) &&
         write("Dat\\Npc4.Dat", NpcFileHeader()) &&
         write("dat\\Effect.dat", EffectFile({effect})) &&
         write("dat\\DayLoginItem.dat", DayLoginItemFile({day}));
}

bool WriteExpansionArchives(const std::string& dataFolder) {
  std::string folder = platform::JoinPath(dataFolder, "role");
  if (!platform::CreateDirectories(folder)) return false;
  std::error_code error;
  for (auto [name, size] : {std::pair{"npc31.mrg", kNpc31MinimumBytes}, std::pair{"npc32.mrg", kNpc32MinimumBytes}}) {
    std::string path = platform::JoinPath(folder, name);
    if (!platform::WriteFileAtomic(path, "")) return false;
    std::filesystem::resize_file(path, static_cast<uintmax_t>(size), error);
    if (error) return false;
  }
  return true;
}

bool WriteStartupData(const std::string& dataFolder) {
  return WriteStartupTables(dataFolder) && WriteExpansionArchives(dataFolder) && WriteSampleStringTables(dataFolder) &&
         WriteSampleMapTables(dataFolder);
}

}  // namespace testkit
