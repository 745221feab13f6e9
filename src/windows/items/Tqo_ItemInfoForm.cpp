#include "windows/items/Tqo_ItemInfoForm.h"

#include <algorithm>
#include <cstdio>

#include "core/GameTickMs.h"
#include "core/SmallHelpers.h"
#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_DXSurItemDB.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/AttributeWeapons.h"
#include "text/StringConstants.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/items/ItemCardTables.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "windows/services/ServiceWindows.h"
#include "windows/rewards/TRD_Online_Laba.h"
#include "windows/shops/TFal_store.h"

Tqo_ItemInfoForm* ItemInfoForm = nullptr;

namespace {

using TLine = Tqo_ItemInfoForm::TLine;

constexpr uint16_t kItemInfoFormWhite = 0xFFFF, kItemInfoFormYellow = 0xFFE0, kItemInfoFormGreen = 0x07E0, kItemInfoFormCyan = 0x07FF, kItemInfoFormRed = 0xF800;
constexpr uint16_t kStatBonusColour = 0xFD55;
constexpr int32_t kLineStep = 18;
constexpr int32_t kLabelHeight = 15;

constexpr TTextStyle kWhiteCentred{.TextColour = kItemInfoFormWhite, .Alignment = 1};
constexpr TTextStyle kCyanCentred{.TextColour = kItemInfoFormCyan, .Alignment = 1};
constexpr TTextStyle kWhiteText{.TextColour = kItemInfoFormWhite};
constexpr TTextStyle kYellowText{.TextColour = kItemInfoFormYellow};
constexpr TTextStyle kGreenText{.TextColour = kItemInfoFormGreen};
constexpr TTextStyle kCyanText{.TextColour = kItemInfoFormCyan};
constexpr TTextStyle kWarning1{.TextColour = kItemInfoFormRed, .BackColour = kItemInfoFormGreen, .Alignment = 1, .Blink = true};
constexpr TTextStyle kWarning2{.TextColour = kItemInfoFormRed, .BackColour = kItemInfoFormYellow, .Alignment = 1, .Blink = true};
constexpr TTextStyle kPracticeStyle{.TextColour = kItemInfoFormRed, .BackColour = kItemInfoFormGreen, .Blink = true};

template <size_t N>
constexpr TChildDecl Label(int32_t left, int32_t top, int32_t width, const TTextStyle& style,
                           const char* caption = nullptr) {
  return {.Kind = TChildKind::FixedLabel, .Bounds = {left, top, width, kLabelHeight}, .Caption = caption,
          .Slot = ChildSlotAt<&Tqo_ItemInfoForm::Labels, N>, .Style = &style};
}

// The labels, in TLine order.
const TChildDecl kItemInfoFormLabels[] = {
    Label<Tqo_ItemInfoForm::kTitle>(0, 148, 160, kWhiteCentred),
    Label<Tqo_ItemInfoForm::kPrice>(0, 166, 160, kCyanCentred, "1234567890"),
    Label<Tqo_ItemInfoForm::kLine1>(170, 140, 128, kYellowText),
    Label<Tqo_ItemInfoForm::kLine2>(170, 158, 128, kGreenText),
    Label<Tqo_ItemInfoForm::kLine3>(170, 176, 128, kCyanText),
    Label<Tqo_ItemInfoForm::kStatBonus>(170, 176, 128, kCyanText),
    Label<Tqo_ItemInfoForm::kCondition1>(12, 200, 276, kGreenText),
    Label<Tqo_ItemInfoForm::kCondition2>(12, 220, 276, kGreenText),
    Label<Tqo_ItemInfoForm::kPoison1>(12, 200, 276, kGreenText),
    Label<Tqo_ItemInfoForm::kPoison2>(12, 220, 276, kGreenText),
    Label<Tqo_ItemInfoForm::kPoison3>(12, 220, 276, kGreenText),
    Label<Tqo_ItemInfoForm::kWeight>(170, 220, 128, kWhiteText),
    Label<Tqo_ItemInfoForm::kState>(170, 220, 128, kWhiteText),
    Label<Tqo_ItemInfoForm::kWarning1>(12, 240, 276, kWarning1),
    Label<Tqo_ItemInfoForm::kWarning2>(12, 260, 276, kWarning2),
    Label<Tqo_ItemInfoForm::kTier1>(12, 172, 276, kWhiteText),
    Label<Tqo_ItemInfoForm::kTier2>(12, 192, 276, kWhiteText),
    Label<Tqo_ItemInfoForm::kTier3>(12, 212, 276, kWhiteText),
    Label<Tqo_ItemInfoForm::kExtra0>(12, 248, 256, kGreenText),
    Label<Tqo_ItemInfoForm::kExtra1>(12, 210, 276, kYellowText),
    Label<Tqo_ItemInfoForm::kExtra2>(12, 210, 276, kYellowText),
    Label<Tqo_ItemInfoForm::kExtra3>(12, 210, 276, kYellowText),
    Label<Tqo_ItemInfoForm::kExtra4>(12, 210, 276, kYellowText),
    Label<Tqo_ItemInfoForm::kExtra5>(12, 210, 276, kYellowText),
    Label<Tqo_ItemInfoForm::kExtra6>(12, 210, 276, kYellowText),
    Label<Tqo_ItemInfoForm::kExtra7>(12, 210, 276, kYellowText),
    Label<Tqo_ItemInfoForm::kPractice>(170, 170, 276, kPracticeStyle),
};
static_assert(std::size(kItemInfoFormLabels) == Tqo_ItemInfoForm::kLineCount);

const char* const kNamedWeaponNames[] = {"昊天爪", "雪饮刀", "湛蓝长矛", "天澄剑", "冷凝鞭", "神木仗"};
constexpr uint16_t kFirstNamedWeapon = 15901, kLastNamedWeapon = 15906;
constexpr int32_t kStrengthBonus = 15, kArmourBonus = 16, kBonusStep = 50;
// The ancient weapons' strength and durability while the online slot machine exists.
constexpr int32_t kSlotMachineStrength = 610, kSlotMachineDurability = 1000;

std::string N(int64_t v) { return std::to_string(v); }
std::string ItemInfoFormMoney(const char* label, int64_t amount) { return std::string(label) + " " + N(amount) + " " + "两"; }

int32_t Clamp(int64_t v, int32_t low, int32_t high) { return static_cast<int32_t>(std::clamp<int64_t>(v, low, high)); }

bool InRange(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// The text of a condition byte against the record's maximum (5 c against
// multiples of the maximum), with its colour.
std::pair<const char*, uint16_t> ConditionText(int32_t c, int32_t m) {
  const int64_t f = 5 * int64_t{c};
  if (c == m) return {"状况：极佳", kItemInfoFormCyan};
  if (f >= 4 * int64_t{m}) return {"状况：佳", kItemInfoFormCyan};
  if (f >= 3 * int64_t{m}) return {"状况：良好", kItemInfoFormGreen};
  if (f >= 2 * int64_t{m}) return {"状况：普通", kItemInfoFormWhite};
  if (f >= m) return {"状况：不佳", kItemInfoFormYellow};
  return {"状况：快坏了", kItemInfoFormRed};
}

uint16_t PracticeValueColour(int32_t value) {
  if (value < 200) return kItemInfoFormRed;
  if (value < 400) return kItemInfoFormYellow;
  if (value < 600) return kItemInfoFormWhite;
  if (value < 800) return kItemInfoFormGreen;
  return kItemInfoFormCyan;
}

bool SlotMachineExists() { return RD_Online_Laba != nullptr; }
bool ItemMallShown() { return Fal_store && Fal_store->Visible; }
bool ItemInfoFormGmMode() { return Role && Role->GmFlag; }

}  // namespace

Tqo_ItemInfoForm::Tqo_ItemInfoForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  UseBorderSet2();
  PictureId = UiPicture("add014");
  BuildChildren(this, kItemInfoFormLabels);
}

