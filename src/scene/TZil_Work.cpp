#include "scene/TZil_Work.h"

#include <algorithm>
#include <string>

#include "core/GameTickMs.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/EventRules.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "ui/Tqo_Cursor.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

TZil_Work* Zil_Work = nullptr;

namespace {

constexpr int32_t kStartOp = 1;
constexpr int32_t kStepOp = 2;
constexpr int32_t kStopOp = 3;
constexpr int32_t kFarmKind = 4;
constexpr uint8_t kInUseState = 17;
constexpr uint8_t kMaxFarmStage = 5;
constexpr uint32_t kRipeHoldMs = 1000;
constexpr uint32_t kMaxGrowthSteps = 200;
constexpr int32_t kTiredAt = 30;  // energy the work needs
constexpr int32_t kLevelSpotTree = 56;
constexpr int32_t kLevelSpotMine = 59;
constexpr uint16_t kMasterLevel = 100;
constexpr int32_t kTreeSkill = 1;
constexpr int32_t kMineSkill = 6;

const char kTired[] = "(精力不足)好..累..喔....";

// clang-format off
const TWorkRect kTrees[TZil_Work::kTreeSpots] = {
    {7500, 2731, 8120, 3248}, {5125, 5020, 5670, 5580}, {10783, 2297, 11353, 2878}, {4935, 1348, 5601, 1738},
    {8921, 7643, 9600, 8167}, {4517, 6646, 5050, 7179}, {7591, 8406, 8208, 8883}, {10652, 6293, 11264, 6729},
    {2625, 1344, 3296, 1692}, {1674, 4205, 2210, 4860}, {7751, 2107, 8431, 2592}, {1737, 3364, 2407, 3860},
    {6582, 8176, 7171, 8763}, {10729, 6492, 11117, 7105}, {3337, 4677, 3961, 5236}, {4082, 987, 4603, 1400},
    {3059, 1913, 3579, 2352}, {81, 4313, 693, 4798}, {10501, 6468, 11026, 6968}, {8973, 626, 9658, 1295},
    {9796, 1094, 10517, 1695}, {}, {2827, 7185, 3575, 7844}, {7208, 7201, 7976, 7695},
    {11252, 8226, 11828, 8802}, {7946, 1012, 8665, 1696}, {6934, 1977, 7924, 3120}, {2280, 6145, 3499, 7450},
    {}, {}, {8876, 7243, 9980, 8491}, {10618, 18, 11525, 966},
    {}, {}, {}, {1157, 1487, 2297, 2303},
    {8110, 3500, 9070, 4268}, {}, {}, {},
    {103, 24, 1332, 964}, {9600, 8112, 10272, 8976}, {11088, 1920, 12192, 2496}, {7776, 4656, 8400, 5328},
    {576, 2352, 1392, 3024}, {7296, 2640, 7968, 3264}, {7728, 7680, 8592, 8688}, {3360, 7680, 4224, 8592},
    {5616, 336, 6240, 960}, {2592, 2400, 3312, 3216}, {9552, 432, 10224, 912}, {12144, 3552, 12672, 4032},
    {8112, 3504, 90244, 4224}, {6624, 7440, 7152, 8016}, {3792, 336, 4464, 816}, {5280, 8544, 5856, 9024},
    {547, 587, 969, 939},
};
const TWorkRect kFish[TZil_Work::kFishSpots] = {
    {6322, 4162, 7176, 4692}, {3489, 4937, 4432, 5403}, {9991, 8298, 10598, 8689}, {7052, 7637, 7622, 8158},
    {4353, 750, 5131, 1356}, {388, 7252, 1115, 7679}, {7469, 6464, 7964, 6945}, {12102, 6063, 12754, 6544},
    {6773, 85, 7226, 442}, {5034, 4592, 5614, 5122}, {3833, 3533, 8596, 4141}, {1176, 5956, 1675, 6480},
    {5670, 6912, 6287, 7415}, {9064, 8366, 9676, 8785}, {2746, 5276, 3287, 5736}, {4972, 726, 5543, 1096},
    {2105, 2347, 2723, 2799}, {1306, 5187, 1807, 5594}, {10641, 4298, 11239, 4733}, {7672, 1413, 8267, 1795},
    {8414, 3336, 9223, 3898}, {}, {3154, 6906, 3688, 7221}, {},
    {11012, 7746, 11588, 8178}, {10189, 413, 11459, 1409}, {4714, 4109, 5497, 4620}, {3673, 5625, 4330, 6243},
    {}, {}, {7489, 8067, 8209, 8499}, {8772, 2640, 9580, 3157},
    {}, {}, {}, {624, 4326, 1296, 4806},
    {8545, 5758, 9313, 6238}, {}, {}, {},
    {}, {3936, 8880, 4416, 9312}, {7536, 4416, 8016, 4896}, {192, 480, 1008, 768},
    {10992, 480, 12192, 1200}, {7056, 3072, 7488, 3648}, {9072, 7296, 9648, 7728}, {576, 3840, 1152, 4272},
    {8208, 4032, 8640, 4416}, {12000, 0, 12384, 240}, {9120, 4848, 9456, 5088}, {8784, 7776, 9120, 8064},
    {4992, 192, 5376, 528},
};
const TWorkRect kMines[TZil_Work::kMineSpots] = {
    {7240, 1109, 7725, 1496}, {7429, 6376, 8016, 6969}, {573, 17, 1149, 466}, {11170, 3107, 11776, 3516},
    {3542, 8389, 4016, 8800}, {1397, 8650, 1923, 9001}, {5329, 7158, 5723, 7449}, {12017, 6588, 12531, 6986},
    {7862, 42, 8466, 439}, {2803, 2898, 3297, 3260}, {8869, 2045, 9366, 2464}, {48, 6514, 508, 6899},
    {3546, 8401, 3972, 8759}, {6911, 6190, 7446, 6559}, {1975, 1536, 2504, 1924}, {1919, 1742, 2399, 2095},
    {4476, 2769, 4936, 3080}, {3012, 4282, 3308, 4673}, {8193, 6907, 8790, 7339}, {1906, 1722, 2394, 2093},
    {11715, 3417, 12350, 3775}, {4049, 543, 4642, 865}, {1689, 7684, 2504, 8224}, {8910, 7763, 9460, 8096},
    {11828, 7746, 12588, 8178}, {8000, 250, 8500, 760}, {2526, 4568, 3252, 5106}, {6921, 4843, 7435, 5278},
    {}, {}, {3104, 8732, 3600, 9072}, {10896, 7100, 11471, 7431},
    {8590, 1762, 9395, 2279}, {}, {}, {2586, 4606, 3258, 5134},
    {11323, 2691, 11947, 3363}, {}, {}, {},
    {240, 380, 1211, 704}, {8256, 7104, 8880, 7392}, {4416, 240, 5184, 720}, {11472, 48, 12384, 384},
    {6672, 2304, 7248, 2688}, {8496, 2736, 8928, 3455}, {5856, 7776, 6576, 8208}, {4396, 8448, 4896, 8832},
    {3168, 608, 3792, 4992}, {6240, 1584, 6720, 2016}, {240, 380, 1211, 704}, {8256, 2016, 8784, 2352},
    {11664, 3936, 12336, 4416}, {10176, 5280, 10560, 5616}, {5232, 7728, 5664, 8016}, {2400, 144, 2976, 480},
    {1920, 9120, 2400, 9456}, {245, 380, 1211, 704}, {48, 96, 480, 384}, {118, 125, 435, 299},
};
// clang-format on

uint16_t OwnMapNumber() {
  if (Tqo_Man* own = OwnMan()) return own->MapNo;
  return SceneCtrl ? SceneCtrl->MapNumber : 0;
}

void SetOwnWorkState(uint8_t state) {
  if (Role) Role->WorkActivity = state;
}

void ZilWorkSetCursorKind(int32_t kind) {
  if (Cursor) Cursor->SetKind(kind);
}

void ClearTargeting() {
  if (Zil_Draw) Zil_Draw->WorkTargeting = false;
}

bool HasMasterSkill(int32_t kind) {
  return Role && static_cast<size_t>(kind) < Role->LifeSkills.size() && Role->LifeSkills[kind].Level == kMasterLevel;
}

uint8_t ItemKindByte(uint16_t id) {
  const uint16_t at = ItemTable ? ItemIndexOf(id) : 0;
  return at ? ItemTable[at].Kind() : 0;
}

}  // namespace

