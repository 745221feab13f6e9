// The string-table file's reader on arbitrary bytes: nothing may read past
// the input or a table. A file that reads holds only whole tables within
// their sizes and comes back the same from its own encoding; a file that
// does not read leaves every entry empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Lifetime.h"
#include "testkit/StringTableWriter.h"
#include "text/StringTables.h"

namespace {

bool SameTables(const TStringTables& a, const TStringTables& b) {
  auto same2 = [](const auto& x, const auto& y) { return x.Name == y.Name && x.Skill == y.Skill; };
  for (size_t i = 0; i < a.EminentFights.size(); ++i)
    if (!same2(a.EminentFights[i], b.EminentFights[i])) return false;
  for (size_t i = 0; i < a.RovNpcMartials.size(); ++i)
    if (!same2(a.RovNpcMartials[i], b.RovNpcMartials[i])) return false;
  for (size_t i = 0; i < a.FamousNpcMartials.size(); ++i) {
    const Famous_NpcMartial &x = a.FamousNpcMartials[i], &y = b.FamousNpcMartials[i];
    if (!same2(x, y) || x.FirstRange != y.FirstRange || x.SecondRange != y.SecondRange) return false;
  }
  return a.SceneNames == b.SceneNames && a.RegionNames == b.RegionNames && a.PlaceLabelNames == b.PlaceLabelNames &&
         a.ComboMoveNames == b.ComboMoveNames && a.SpecialArtShowNames == b.SpecialArtShowNames &&
         a.InnerArtShowNames == b.InnerArtShowNames;
}

bool AllEmpty() {
  for (int64_t i = -1; i <= kSceneNameCount; ++i)
    if (!SceneName(i).empty() || !RegionName(i).empty() || !PlaceLabelName(i).empty() ||
        !EminentFight(i).Name.empty() || !ComboMoveNameEntry(i).empty() || !SpecialArtShowName(i).empty() ||
        !InnerArtShowName(i).empty() || !FamousNpcMartial(i).SecondRange.empty() || !RovNpcMartial(i).Skill.empty())
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CreateGlobal(ProgramLifetime(), StringTables, "StringTables");
  std::string fault;
  if (StringTables->LoadBytes(bytes, fault)) {
    if (SceneName(kSceneNameCount) != "" || EminentFight(kEminentFightCount).Name != "" ||
        StringTables->SceneNames.size() != static_cast<size_t>(kSceneNameCount))
      std::abort();
    TStringTables again;
    std::string againFault;
    if (!again.LoadBytes(testkit::EncodeStringTables(*StringTables), againFault) || !SameTables(again, *StringTables))
      std::abort();
  } else if (fault.empty() || !AllEmpty()) {
    std::abort();
  }
  ProgramLifetime().End();
  return 0;
}
