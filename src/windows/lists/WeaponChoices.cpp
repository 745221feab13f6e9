// The nurtured and ancient weapons', the prize exchange's and the renaming choices.
#include "windows/lists/WeaponChoices.h"

#include <array>

#include "core/NetCommon.h"
#include "net/Tqo_Commute.h"
#include "session/AttributeWeapons.h"
#include "session/ContactFiles.h"
#include "session/TGameSession.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/lists/ListChoiceSupport.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/MapMarks.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kWeaponChoicesTagBase = 30;
constexpr std::array<uint16_t, 10> kPrizes = {11176, 14091, 12177, 13101, 18116, 15115, 27173, 25082, 20085, 22093};
constexpr std::array<uint16_t, 2> kBonusPrizes = {58591, 58592};
constexpr std::array<const char*, 6> kCategories = {"制作『爪』类武器", "制作『刀』类武器", "制作『枪』类武器",
                                                    "制作『剑』类武器", "制作『鞭』类武器", "制作『棍』类武器"};
const auto& kAttributes = WeaponAttributeNames;
constexpr int32_t kBurstLine = 5;
constexpr uint8_t kBurstCode = 11, kBurstWarningPoints = 9;
constexpr uint16_t kFirstNurtured = 15901, kLastNurtured = 15906;
constexpr size_t kOwnNurtured = 2, kOwnAncient = 20;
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
// The dialog tag as the requests carry it (a 16-bit word).
std::string TagWord() { return Int16ToBytes(static_cast<uint32_t>(UserValue1())); }

// The martial art (Tags1) of the line whose 0-based index is the tag;
// false when the list holds no such line.
bool ArtOfTag(int32_t tag, int32_t& art) {
  const int32_t* entry = Dru_Form ? TDru_Form::LineEntry(Dru_Form->Tags1, tag + 1) : nullptr;
  if (!entry) return false;
  art = *entry;
  return true;
}

// The equipped weapon is an own nurtured one whose burst attribute stands
// at the last point before it is fixed.
bool BurstAboutToBeFixed() {
  if (!Role || !Session) return false;
  const TRoleEquipment& weapon = Role->Equipment[6];
  if (weapon.ItemId < kFirstNurtured || weapon.ItemId > kLastNurtured || weapon.Extra == 0) return false;
  for (size_t n = 1; n <= kOwnNurtured; ++n) {
    const TGameSession::TRaisedWeapon& w = Session->RaisedWeapons[n];
    if (w.Serial != weapon.Extra) continue;
    if ((w.Attribute1Kind == kBurstCode && w.Attribute1Level == kBurstWarningPoints) ||
        (w.Attribute2Kind == kBurstCode && w.Attribute2Level == kBurstWarningPoints))
      return true;
  }
  return false;
}

void SetAttribute(int32_t line) {
  const int32_t code = WeaponAttributeCode(line);
  if (code == 0) return;
  if (code == kBurstCode) return FillFeatureListWindow(0, kBurstSkillKind, std::to_string(UserValue1()));
  ChoiceSend("\x31\x36" + WeaponChoicesByte(static_cast<uint8_t>(code)) + TagWord());
}

// The skill name of a burst-skill line: the text after the running number
// and its dot ("12.降龙掌" names 降龙掌).
std::string ArtNameOfLine(const std::string& text) {
  size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  if (digits > 0 && digits < text.size() && text[digits] == '.') return text.substr(digits + 1);
  return text.size() > 2 ? text.substr(2) : std::string();
}

void AskArt(int32_t line, void (*answer)(bool, int32_t)) {
  const std::string* text = Dru_Form ? TDru_Form::LineEntry(Dru_Form->Lines, line) : nullptr;
  if (!text) return;
  WeaponChoicesAsk(line - 1, Chosen(ArtNameOfLine(*text)) + "？", answer);
}

}  // namespace

size_t HeldNurturedWeapon(uint16_t serial, size_t last) {
  if (!Session || serial == 0) return 0;
  for (size_t n = 1; n <= last && n <= TGameSession::kRaisedWeapons; ++n)
    if (Session->RaisedWeapons[n].Serial == serial) return n;
  return 0;
}

size_t HeldAncientWeapon(uint16_t serial) {
  if (!Session || serial == 0) return 0;
  for (size_t n = 1; n <= kOwnAncient; ++n)
    if (Session->AncientWeapons[n].Serial == serial) return n;
  return 0;
}

int32_t WeaponAttributeCode(int32_t line) {
  if (!TableLine(kAttributes, line)) return 0;
  return line < kBurstLine ? line : line + 6;
}

std::string AttributeCodeName(int32_t code) {
  if (code >= 1 && code < kBurstLine) return WeaponAttributeName(code);
  if (code >= kBurstCode && code <= kBurstCode + 6) return WeaponAttributeName(code - 6);
  return std::string();
}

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
  ChoiceSend("\x31\x36" + WeaponChoicesByte(kBurstCode) + TagWord());
  ChoiceSend("\x31\x38" + Int16ToBytes(static_cast<uint32_t>(art)) + TagWord());
}

void NewBurstSkillConfirmed(bool ok, int32_t tag) {
  int32_t art = 0;
  if (!ok || !ArtOfTag(tag, art)) return;
  ChoiceSend("\x31\x74" + Int16ToBytes(static_cast<uint32_t>(art)) + TagWord());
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
