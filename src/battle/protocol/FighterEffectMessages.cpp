#include "battle/protocol/FighterEffectMessages.h"

#include <array>

#include "battle/model/BattleFighters.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessageTable.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/TROV_CooperateLight.h"

namespace fighter_effect_messages {

constexpr uint8_t kCooperativeSkillOpcode = 229, kEffectLabelsOpcode = 239;
constexpr size_t kCooperativeSkillBytes = 8, kEffectEntryBytes = 5;
constexpr int32_t kMoveOfSkill = 100, kFirstStage = 1;
constexpr int32_t kCooperativeLightKind = 0;
constexpr uint8_t kTurnSideA = 0, kTurnSideB = 1;
constexpr uint8_t kTwoReportEffect = 20, kCountedEffect = 18, kInnerNoticeKind = 2;

// The art names by code: 48..58 (label 4), then 70..83 (label 2 or 5; 73
// has none).
constexpr uint8_t kFirstSkillArt = 48, kLastSkillArt = 58;
constexpr std::array<const char*, 11> kSkillArtNames = {
    "降龙十八掌", "野球拳",   "黯然消魂掌", "独孤九剑奥义", "真辟邪剑法",  "金蛇剑法",
    "胡家刀法",   "打狗棒法", "玉竹棒法",   "六脉神剑",     "金刚伏魔鞭法"};
constexpr uint8_t kFirstInnerArt = 70, kLastInnerArt = 83;
constexpr std::array<const char*, 14> kInnerArtNames = {
    "九阳真气[回复]", "真.九阴真经[命中]", "小无相功[命中]", "",
    "太玄经[倍伤]",   "神照经[吸血]",      "龙象般若功[狂暴]", "先天功[铁甲]",
    "易筋经[无敌]",   "北冥神功[化血]",    "洗髓经[反伤]",     "蛤蟆功[毒气攻心]",
    "北冥神功[化内]", "天长地久不老长春功[吸血]"};

bool In(uint8_t code, uint8_t from, uint8_t to) { return code >= from && code <= to; }

// A floating label: its text, where it stands and its frame counter.
struct TLabel {
  std::string& text;
  int32_t& x;
  int32_t& y;
  uint8_t& frame;
};

// Shows (or restarts) the label at the fighter's draw point moved by (dx, dy).
void Show(TLabel label, const Human& h, const std::string& text, int32_t dx, int32_t dy) {
  label.text = text;
  label.x = h.drawX + dx;
  label.y = h.drawY + dy;
  label.frame = 1;
}

TLabel Label1(Human& h) { return {h.label1Text, h.label1X, h.label1Y, h.label1Frame}; }
TLabel Label2(Human& h) { return {h.label2Text, h.label2X, h.label2Y, h.label2Frame}; }
TLabel Label3(Human& h) { return {h.label3Text, h.label3X, h.label3Y, h.label3Frame}; }
TLabel Label4(Human& h) { return {h.label4Text, h.label4X, h.label4Y, h.label4Frame}; }
TLabel Label5(Human& h) { return {h.label5Text, h.label5X, h.label5Y, h.label5Frame}; }

bool IsMiss(uint8_t code) { return In(code, 1, 19); }

void Notice(const char* text) {
  if (NoteLog) NoteLog->AddSystemMessage(text, kInnerNoticeKind);
}

// The effect fields both sides take: 17 and 19 the hit effect, 18 the
// counted effect, 20 the effect that lasts two hit-point reports.
void SharedEffectFields(Human& h, uint8_t code) {
  if (code == 17 || code == 19) h.hitEffectCode = code;
  else if (code == kCountedEffect) h.effectFrame1 = kCountedEffect;
  else if (code == kTwoReportEffect) {
    h.effectCode = kTwoReportEffect;
    h.effectToggle = 0;
  }
}

void ApplySideA(TVH_Fight& f, int32_t slot, uint8_t code, const std::string& payload) {
  Human& h = f.sideA[static_cast<size_t>(slot)];
  if (IsMiss(code)) Show(Label1(h), h, "Miss", 110, -12);
  if (code == 47) Show(Label3(h), h, "双手互搏", 100, 30);
  if (In(code, kFirstSkillArt, kLastSkillArt)) Show(Label4(h), h, EffectArtName(code), 120, 30);
  if (code == 70 || In(code, 74, 83)) Show(Label2(h), h, EffectArtName(code), 110, -12);
  if (code == 71 || code == 72) Show(Label5(h), h, EffectArtName(code), 120, 0);
  if (code == 44) Notice("小无相功.回补精气神");
  if (code == 45) Notice("先天功.强化防御效果");
  if (code == 46) Notice("龙象般若功.强化攻击力");
  if (In(code, 21, 33) || In(code, 59, 62)) h.hitEffectCode = code;
  else if (In(code, 34, 46) || code == 73) h.auraEffectCode = code;
  else SharedEffectFields(h, code);
  f.TurnToward(kTurnSideA, code, slot, payload);
}

void ApplySideB(TVH_Fight& f, int32_t slot, uint8_t code, const std::string& payload) {
  Human& h = f.sideB[static_cast<size_t>(slot)];
  if (IsMiss(code)) Show(Label1(h), h, "Miss", 110, -12);
  SharedEffectFields(h, code);
  f.TurnToward(kTurnSideB, code, slot, payload);
  f.SetHorseFlight(code, slot);
}

}  // namespace fighter_effect_messages