TZil_Work::TZil_Work() = default;

int32_t TZil_Work::ToolKind(int32_t item) {
  switch (item) {
    case 45010: case 45023: case 45035: case 45039: case 45403: case 45423:
      return 1;
    case 45001: case 45002: case 45018: case 45033: case 45037: case 45405: case 45425:
      return 2;
    case 45007: case 45021: case 45034: case 45038: case 45401: case 45421:
      return 3;
    case 45014: case 45026: case 45036: case 45040: case 45214: case 45269: case 45321: case 45408: case 45428:
      return 5;
    default:
      return IsWorkItem(item) ? 4 : 0;
  }
}

bool TZil_Work::ToolFitsArea(int32_t item, int32_t kind) {
  const int32_t tool = ToolKind(item);
  if (kind >= 1 && kind <= 3) return tool == kind;
  return kind == kFarmKind && (tool == 5 || IsWorkItem(item));
}

const TWorkRect* TZil_Work::SpotTable(int32_t kind, int32_t& count) {
  switch (kind) {
    case 1: count = kTreeSpots; return kTrees;
    case 2: count = kFishSpots; return kFish;
    case 3: count = kMineSpots; return kMines;
    default: count = 0; return nullptr;
  }
}

void TZil_Work::SpotRange(int32_t map, int32_t kind, int32_t& start, int32_t& count) {
  start = 5 * (map / 1000) - 4;
  count = 5;
  if (map == 9122 || map == 9123) start = 41;
  else if (map == 9151 || map == 9851 || map == 9852) start = 43, count = 8;
  else if (map == 9141) start = 58;
  else if (map == 9140) start = 51;
  else if (map == 9000) start = 42;
  else if (map >= 9350 && map <= 9352) start = 50, count = 10;
  if (map == 9122 && kind == 1) start = 57;
  if (map == 9123 && kind == 3) start = 60;
}

