#include "battle/model/FighterAIParams.h"

#include <cstddef>
#include <iterator>

#include "battle/model/FighterFilling.h"
#include "battle/model/TVH_Fight.h"
#include "media/LittleEndian.h"
#include "world/npcs/NpcTable.h"
#include "world/role/Tqo_Role.h"

namespace fighter_ai_params {

using namespace fighter_ai;
using TBlock = std::array<uint8_t, kWrittenBytes>;

// NPC record fields that shape the engage range.
constexpr size_t kRowReach = 73;      // uint32: below 10000 engage at 1, else at 2
constexpr size_t kRowAttributes = 93; // fifteen uint16 attribute values
constexpr int kAttributeCount = 15;
constexpr size_t kRowSkillLevels[] = {125, 129, 133};  // uint16 levels of the NPC's three skills
constexpr uint32_t kNearReachBelow = 10000;
constexpr int32_t kStrongAttributes = 29;  // averages above these take the engage range
constexpr int32_t kStrongLevels = 129;     // from the skills' level band

constexpr uint8_t kNoField = 0xFF;
struct TSetting {
  uint8_t field = kNoField;  // a Field; kNoField ends the list
  uint8_t value = 0;
};
struct TSpan {
  int32_t first = 1, last = 0;  // the default is empty
};
constexpr int kSpans = 3;

bool InSpans(const TSpan (&spans)[kSpans], int32_t kind) {
  for (const TSpan& s : spans)
    if (kind >= s.first && kind <= s.last) return true;
  return false;
}
template <size_t N>
void Apply(const TSetting (&settings)[N], TBlock& block) {
  for (const TSetting& s : settings)
    if (s.field < kWrittenBytes) block[s.field] = s.value;
}

// War-kind and battle-map presets: every row whose war kind, map (0: any)
// and kind match applies, in order.
struct TWarPreset {
  uint8_t warKind = 0;
  int32_t map = 0;
  TSpan spans[kSpans] = {};
  TSetting settings[kWrittenBytes] = {};
  int16_t aiMode = -1;  // the fighter's AI mode becomes it; -1 keeps it
};
constexpr TWarPreset WholeBlock(uint8_t warKind, TSpan a, TSpan b, TSpan c, TBlock block, int16_t aiMode) {
  TWarPreset p{.warKind = warKind, .spans = {a, b, c}, .aiMode = aiMode};
  for (int i = 0; i < kWrittenBytes; ++i) p.settings[i] = {static_cast<uint8_t>(i), block[static_cast<size_t>(i)]};
  return p;
}
constexpr TWarPreset kWarPresets[] = {
    // The war kinds' own fighters.
    {.warKind = 14, .spans = {{58120, 58120}}, .aiMode = 8},
    WholeBlock(13, {58058, 58059}, {58066, 58072}, {58088, 58097}, {35, 1, 5, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100}, 1),
    WholeBlock(13, {57015, 57015}, {57017, 57017}, {57020, 57020}, {1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 100}, -1),
    // Battle maps of war kinds 14 and 19.
    {.warKind = 14, .map = 211600, .spans = {{60701, 60701}}, .settings = {{kHoldPosition, 1}, {kPassive, 1}}},
    {.warKind = 14, .map = 1713400, .spans = {{60725, 60734}}, .settings = {{kPassive, 1}}},
    {.warKind = 14,
     .map = 1713400,
     .spans = {{60735, 60738}},
     .settings = {{kEngageRange, 5}, {kSightRange, 40}, {kChaseRange, 30}}},
    {.warKind = 14,
     .spans = {{58136, 58143}},
     .settings = {{kHoldPosition, 1}, {kSightRange, 20}, {kEngageRange, 8}},
     .aiMode = 0},
    {.warKind = 19, .spans = {{60852, 60853}}, .settings = {{kHoldPosition, 1}, {kPassive, 1}}},
    {.warKind = 19,
     .spans = {{60880, 60881}},
     .settings = {{kSightRange, 1},
                  {kWanderWhenIdle, 0},
                  {kEngageRange, 0},
                  {kPassive, 1},
                  {kSeeksTargets, 0},
                  {kHoldPosition, 1},
                  {kChaseRange, 1}}},
};

// Kind presets: the first row whose kinds and condition match applies and
// ends the search (a row without settings keeps the block).
enum class TCondition : uint8_t {
  kAlways,
  kOwned,      // only a fighter with an owner
  kFollowing,  // only a fighter that follows its owner (noFollow 0)
  kOnMap,      // only on the row's battle map
};
struct TKindPreset {
  TSpan spans[kSpans] = {};
  TCondition condition = TCondition::kAlways;
  int32_t map = 0;
  TSetting settings[8] = {};
  uint8_t moveRange = 0;            // nonzero: the fighter's move range becomes it
  bool engageFromOwnSkill = false;  // engage range from the own special skill's level band
};
constexpr TSetting kInert[] = {{kSightRange, 1}, {kWanderWhenIdle, 0}, {kEngageRange, 0}, {kPassive, 1},
                               {kSeeksTargets, 0}, {kHoldPosition, 1}, {kChaseRange, 1}};
constexpr TKindPreset Inert(TSpan a, TSpan b, TSpan c) {
  TKindPreset p{.spans = {a, b, c}};
  for (size_t i = 0; i < std::size(kInert); ++i) p.settings[i] = kInert[i];
  return p;
}
constexpr TKindPreset kKindPresets[] = {
    {.spans = {{39035, 39037}}, .settings = {{kSeeksTargets, 0}, {kStatusGate, 1}}, .moveRange = 2},
    {.spans = {{42102, 42102}}, .settings = {{kHoldPosition, 1}, {kPassive, 1}}},
    {.spans = {{60882, 60882}}, .settings = {{kHoldPosition, 1}, {kPassive, 1}}},
    {.spans = {{44003, 44007}, {44009, 44999}, {41391, 41399}}, .settings = {{kHoldPosition, 1}, {kEngageRange, 17}}},
    {.spans = {{60272, 60272}, {60318, 60319}, {60324, 60326}},
     .settings = {{kWanderWhenIdle, 1}, {kSightRange, 60}, {kEngageRange, 5}, {kChaseRange, 30}, {kParam12, 100}}},
    {.spans = {{60450, 60455}}, .settings = {{kEngageRange, 5}}},
    Inert({60328, 60332}, {60445, 60445}, {60677, 60680}),
    {.spans = {{40117, 40122}},
     .condition = TCondition::kOwned,
     .settings = {{kHoldPosition, 1}, {kEngageRange, 2}, {kStatusGate, 1}}},
    {.spans = {{38520, 38520}}, .engageFromOwnSkill = true},
    {.spans = {{38179, 38179}}, .settings = {{kEngageRange, 1}, {kSightRange, 30}}},
    {.spans = {{38286, 38286}}, .settings = {{kEngageRange, 2}, {kSightRange, 30}}},
    {.spans = {{39783, 39783}}, .settings = {{kEngageRange, 6}, {kSightRange, 30}, {kHoldPosition, 1}}},
    {.spans = {{60236, 60237}},
     .condition = TCondition::kFollowing,
     .settings = {{kEngageRange, 1}, {kSightRange, 30}, {kPassive, 1}}},
    {.spans = {{60444, 60444}}, .settings = {{kEngageRange, 1}, {kSightRange, 30}, {kPassive, 1}}},
    {.spans = {{60442, 60443}}, .settings = {{kEngageRange, 8}, {kSightRange, 10}}},
    {.spans = {{44001, 44002}}, .settings = {{kEngageRange, 3}, {kSightRange, 60}, {kChaseRange, 10}}},
    {.spans = {{44008, 44008}}, .settings = {{kEngageRange, 6}, {kSightRange, 60}, {kChaseRange, 10}}},
    {.spans = {{47001, 49999}}, .settings = {{kEngageRange, 1}, {kSightRange, 40}, {kChaseRange, 10}}},
    {.spans = {{50001, 50001}, {50003, 50003}},
     .condition = TCondition::kOnMap,
     .map = 990200,
     .settings = {{kEngageRange, 25}, {kSightRange, 25}, {kWanderWhenIdle, 1}, {kChaseRange, 25}}},
    {.spans = {{50001, 50001}, {50003, 50003}},
     .condition = TCondition::kOnMap,
     .map = 990300,
     .settings = {{kEngageRange, 20}, {kSightRange, 22}, {kWanderWhenIdle, 1}, {kChaseRange, 22}}},
    {.spans = {{50002, 50002}},
     .condition = TCondition::kOnMap,
     .map = 990200,
     .settings = {{kEngageRange, 23}, {kSightRange, 23}, {kWanderWhenIdle, 1}, {kChaseRange, 23}}},
    {.spans = {{50002, 50002}},
     .condition = TCondition::kOnMap,
     .map = 990300,
     .settings = {{kEngageRange, 20}, {kSightRange, 20}, {kWanderWhenIdle, 1}, {kChaseRange, 20}}},
    {.spans = {{50001, 50999}}},  // the other structure fighters keep their block
    {.spans = {{22074, 22074}},
     .settings = {{kEngageRange, 12}, {kSightRange, 13}, {kWanderWhenIdle, 0}, {kChaseRange, 30}}},
    {.spans = {{22075, 22076}},
     .settings = {{kEngageRange, 12}, {kSightRange, 15}, {kWanderWhenIdle, 0}, {kChaseRange, 30}}},
    {.spans = {{22082, 22085}},
     .settings = {{kEngageRange, 12}, {kSightRange, 14}, {kWanderWhenIdle, 0}, {kChaseRange, 30}}},
    {.spans = {{22077, 22081}, {22086, 22090}},
     .settings = {{kEngageRange, 10}, {kSightRange, 15}, {kWanderWhenIdle, 0}, {kChaseRange, 30}}},
    {.spans = {{22091, 22108}}, .settings = {{kSightRange, 40}, {kChaseRange, 20}}},
};

// AI-mode presets 2..8; modes 0, 1 and others keep the block.
struct TModePreset {
  uint8_t mode = 0;
  TSetting settings[6] = {};
};
constexpr TModePreset kModePresets[] = {
    {2, {{kSightRange, 30}, {kWanderWhenIdle, 1}, {kEngageRange, 2}, {kSeeksTargets, 1}, {kChaseRange, 30}}},
    {3, {{kSightRange, 5}, {kWanderWhenIdle, 1}, {kEngageRange, 1}, {kSeeksTargets, 1}, {kChaseRange, 8}}},
    {4, {{kEngageRange, 0}, {kPassive, 1}}},
    {5, {{kSightRange, 4}, {kEngageRange, 1}, {kChaseRange, 4}}},
    {6,
     {{kSightRange, 2}, {kWanderWhenIdle, 1}, {kEngageRange, 1}, {kHoldPosition, 0}, {kStatusGate, 1}, {kChaseRange, 2}}},
    // A fleeing or retreating fighter.
    {7,
     {{kSightRange, 20}, {kWanderWhenIdle, 1}, {kEngageRange, 0}, {kPassive, 1}, {kSeeksTargets, 0}, {kChaseRange, 20}}},
    {8,
     {{kSightRange, 20}, {kWanderWhenIdle, 0}, {kEngageRange, 0}, {kPassive, 1}, {kSeeksTargets, 0}, {kChaseRange, 1}}},
};

// War kind 29 lets every fighter see and chase this far, whatever else says.
constexpr uint8_t kWideWarKind = 29;
constexpr uint8_t kWideRange = 40;


// The engage range the fighter's NPC record gives: 1 or 2 by its reach
// value, or the level band of its skills when both its attributes and its
// skills are high.
uint8_t EngageFromRecord(int32_t npcIndex) {
  const uint8_t* row = NpcRowBytes(npcIndex);
  uint8_t engage = Le32(row + kRowReach) < kNearReachBelow ? 1 : 2;
  int32_t attributes = 0, levels = 0;
  for (int i = 0; i < kAttributeCount; ++i) attributes += static_cast<int32_t>(Le16(row + kRowAttributes + 2 * i));
  for (size_t at : kRowSkillLevels) levels += static_cast<int32_t>(Le16(row + at));
  const int32_t averageAttribute = attributes / kAttributeCount;
  const int32_t averageLevel = levels / static_cast<int32_t>(std::size(kRowSkillLevels));
  if (averageAttribute > kStrongAttributes && averageLevel > kStrongLevels)
    engage = TVH_Fight::LevelBand(averageLevel, true);
  return engage;
}

// The own character's level of the skill in button 3's last entry; 0 when
// the count is outside 1..16, the skill id is not a skill number, or there
// is no character.
int32_t OwnSpecialLevel(const TVH_Fight& f) {
  constexpr size_t kSpecialButton = 3;
  const TableStructure& button = f.buttons[kSpecialButton];
  if (button.entryCount < 1 || button.entryCount >= button.entries.size() || !Role) return 0;
  const int32_t skill = button.entries[button.entryCount].skillId;
  if (skill < 0 || skill > 0xFFFF) return 0;
  return Role->SkillLevel(static_cast<uint16_t>(skill));
}

bool Matches(const TKindPreset& p, const Human& h, const TVH_Fight& f) {
  if (!InSpans(p.spans, h.characterId)) return false;
  switch (p.condition) {
    case TCondition::kOwned: return h.ownerId != 0;
    case TCondition::kFollowing: return h.noFollow == 0;
    case TCondition::kOnMap: return f.battleMapId == p.map;
    case TCondition::kAlways: break;
  }
  return true;
}

}  // namespace fighter_ai_params