std::string Tqo_ItemInfoForm::AttributeName(int32_t code) { return item_card::AttributeName(code); }

std::string Tqo_ItemInfoForm::HouseAddressText(uint16_t value) { return item_card::HouseAddressText(value); }

std::array<int32_t, 3> Tqo_ItemInfoForm::UnpackLotteryNumbers(uint16_t value) {
  return {value >> 10, (value >> 5) & 31, value & 31};
}

void Tqo_ItemInfoForm::ResetLabels() {
  for (size_t i = 0; i < kLineCount; ++i) {
    Tqo_FixedLabel* label = Labels[i];
    if (!label) continue;
    const TChildDecl& row = kItemInfoFormLabels[i];
    label->SetBounds(row.Bounds.Left, row.Bounds.Top, row.Bounds.Width, row.Bounds.Height);
    label->SetTextColor(row.Style->TextColour);
    label->SetBackColor(row.Style->BackColour);
    label->SetCaption("");
  }
}

void Tqo_ItemInfoForm::SetLine(TLine line, const std::string& text, uint16_t colour) {
  Tqo_FixedLabel* label = Labels[line];
  if (!label) return;
  label->SetCaption(text);
  label->SetTextColor(colour);
}

void Tqo_ItemInfoForm::SetLineAt(TLine line, const std::string& text, uint16_t colour, int32_t left, int32_t top) {
  SetLine(line, text, colour);
  if (Labels[line]) Labels[line]->SetBounds(left, top, Labels[line]->Width, Labels[line]->Height);
}

