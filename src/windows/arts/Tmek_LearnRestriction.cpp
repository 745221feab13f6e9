#include "windows/arts/Tmek_LearnRestriction.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "text/StringConstants.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

Tmek_LearnRestriction* mek_LearnRestriction = nullptr;

namespace learn_restriction {

using W = Tmek_LearnRestriction;

constexpr int kConditionColour = 1;
constexpr uint16_t kNameColour = 2016, kWhite = 0xFFFF, kFieldColour = 0xFFE0;
constexpr int32_t kNameX = 68, kNameY = 50, kTitleX = 208, kTitleY = 50;
constexpr int32_t kColumnRows = 7;
constexpr int32_t kColumnLeft[] = {140, 290, 438, 585};
constexpr int32_t kFieldsTop = 86;
constexpr int32_t kFirstWideField = 23;  // the fields of the large values use "seaf18"
constexpr int32_t kBasicFields = 15;
constexpr int32_t kRelatedBytes[] = {7, 8, 9};
constexpr double kTopPower = 31, kHighPower = 25, kMiddlePower = 21;
constexpr int32_t kTopCombat = 8000000, kHighCombat = 4000000, kMiddleCombat = 2000000;
constexpr int32_t kSelfMadeMoveFactor = 100;
const char kTitle[] = "传 授 武 功 学 习 条 件 设 定";
constexpr uint16_t kFinishingMoves[] = {1005, 1026, 1040, 1104, 1107, 1209, 1210, 1301, 1302, 1304,
                                        1512, 1521, 2301, 2309, 2504, 2605, 2618, 2620, 2708, 3108,
                                        3205, 3301, 3601, 3602, 3603, 3607, 3616, 3800, 3812, 3830,
                                        3845, 3859, 3862, 3869, 3874, 3879, 3898};

const TTextStyle kFieldStyle{.MaxBytes = W::kFieldBytes, .TextColour = kFieldColour, .BackColour = 0};

constexpr int32_t FieldLeftOf(int32_t field) { return kColumnLeft[field / kColumnRows]; }
constexpr int32_t FieldTopOf(int32_t field) { return kFieldsTop + W::kFieldStep * (field % kColumnRows); }

template <size_t I>
constexpr TChildDecl FieldRow() {
  constexpr auto i = static_cast<int32_t>(I);
  return {.Kind = TChildKind::Editor,
          .Picture = {i < kFirstWideField ? "seaf19" : "seaf18"},
          .Bounds = {FieldLeftOf(i), FieldTopOf(i), W::kFieldWidth, W::kFieldHeight},
          .Tag = i,
          .Slot = ChildSlotAt<&W::Fields, I>,
          .Event = Call<&W::Save>,
          .Style = &kFieldStyle};
}

template <size_t... I>
constexpr std::array<TChildDecl, sizeof...(I) + 3> Rows(std::index_sequence<I...>) {
  return {FieldRow<I>()...,
          TChildDecl{.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {726, 6, 16, 16},
                     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::Close>},
          TChildDecl{.Kind = TChildKind::Button, .Picture = {"pad020"}, .Bounds = {560, 370, 60, 24},
                     .Slot = ChildSlot<&W::SaveButton>, .Event = Call<&W::Save>},
          TChildDecl{.Kind = TChildKind::Button, .Picture = {"pad021"}, .Bounds = {640, 370, 60, 24},
                     .Slot = ChildSlot<&W::ReloadButton>, .Event = Call<&W::Reload>}};
}

const auto kLearnRestrictionChildren = Rows(std::make_index_sequence<teaching::kConditionFields>());

// The preset of field 25 by the art's power; empty below 21.
const char* CombatPreset(double power) {
  if (power >= kTopPower) return "8000000";
  if (power > kHighPower) return "4000000";
  if (power >= kMiddlePower) return "2000000";
  return "";
}

}  // namespace learn_restriction