void InitFighterAI(int32_t sideBSlot) {
  using namespace fighter_ai_params;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  Human* fighter = f.SideB(sideBSlot);
  if (!fighter) return;
  Human& h = *fighter;
  const int32_t kind = h.characterId;

  TBlock block = kDefaultBlock;
  block[kEngageRange] = EngageFromRecord(h.npcIndex);

  for (const TWarPreset& p : kWarPresets) {
    if (p.warKind != f.warKind || (p.map != 0 && p.map != f.battleMapId) || !InSpans(p.spans, kind)) continue;
    Apply(p.settings, block);
    if (p.aiMode >= 0) h.aiMode = static_cast<uint8_t>(p.aiMode);
  }

  for (const TKindPreset& p : kKindPresets) {
    if (!Matches(p, h, f)) continue;
    Apply(p.settings, block);
    if (p.moveRange != 0) h.moveRange = p.moveRange;
    if (p.engageFromOwnSkill) block[kEngageRange] = TVH_Fight::LevelBand(OwnSpecialLevel(f), false);
    break;
  }

  for (const TModePreset& p : kModePresets)
    if (p.mode == h.aiMode) Apply(p.settings, block);

  if (f.warKind == kWideWarKind) block[kSightRange] = block[kChaseRange] = kWideRange;

  auto& stored = f.aiBlocks[static_cast<size_t>(sideBSlot)];
  for (size_t i = 0; i < block.size(); ++i) stored[i] = block[i];
}