void Tqo_ItemInfoForm::PutRight(TColumns& c, TLine line, const std::string& text, uint16_t colour) {
  Tqo_FixedLabel* label = Labels[line];
  if (!label) return;
  SetLineAt(line, text, colour, label->Left, c.R);
  c.R += kLineStep;
}

void Tqo_ItemInfoForm::ShowItemInfo(uint16_t itemNumber, uint16_t valueWord, int32_t price, int32_t y, int32_t x,
                                    uint8_t conditionByte) {
  // Computed wide: any point a caller passes ends inside the screen.
  const int32_t left = Clamp(int64_t{x} - kWidth / 2, kScreenMargin, 800 - kWidth - kScreenMargin);
  const int32_t top = Clamp(int64_t{y} - kHeight / 2, kScreenMargin, 600 - kHeight - kScreenMargin);
  SetBounds(left, top, kWidth, kHeight);

  ItemNumber = itemNumber;
  ValueWord = valueWord;
  ConditionByte = conditionByte;
  const TItemRecord& record = ItemRecord(itemNumber);
  ResetLabels();
  Description.clear();
  TColumns c;

  std::string title = record.Name();
  if (ItemInfoFormGmMode()) title += "(" + N(itemNumber) + "-" + N(valueWord) + "-" + N(conditionByte) + ")";
  SetLine(kTitle, title, kItemInfoFormWhite);

  const uint8_t kind = record.Kind();
  if (price != -1) {
    SetLine(kPrice, ItemInfoFormMoney("价格", price), kItemInfoFormCyan);
    c.L += kLineStep;
  } else if (kind == 32 || kind == 33 || kind == 36) {
    SetLine(kPrice, kind == 32 ? "用毒物" : kind == 33 ? "施毒物" : "抹毒物", kItemInfoFormCyan);
    c.L += kLineStep;
  } else if (kind == 51) {
    // Goods sell for 70 % of their price, less as they are used up; the
    // division waits until the condition lies below the maximum.
    const int64_t recordPrice = record.Price(), sell = recordPrice * 70 / 100;
    const int32_t max = record.MaxDurability();
    std::string text = ItemInfoFormMoney("价格", recordPrice);
    if (conditionByte >= 1 && conditionByte <= 198 && conditionByte < max)
      text = ItemInfoFormMoney("卖价", sell * conditionByte / max);
    else if (conditionByte == 199)
      text = ItemInfoFormMoney("卖价", sell);
    SetLine(kPrice, text, kItemInfoFormCyan);
    c.L += kLineStep;
  }

  for (int n = 1; n <= 3; ++n) {
    const int32_t code = record.EffectType(n), v = record.EffectValue(n);
    const TLine line = static_cast<TLine>(kLine1 + (n - 1));
    std::string text;
    uint16_t colour = kItemInfoFormYellow;
    const std::string name = AttributeName(code);
    if (code == 0) {
    } else if (!name.empty()) {
      text = v >= 0 ? name + "+" + N(v) : name + " " + N(v);
      colour = v >= 0 ? kItemInfoFormYellow : kItemInfoFormGreen;
    } else if (code == 6205) {
      text = (v < 1 ? "中毒 " : "解毒 ") + N(v);
    }
    if (!text.empty()) PutRight(c, line, text, colour);
  }

  const int32_t special = SpecialItemClass(itemNumber);
  if (special == 2 || special == 6) {
    if (Labels[kPractice]) Labels[kPractice]->SetTop(c.R);
    c.R += kLineStep;
  }

  if (itemNumber >= kFirstNamedWeapon && itemNumber <= kLastNamedWeapon) ShowNamedWeaponCard(record);
  else if (special == 3) ShowAncientWeaponCard(record);
  else ShowNormalCard(record, price, c);
  ShowPopupAt(this, Left, Top);
}

