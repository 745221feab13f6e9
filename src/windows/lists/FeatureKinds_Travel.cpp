// The travel kinds: the fast-walking menu (8), the memory points (9), the
// islands (17) and the server migration (18).
#include <cstdint>
#include <string>

#include "core/TextUtils.h"
#include "scene/MapRules.h"
#include "windows/lists/FeatureListKinds.h"
#include "windows/lists/ServerMoveList.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/lists/TreasureTravelChoices.h"

namespace feature_list_kinds {

// The unit's own tables and helpers.
namespace travel_kinds {

// The memory points' own names of the open-country maps, in place of the
// maps' place names.
struct TMemoryPlace {
  uint16_t Map;
  const char* Name;
};
constexpr TMemoryPlace kMemoryPlaces[] = {
    {1000, "野外1"},  {2000, "野外2"}, {3000, "野外3"}, {4000, "野外4"},    {5000, "京城外"},
    {6000, "西域"},   {7000, "野外7"}, {8000, "扬州外"}, {9000, "大漠"},    {9151, "东北"},
    {9350, "西伯利亚"}, {9351, "云南"}, {9352, "新疆"},
};

constexpr size_t kMemoryRecordBytes = 6;  // map, x, y
constexpr uint8_t kRememberMode = 2, kTravelMode = 3;
constexpr int32_t kIslands = 4;
constexpr const char* kServerInUseMark = " (※目前)";

std::string MemoryPlaceName(uint16_t map) {
  for (const TMemoryPlace& p : kMemoryPlaces)
    if (p.Map == map) return p.Name;
  return MapPlaceName(map);
}

// The data string as line name 1 (the menus' picks read it there).
void KeepAsFirstLineName(TDru_Form& d, const std::string& data) {
  if (d.LineData.empty()) d.LineData.resize(1);
  d.LineData[0] = data;
}

}  // namespace travel_kinds

void FillQuickStep(int32_t, const std::string& data) {
  using namespace travel_kinds;
  TDru_Form* d = Begin(TPreset::Small, 30);
  if (!d) return;
  d->LargeTitle = true;
  d->Title = "凌波微步";
  d->OnLineClick = QuickStepChoice;
  for (const char* line : {"加速行走", "记忆此地", "选择欲前往的记忆点"}) AddLine(*d, line);
  KeepAsFirstLineName(*d, data);
  Show(*d, 1);
}

void FillMemoryPoints(int32_t, const std::string& data) {
  using namespace travel_kinds;
  if (data.empty()) return;
  TDru_Form* d = Begin(TPreset::Wugon, 30);
  if (!d) return;
  d->LargeTitle = true;
  const uint8_t mode = DataByte(data, 0);
  if (mode == kRememberMode) {
    d->Title = "记忆此地";
    d->OnLineClick = RememberPlaceChoice;
  } else if (mode == kTravelMode) {
    d->Title = "前往此记忆点";
    d->OnLineClick = GoToPlaceChoice;
  } else {
    // An unknown mode shows the places without a choice.
    d->Title.clear();
    d->OnLineClick = nullptr;
  }
  int32_t r = 0;
  for (size_t at = 1; at + kMemoryRecordBytes <= data.size(); at += kMemoryRecordBytes) {
    const uint16_t map = DataWord(data, at);
    const std::string name = MemoryPlaceName(map);
    const std::string number = std::to_string(++r) + ".";
    if (name.empty()) {
      AddLine(*d, number + "无纪录", 0);
      continue;
    }
    AddLine(*d,
            PadRight(number + name, 14) + PadRight("X:" + std::to_string(DataWord(data, at + 2)), 8) +
                PadRight("Y:" + std::to_string(DataWord(data, at + 4)), 8),
            map);
  }
  Show(*d, 1);
}

void FillIslands(int32_t, const std::string& data) {
  using namespace travel_kinds;
  TDru_Form* d = Begin(TPreset::Small, 30);
  if (!d) return;
  d->LargeTitle = true;
  d->Title = "请选择欲前往岛屿";
  d->OnLineClick = IslandChoice;
  for (int32_t n = 1; n <= kIslands; ++n) AddLine(*d, IslandName(n));
  KeepAsFirstLineName(*d, data);
  Show(*d, 1);
}

void FillServerMove(int32_t, const std::string&) {
  using namespace travel_kinds;
  TDru_Form* d = Begin(TPreset::Child, 20);
  if (!d) return;
  d->LargeTitle = true;
  d->Title = "转伺服器";
  SetNote(*d, "请选择即将「移民」到哪台伺服器", kRed, 16);
  d->OnLineClick = ServerMoveChoice;
  LoadServerList(*d);
  const std::string current = CurrentServerHost();
  for (int32_t server = 1; server <= kMaxServers; ++server) {
    const std::string& name = ServerText(*d, 2 * server - 1);
    if (name.empty()) continue;
    const std::string& host = ServerText(*d, 2 * server);
    AddLine(*d, host == current ? name + kServerInUseMark : name, server);
  }
  Show(*d, 2);
}

}  // namespace feature_list_kinds