int32_t TZil_Work::SpotAtPoint(int32_t x, int32_t y, int32_t kind) const {
  if (kind == kFarmKind) {
    if (Role && Role->PlotWorkKind == 1) return Role->WorkPlot;
    return Zil_Draw ? Zil_Draw->HoveredListEntry : -1;
  }
  int32_t size = 0;
  const TWorkRect* table = SpotTable(kind, size);
  if (!table) return -1;
  int32_t start = 0, count = 0;
  SpotRange(OwnMapNumber(), kind, start, count);
  for (int32_t n = start; n < start + count; ++n)
    if (n >= 1 && n <= size && table[n - 1].Contains(x, y)) return n;
  return -1;
}

bool TZil_Work::HasWorkEnergy() const {
  // The full 30: the two attribute bytes that would lower it are not known.
  return Role && Role->Essence >= kTiredAt;
}

void TZil_Work::SendWork(int32_t operation, int32_t tool, int32_t item, int32_t value, uint8_t workByte) {
  if (MsgSender) MsgSender->SendGatherWork(operation, tool, Spot, item, value, workByte);
}

bool TZil_Work::StartWork(int32_t x, int32_t y, int32_t item, int32_t value, uint8_t workByte) {
  // The kind under the mouse; an automatic work that starts again at its
  // remembered point (the loop after a step, or the resume after a
  // reconnect) keeps the kind StartAutoSkill chose for it, wherever the
  // mouse stands then.
  const int32_t hovered = Zil_Draw ? Zil_Draw->HoveredWorkKind : -1;
  const bool automaticRestart = Role && Role->AutoMode == 2 && Role->AutoSkillMode != 0 && x == Role->AutoSkillA &&
                                y == Role->AutoSkillB;
  AreaKind = hovered == -1 && automaticRestart ? AreaKind : hovered;
  if (AreaKind == -1) return false;
  const int32_t tool = ToolKind(item);
  if (tool == 0) return false;
  if (tool <= 3) {
    if (tool != AreaKind) return false;
    if (!HasWorkEnergy()) {
      if (Role) Role->StopAutoSkill(false);
      Notice(kTired);
      return false;
    }
    // Fishing from the own ship at sea works the sea itself, spot 0.
    const bool atSea = tool == 2 && Dru_BoatManager && Dru_BoatManager->HasOwnShip() && Dru_BoatManager->Sailing;
    Spot = atSea ? 0 : SpotAtPoint(x, y, tool);
    if (Spot == -1) return false;
    const bool needsMaster = (tool == 1 && Spot == kLevelSpotTree) || (tool == 3 && Spot == kLevelSpotMine);
    if (needsMaster) {
      const bool ok = tool == 1 ? HasMasterSkill(kTreeSkill) : (HasMasterSkill(kMineSkill) || SpecialMiningAllowed);
      if (!ok) {
        Notice("等级不足 无法在此工作区工作");
        return false;
      }
    }
    Notice(tool == 1 ? "砍树..." : tool == 2 ? "钓鱼..." : "挖矿...");
    SendWork(kStartOp, tool, item, value, workByte);
    return true;
  }
  if (AreaKind != kFarmKind) return false;
  if (tool == 4) {
    if (!HasWorkEnergy()) {
      if (Role) Role->StopAutoSkill(false);
      Notice(kTired);
      return false;
    }
    Spot = SpotAtPoint(x, y, kFarmKind);
    if (!Plot(Spot)) return false;
    Notice("播种...");
    if (MsgSender) MsgSender->SendSowSeed(Spot, item);
    return true;
  }
  Spot = SpotAtPoint(x, y, kFarmKind);
  const TFarmPlot* plot = Plot(Spot);
  if (!plot || plot->Seed == 0) return false;
  Notice("耕种...");
  if (MsgSender) MsgSender->SendTillPlot(Spot, item, value, workByte, kStartOp);
  return true;
}