void Tqo_ItemInfoForm::ShowNormalCard(const TItemRecord& record, int32_t price, TColumns& c) {
  const uint16_t item = ItemNumber;
  int32_t value = ValueWord, condition = ConditionByte;
  const uint8_t kind = record.Kind();
  const int32_t max = record.MaxDurability();

  // The slot machine's stat items show the bonus of its fixed values.
  if (SlotMachineExists() && item >= 24034 && item <= 24038) value = 21106 + (item - 24034) * 20;

  if (const item_card::TStatBonusRow* row = item_card::StatBonusRow(item, static_cast<uint16_t>(value)))
    PutRight(c, kStatBonus, row->Text + N((int64_t{value} - row->Base) * row->Factor), kStatBonusColour);

  const int32_t firstCode = record.EffectType(1), firstValue = record.EffectValue(1);
  const int32_t poisonLevel = record.PoisonGrade();
  if (firstCode == 6214) {
    PutRight(c, kLine1, firstValue < 1 ? "毒值 " + N(firstValue) : "解毒值 " + N(firstValue),
             firstValue < 1 ? kItemInfoFormRed : kItemInfoFormGreen);
    if (firstValue < 0 && poisonLevel != 0) PutRight(c, kLine2, "毒等 " + N(poisonLevel), kItemInfoFormGreen);
  }
  if (kind == 18 && poisonLevel != 0) {
    PutRight(c, kLine2, "解药等级：" + N(poisonLevel), kItemInfoFormGreen);
    SetLineAt(kLine3, std::string("解毒：") + item_card::AntidoteText(record.AntidoteMode()), kItemInfoFormYellow,
              Labels[kLine3] ? Labels[kLine3]->Left : 0, c.R);
    c.R += 3 * kLineStep;  // room for the text's three lines
  }

  if (item >= 14901 && item <= 14908) {
    const int32_t loaded = (value >> 2) & 63, used = value >> 10;
    PutRight(c, kLine2, "已装填:" + N(loaded) + "发", kItemInfoFormYellow);
    PutRight(c, kLine3, "还能发射" + N(int64_t{max} - used + loaded) + "次", kItemInfoFormYellow);
    value = 0;
  } else if (item == 23045 || item == 23046) {
    if (value != 0 || condition != 200) {
      PutRight(c, kLine2, "召唤:", kItemInfoFormYellow);
      const int32_t id = IdFromWordAndByte(static_cast<uint16_t>(value), static_cast<uint8_t>(condition));
      const int32_t index = id >= 1 && PlayerManager ? PlayerManager->IndexOfId(id) : -1;
      const Tqo_Player* player = index >= 0 ? PlayerManager->PlayerAt(index) : nullptr;
      if (!player) PutRight(c, kLine3, "被召唤人不在线上", kItemInfoFormRed);
      else PutRight(c, kLine3, "  " + PlayerName(*player), kItemInfoFormYellow);
    } else {
      PutRight(c, kLine2, "尚未指定召唤对象", kItemInfoFormRed);
    }
  } else if (item == 40840) {
    PutRight(c, kLine2, HouseAddressText(static_cast<uint16_t>(value)), kItemInfoFormYellow);
    const char* size = condition == 2   ? "村庄小房子"
                       : condition == 3 ? "村庄大房子"
                       : condition == 4 ? "城镇小房子"
                       : condition == 5 ? "城镇大房子"
                                        : "";
    PutRight(c, kLine3, size, kItemInfoFormCyan);
  }

  if (kind == 28 && item >= 38001 && item <= 38006) {
    // A station name that fills the line takes two.
    const auto station = [&](TLine line, const char* label, int32_t n) {
      const std::string text = std::string(label) + item_card::TicketStation(item, n);
      SetLineAt(line, text, kItemInfoFormYellow, Labels[line] ? Labels[line]->Left : 0, c.R);
      c.R += text.size() >= 14 ? 2 * kLineStep : kLineStep;
    };
    station(kLine1, "起站： ", (value >> 3) & 31);
    station(kLine2, "讫站： ", value >> 11);
    PutRight(c, kLine3, "搭乘人数： " + N((value >> 8) & 7), kItemInfoFormGreen);
  }

  if (item >= 14909 && item <= 14911) PutRight(c, kLine1, "胆识:" + N(1 + 2 * (item - 14909)), kItemInfoFormYellow);
  if (item >= 58404 && item <= 58406) PutRight(c, kLine1, "根骨:" + N(1 + 2 * (item - 58404)), kItemInfoFormYellow);

  if (firstCode >= 8001 && firstCode <= 8004) {
    // The sign stands before the value's magnitude.
    const int64_t magnitude = firstValue < 0 ? -int64_t{firstValue} : firstValue;
    PutRight(c, kLine1, std::string("喂养单位值:") + (firstValue >= 1 ? "  +" : "  -") + N(magnitude), kItemInfoFormYellow);
    condition = 200;
  }

  if (item == 37148 && ControlBarState) {
    const bool second = MenuHandler && InRange(MenuHandler->MouseX, 553, 634) && InRange(MenuHandler->MouseY, 107, 353);
    const TControlBarState::TItemTimer& t = ControlBarState->ItemTimers[second ? 1 : 0];
    int64_t remaining = t.Duration;
    if (!t.Frozen) remaining -= static_cast<int64_t>(GameClockMs() - t.Start) / 1000;
    remaining = std::clamp<int64_t>(remaining, 0, INT32_MAX);
    PutRight(c, kLine1, t.Frozen ? "剩余时间:(冻结)" : "剩余时间:", kItemInfoFormYellow);
    PutRight(c, kLine2, SecondsToDayHourMinute(static_cast<int32_t>(remaining)), kItemInfoFormYellow);
  }

  for (TLine line : {kTier1, kTier2, kTier3, kPoison1, kPoison2, kPoison3, kPractice, kExtra1, kExtra2, kExtra3,
                     kExtra4, kExtra5, kExtra6, kExtra7})
    SetLine(line, "", Labels[line] ? Labels[line]->TextColor : kItemInfoFormWhite);

  if ((item == 63026 || item == 63027) && ControlBarState) {
    const TControlBarState::TWoundValues& w = ControlBarState->Wound;
    SetLineAt(kExtra4, "受创值:    " + N(w.Damage) + "/" + N(w.MaxDamage), kItemInfoFormYellow, 30, 180);
    SetLineAt(kExtra5, "属性值:    " + N(w.Attribute), kItemInfoFormYellow, 30, 200);
    SetLineAt(kExtra6, std::string("附加状态:  ") + item_card::WoundStateName(w.State), kItemInfoFormYellow, 30, 220);
    SetLine(kExtra0, "", kItemInfoFormGreen);
  }

  ShowClassLines(record, value, condition, c);

  PutRight(c, kWeight, "重量 " + N(record.Weight()), kItemInfoFormWhite);
  if (item_card::ShowsConditionOne(item)) condition = 1;
  ShowStateLine(record, price, value, condition, c);
  Description = DescriptionOf(record, value);

  c.L = std::max(c.L, c.R);
  SetHeight(c.L + 26);
  RefreshUseConditions();
}

