// The gathering work's messages: work results (100), spot states (101 and
// 109), sowing (102), plots in use (103), the advanced tool's result (105),
// the tool use (106) and the plot states (108). Each message is decoded
// whole before anything changes, so a truncated one changes nothing; a
// number outside its table (a plot outside 1-20, a spot value above 65535)
// ends the handling at that record, and what was applied before stays.
#include <string>
#include <vector>

#include "core/TextUtils.h"
#include "handlers/WorldMessages.h"
#include "net/TPayloadReader.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_Work.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "text/SystemLocale.h"
#include "core/GameTickMs.h"
#include "ui/Tqo_Cursor.h"
#include "windows/assistant/TForm3.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

struct TSpotValue {
  int32_t Kind = 0, Spot = 0, Value = 0;
};

// The ancient weapons a work step can yield are reported elsewhere: their
// results change nothing here.
bool IsIgnoredResult(uint16_t item) {
  constexpr struct {
    uint16_t First, Last;
  } kRanges[] = {{11180, 11184}, {12181, 12185}, {13105, 13109}, {14095, 14099}, {15119, 15123}, {18120, 18124}};
  for (const auto& r : kRanges)
    if (item >= r.First && item <= r.Last) return true;
  return false;
}

bool SpotInTable(int32_t kind, int32_t spot) {
  int32_t count = 0;
  return TZil_Work::SpotTable(kind, count) != nullptr && spot >= 1 && spot <= count;
}

void RefreshSelectedShortcut() {
  if (Role && Cursor && Cursor->PendingShortcut < Tqo_Role::kShortcuts) Role->RefreshShortcut(Cursor->PendingShortcut);
}

// The own work has ended: cursor, work state and the map's work marker.
void EndOwnWork() {
  if (Cursor) Cursor->SetKind(0);
  if (Role) Role->WorkActivity = 0;
  if (Zil_Draw) Zil_Draw->WorkTargeting = false;
}

// The assistant counts the failed steps of its synthesis.
void CountAssistantFailure() {
  if (!Form3 || Form3->SynthesisItem == 0) return;
  ++Form3->FailureCount;
  Form3->FailureText = LocalizeText("失败：") + LocalizeText(std::to_string(Form3->FailureCount));
}

}  // namespace

// Item id (2), count, life-skill index, life-skill level, life-skill
// experience (32-bit).
void OnWorkResult(const std::string& payload) {
  const TPayloadReader r(payload);
  const uint16_t item = r.Word(0);
  const uint8_t count = r.Byte(2), skill = r.Byte(3), level = r.Byte(4);
  const int32_t experience = r.Int32(5);
  if (IsIgnoredResult(item)) return;
  if (count != 0) {
    Notice(CutTextAt("得到 " + ItemNameOf(item), 69));
    if (Zil_Work) Zil_Work->ApplyWorkResult(item, count, skill, level, experience);
    if (Cursor && !Cursor->Dragging) RefreshSelectedShortcut();
    if (Role && Role->AutoSkillMode == 1 && Role->WorkActivity == 0) Role->StartAutoSkill(1);
    return;
  }
  constexpr uint16_t kSeedGathering = 44201;
  switch (Zil_Work ? Zil_Work->WorkKind : 0) {
    case 1: Notice("好硬的木头,手都长水泡了..."); break;
    case 2: Notice("鱼都不吃饵,等到快睡着..."); break;
    case 3: Notice("好难挖,手都长水泡了..."); break;
    case 4:
      if (Cursor && Cursor->FarmingSubMode == 4) {
        Notice("采集种子失败");
        break;
      }
      Notice("耕种失败");
      if (Role) {
        if (item == kSeedGathering) Role->StopAutoSkill(true);
        else Role->StartAutoSkill(1);
      }
      break;
    default:
      Notice("工作失败");
      CountAssistantFailure();
      break;
  }
  if (Zil_Work) Zil_Work->ApplyWorkResult(0, 0, skill, level, experience);
}