void TZil_Work::WorkTick(int32_t item, int32_t value, uint8_t workByte) {
  if (!Cursor || Cursor->Kind != kWorkingCursor) {
    SetOwnWorkState(0);
    ClearTargeting();
    StopWork();
    if (Role) Role->StopAutoSkill(true);
    return;
  }
  if (AreaKind == kFarmKind) {
    WorkKind = kFarmKind;
    TendOwnPlot(item, value, workByte);
    return;
  }
  if (!HasWorkEnergy()) {
    Notice(kTired);
    if (Role) Role->RefreshShortcut(Cursor->WorkSlot);
    StopWork();
    if (Role) Role->StopAutoSkill(false);
    return;
  }
  const uint32_t now = GameClockMs();
  if (WorkStart == 0) WorkStart = now, WorkCarry = 0;
  const uint32_t e = now - WorkStart + WorkCarry;
  if (AreaKind < 1 || AreaKind > 3) return;
  WorkKind = static_cast<uint8_t>(AreaKind);
  if (e <= kWorkStepMs) return;
  WorkCarry = std::min(e - kWorkStepMs, kMaxCarryMs);
  WorkStart = now;
  const int32_t tool = ToolKind(item);
  if (tool >= 1 && tool <= 3 && tool == AreaKind) SendWork(kStepOp, tool, item, value, workByte);
}