void Tqo_ItemInfoForm::ShowClassLines(const TItemRecord& record, int32_t& value, int32_t& condition, TColumns& c) {
  const uint16_t item = ItemNumber;
  switch (SpecialItemClass(item)) {
    case 1:
      if (value == 0) return;
      if (item == 26098 || item == 26099) {
        SetLine(kTier1, value == 1000 ? "效果未启用" : "效果已启用", kItemInfoFormWhite);
      } else {
        const int32_t i1 = value >> 12, q1 = (value >> 9) & 7, i2 = (value >> 5) & 15, q2 = (value >> 2) & 7;
        const int32_t s = (value & 3) * 256 + condition;
        if (i1 != 0) SetLine(kTier1, item_card::InlayBonusName(i1) + std::string(q1 > 0 ? "+" : "-") + N(q1), kItemInfoFormWhite);
        if (i2 != 0) SetLine(kTier2, item_card::InlayBonusName(i2) + std::string(q2 > 0 ? "+" : "-") + N(q2), kItemInfoFormWhite);
        SetLine(kTier3, s == 1000 ? "效果未启用" : "效果已启用", kItemInfoFormWhite);
      }
      condition = record.MaxDurability();
      return;
    case 2:
      if (condition == 200) condition = 1, value = 1000;
      if (ItemMallShown()) value = 1000, condition = 3;
      if (condition >= 1 && condition <= 10)
        SetLine(kPractice, std::string("自修熟练度 +") + item_card::PracticePercent(condition), kItemInfoFormRed);
      return;
    case 4: {
      const int32_t index = SuitStoneIndexOf(item);
      if (index < 1) return;
      const TSuitStoneEntry stone = SuitStoneEntry(index);
      std::string marks;
      for (int32_t level = 1; level <= stone.Levels; ++level) marks += level <= value ? "」" : "「";
      SetLine(kTier1, "等级:" + marks, kItemInfoFormWhite);
      std::string effect = "效果:";
      if (value != 0 && value <= stone.Levels) {
        effect += item_card::SuitStoneAttributeName(stone.Kind) + N(stone.ValueAt(value));
        if (stone.Kind >= 3 && stone.Kind <= 5) effect += "%";
      }
      SetLine(kTier2, effect, kItemInfoFormWhite);
      return;
    }
    case 6:
      if (value != 0) SetLine(kPractice, "自修熟练度额外+" + N(value), kItemInfoFormRed);
      return;
    default:
      break;
  }
  if (record.TransferClass() == 11) {
    const int32_t count = (value >> 2) & 3;
    const int32_t t1 = value >> 12, t2 = (value >> 8) & 15, t3 = (value >> 4) & 15;
    if (count >= 1) SetLine(kTier1, std::string("人: ") + item_card::HolyBeastTierText(1, t1), kItemInfoFormWhite);
    if (count >= 2) SetLine(kTier2, std::string("地: ") + item_card::HolyBeastTierText(2, t2), kItemInfoFormWhite);
    if (count == 3) SetLine(kTier3, std::string("天: ") + item_card::HolyBeastTierText(3, t3), kItemInfoFormWhite);
    return;
  }
  // Poison coating, seen only by a character whose poison or medicine
  // reaches the poison's level.
  switch (item) {
    case 11179: case 12180: case 13104: case 14094: case 15118: case 18119: return;
    default: break;
  }
  const int64_t p = std::min<int64_t>(int64_t{record.PoisonGrade()} * 10, 100);
  const int64_t poisonSkill = Role ? Role->BasicSkills[8].Level : 0, medicineSkill = Role ? Role->BasicSkills[9].Level : 0;
  if (poisonSkill < p && medicineSkill < p) return;
  if (value == 0) return;
  const int32_t poison = value >> 12;
  const auto putLeft = [&](TLine line, const std::string& text, uint16_t colour) {
    SetLineAt(line, text, colour, Labels[line] ? Labels[line]->Left : 0, c.L);
    c.L += kLineStep;
  };
  const uint8_t kind = record.Kind();
  if (kind >= 1 && kind <= 9) {
    putLeft(kPoison1, std::string("抹了") + item_card::PoisonName(poison), kItemInfoFormYellow);
    putLeft(kPoison2, "剩余毒 " + N((value >> 8) & 15) + " 次", kItemInfoFormYellow);
    if (poison == 1) putLeft(kPoison3, "毒等级 " + N((value >> 2) & 63), kItemInfoFormGreen);
  } else if (kind >= 21 && kind <= 24) {
    putLeft(kPoison1, std::string("施了") + item_card::PoisonName(poison), kItemInfoFormYellow);
    if (poison == 1) putLeft(kPoison2, "毒等级 " + N((value >> 2) & 63), kItemInfoFormGreen);
  }
}

