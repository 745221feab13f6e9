#include "testkit/BattleMapSamples.h"

#include "platform/Files.h"
#include "testkit/BattleTextSamples.h"
#include "testkit/EventPackWriter.h"
#include "testkit/MrgWriter.h"

namespace testkit {

namespace battle_map_samples {
constexpr uint8_t kOpen = 1, kRock = 99;
constexpr int32_t kLast = kSampleAreaSide - 1;

void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

std::string Under(const std::string& folder, const char* name) {
  return platform::JoinPath(folder, platform::NormalizePath(name));
}

// A square area of `side` cells from (left, top), as wide as its cells'
// diamonds and as tall as the battle reads `side` rows; its cells stored
// column by column.
SceneBattleAreaRecord SquareArea(int32_t side, std::array<uint8_t, 4> (*cellOf)(int32_t, int32_t), int16_t left,
                                 int16_t top) {
  const int32_t width = 48 * 2 * side, height = 16 * (side - 1) - 100;
  SceneBattleAreaRecord a;
  a.AnchorX = left;
  a.AnchorY = top;
  a.PointX = static_cast<int16_t>(left + width);
  a.PointY = static_cast<int16_t>(top + height);
  a.Side = static_cast<uint8_t>(side);
  for (int32_t column = 0; column < side; ++column)
    for (int32_t row = 0; row < side; ++row) a.Cells.push_back(cellOf(row, column));
  return a;
}
}  // namespace battle_map_samples

std::array<uint8_t, 4> SampleBattleCell(int32_t row, int32_t column) {
  namespace s = battle_map_samples;
  if (row <= 0 || column <= 0 || row >= s::kLast || column >= s::kLast) return {0, 0, 0, s::kOpen};
  std::array<uint8_t, 4> cell{1, 0, 0, s::kOpen};
  if (row >= 6 && row <= 14) {
    if (column >= 2 && column <= 4) cell[1] = 1;
    if (column >= 16 && column <= 18) cell[1] = 2;
  }
  if (row >= 9 && row <= 11 && (column == 1 || column == s::kLast - 1)) cell[2] = 1;
  if ((row >= 9 && row <= 11 && column == 10) || (row == 5 && column == 8) || (row == 15 && column == 12))
    cell[3] = s::kRock;
  return cell;
}

SceneBattleAreaRecord SampleBattleArea(int16_t left, int16_t top) {
  SceneBattleAreaRecord a;
  a.AnchorX = left;
  a.AnchorY = top;
  a.PointX = static_cast<int16_t>(left + 700);
  a.PointY = static_cast<int16_t>(top + 224);
  a.Side = kSampleAreaSide;
  // The first index of the stored square is the column.
  for (int32_t column = 0; column < kSampleAreaSide; ++column)
    for (int32_t row = 0; row < kSampleAreaSide; ++row) a.Cells.push_back(SampleBattleCell(row, column));
  return a;
}

std::array<uint8_t, 4> WarMapBattleCell(int32_t row, int32_t column) {
  namespace s = battle_map_samples;
  constexpr int32_t kLastCell = kWarMapAreaSide - 1;
  if (row <= 0 || column <= 0 || row >= kLastCell || column >= kLastCell) return {0, 0, 0, s::kOpen};
  std::array<uint8_t, 4> cell{1, 0, 0, s::kOpen};
  // Stored the other way round: the headquarters battle swaps the two
  // start zones as it loads the area.
  if (row == 93 && column >= 60 && column <= 64) cell[1] = 2;
  return cell;
}

SceneBattleAreaRecord WarMapBattleArea(int16_t left, int16_t top) {
  // A height of 16 x side - 100 pixels reads side - 1 as the last index.
  constexpr int16_t kWidth = 48 * 2 * kWarMapAreaSide, kHeight = 16 * (kWarMapAreaSide - 1) - 100;
  SceneBattleAreaRecord a;
  a.AnchorX = left;
  a.AnchorY = top;
  a.PointX = static_cast<int16_t>(left + kWidth);
  a.PointY = static_cast<int16_t>(top + kHeight);
  a.Side = kWarMapAreaSide;
  for (int32_t column = 0; column < kWarMapAreaSide; ++column)
    for (int32_t row = 0; row < kWarMapAreaSide; ++row) a.Cells.push_back(WarMapBattleCell(row, column));
  return a;
}

std::vector<TZil_Item> SampleHeadquartersItems() {
  // NPC kind (material id), present value (kind), row, column, layer,
  // state, footprint.
  const TZil_Item gate{45019, 1, 158, 108, 1, 0, 3, 4, 0};
  const TZil_Item tower{45025, 1, 154, 101, 1, 0, 2, 2, 0};
  const TZil_Item trap{46001, 1, 160, 105, 0, 0, 1, 1, 0};
  return {gate, tower, trap};
}

std::array<uint8_t, 4> SiegeBattleCell(int32_t row, int32_t column) {
  namespace s = battle_map_samples;
  constexpr int32_t kLastCell = kSiegeAreaSide - 1;
  if (row <= 0 || column <= 0 || row >= kLastCell || column >= kLastCell) return {0, 0, 0, s::kOpen};
  std::array<uint8_t, 4> cell{1, 0, 0, s::kOpen};
  if (row >= 58 && row <= 60 && column >= 60 && column <= 64) cell[1] = 1;
  if (row >= 66 && row <= 70 && column >= 46 && column <= 52) cell[1] = 2;
  return cell;
}

SceneBattleAreaRecord SiegeBattleArea(int16_t left, int16_t top) {
  return battle_map_samples::SquareArea(kSiegeAreaSide, SiegeBattleCell, left, top);
}

std::array<uint8_t, 4> TwelveBattleCell(int32_t row, int32_t column) {
  namespace s = battle_map_samples;
  constexpr int32_t kLastCell = kTwelveAreaSide - 1;
  if (row <= 0 || column <= 0 || row >= kLastCell || column >= kLastCell) return {0, 0, 0, s::kOpen};
  std::array<uint8_t, 4> cell{1, 0, 0, s::kOpen};
  if (row >= 36 && row <= 44 && column >= 34 && column <= 37) cell[1] = 1;
  if (row >= 36 && row <= 44 && column >= 48 && column <= 51) cell[1] = 2;
  return cell;
}

SceneBattleAreaRecord TwelveBattleArea(int16_t left, int16_t top) {
  return battle_map_samples::SquareArea(kTwelveAreaSide, TwelveBattleCell, left, top);
}

std::vector<TSamplePlacement> SamplePlacements() {
  // Three of the sample map's NPC kinds in start zone 2 and the guard
  // (kind 20002) behind them: its fall wins the battle.
  return {{7, 17, 20003, 1}, {13, 17, 20004, 1}, {10, 16, 20005, 2}, {10, 18, 20002, 3}, {0, 0, 0, 0}};
}

std::vector<std::pair<int16_t, int32_t>> SampleRolTalk() {
  return {{-1, 60101}, {20002, 60102}, {-1, 60103}, {0, 0}};
}

TSampleRolEntries SampleRolEntries() {
  namespace s = battle_map_samples;
  TSampleRolEntries e;
  for (const TSamplePlacement& p : SamplePlacements()) {
    e.placements += static_cast<char>(p.row);
    e.placements += static_cast<char>(p.col);
    s::Put16(e.placements, static_cast<uint16_t>(p.kind));
    e.placements += static_cast<char>(p.value);
    e.placements.append(3, '\0');
  }
  for (const auto& [kind, text] : SampleRolTalk()) {
    s::Put16(e.talk, static_cast<uint16_t>(kind));
    s::Put32(e.talk, static_cast<uint32_t>(text));
    e.talk.append(2, '\0');
  }
  const std::string name = std::to_string(kSampleSceneMap);
  e.scene += static_cast<char>(name.size());
  e.scene += name;
  e.scene.append(10 - name.size(), '\0');
  e.scene += static_cast<char>(kSampleListedArea);
  // One AI block per placed NPC: its aggression, range and the placement
  // value it guards.
  for (size_t i = 0; i + 1 < SamplePlacements().size(); ++i) {
    std::string block(32, '\0');
    block[0] = static_cast<char>(1 + i % 2);
    block[1] = 5;
    block[2] = static_cast<char>(SamplePlacements()[i].value);
    e.aiBlocks += block;
  }
  // Defeat: the own side falls; victory: every NPC is down, or the chief
  // (kind 20002). Byte 17 of the first record is the scene background.
  std::string defeat(26, '\0'), victory(26, '\0');
  defeat[1] = 1;
  defeat[17] = 2;
  victory[0] = 1;
  victory[2] = static_cast<char>(20002 & 0xFF);
  victory[3] = static_cast<char>(20002 >> 8);
  e.limits = defeat + victory;
  return e;
}

std::vector<std::pair<int32_t, std::string>> SampleBattleTexts() {
  return {
      {42212, "武当弟子：久闻贵派武功了得，今日领教！"},
      {42214, "华山弟子：华山剑法，请指教！"},
      {42224, "同门切磋，点到为止。"},
      {42226, "师兄，小心了！"},
      {42222, "比武开始！"},
      {42234, "同门比试开始！"},
      {60101, "山林中传来一阵狼嚎……"},
      {60102, "山贼头目：此路是我开，留下买路财！"},
      {60103, "击败山贼头目！"},
  };
}

bool WriteSampleBattleMaps(const std::string& dataFolder, std::string& error) {
  namespace s = battle_map_samples;
  const TSampleRolEntries e = SampleRolEntries();
  const std::string entry = std::to_string(kSampleListedMap);
  const struct {
    const char* path;
    const std::string& data;
  } archives[] = {{"rol\\Rol.mrg", e.placements},
                  {"rol\\Tlk.mrg", e.talk},
                  {"rol\\Sce.mrg", e.scene},
                  {"rol\\beh.mrg", e.aiBlocks},
                  {"rol\\Lim.mrg", e.limits}};
  for (const auto& a : archives) {
    MrgWriter archive;
    archive.Add(entry, a.data);
    if (!archive.Write(s::Under(dataFolder, a.path))) {
      error = std::string("cannot write ") + a.path;
      return false;
    }
  }
  MrgWriter texts;
  texts.Add("Text2", TextArchiveEntry(WithDuelTalkTexts(SampleBattleTexts())));
  if (!texts.Write(s::Under(dataFolder, "pic\\TextMrg2.mrg"))) {
    error = "cannot write pic\\TextMrg2.mrg";
    return false;
  }
  return true;
}

}  // namespace testkit