void TZil_Work::TendOwnPlot(int32_t item, int32_t value, uint8_t workByte) {
  TFarmPlot* plot = Plot(Spot);
  if (!plot || plot->Seed == 0 || ToolKind(item) != AreaKind + 1) return;
  const uint32_t now = GameClockMs();
  if (WorkStart == 0) WorkStart = now, WorkCarry = 0;
  const uint32_t e = now - WorkStart + WorkCarry;
  const uint32_t steps = e / kGrowthStepMs;
  WorkCarry = e % kGrowthStepMs;
  const uint32_t stage = plot->Stage + steps;
  plot->Stage = static_cast<uint8_t>(std::min<uint32_t>(stage, 255));
  plot->GrowthMs = steps != 0 ? e % kGrowthStepMs : e;
  if (stage > kMaxFarmStage || (stage == kMaxFarmStage && plot->GrowthMs > kRipeHoldMs)) {
    plot->Stage = 0;
    FinishTending(item, value, workByte);
  } else {
    WorkStart = now;
  }
}

void TZil_Work::FinishTending(int32_t item, int32_t value, uint8_t workByte) {
  if (MsgSender && Plot(Spot)) MsgSender->SendTillPlot(Spot, item, value, workByte, 2);
  if (TFarmPlot* plot = Plot(Spot)) plot->Stage = 0, plot->Seed = 0, plot->GrowthMs = 0, plot->Growing = false;
  Spot = 0;
  ZilWorkSetCursorKind(0);
  SetOwnWorkState(0);
  ClearTargeting();
  WorkStart = WorkCarry = 0;
}

void TZil_Work::GrowPlots() {
  const uint32_t now = GameClockMs();
  if (GrowthTick == 0) GrowthTick = now, GrowthCarry = 0;
  // One measure of the time since the last step for every plot: each plot
  // grows by the same time, however many plots grow.
  const uint32_t grown = now + GrowthCarry - GrowthTick;
  const uint32_t steps = std::min(grown / kGrowthStepMs, kMaxGrowthSteps);
  for (int32_t n = 1; n <= kPlots - 1; ++n) {
    TFarmPlot& p = Plots[n];
    if (n == Spot || p.Seed == 0 || p.Stage == 0 || (p.Stage == 1 && p.GrowthMs == 0 && !p.Growing)) continue;
    GrowthCarry = grown % kGrowthStepMs;
    p.Growing = true;
    p.GrowthMs = steps != 0 ? grown % kGrowthStepMs : grown;
    const uint32_t stage = p.Stage + steps;
    if (stage > kMaxFarmStage || (stage == kMaxFarmStage && p.GrowthMs > kRipeHoldMs)) {
      p.Stage = 0;
      p.Growing = false;
    } else {
      p.Stage = static_cast<uint8_t>(stage);
    }
  }
  GrowthTick = now;
}

void TZil_Work::StopWork() {
  ZilWorkSetCursorKind(0);
  SetOwnWorkState(0);
  ClearTargeting();
  if (MsgSender) MsgSender->SendGatherWork(kStopOp, 0, 0, 0, 0, 0);
  WorkCarry = WorkStart = 0;
  WorkKind = 0;
}

uint8_t* TZil_Work::StateOf(int32_t kind, int32_t spot) {
  switch (kind) {
    case 1: return spot >= 1 && spot <= kTreeSpots ? &TreeState[spot] : nullptr;
    case 2: return spot >= 1 && spot <= kFishSpots ? &FishState[spot] : nullptr;
    case 3: return spot >= 1 && spot <= kMineSpots ? &MineState[spot] : nullptr;
    default: return nullptr;
  }
}

uint8_t TZil_Work::SpotState(int32_t kind, int32_t spot) const {
  const uint8_t* s = const_cast<TZil_Work*>(this)->StateOf(kind, spot);
  return s ? *s : 0;
}

TFarmPlot* TZil_Work::Plot(int32_t plot) { return plot >= 1 && plot <= kPlots ? &Plots[plot] : nullptr; }
const TFarmPlot* TZil_Work::Plot(int32_t plot) const {
  return plot >= 1 && plot <= kPlots ? &Plots[plot] : nullptr;
}

void TZil_Work::EndWorkDisplay() {
  ZilWorkSetCursorKind(0);
  SetOwnWorkState(0);
  ClearTargeting();
}