void Tqo_ItemInfoForm::ShowStateLine(const TItemRecord& record, int32_t price, int32_t value, int32_t condition,
                                     TColumns& c) {
  const uint16_t item = ItemNumber;
  const int32_t max = record.MaxDurability();
  std::string text;
  uint16_t colour = kItemInfoFormWhite;
  if (item_card::IsUsesItem(item)) {
    text = "可使用次数 " + N(price != -1 ? max : condition);
    colour = kItemInfoFormGreen;
  } else if (record.Kind() == 51) {
    if (condition >= 1 && condition <= 198) text = "可使用次数 " + N(condition);
    colour = kItemInfoFormGreen;
  } else if (item == 40840) {
  } else if (item == 23045 || item == 23046) {
    text = "状况：极佳";
    colour = kItemInfoFormCyan;
  } else if (SpecialItemClass(item) == 2) {
    text = N(value) + "/1000";
    colour = PracticeValueColour(value);
  } else if (condition != 0) {
    const auto [state, stateColour] = ConditionText(condition, max);
    text = state;
    colour = stateColour;
    if (ItemInfoFormGmMode()) {
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "%s(%d/200)", state, condition);
      text = buffer;
    }
  }
  PutRight(c, kState, text, colour);
}

std::string Tqo_ItemInfoForm::DescriptionOf(const TItemRecord& record, int32_t value) const {
  std::string text = record.Description();
  switch (ItemNumber) {
    case 40322: {
      const std::array<int32_t, 3> m = UnpackLotteryNumbers(static_cast<uint16_t>(value));
      return "第" + N(Role ? Role->LotteryDrawNumber : 0) + "戳" + text + "       " + "号码:" + N(m[0]) + " " +
             N(m[1]) + " " + N(m[2]);
    }
    case 40916:
      return text + "          场次：" + N(value / 100) + "日 " + item_card::HourName(value % 100) + "时";
    case 41014:
    case 37180:
      return text + " (" + N(value & 255) + " 级宝藏)";
    default:
      return text;
  }
}

