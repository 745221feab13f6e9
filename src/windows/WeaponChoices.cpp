// The cultivated weapon's, the prize exchange's and the renaming choices.
#include "windows/WeaponChoices.h"

#include <array>

#include "core/NetCommon.h"
#include "net/Tqo_Commute.h"
#include "session/ContactFiles.h"
#include "windows/FeatureListWindow.h"
#include "windows/ListChoiceSupport.h"
#include "windows/TDru_Form.h"
#include "windows/Tqo_CommandForm.h"
#include "windows/Tqo_OKCancelForm.h"
#include "windows/Tqo_TextInputForm.h"
#include "world/ItemTable.h"
#include "world/MapMarks.h"
#include "world/Tqo_Role.h"

std::array<TCultivatedWeapon, 2> CultivatedWeapons{};

namespace {

constexpr int32_t kWeaponChoicesTagBase = 30;
constexpr std::array<uint16_t, 10> kPrizes = {11176, 14091, 12177, 13101, 18116, 15115, 27173, 25082, 20085, 22093};
constexpr std::array<uint16_t, 2> kBonusPrizes = {58591, 58592};
constexpr std::array<const char*, 6> kCategories = {"制作『爪』类武器", "制作『刀』类武器", "制作『枪』类武器",
                                                    "制作『剑』类武器", "制作『鞭』类武器", "制作『棍』类武器"};
constexpr std::array<const char*, 11> kAttributes = {"视", "隐", "召", "唤", "爆", "回", "吸", "补", "攻", "防", "反"};
constexpr int32_t kBurstLine = 5;
constexpr uint8_t kBurstCode = 11, kBurstWarningPoints = 9;
constexpr uint16_t kFirstCultivated = 15901, kLastCultivated = 15906;
constexpr int32_t kBonusKind = 4, kBurstSkillKind = 7;

std::string WeaponChoicesByte(uint8_t v) { return std::string(1, static_cast<char>(v)); }

template <size_t N, typename T>
const T* TableLine(const std::array<T, N>& table, int32_t line) {
  return line >= 1 && static_cast<size_t>(line) <= N ? &table[static_cast<size_t>(line) - 1] : nullptr;
}

void WeaponChoicesAsk(int32_t tag, const std::string& question, void (*answer)(bool, int32_t)) {
  if (OKCancelForm) OKCancelForm->AskYesNo(tag, question, answer, Dru_Form);
}

std::string Chosen(const std::string& name) { return "确定选择「" + name + "」"; }

int32_t UserValue1() { return Dru_Form ? Dru_Form->UserValue1 : 0; }
std::string Serial() { return Int16ToBytes(static_cast<uint32_t>(UserValue1())); }

// The martial art (Tags1) of the line whose 0-based index is the tag;
// false when the list holds no such line.
bool ArtOfTag(int32_t tag, int32_t& art) {
  const int32_t* entry = Dru_Form ? TDru_Form::LineEntry(Dru_Form->Tags1, tag + 1) : nullptr;
  if (!entry) return false;
  art = *entry;
  return true;
}

// The equipped weapon is a cultivated one whose burst attribute stands at
// the last point before it is fixed.
bool BurstAboutToBeFixed() {
  if (!Role) return false;
  const TRoleEquipment& weapon = Role->Equipment[6];
  if (weapon.ItemId < kFirstCultivated || weapon.ItemId > kLastCultivated) return false;
  for (const TCultivatedWeapon& w : CultivatedWeapons) {
    if (w.Serial != weapon.Extra) continue;
    for (size_t slot = 0; slot < w.Codes.size(); ++slot)
      if (w.Codes[slot] == kBurstCode && w.Points[slot] == kBurstWarningPoints) return true;
  }
  return false;
}

void SetAttribute(int32_t line) {
  if (line < 1 || line > static_cast<int32_t>(kAttributes.size())) return;
  const int32_t code = line < kBurstLine ? line : line + 6;
  if (code == kBurstCode) return FillFeatureListWindow(0, kBurstSkillKind, std::to_string(UserValue1()));
  ChoiceSend("\x31\x36" + WeaponChoicesByte(static_cast<uint8_t>(code)) + Serial());
}

void AskArt(int32_t line, void (*answer)(bool, int32_t)) {
  const std::string* text = Dru_Form ? TDru_Form::LineEntry(Dru_Form->Lines, line) : nullptr;
  if (!text) return;
  WeaponChoicesAsk(line - 1, Chosen(text->size() > 2 ? text->substr(2) : std::string()) + "？", answer);
}

}  // namespace

std::string PrizeName(int32_t line) {
  const uint16_t* item = TableLine(kPrizes, line);
  return item ? ItemNameOf(*item) : std::string();
}

std::string BonusPrizeName(int32_t line) {
  const uint16_t* item = TableLine(kBonusPrizes, line);
  return item ? ItemNameOf(*item) : std::string();
}

std::string WeaponCategoryName(int32_t line) {
  const char* const* name = TableLine(kCategories, line);
  return name ? *name : "";
}

std::string WeaponAttributeName(int32_t line) {
  const char* const* name = TableLine(kAttributes, line);
  return name ? *name : "";
}