Tmek_LearnRestriction::Tmek_LearnRestriction() {
  using namespace learn_restriction;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Background = UiPicture("teach01");
  BuildChildren(this, kLearnRestrictionChildren.data(), kLearnRestrictionChildren.size());
  for (int32_t i = 0; i < kFields; ++i) {
    Tqo_Editor* field = Fields[static_cast<size_t>(i)];
    if (!field) continue;
    field->SetText("0");
    field->OnTab = [](Tqo_GrBasic*) {
      if (mek_LearnRestriction) mek_LearnRestriction->NextField();
    };
    field->OnMouseDown = [](Tqo_GrBasic* sender) {
      if (mek_LearnRestriction && sender) mek_LearnRestriction->PickField(sender->Tag);
    };
  }
}

int32_t Tmek_LearnRestriction::FieldLeft(int32_t field) {
  return field < 0 || field >= kFields ? 0 : learn_restriction::FieldLeftOf(field);
}
int32_t Tmek_LearnRestriction::FieldTop(int32_t field) {
  return field < 0 || field >= kFields ? 0 : learn_restriction::FieldTopOf(field);
}

std::string Tmek_LearnRestriction::FieldLabel(int32_t field) {
  if (field < 0 || field >= kFields) return std::string();
  return SkillAndStatNames[static_cast<size_t>(field)];
}

bool Tmek_LearnRestriction::IsFinishingMove(int32_t skillId) {
  using namespace learn_restriction;
  return std::find(std::begin(kFinishingMoves), std::end(kFinishingMoves), skillId) != std::end(kFinishingMoves);
}

bool Tmek_LearnRestriction::ParseFieldValue(const std::string& text, int32_t& value) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (*first == '+') return false;
  const auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() && end == last;
}

std::string Tmek_LearnRestriction::FieldText(int32_t field) const {
  if (field < 0 || field >= kFields || !Fields[static_cast<size_t>(field)]) return std::string();
  return Fields[static_cast<size_t>(field)]->Text;
}

void Tmek_LearnRestriction::SetFieldText(int32_t field, const std::string& text) {
  if (field < 0 || field >= kFields || !Fields[static_cast<size_t>(field)]) return;
  Fields[static_cast<size_t>(field)]->SetText(text);
}

int64_t Tmek_LearnRestriction::OwnValue(int32_t field) {
  if (!Role || field < 0 || field >= kFields) return 0;
  if (field < learn_restriction::kBasicFields) return Role->BasicSkills[static_cast<size_t>(field)].Level;
  switch (field) {
    case 15: return Role->LiteracyLevel;
    case 16: return Role->ArmStrength;
    case 17: return Role->Courage;
    case 18: return Role->Comprehension;
    case 19: return Role->Fortune;
    case 20: return Role->Concentration;
    case 21: return Role->Agility;
    case 22: return Role->Constitution;
    case 23: return Role->Fame;
    case 24: return Role->Worldliness;
    default: return Role->CombatExp;
  }
}

std::string Tmek_LearnRestriction::CheckField(int32_t field, int64_t value) {
  if (field < 0 || field >= kFields || value < 0 || OwnValue(field) >= value) return std::string();
  if (field == kCombatField) return "你设定实战经验不能大于自己的实战经验";
  // The notice of the dodging art names it with its other spelling.
  const std::string name = field == 12 ? std::string("闪躲跳跃") : FieldLabel(field);
  return "你设定" + name + "的级数不能大于自己的级数";
}