void Tqo_ItemInfoForm::RefreshUseConditions() {
  const TItemRecord& record = ItemRecord(ItemNumber);
  const int32_t base = Height - 20;
  int32_t h = 0;
  bool usable = true;

  int32_t skill = record.RequiredArt(), level = record.RequiredArtLevel();
  if (skill == 3607 && Role && Role->SkillLevel(3607) < 1 && Role->SkillLevel(3616) >= 1) {
    skill = 3616;
    level = 60;
  }
  if (skill != 0) {
    usable = Role && Role->SkillLevel(static_cast<uint16_t>(skill)) >= level;
    const std::string name = KFManager ? KFManager->SkillName(skill) : std::string();
    SetLineAt(kCondition1, "使用条件 " + name + " " + N(level) + "级", kItemInfoFormGreen, 12, base);
    h = kLineStep;
  } else {
    SetLine(kCondition1, "", kItemInfoFormGreen);
  }

  const int32_t code = record.RequirementCode(), need = record.RequirementValue();
  std::string second;
  if (code == 170) {
    second = "使用条件 读书识字 " + N(need) + " 级";
    usable = usable && Role && Role->LiteracyLevel >= need;
  } else if (code == 172) {
    second = "使用条件 交易之道 " + N(need) + " 级";
    usable = usable && Role && Role->TradeLevel >= need;
  } else if (code > 0) {
    // Other units and skills outside the list add no line and pass, as the
    // use check lets them.
    const int32_t index = (code / 10) % 100, unit = code % 10;
    if (index < Tqo_Role::kBasicSkills && (unit == 1 || unit == 2)) {
      second = std::string("使用条件 ") + TextAt(BasicSkillNames, index) + " " + N(need) + " " + (unit == 1 ? "级" : "点");
      const TBasicSkill* skillRecord = Role ? &Role->BasicSkills[static_cast<size_t>(index)] : nullptr;
      usable = usable && skillRecord && (unit == 1 ? skillRecord->Level >= need : skillRecord->Exp >= need);
    }
  }
  if (!second.empty()) {
    SetLineAt(kCondition2, second, kItemInfoFormGreen, 12, base + h);
    h += kLineStep;
  } else {
    SetLine(kCondition2, "", kItemInfoFormGreen);
  }

  if (record.RequiredSex() != 0 && (!Role || record.RequiredSex() != Role->Sex)) usable = false;

  if (!usable) {
    SetLineAt(kWarning1, "无法使用此道具", kItemInfoFormRed, 12, base + h);
    h += kLineStep;
  } else {
    SetLine(kWarning1, "", kItemInfoFormRed);
    SetLine(kWarning2, "", kItemInfoFormRed);
  }

  const int32_t firstCode = record.EffectType(1);
  if (firstCode >= 8001 && firstCode <= 8004) {
    static const char* const kBeastLines[] = {"『日系』圣兽专用", "『月系』圣兽专用", "『星系』圣兽专用", "圣兽专用"};
    SetLineAt(kWarning1, kBeastLines[firstCode - 8001], kItemInfoFormRed, 12, base + h);
    h += kLineStep;
  }

  if (ItemNumber >= 37186 && ItemNumber <= 37191 && Session) {
    for (const TGameSession::TBoardingRecord& b : Session->BoardingRecords)
      if (b.ItemOffset == ItemNumber - 37185 && b.EndTime > 0) {
        SetLineAt(kWarning1, "托管结束时间" + DateTimeToLocalText(b.EndTime), kItemInfoFormRed, 12, base + h);
        break;
      }
  }
  SetHeight(kHeight);
}

void Tqo_ItemInfoForm::ShowWeaponLines(const TItemRecord& record, int32_t strength, int32_t armour,
                                       int32_t durability, int32_t maxDurability) {
  const bool armourShown = armour >= 0;
  SetLineAt(kExtra4, "武器强度   +" + N(strength), kItemInfoFormYellow, 154, 130);
  SetLineAt(kExtra6, armourShown ? "防具强度   +" + N(armour) : std::string(), kItemInfoFormYellow, 154, 149);
  const int32_t durabilityTop = armourShown ? 187 : 168;
  SetLineAt(kExtra1, "耐久度：    /", kItemInfoFormCyan, 154, durabilityTop);
  SetLineAt(kExtra2, N(durability), kItemInfoFormRed, durability > 999 ? 215 : 219, durabilityTop);
  SetLineAt(kExtra3, N(maxDurability), kItemInfoFormYellow, maxDurability > 999 ? 258 : 262, durabilityTop);
  SetLineAt(kExtra5, "重量 " + N(record.Weight()), kItemInfoFormWhite, 154, armourShown ? 168 : 149);
}