void AskPrize(int32_t line) {
  WeaponChoicesAsk(line + kWeaponChoicesTagBase, TableLine(kPrizes, line) ? Chosen(PrizeName(line)) : std::string(), PrizeConfirmed);
}

void PrizeConfirmed(bool ok, int32_t tag) {
  if (!ok) return;
  const int32_t prize = tag - kWeaponChoicesTagBase;
  if (IsTitleHolder(OwnCharacterId())) return FillFeatureListWindow(0, kBonusKind, std::to_string(prize));
  ChoiceSend("\x31\x32" + WeaponChoicesByte(static_cast<uint8_t>(prize)));
}

void AskBonusPrize(int32_t line) {
  WeaponChoicesAsk(line + kWeaponChoicesTagBase, TableLine(kBonusPrizes, line) ? Chosen(BonusPrizeName(line)) : std::string(),
      BonusPrizeConfirmed);
}

void AskFixedBonusPrize(int32_t line) {
  WeaponChoicesAsk(line + kWeaponChoicesTagBase, TableLine(kBonusPrizes, line) ? Chosen(BonusPrizeName(line)) : std::string(),
      FixedBonusPrizeConfirmed);
}

void BonusPrizeConfirmed(bool ok, int32_t tag) {
  if (!ok) return;
  ChoiceSend("\x31\x32" + WeaponChoicesByte(static_cast<uint8_t>(UserValue1())));
  ChoiceSend("\x31\x34" + WeaponChoicesByte(static_cast<uint8_t>(tag - kWeaponChoicesTagBase)));
}

void FixedBonusPrizeConfirmed(bool ok, int32_t tag) {
  if (!ok) return;
  ChoiceSend(std::string("\x31\x32\x01", 3));
  ChoiceSend("\x31\x34" + WeaponChoicesByte(static_cast<uint8_t>(tag - kWeaponChoicesTagBase)));
}

void AskWeaponCategory(int32_t line) {
  if (!TableLine(kCategories, line)) return;
  WeaponChoicesAsk(line, "确定选择" + WeaponCategoryName(line) + "_", WeaponCategoryConfirmed);
}

void WeaponCategoryConfirmed(bool ok, int32_t tag) {
  if (ok) ChoiceSend("\x31\x35" + WeaponChoicesByte(static_cast<uint8_t>(tag)));
}

void AskWeaponAttribute(int32_t line) {
  if (!TableLine(kAttributes, line)) return;
  WeaponChoicesAsk(line, Chosen(WeaponAttributeName(line)) + "？", WeaponAttributeConfirmed);
}

void WeaponAttributeConfirmed(bool ok, int32_t tag) {
  if (!ok) return;
  if (tag == kBurstLine && BurstAboutToBeFixed())
    return WeaponChoicesAsk(tag, "投第10点后将无法更换「爆」属性武功！", BurstWarningConfirmed);
  SetAttribute(tag);
}

void BurstWarningConfirmed(bool ok, int32_t tag) {
  if (ok) SetAttribute(tag);
}

void AskBurstSkill(int32_t line) { AskArt(line, BurstSkillConfirmed); }
void AskNewBurstSkill(int32_t line) { AskArt(line, NewBurstSkillConfirmed); }

void BurstSkillConfirmed(bool ok, int32_t tag) {
  int32_t art = 0;
  if (!ok || !ArtOfTag(tag, art)) return;
  ChoiceSend("\x31\x36" + WeaponChoicesByte(kBurstCode) + Serial());
  ChoiceSend("\x31\x38" + Int16ToBytes(static_cast<uint32_t>(art)) + Serial());
}

void NewBurstSkillConfirmed(bool ok, int32_t tag) {
  int32_t art = 0;
  if (!ok || !ArtOfTag(tag, art)) return;
  ChoiceSend("\x31\x74" + Int16ToBytes(static_cast<uint32_t>(art)) + Serial());
}

void AskForgetAttribute(int32_t line) {
  const std::string* name = Dru_Form ? TDru_Form::LineEntry(Dru_Form->LineData, line) : nullptr;
  if (!name) return;
  WeaponChoicesAsk(line - 1, Chosen(*name) + "？", ForgetAttributeConfirmed);
}

void ForgetAttributeConfirmed(bool ok, int32_t tag) {
  int32_t code = 0;
  if (!ok || !Role || !ArtOfTag(tag, code)) return;
  ChoiceSend("\x31\x76" + Int16ToBytes(Role->Equipment[6].Extra) + Int16ToBytes(static_cast<uint32_t>(code)));
}

void RenameChoice(int32_t line) {
  if (!TextInputForm) return;
  const auto answer = [](void (Tqo_CommandForm::*method)(bool, const std::string&)) {
    return [method](bool ok, const std::string& text) {
      if (CommandForm) (CommandForm->*method)(ok, text);
    };
  };
  if (line == 1) {
    TextInputForm->AskText("请输入新的外号", answer(&Tqo_CommandForm::NicknameAnswer), Dru_Form);
  } else if (line == 2 && !(Commute && Commute->UseAlternate)) {
    TextInputForm->AskText("确定选择「更改名称」(确认后,将扣除游戏点数100点)", answer(&Tqo_CommandForm::RenameAnswer),
                           Dru_Form);
  }
}