void TZil_Work::SetSpotState(int32_t kind, int32_t spot, int32_t value) {
  uint8_t* s = StateOf(kind, spot);
  if (!s) return;
  *s = value != 0 ? 1 : 0;
  if (value == 0) EndWorkDisplay();
}

void TZil_Work::SetFarmPlot(int32_t owner, int32_t plot, int32_t seed) {
  TFarmPlot* p = Plot(plot);
  if (!p) return;
  p->Seed = static_cast<uint16_t>(seed);
  p->Stage = 1;
  p->Owner = owner;
  Tqo_Man* own = OwnMan();
  if (!own || own->Id != owner) return;
  Spot = plot;
  ClearTargeting();
  if (!Role || seed <= 0) return;
  const int32_t bag = Tqo_Role::BagOfItem(static_cast<uint16_t>(seed));
  if (bag <= 0 || bag > Tqo_Role::kBags) return;
  auto& b = Role->Bags[bag];
  // The bag's own length, never more than the 515 entries an item list holds.
  const int32_t n = std::min<int32_t>({b.Length, static_cast<int32_t>(b.Slots.size()), Tqo_Role::kMaxItems});
  for (int32_t i = 0; i < n; ++i) {
    TBagSlot& s = b.Slots[i];
    if (s.ItemId != seed) continue;
    s.State = static_cast<uint8_t>((s.State & 0x80) | kInUseState);
    Role->RemoveItem(s.ItemId, s.Extra, kInUseState, s.Key);
    break;
  }
}

void TZil_Work::SetFarmPlotRipe(int32_t plot) {
  if (TFarmPlot* p = Plot(plot)) p->GrowthMs = 1, p->Growing = true;
}

void TZil_Work::SetFarmPlotUsed(int32_t plot, uint8_t stage) {
  TFarmPlot* p = Plot(plot);
  if (!p) return;
  p->Stage = stage;
  p->GrowthMs = 0;
  p->Growing = false;
  if (stage == 0) p->Seed = 0;
}

void TZil_Work::SetFarmPlotState(int32_t plot, uint8_t stage, int32_t seed, uint8_t seconds) {
  TFarmPlot* p = Plot(plot);
  if (!p) return;
  if (p->Owner > 30000000 && p->Seed != 0) return;
  p->Stage = stage;
  p->Seed = static_cast<uint16_t>(seed);
  p->GrowthMs = static_cast<uint32_t>(seconds) * 1000;
  p->Growing = seconds != 0;
}

void TZil_Work::ApplyWorkResult(int32_t item, uint8_t amount, uint8_t skill, uint8_t byteValue, int32_t value) {
  if (amount != 0) {
    const uint16_t id = static_cast<uint16_t>(item);
    const bool working = WorkKind != 0 || (Cursor && Cursor->ActivityByte2 == 2);
    bool filtered = false;
    if (GameSet && GameSet->Option(Tqo_GameSet::kResourceFilterSwitch) != 0 && working) {
      const auto& list = GameSet->UnkeptResources;
      filtered = std::find(list.begin(), list.end(), id) != list.end();
    }
    if (filtered) {
      std::string body = "#";
      body += static_cast<char>(id & 0xFF);
      body += static_cast<char>(id >> 8);
      body += std::string(2, '\0');
      body += static_cast<char>(ItemKindByte(id));
      body += static_cast<char>(amount);
      body += '\0';
      if (MsgSender) MsgSender->SendFamily99(body);
    } else if (Role) {
      Role->ChangeItemAmount(id, amount, 0);
    }
  }
  // Codes stay within a byte: a skill index past 32 names no attribute.
  if (Role && 191 + 2 * static_cast<int32_t>(skill) <= 255) {
    Role->SetAttributeByCode(static_cast<uint8_t>(190 + 2 * skill), byteValue);
    Role->SetAttributeByCode(static_cast<uint8_t>(191 + 2 * skill), value);
  }
}

void TZil_Work::ResetArea() {
  AreaKind = -1;
  WorkStart = 0;
  WorkCarry = 0;
}