void Tmek_LearnRestriction::FindRelatedField() {
  if (!KFManager) return;
  int32_t related = -1;
  if (SkillId <= teaching::kFirstSelfMadeId) {
    if (const uint8_t* record = KFManager->AttributeRecord(KFManager->SkillIndexOf(SkillId)))
      for (const int32_t at : learn_restriction::kRelatedBytes)
        if (record[at] != 0) {
          related = record[at] - 1;
          break;
        }
  } else {
    related = KFManager->SkillIndexOf(SkillId * learn_restriction::kSelfMadeMoveFactor);
  }
  if (related < 0) return;
  // Only a basic art's field can be the related one.
  if (related >= learn_restriction::kBasicFields) {
    WriteErrorLog("learning conditions: art " + std::to_string(SkillId) + " names basic field " +
                  std::to_string(related) + ", kept " + std::to_string(RelatedField));
    return;
  }
  RelatedField = related;
}

void Tmek_LearnRestriction::Open(int32_t skillId, const std::string& name) {
  using namespace learn_restriction;
  SkillName = name;
  SkillId = skillId;
  Power = TeachingArtPower(skillId);
  FindRelatedField();
  if (const char* preset = CombatPreset(Power); *preset) SetFieldText(kCombatField, preset);
  if (Power >= kTopPower) SetFieldText(RelatedField, std::to_string(kFinishingBasicLevel));
  ClaimedRecord = -1;
  if (KFManager) {
    auto& table = KFManager->LearnConditionTable;
    for (int32_t i = 0; i < teaching::kConditionRecords && ClaimedRecord < 0; ++i) {
      const TLearnConditionRecord& record = table[static_cast<size_t>(i)];
      if (skillId != 0 && record.SkillId == skillId) {
        ClaimedRecord = i;
        for (int32_t f = 0; f < kFields; ++f) SetFieldText(f, std::to_string(record.Values[static_cast<size_t>(f)]));
      }
    }
    for (int32_t i = 0; i < teaching::kConditionRecords && ClaimedRecord < 0; ++i) {
      TLearnConditionRecord& record = table[static_cast<size_t>(i)];
      if (record.SkillId != 0) continue;
      ClaimedRecord = i;
      record.SkillId = static_cast<uint16_t>(skillId);
      if (IsFinishingMove(skillId)) {
        SetFieldText(kCombatField, std::to_string(kFinishingCombat));
        SetFieldText(RelatedField, std::to_string(kFinishingBasicLevel));
      }
    }
    if (ClaimedRecord < 0) WriteErrorLog("learning conditions: all records held by other arts, art " + std::to_string(skillId));
  }
  if (MenuHandler) {
    MenuHandler->SetWindowVisible(this, true);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
  FocusCurrent();
}

void Tmek_LearnRestriction::FocusCurrent() {
  if (CurrentField < 0 || CurrentField >= kFields) CurrentField = 0;
  Tqo_Editor* field = Fields[static_cast<size_t>(CurrentField)];
  if (field && MenuHandler) MenuHandler->SetFocus(field);
}

void Tmek_LearnRestriction::Save() {
  using namespace learn_restriction;
  // Every field is read first: a field that is not a whole number ends the
  // save before anything is checked, written or sent.
  std::array<int32_t, teaching::kConditionFields> values{};
  std::array<bool, teaching::kConditionFields> given{};
  for (int32_t f = 0; f < kFields; ++f) {
    const std::string text = FieldText(f);
    if (text.empty()) continue;
    if (!ParseFieldValue(text, values[static_cast<size_t>(f)])) {
      WriteErrorLog("learning conditions: field " + std::to_string(f) + " is not a whole number; nothing saved");
      return;
    }
    given[static_cast<size_t>(f)] = true;
  }
  const int32_t combat = values[kCombatField];
  const int32_t related = values[static_cast<size_t>(RelatedField)];
  if (Power >= kTopPower && (combat < kTopCombat || related < kFinishingBasicLevel))
    return Notice("依据此武功的强度系数 实战经验条件设定需大于8000000,相对应的基本武功条件设定需大于80级", kConditionColour);
  if (Power > kHighPower && Power < kTopPower && combat < kHighCombat)
    return Notice("依据此武功的强度系数 实战经验条件设定需大于4000000", kConditionColour);
  if (Power >= kMiddlePower && Power <= kHighPower && combat < kMiddleCombat)
    return Notice("依据此武功的强度系数 实战经验条件设定需大于2000000", kConditionColour);
  if (IsFinishingMove(SkillId)) {
    if (related < kFinishingBasicLevel) return Notice("必杀技 相对应基本武功条件设定需大于80级", kConditionColour);
    if (combat < kFinishingCombat) return Notice("必杀技 实战经验条件设定需大于8000000", kConditionColour);
  }
  for (int32_t f = 0; f < kFields; ++f) {
    if (!given[static_cast<size_t>(f)]) continue;
    const std::string refusal = CheckField(f, values[static_cast<size_t>(f)]);
    if (!refusal.empty()) return Notice(refusal, kConditionColour);
  }
  // The record must still be this art's (or free again after a reload):
  // another art's conditions are never written over.
  TLearnConditionRecord* record = nullptr;
  if (KFManager && ClaimedRecord >= 0 && ClaimedRecord < teaching::kConditionRecords)
    record = &KFManager->LearnConditionTable[static_cast<size_t>(ClaimedRecord)];
  if (!record || (record->SkillId != 0 && record->SkillId != SkillId)) {
    WriteErrorLog("learning conditions: no record of art " + std::to_string(SkillId) + "; nothing saved");
    return;
  }
  record->SkillId = static_cast<uint16_t>(SkillId);
  std::string pairs = Int32ToBytes(static_cast<uint32_t>(SkillId));
  for (int32_t f = 0; f < kFields; ++f) {
    if (!given[static_cast<size_t>(f)]) continue;
    const int32_t value = values[static_cast<size_t>(f)];
    record->Values[static_cast<size_t>(f)] = value;
    SetFieldText(f, std::to_string(value));
    pairs += std::string(1, static_cast<char>(f)) + Int32ToBytes(static_cast<uint32_t>(value));
  }
  if (MsgSender) MsgSender->SendLearnConditions(pairs);
  Notice("你要传授的武功学习条件已经设定成功", kConditionColour);
}

void Tmek_LearnRestriction::Reload() {
  if (!KFManager || ClaimedRecord < 0 || ClaimedRecord >= teaching::kConditionRecords) return;
  TLearnConditionRecord& record = KFManager->LearnConditionTable[static_cast<size_t>(ClaimedRecord)];
  if (record.SkillId != 0 && record.SkillId != SkillId) return;
  record.SkillId = 0;
  for (int32_t f = 0; f < kFields; ++f) SetFieldText(f, std::to_string(record.Values[static_cast<size_t>(f)]));
}

void Tmek_LearnRestriction::Close() {
  WithdrawWindow(this);
  if (mek_LearnRestriction == this) FreeGlobalLater(mek_LearnRestriction);
}

void Tmek_LearnRestriction::NextField() {
  CurrentField = (CurrentField + 1) % kFields;
  FocusCurrent();
}

void Tmek_LearnRestriction::PickField(int32_t field) {
  if (field >= 0 && field < kFields) CurrentField = field;
}

void Tmek_LearnRestriction::Draw(const TPaintContext& ctx) {
  using namespace learn_restriction;
  if (CachePicDB) CachePicDB->DrawPicture(Background, ctx.Target, Left, Top, 1);
  DrawOutlinedText(ctx.Target, Left + kNameX, Top + kNameY, SkillName, kNameColour, 0);
  if (ChineseText) ChineseText->DrawTextLarge(Left + kTitleX, Top + kTitleY, 1, ctx.Target, kTitle, 24, 600, 0, kWhite, 0);
  for (int32_t f = 0; f < kFields; ++f)
    DrawOutlinedText(ctx.Target, Left + FieldLeft(f) - kLabelOffsetX, Top + FieldTop(f) + kLabelOffsetY, FieldLabel(f),
                     kWhite, 0);
}

void Tmek_LearnRestriction::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
