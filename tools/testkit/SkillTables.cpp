#include "testkit/SkillTables.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/Files.h"
#include "testkit/LittleEndian.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/TestGameServer.h"
#include "text/StringConstants.h"

namespace testkit {

namespace {

constexpr uint8_t kSkillCreationOpcode = 182;

void PutFloat(std::string& out, float v) { Put32(out, std::bit_cast<uint32_t>(v)); }

std::string Counted(size_t count, const std::string& records) {
  return Le16(static_cast<uint32_t>(count)) + records;
}

}  // namespace

std::string EncodeSkillNames(const std::vector<SkillNameSpec>& names) {
  std::string records;
  for (const SkillNameSpec& n : names) {
    std::string r = Le32(n.id);
    r.push_back(static_cast<char>(std::min<size_t>(n.name.size(), 255)));
    r += n.name.substr(0, LBW_KFManager::kNameBytes);
    r.resize(LBW_KFManager::kNameRecordBytes, '\0');
    records += r;
  }
  return Counted(names.size(), records);
}

std::string EncodeSkillAttributes(const std::vector<SkillAttributeSpec>& attributes) {
  std::string records;
  for (const SkillAttributeSpec& a : attributes) {
    std::string r = Le32(a.id);
    r.resize(LBW_KFManager::kAttributeRecordBytes, '\0');
    r[4] = static_cast<char>(a.battleByte);
    for (size_t i = 0; i < 3; ++i) r[7 + i] = static_cast<char>(a.weaponClasses[i]);
    std::string powers;
    PutFloat(powers, a.factor);
    PutFloat(powers, a.base);
    PutFloat(powers, a.offset);
    r.replace(28, 12, powers);
    r[72] = static_cast<char>(a.windowFlag);
    r[73] = static_cast<char>(a.kind);
    r[76] = static_cast<char>(a.category);
    records += r;
  }
  return Counted(attributes.size(), records);
}

std::string EncodeLearnRecord(const LearnRecord& l) {
  std::string r(LearnRecord::kBytes, '\0');
  const auto put16 = [&r](size_t at, uint32_t v) { r.replace(at, 2, Le16(v)); };
  const auto put32 = [&r](size_t at, uint32_t v) { r.replace(at, 4, Le32(v)); };
  put16(1, l.SkillId);
  put16(4, l.Profession);
  r[6] = static_cast<char>(l.SexRule);
  put16(7, static_cast<uint16_t>(l.LowestMorality));
  put16(9, static_cast<uint16_t>(l.HighestMorality));
  r[11] = static_cast<char>(l.ForbiddenSkill);
  for (size_t i = 0; i < 3; ++i) {
    r[12 + i] = static_cast<char>(l.SpecialCodes[i]);
    r[15 + i] = static_cast<char>(l.SpecialLevels[i]);
    put16(24 + 2 * i, l.RequiredSkills[i]);
    put16(30 + 2 * i, l.RequiredLevels[i]);
  }
  for (size_t i = 0; i < 2; ++i) {
    r[18 + i] = static_cast<char>(l.BasicCodes[i]);
    put16(20 + 2 * i, l.BasicLevels[i]);
  }
  for (size_t i = 0; i < 8; ++i) {
    r[36 + i] = static_cast<char>(l.AttributeCodes[i]);
    put32(46 + 4 * i, static_cast<uint32_t>(l.AttributeNeeds[i]));
  }
  put32(78, static_cast<uint32_t>(l.LowestItem));
  put32(82, static_cast<uint32_t>(l.HighestItem));
  return r;
}

std::string EncodeLearnRecords(const std::vector<LearnRecord>& records) {
  std::string bytes;
  for (const LearnRecord& l : records) bytes += EncodeLearnRecord(l);
  return Counted(records.size(), bytes);
}

std::string EncodeSelfMadeArt(const TSelfMadeArt& a) {
  std::string r = Le16(a.Id);
  r.push_back(static_cast<char>(a.Slot));
  r.push_back(static_cast<char>(a.Unread));
  for (uint8_t light : a.Lights) r.push_back(static_cast<char>(light));
  r.push_back(static_cast<char>(a.Sound));
  r.push_back(static_cast<char>(a.NameLength));
  r.append(a.Name.data(), a.Name.size());
  return r;
}

TSelfMadeArt SelfMadeArt(uint16_t id, uint8_t slot, const std::string& name, std::array<uint8_t, 4> lights,
                         uint8_t sound) {
  TSelfMadeArt a;
  a.Id = id;
  a.Slot = slot;
  a.Lights = lights;
  a.Sound = sound;
  const size_t n = std::min(name.size(), a.Name.size());
  a.NameLength = static_cast<uint8_t>(n);
  std::memcpy(a.Name.data(), name.data(), n);
  return a;
}

std::vector<SkillNameSpec> SampleSkillNames() {
  std::vector<SkillNameSpec> names = {{1001, "五虎断门刀"}, {1101, "杨家枪法"},   {1201, "华山剑法"},   {1202, "太极剑法"},
          {1301, "灵蛇鞭法"},   {1401, "打狗棍法"},   {1501, "纯阳内功"},   {1601, "峨嵋分水刺"},
          {1701, "草上飞"},     {1801, "五毒掌"},     {1901, "回春妙手"},   {2001, "八卦阵图"},
          {1022, "九阴真经"},   {1915, "恒山剑法"},   {2709, "降龙十八掌"}, {5500, "独孤九剑"},
          {5501, "六脉神剑"},   {5502, "天山折梅手"}, {2101, "玉女素心剑"}, {2123, "三才剑阵"},
          {4023, "紫霞神功"},   {3827, "金钟罩"},     {kSampleReferenceArt, "越女剑法"}};
  // The basic skills under their codes 8001..8015 (the study window's own
  // list names them so).
  for (uint32_t c = 1; c <= BasicSkillNames.size(); ++c) names.push_back({8000 + c, BasicSkillNames[c - 1]});
  return names;
}

std::vector<SkillAttributeSpec> SampleSkillAttributes() {
  std::vector<SkillAttributeSpec> out;
  // Class code c (1..15) of the basic classes: kind c - 1, filed under it
  // (category 0: the martial-arts window lists them by that code).
  const std::pair<uint32_t, uint8_t> arts[] = {{1001, 1}, {1101, 2}, {1201, 3}, {1202, 3}, {1301, 4}, {1401, 5},
                                               {1501, 6}, {1601, 7}, {1701, 8}, {1801, 12}, {1901, 10}, {2001, 11}};
  for (const auto& [id, cls] : arts) {
    SkillAttributeSpec a;
    a.id = id;
    a.kind = static_cast<uint8_t>(cls - 1);
    a.weaponClasses[0] = cls;
    a.factor = cls == 8 ? 3.0f : 2.0f;  // the light-foot art jumps as class 3
    a.base = 1.05f;
    a.offset = 10;
    out.push_back(a);
  }
  out.push_back({1022, 4.0f, 1.1f, 20, 0, 6, 2, {6, 0, 0}, 0});
  out.push_back({1915, 2.5f, 1.02f, 5, 0, 2, 1, {3, 0, 0}, 0});
  out.push_back({2709, 5.0f, 1.03f, 30, 0, 11, 3, {12, 0, 0}, 0});
  // The unique arts: category 1, listed apart by the martial-arts window.
  for (uint32_t id = 5500; id <= 5502; ++id) out.push_back({id, 6.0f, 1.04f, 40, 1, 2, 1, {3, 0, 0}, 0});
  // The sword art of the demo battle's formation (class 3, as 1201).
  out.push_back({2101, 2.0f, 1.05f, 10, 0, 2, 0, {3, 0, 0}, 0});
  // A sword art whose power stays below 50 at level 100: a reference art.
  out.push_back({kSampleReferenceArt, 2.0f, 1.01f, 10, 0, 2, 0, {3, 0, 0}, 0});
  return out;
}

std::vector<LearnRecord> SampleLearnRecords() {
  std::vector<LearnRecord> out;
  // 华山剑法 needs 20 levels of the basic sword; 太极剑法 华山剑法 at 10;
  // 九阴真经 a comprehension of 30; the morality bounds are wide.
  LearnRecord sword;
  sword.SkillId = 1201;
  sword.SexRule = 4;
  sword.LowestMorality = -32000;
  sword.HighestMorality = 32000;
  sword.BasicCodes = {3, 0};
  sword.BasicLevels = {20, 0};
  out.push_back(sword);
  LearnRecord taiji = sword;
  taiji.SkillId = 1202;
  taiji.BasicCodes = {0, 0};
  taiji.RequiredSkills = {1201, 0, 0};
  taiji.RequiredLevels = {10, 0, 0};
  out.push_back(taiji);
  LearnRecord nine = sword;
  nine.SkillId = 1022;
  nine.BasicCodes = {0, 0};
  nine.AttributeCodes = {32, 0, 0, 0, 0, 0, 0, 0};
  nine.AttributeNeeds = {30, 0, 0, 0, 0, 0, 0, 0};
  out.push_back(nine);
  return out;
}

std::vector<TSelfMadeArt> SampleSelfMadeArts() {
  return {SelfMadeArt(12345, 0, "逍遥游龙掌", {101, 102, 103, 104}, 7),
          SelfMadeArt(12346, 1, "踏雪无痕", {111, 112, 113, 114}, 12)};
}

bool WriteSampleSkillTables(const std::string& dataFolder, std::string& error) {
  const std::pair<const char*, std::string> files[] = {
      {"dat\\KFName.dat", EncodeSkillNames(SampleSkillNames())},
      {"dat\\KFLearn.dat", EncodeLearnRecords(SampleLearnRecords())},
      {"dat\\KFAtr.dat", EncodeSkillAttributes(SampleSkillAttributes())}};
  for (const auto& [name, bytes] : files) {
    const std::string path = platform::JoinPath(dataFolder, platform::NormalizePath(name));
    platform::CreateDirectories(path.substr(0, path.rfind('/')));
    if (!platform::WriteFileAtomic(path, bytes)) {
      error = "cannot write " + path;
      return false;
    }
  }
  return true;
}

bool WriteSampleSkillShowPicture(const std::string& dataFolder, std::string& error) {
  constexpr int kSide = 150, kFrames = 17;
  std::vector<uint16_t> px(static_cast<size_t>(kSide) * kSide * kFrames, 0);
  for (int f = 0; f < kFrames; ++f) {
    const double radius = 20 + 3.0 * f, fade = 1.0 - f / 20.0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const double d = std::abs(std::hypot(x - kSide / 2.0, y - kSide / 2.0) - radius);
        if (d > 6) continue;
        const double light = (1.0 - d / 6) * fade;
        const auto r = static_cast<uint16_t>(31 * light), g = static_cast<uint16_t>(50 * light),
                   b = static_cast<uint16_t>(8 * light);
        px[static_cast<size_t>((f * kSide + y) * kSide + x)] = static_cast<uint16_t>(r << 11 | g << 5 | b);
      }
  }
  MrgWriter archive;
  archive.Add("048", EncodeMem8bit(kSide, kSide * kFrames, 0, 0, px));
  const std::string path = platform::JoinPath(dataFolder, platform::NormalizePath("pic\\KongFu2.mrg"));
  platform::CreateDirectories(path.substr(0, path.rfind('/')));
  if (archive.Write(path)) return true;
  error = "cannot write " + path;
  return false;
}

void SendSampleSelfMadeArts(TestGameServer& server) {
  std::string payload(1, '\3');
  for (const TSelfMadeArt& a : SampleSelfMadeArts()) payload += EncodeSelfMadeArt(a);
  server.SendFrame(kSkillCreationOpcode, payload);
}

}  // namespace testkit
