// The gathering work's messages: work results (100), spot states (101 and
// 109), sowing (102), plots in use (103), the work area's reset (105) and
// the plot states (108). Each message is decoded whole before anything
// changes, so a truncated one changes nothing; the numbers it carries are
// checked by the gathering work's setters.
#include <string>
#include <vector>

#include "core/TextUtils.h"
#include "handlers/WorldMessages.h"
#include "net/TPayloadReader.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_Work.h"
#include "ui/Tqo_Cursor.h"
#include "windows/Tqo_NoteForm.h"
#include "world/ItemTable.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_Role.h"

namespace {

struct TSpotValue {
  int32_t Kind = 0, Spot = 0, Value = 0;
};

std::string ItemName(uint16_t id) {
  const uint16_t at = ItemTable ? ItemIndexOf(id) : 0;
  return at ? ItemTable[at].Name() : std::string();
}

void Notice(const std::string& text) {
  if (NoteForm) NoteForm->AddSystemMessage(text, 0);
}

}  // namespace

// Item id (2), amount, life-skill index, byte value, a byte not used, 32-bit value.
void OnWorkResult(const std::string& payload) {
  const TPayloadReader r(payload);
  const uint16_t item = r.Word(0);
  const uint8_t amount = r.Byte(2), skill = r.Byte(3), level = r.Byte(4);
  const int32_t value = r.Int32(6);
  Notice("得到 " + ItemName(item));
  if (Zil_Work) Zil_Work->ApplyWorkResult(item, amount, skill, level, value);
}

// 6-byte records: kind, spot, value (32-bit); a value of 0 ends the work.
void OnWorkSpots(const std::string& payload) {
  const TPayloadReader r(payload);
  std::vector<TSpotValue> spots;
  r.ForEachRecord(0, 6, [&](const TPayloadReader& rec) { spots.push_back({rec.Byte(0), rec.Byte(1), rec.Int32(2)}); });
  for (const TSpotValue& s : spots) {
    if (!Zil_Work) return;
    Zil_Work->SetSpotState(s.Kind, s.Spot, s.Value);
    if (s.Value != 0) continue;
    if (Cursor) Cursor->SetKind(0);
    if (Role) Role->WorkActivity = 0;
    if (Zil_Draw) Zil_Draw->WorkTargeting = false;
    Zil_Work->StopWork();
  }
}

// Owner id (4), plot, a byte, seed item id (2), result: 1 sown, 3 ripe.
void OnSowResult(const std::string& payload) {
  const TPayloadReader r(payload);
  const int32_t owner = r.Int32(0);
  const uint8_t plot = r.Byte(4);
  const uint16_t seed = r.Word(6);
  const uint8_t result = r.Byte(8);
  if (!Zil_Work) return;
  if (result == 1) {
    Zil_Work->SetFarmPlot(owner, plot, seed);
    Tqo_Man* own = OwnMan();
    if (own && own->Id == owner && owner >= 0) {
      // The own sowing went through: the automatic loop goes on with the held tool.
      if (Role) Role->StartAutoSkill(2);
      Notice(CutTextAt("种下" + ItemName(seed), 68));
    }
  } else if (result == 3) {
    Zil_Work->SetFarmPlotRipe(plot);
  } else {
    Notice("播种失败!");
  }
}

// 2-byte records: plot, stage.
void OnFarmPlotUse(const std::string& payload) {
  const TPayloadReader r(payload);
  std::vector<std::pair<uint8_t, uint8_t>> plots;
  r.ForEachRecord(0, 2, [&](const TPayloadReader& rec) { plots.emplace_back(rec.Byte(0), rec.Byte(1)); });
  if (Zil_Work)
    for (const auto& [plot, stage] : plots) Zil_Work->SetFarmPlotUsed(plot, stage);
}

void OnAdvancedSkillWork(const std::string& /*payload*/) {
  if (Zil_Work) Zil_Work->ResetArea();
}

// 4-byte records for plots 1, 2, 3 ...: stage, seed item id (2), seconds.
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
  for (const TPlotState& p : plots) Zil_Work->SetFarmPlotState(++n, p.Stage, p.Seed, p.Seconds);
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
  if (Zil_Work)
    for (const TSpotValue& s : spots) Zil_Work->SetSpotState(s.Kind, s.Spot, s.Value);
}
