#include "testkit/StringTableWriter.h"

#include <string>

#include "platform/Files.h"
#include "testkit/MapTableWriter.h"

namespace testkit {

const std::array<GivenEntry, 12> kGivenSceneNames = {{
    {0, "高昌"},
    {1, "高昌迷宫"},
    {2, "星宿海"},
    {3, "西夏城门"},
    {4, "西夏市街"},
    {5, "西夏皇宫"},
    {6, "客栈"},
    {7, "武馆"},
    {8, "镖局"},
    {kSceneNameCount - 3, "光明顶城寨"},
    {kSceneNameCount - 2, "大燕城寨"},
    {kSceneNameCount - 1, "五毒城寨"},
}};

const std::array<GivenEntry, 8> kGivenRegionNames = {{
    {0, "高昌"},
    {1, "西夏"},
    {2, "百花谷"},
    {3, "绝情谷"},
    {kRegionNameCount - 4, "外国市集"},
    {kRegionNameCount - 3, "洋人行馆"},
    {kRegionNameCount - 2, "回族市集"},
    {kRegionNameCount - 1, "苗族市集"},
}};

const std::array<GivenEntry, 7> kGivenPlaceLabelNames = {{
    {0, "比武场"},
    {1, "扬州码头"},
    {2, "西夏"},
    {3, "大理"},
    {kPlaceLabelNameCount - 3, "光明顶"},
    {kPlaceLabelNameCount - 2, "大燕城"},
    {kPlaceLabelNameCount - 1, "五毒城"},
}};

namespace {

void PutText(std::string& out, const std::string& text) {
  const size_t n = text.size() < 255 ? text.size() : 255;
  out.push_back(static_cast<char>(n));
  out.append(text, 0, n);
}

void PutTable(std::string& out, TStringTableId id, size_t records) {
  out.push_back(static_cast<char>(id));
  out.push_back(static_cast<char>(records & 0xFF));
  out.push_back(static_cast<char>(records >> 8));
}

// The names of our own: a word and the entry's number from 1.
std::string Numbered(const char* word, size_t index) { return word + std::to_string(index + 1); }

template <size_t N>
void FillNames(std::vector<std::string>& names, const char* word, const std::array<GivenEntry, N>& given) {
  for (size_t i = 0; i < names.size(); ++i) names[i] = Numbered(word, i);
  for (const GivenEntry& e : given) names[static_cast<size_t>(e.index)] = e.text;
}

}  // namespace

std::string EncodeStringTables(const TStringTables& tables) {
  std::string out = "QSTB";
  out.push_back(9);
  const auto names = [&out](TStringTableId id, const std::vector<std::string>& texts) {
    PutTable(out, id, texts.size());
    for (const std::string& t : texts) PutText(out, t);
  };
  names(TStringTableId::SceneNames, tables.SceneNames);
  names(TStringTableId::RegionNames, tables.RegionNames);
  names(TStringTableId::PlaceLabelNames, tables.PlaceLabelNames);
  PutTable(out, TStringTableId::EminentFight, tables.EminentFights.size());
  for (const Eminent_Fight& e : tables.EminentFights) {
    PutText(out, e.Name);
    PutText(out, e.Skill);
  }
  PutTable(out, TStringTableId::FamousNpcMartial, tables.FamousNpcMartials.size());
  for (const Famous_NpcMartial& e : tables.FamousNpcMartials) {
    PutText(out, e.Name);
    PutText(out, e.Skill);
    PutText(out, e.FirstRange);
    PutText(out, e.SecondRange);
  }
  PutTable(out, TStringTableId::RovNpcMartial, tables.RovNpcMartials.size());
  for (const ROV_NpcMartial& e : tables.RovNpcMartials) {
    PutText(out, e.Name);
    PutText(out, e.Skill);
  }
  names(TStringTableId::ComboMoveNames, tables.ComboMoveNames);
  names(TStringTableId::SpecialArtShowNames, tables.SpecialArtShowNames);
  names(TStringTableId::InnerArtShowNames, tables.InnerArtShowNames);
  return out;
}

TStringTables SampleStringTables() {
  TStringTables t;
  FillNames(t.SceneNames, "场景", kGivenSceneNames);
  SetGivenPlaceNames(t);
  FillNames(t.RegionNames, "地区", kGivenRegionNames);
  FillNames(t.PlaceLabelNames, "地点", kGivenPlaceLabelNames);
  for (size_t i = 0; i < t.EminentFights.size(); ++i) t.EminentFights[i] = {Numbered("名家", i), Numbered("绝技", i)};
  for (size_t i = 0; i < t.FamousNpcMartials.size(); ++i) {
    const int high = 5000 + 500 * static_cast<int>(i);
    t.FamousNpcMartials[i] = {Numbered("名师", i), Numbered("武学", i),
                              std::to_string(high - 1000) + "~" + std::to_string(high),
                              std::to_string(high - 3000) + "~" + std::to_string(high - 2000)};
  }
  for (size_t i = 0; i < t.RovNpcMartials.size(); ++i) t.RovNpcMartials[i] = {Numbered("宗师", i), Numbered("秘技", i)};
  // The martial-art name lists, numbered from 0 as the catalogue indexes
  // them: "招式0", "奇功0", "内劲0".
  for (size_t i = 0; i < t.ComboMoveNames.size(); ++i) t.ComboMoveNames[i] = "招式" + std::to_string(i);
  for (size_t i = 0; i < t.SpecialArtShowNames.size(); ++i) t.SpecialArtShowNames[i] = "奇功" + std::to_string(i);
  for (size_t i = 0; i < t.InnerArtShowNames.size(); ++i) t.InnerArtShowNames[i] = "内劲" + std::to_string(i);
  return t;
}

bool WriteSampleStringTables(const std::string& dataFolder) {
  const std::string path = platform::JoinPath(dataFolder, platform::NormalizePath("dat\\StringTables.dat"));
  platform::CreateDirectories(path.substr(0, path.rfind('/')));
  return platform::WriteFileAtomic(path, EncodeStringTables(SampleStringTables()));
}

}  // namespace testkit