// 6-byte records: kind, spot, value (32-bit, at most 65535); a value of 0
// ends the work.
void OnWorkSpots(const std::string& payload) {
  constexpr int64_t kMaxValue = 65535;
  const TPayloadReader r(payload);
  std::vector<TSpotValue> spots;
  r.ForEachRecord(0, 6, [&](const TPayloadReader& rec) { spots.push_back({rec.Byte(0), rec.Byte(1), rec.Int32(2)}); });
  for (const TSpotValue& s : spots) {
    if (s.Value < 0 || s.Value > kMaxValue || !SpotInTable(s.Kind, s.Spot) || !Zil_Work) return;
    Zil_Work->SetSpotState(s.Kind, s.Spot, s.Value);
    if (s.Value != 0) continue;
    EndOwnWork();
    Zil_Work->StopWork();
    if (Role && Role->AutoSkillMode != 0) Role->StopAutoSkill(true);
    RefreshSelectedShortcut();
  }
}

// Owner id (4), plot, seed item id (2), result: 1 sown, 3 ripe; a failure
// carries a 32-bit value more that is not read.
void OnSowResult(const std::string& payload) {
  const TPayloadReader r(payload);
  const int32_t owner = r.Int32(0);
  const uint8_t plot = r.Byte(4);
  const uint16_t seed = r.Word(5);
  const uint8_t result = r.Byte(7);
  if (!Zil_Work) return;
  if (result == 1) {
    if (!Zil_Work->Plot(plot)) return;
    Zil_Work->SetFarmPlot(owner, plot, seed);
    Tqo_Man* own = OwnMan();
    if (own && own->Id == owner && owner >= 0) {
      // The own sowing went through: the automatic loop goes on with the held tool.
      if (Role) Role->StartAutoSkill(2);
      Notice(CutTextAt("种下" + ItemNameOf(seed), 68));
    }
  } else if (result == 3) {
    Zil_Work->SetFarmPlotRipe(plot);
  } else {
    Notice("播种失败!");
  }
}

// 2-byte records: plot, occupied.
void OnFarmPlotUse(const std::string& payload) {
  const TPayloadReader r(payload);
  std::vector<std::pair<uint8_t, uint8_t>> plots;
  r.ForEachRecord(0, 2, [&](const TPayloadReader& rec) { plots.emplace_back(rec.Byte(0), rec.Byte(1)); });
  if (!Zil_Work) return;
  for (const auto& [plot, stage] : plots) {
    if (!Zil_Work->Plot(plot)) return;
    Zil_Work->SetFarmPlotUsed(plot, stage);
  }
}