namespace {

// The weapon's strength and armour (-1: no armour bonus) from its bonuses.
template <typename Weapon>
std::pair<int32_t, int32_t> StrengthAndArmour(const Weapon& w) {
  int32_t strength = w.BaseStrength, armour = -1;
  if (w.Attribute1Kind == kStrengthBonus) strength += w.Attribute1Level * kBonusStep;
  else if (w.Attribute2Kind == kStrengthBonus) strength += w.Attribute2Level * kBonusStep;
  if (w.Attribute1Kind == kArmourBonus) armour = w.Attribute1Level * kBonusStep;
  else if (w.Attribute2Kind == kArmourBonus) armour = w.Attribute2Level * kBonusStep;
  return {strength, armour};
}

}  // namespace

void Tqo_ItemInfoForm::ShowNamedWeaponCard(const TItemRecord& record) {
  Description = record.Description();
  if (!Session) return;
  for (size_t n = 1; n <= TGameSession::kRaisedWeapons; ++n) {
    const TGameSession::TRaisedWeapon& w = Session->RaisedWeapons[n];
    if (w.Serial == 0 || w.Serial != ValueWord) continue;
    if (w.NameIndex >= 1 && w.NameIndex <= std::size(kNamedWeaponNames))
      SetLine(kTitle, kNamedWeaponNames[w.NameIndex - 1], kItemInfoFormWhite);
    const auto [strength, armour] = StrengthAndArmour(w);
    ShowWeaponLines(record, strength, armour, w.Durability, w.MaxDurability);
    RefreshUseConditions();
    SetLineAt(kWarning1, SpecialWeaponAttributeText(static_cast<int32_t>(n), 1), kItemInfoFormRed, 12, Height - 80);
    SetLineAt(kWarning2, SpecialWeaponAttributeText(static_cast<int32_t>(n), 2), kItemInfoFormRed, 12, Height - 60);
    SetLineAt(kExtra7, (w.Flags & 2) ? "已使用过还原粉" : "", kItemInfoFormYellow, 90, 250);
    return;
  }
}

void Tqo_ItemInfoForm::ShowAncientWeaponCard(const TItemRecord& record) {
  Description = record.Description();
  SetLine(kPractice, "", kItemInfoFormRed);
  bool found = false;
  if (Session)
    for (size_t n = 1; n <= TGameSession::kAncientWeapons && !found; ++n) {
      const TGameSession::TAncientWeapon& w = Session->AncientWeapons[n];
      if (w.Serial == 0 || w.Serial != ValueWord) continue;
      found = true;
      const auto [strength, armour] = StrengthAndArmour(w);
      ShowWeaponLines(record, strength, armour, w.Durability, w.MaxDurability);
      RefreshUseConditions();
      SetLineAt(kWarning1, WeaponAttributeText(static_cast<int32_t>(n), 1), kItemInfoFormRed, 12, Height - 80);
      SetLineAt(kWarning2, WeaponAttributeText(static_cast<int32_t>(n), 2), kItemInfoFormRed, 12, Height - 60);
      SetLineAt(kExtra7, (w.Flags & 1) ? "无毁水晶效果存在" : "", kItemInfoFormYellow, 90, 250);
    }
  if (SlotMachineExists()) {
    const int32_t top = Labels[kExtra1] && found ? Labels[kExtra1]->Top : 168;
    SetLineAt(kExtra4, "武器强度   +" + N(kSlotMachineStrength), kItemInfoFormYellow, 154, 130);
    SetLineAt(kExtra2, N(kSlotMachineDurability), kItemInfoFormRed, 215, top);
    SetLineAt(kExtra3, N(kSlotMachineDurability), kItemInfoFormYellow, 258, top);
  }
}

void Tqo_ItemInfoForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB && PictureId >= 0) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (ItemPictureDB) ItemPictureDB->DrawItemPicture(Left + 28, Top + 28, ItemNumber);
  if (ChineseText && !Description.empty())
    ChineseText->DrawText(Left + TextOriginX + 4, Top + TextOriginY + 4, 1, ctx.Target, Description, 16, 128, 0,
                          kItemInfoFormWhite, 0);
}

void Tqo_ItemInfoForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  for (Tqo_GrBasic* child : Children)
    if (child->Visible) child->Draw(ctx);
}