void RegisterFighterEffectMessages(TBattleMessageTable& table) {
  namespace m = fighter_effect_messages;
  table.Add(m::kCooperativeSkillOpcode, OnCooperativeSkill, "CooperativeSkill");
  table.Add(m::kEffectLabelsOpcode, OnEffectLabels, "EffectLabels");
}

void OnCooperativeSkill(TVH_Fight& fight, const std::string& payload) {
  namespace m = fighter_effect_messages;
  const TPayloadReader p(payload);
  if (!p.Has(0, m::kCooperativeSkillBytes))
    throw TProtocolError("cooperative skill: " + std::to_string(p.Size()) + " bytes, the message needs 8");
  const int32_t id = p.Int32(0);
  const uint16_t skill = p.Word(4);
  const uint8_t counter = p.Byte(6), done = p.Byte(7);
  if (id >= kFirstNpcFighterId) return;  // only side-A fighters show a cooperative skill
  const TFighterRef ref = FindFighterById(fight, id, TSideAScan::CountA);
  if (!ref.fighter) return;
  if (!ROV_CooperateLight) CooperateLight()->Start(m::kCooperativeLightKind);
  Human& h = *ref.fighter;
  h.effectMove = skill * m::kMoveOfSkill + m::kFirstStage;
  h.effectName = KFManager ? KFManager->SkillName(h.effectMove) : std::string();
  h.effectCounter = counter;
  h.effectDone = done;
}

void OnEffectLabels(TVH_Fight& fight, const std::string& payload) {
  namespace m = fighter_effect_messages;
  const TPayloadReader p(payload);
  bool malformed = false;
  p.ForEachRecord(0, m::kEffectEntryBytes, [&](const TPayloadReader& r) {
    if (malformed) return;
    const int32_t id = r.Int32(0);
    const uint8_t code = r.Byte(4);
    if (code == 0) return;
    const TFighterRef ref = FindFighterById(fight, id, TSideAScan::FighterLimit);
    if (ref.slotOutside) {
      malformed = true;
      return;
    }
    if (!ref.fighter) return;
    if (ref.side == 1) m::ApplySideA(fight, ref.slot, code, payload);
    else m::ApplySideB(fight, ref.slot, code, payload);
  });
  if (malformed) throw TProtocolError("effect labels: an id names a side-B slot above 249; the rest was dropped");
}

std::string EffectArtName(uint8_t code) {
  namespace m = fighter_effect_messages;
  if (m::In(code, m::kFirstSkillArt, m::kLastSkillArt)) return m::kSkillArtNames[code - m::kFirstSkillArt];
  if (m::In(code, m::kFirstInnerArt, m::kLastInnerArt)) return m::kInnerArtNames[code - m::kFirstInnerArt];
  return std::string();
}