namespace {

// The advanced tools: a broken one is replaced by a spare of the same id.
bool IsAdvancedTool(uint16_t item) {
  constexpr uint16_t kTools[] = {45204, 45211, 45251, 45259, 45266, 45302, 45311, 45318, 45354};
  for (uint16_t t : kTools)
    if (t == item) return true;
  return false;
}

void ResetWork() {
  if (Zil_Work) Zil_Work->ResetArea();
  EndOwnWork();
}

void ToolBroke(uint16_t item, int16_t extra, uint8_t oldKey) {
  constexpr uint16_t kHuntItem = 48036, kToolException = 45005;
  constexpr int32_t kAdvancedCursor = 63;
  const bool selected = Cursor && Cursor->PendingShortcut != Tqo_Cursor::kNoShortcut;
  if (item == kHuntItem) {
    Role->RemoveItem(item, extra, selected ? Tqo_Role::kOnShortcut : Tqo_Role::kNormal, oldKey);
    if (Cursor) {
      Cursor->Reset();
      Cursor->PendingShortcut = Tqo_Cursor::kNoShortcut;
    }
    return;
  }
  Notice(CutTextAt(ItemNameOf(item) + " 坏掉了!", 72));
  if (!Role->RemoveItem(item, extra, Tqo_Role::kUsableBag3, oldKey) &&
      !Role->RemoveItem(item, extra, Tqo_Role::kNormal, oldKey))
    Role->RemoveItem(item, extra, Tqo_Role::kOnShortcut, oldKey);
  Role->WorkActivity = 0;
  const TItemRecord* record = FindItemRecord(item);
  if (record && record->Kind() == '#' && item != kToolException && Cursor && Cursor->ToolMode == 0) {
    Cursor->Reset();
    Cursor->PendingShortcut = Tqo_Cursor::kNoShortcut;
  }
  if (IsAdvancedTool(item)) {
    uint16_t slotWord = 0;
    uint8_t slotByte = 0;
    if (mek_HighLevelSkill && Tmek_HighLevelSkill::SelectBagTool(item, slotWord, slotByte)) {
      if (Cursor) Cursor->SetKind(kAdvancedCursor);
      if (SceneCtrl) {
        SceneCtrl->ActionStartTime = static_cast<uint32_t>(GameTickMs());
        SceneCtrl->ActionRunning = 1;
      }
      mek_HighLevelSkill->StartWork(mek_HighLevelSkill->WorkKind, mek_HighLevelSkill->WorkZone, item, slotWord,
                                    slotByte);
      return;
    }
    ResetWork();
    if (mek_HighLevelSkill) {
      mek_HighLevelSkill->SetState(Tmek_HighLevelSkill::kIdle);
      mek_HighLevelSkill->Running = 0;
      mek_HighLevelSkill->RaisedSlot = 0;
    }
    return;
  }
  if (Cursor && Cursor->ToolMode != 0) {
    if (!Cursor->ResumeWork(0)) Cursor->ToolMode = 0;
    return;
  }
  if (Role->StartAutoSkill(2)) return;
  ResetWork();
}

}  // namespace

// Tool item id (2), extra (2), old key, new key (0: the tool broke).
void OnAdvancedSkillWork(const std::string& payload) {
  const TPayloadReader r(payload);
  const uint16_t item = r.Word(0);
  const int16_t extra = static_cast<int16_t>(r.Word(2));
  const uint8_t oldKey = r.Byte(4), newKey = r.Byte(5);
  if (!Role) return;
  if (newKey != 0) {
    Role->UpdateToolKey(item, extra, newKey, oldKey);
    Role->UpdateShortcutKey(item, extra, newKey, oldKey);
    return;
  }
  ToolBroke(item, extra, oldKey);
}

// Two 16-bit values not used, a byte, the result (2 failed).
void OnToolUse(const std::string& payload) {
  constexpr uint8_t kFailed = 2;
  const TPayloadReader r(payload);
  if (r.Byte(5) == kFailed) Notice("使用工具失败");
}

// 4-byte records for plots 1, 2, 3 ...: occupied, seed item id (2), seconds.
void OnFarmPlots(const std::string& payload) {
  const TPayloadReader r(payload);
  struct TPlotState {
    uint8_t Stage, Seconds;
    uint16_t Seed;
  };
  std::vector<TPlotState> plots;
  r.ForEachRecord(0, 4, [&](const TPayloadReader& rec) {
    plots.push_back({rec.Byte(0), rec.Byte(3), rec.Word(1)});
  });
  if (!Zil_Work) return;
  int32_t n = 0;
  for (const TPlotState& p : plots) {
    if (!Zil_Work->Plot(++n)) return;
    Zil_Work->SetFarmPlotState(n, p.Stage, p.Seed, p.Seconds);
  }
}

// Groups: kind, count n, then n pairs of spot and value.
void OnWorkSpotGroups(const std::string& payload) {
  TPayloadReader r(payload);
  std::vector<TSpotValue> spots;
  while (r.Position() < r.Size()) {
    const uint8_t kind = r.ReadByte();
    const uint8_t count = r.ReadByte();
    for (uint8_t i = 0; i < count; ++i) {
      const uint8_t spot = r.ReadByte();
      spots.push_back({kind, spot, r.ReadByte()});
    }
  }
  if (!Zil_Work) return;
  for (const TSpotValue& s : spots) {
    if (!SpotInTable(s.Kind, s.Spot)) return;
    Zil_Work->SetSpotState(s.Kind, s.Spot, s.Value);
  }
}
