#include "windows/lists/CrystalAndShrineChoices.h"

#include <array>
#include <string>

#include "core/NetCommon.h"
#include "session/TGameSession.h"
#include "ui/Tqo_Editor.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/lists/ListChoiceSupport.h"
#include "windows/commands/PanelLists.h"
#include "windows/storage/Trov_SaveStuffForm.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kCrystalAndShrineChoicesQuantityBytes = 3;
constexpr uint16_t kFlowerItem = 37185;
constexpr std::array<const char*, 3> kStorageBoxTitles = {"小型置物箱", "大型置物箱", "特大型置物箱"};
constexpr std::array<const char*, 7> kGuardianNames = {"", "二郎神", "水  神", "哪  咤", "雷震子", "花  神", "土地公"};
constexpr std::array<const char*, 7> kTrueMartialEffects = {
    "每1点增加角色物理攻1",   "每1点增加角色物理防1",           "每10点增加角色爆击率1%", "每10点增加角色闪避率1%",
    "每10点增加角色反击率1%", "每10点增加自修所获得的熟练度+1", "每10点增加任一属性1点"};

std::string CrystalAndShrineChoicesWord(int32_t v) { return Int16ToBytes(static_cast<uint32_t>(v)); }
std::string CrystalAndShrineChoicesByte(int32_t v) { return std::string(1, static_cast<char>(v)); }

// The line's name for the question, empty past the list.
std::string NameOfIndex(int32_t index) {
  std::string name;
  if (Dru_Form) IndexText(Dru_Form->LineData, index, name);
  return name;
}

void CrystalAndShrineChoicesClearLists(bool tags3) {
  if (!Dru_Form) return;
  Dru_Form->LineData.clear();
  Dru_Form->Tags1.clear();
  Dru_Form->Tags2.clear();
  if (tags3) Dru_Form->Tags3.clear();
}

// The material index whose quantity is asked.
int32_t materialIndex = -1;

void AskDeity(int32_t line, TYesNoAnswer answer) {
  if (!Dru_Form || !TDru_Form::LineEntry(Dru_Form->LineData, line)) return;
  AskChosen(*TDru_Form::LineEntry(Dru_Form->LineData, line), line, std::move(answer));
}

void SendDeity(int32_t line, const std::string& head) {
  const int32_t* deity = Dru_Form ? TDru_Form::LineEntry(Dru_Form->Tags1, line) : nullptr;
  if (deity) ChoiceSend(head + CrystalAndShrineChoicesByte(*deity));
}

void CrystalAndShrineChoicesSetEditorBytes(int32_t bytes) {
  if (TextInputForm && TextInputForm->Editor) TextInputForm->Editor->MaxLength = bytes;
}

}  // namespace

// --- Crystallising -------------------------------------------------------------------

void CrystalliseChoice(int32_t line) {
  if (!Dru_Form || !TDru_Form::LineEntry(Dru_Form->Tags1, line)) return;
  AskChosen(NameOfIndex(line - 1), line - 1, CrystalliseConfirmed);
}

void CrystalliseConfirmed(bool yes, int32_t index) {
  if (!yes || !Dru_Form) return;
  int32_t item = 0, value = 0, flag = 0;
  if (!IndexValue(Dru_Form->Tags1, index, item) || !IndexValue(Dru_Form->Tags2, index, value) ||
      !IndexValue(Dru_Form->Tags3, index, flag))
    return;
  ChoiceSend(RequestBytes({0x9B, 0x3E}) + CrystalAndShrineChoicesWord(item) + CrystalAndShrineChoicesWord(value) + CrystalAndShrineChoicesByte(flag));
  CrystalAndShrineChoicesClearLists(true);
}

// --- Raw-material box and storage boxes ----------------------------------------------------

void MaterialBoxChoice(int32_t line) {
  if (line == 1)
    FillFeatureListWindow(0, 21, std::string());
  else if (line == 2)
    ChoiceSend(RequestBytes({0x31, 0x69}));
}

void MaterialStoreChoice(int32_t line) {
  if (!Dru_Form || !TextInputForm) return;
  int32_t held = 0;
  if (!IndexValue(Dru_Form->Tags2, line - 1, held)) return;
  materialIndex = line - 1;
  CrystalAndShrineChoicesSetEditorBytes(kCrystalAndShrineChoicesQuantityBytes);
  TextInputForm->AskNumber("确定选择「" + NameOfIndex(line - 1) + "」？" + "  请输入数量 1.." + std::to_string(held), 0,
                           MaterialStoreEntered, Dru_Form);
}

void MaterialStoreEntered(bool ok, int32_t number) {
  CrystalAndShrineChoicesSetEditorBytes(Tqo_TextInputForm::kEditorBytes);
  if (!Dru_Form) return;
  int32_t item = 0, held = 0;
  if (!IndexValue(Dru_Form->Tags1, materialIndex, item) || !IndexValue(Dru_Form->Tags2, materialIndex, held)) return;
  if (number > held || number <= 0) {
    ChoiceNotice("请输入正确数字");
    return;
  }
  if (!ok) return;
  ChoiceSend(RequestBytes({0x31, 0x6A, 0x00}) + CrystalAndShrineChoicesWord(item) + CrystalAndShrineChoicesWord(number));
  CrystalAndShrineChoicesClearLists(false);
}

const char* StorageBoxTitle(int32_t size) {
  return size >= 0 && size < static_cast<int32_t>(kStorageBoxTitles.size())
             ? kStorageBoxTitles[static_cast<size_t>(size)]
             : "";
}

void StorageBoxChoice(int32_t line) {
  if (!Dru_Form) return;
  if (line == 1) {
    ChoiceSend(RequestBytes({0x31, 0x7A}) + CrystalAndShrineChoicesByte(Dru_Form->UserValue1));
  } else if (line == 2) {
    Trov_SaveStuffForm& window = WindowOnce(Rov_SaveStuffForm, "Rov_SaveStuffForm");
    window.Show(0);
  }
}

// --- Crystals ------------------------------------------------------------------------

void CrystalKnockChoice(int32_t line) {
  if (line >= 1) AskChosen(NameOfIndex(line - 1), line - 1, CrystalKnockConfirmed);
}

void CrystalKnockConfirmed(bool yes, int32_t index) {
  if (!yes || !Dru_Form) return;
  int32_t crystal = 0;
  if (!IndexValue(Dru_Form->Tags1, index, crystal)) return;
  if (Role) Role->UseBagItem(3, Dru_Form->UserValue1, 0);
  ChoiceSend(RequestBytes({0x31, 0x7D}) + CrystalAndShrineChoicesWord(crystal));
  CrystalAndShrineChoicesClearLists(false);
}

void CrystalPickChoice(int32_t line) {
  if (line >= 1) AskChosen(NameOfIndex(line - 1), line - 1, CrystalPickConfirmed);
}

void CrystalPickConfirmed(bool yes, int32_t index) {
  if (!yes || !Dru_Form) return;
  int32_t crystal = 0;
  if (!IndexValue(Dru_Form->Tags1, index, crystal)) return;
  const int32_t slot = Dru_Form->UserValue1;
  FillFeatureListWindow(0, 29, std::to_string(static_cast<uint16_t>(crystal)) + std::to_string(slot));
}

void CrystalTargetChoice(int32_t line) {
  if (line >= 1) AskChosen(NameOfIndex(line - 1), line - 1, CrystalTargetConfirmed);
}

bool SplitCrystalTarget(int32_t value, uint16_t& item, int32_t& slot) {
  constexpr size_t kItemDigits = 5;
  if (value < 0) return false;
  const std::string digits = std::to_string(value);
  if (digits.size() <= kItemDigits) return false;
  const int32_t number = std::stoi(digits.substr(0, kItemDigits));
  const int32_t at = std::stoi(digits.substr(kItemDigits));
  if (number > 0xFFFF || at >= kCrystalSlots) return false;
  item = static_cast<uint16_t>(number);
  slot = at;
  return true;
}

void CrystalTargetConfirmed(bool yes, int32_t index) {
  if (!yes || !Dru_Form) return;
  int32_t target = 0;
  uint16_t crystal = 0;
  int32_t slot = 0;
  if (!IndexValue(Dru_Form->Tags1, index, target) || !SplitCrystalTarget(Dru_Form->UserValue1, crystal, slot)) return;
  if (Role) Role->UseBagItem(3, slot, 0);
  ChoiceSend(RequestBytes({0x31, 0x7E}) + CrystalAndShrineChoicesWord(crystal) + CrystalAndShrineChoicesWord(target));
  CrystalAndShrineChoicesClearLists(false);
}

// --- Shrine and guardian deities -----------------------------------------------------------

const char* GuardianName(int32_t code) {
  return code >= 1 && code < static_cast<int32_t>(kGuardianNames.size()) ? kGuardianNames[static_cast<size_t>(code)]
                                                                          : "";
}

namespace {
// The guardian slot the offerings go to.
int32_t CrystalAndShrineChoicesGuardianSlot() { return Session ? Session->CurrentGuardian : 0; }
}  // namespace

void OfferingChoice(int32_t line) {
  const int32_t* item = Dru_Form ? TDru_Form::LineEntry(Dru_Form->Tags1, line) : nullptr;
  if (item)
    ChoiceSend(RequestBytes({0x31, 0x8D}) + CrystalAndShrineChoicesWord(*item) +
               CrystalAndShrineChoicesByte(CrystalAndShrineChoicesGuardianSlot()));
}

void FlowerOfferingChoice(int32_t line) {
  if (line >= 1)
    ChoiceSend(RequestBytes({0x31, 0x8E}) + CrystalAndShrineChoicesWord(kFlowerItem) +
               CrystalAndShrineChoicesByte(CrystalAndShrineChoicesGuardianSlot()));
}

void EnshrineDeityChoice(int32_t line) { AskDeity(line, EnshrineDeityConfirmed); }
void EnshrineDeityConfirmed(bool yes, int32_t line) {
  if (yes) SendDeity(line, RequestBytes({0x31, 0x94, 0x01}));
}
void RecallDeityChoice(int32_t line) { AskDeity(line, RecallDeityConfirmed); }
void RecallDeityConfirmed(bool yes, int32_t line) {
  if (yes) SendDeity(line, RequestBytes({0x31, 0x94, 0x02}));
}
void DismissDeityChoice(int32_t line) { AskDeity(line, DismissDeityConfirmed); }
void DismissDeityConfirmed(bool yes, int32_t line) {
  if (yes) SendDeity(line, RequestBytes({0x31, 0x95}));
}

void DeitySkillChoice(int32_t line) {
  if (line <= 0) return;
  AskChosen(NameOfIndex(line - 1), line - 1, DeitySkillConfirmed);
}

void DeitySkillConfirmed(bool yes, int32_t index) {
  if (!yes || !Dru_Form) return;
  TDru_Form& d = *Dru_Form;
  int32_t skill = 0, kind = 0, level = 0;
  if (!IndexValue(d.Tags1, index, skill)) return;
  IndexValue(d.Tags2, index, kind);
  IndexValue(d.Tags3, index, level);
  const int32_t item = d.UserValue1;
  const std::string head = RequestBytes({0x31, 0xA2}) + CrystalAndShrineChoicesByte(skill);
  switch (item) {
    case 28299:
      ChoiceSend(head + CrystalAndShrineChoicesByte(1) + CrystalAndShrineChoicesByte(0) + CrystalAndShrineChoicesWord(item));
      break;
    case 28300:
      ChoiceSend(head + CrystalAndShrineChoicesByte(2) + CrystalAndShrineChoicesByte(level) + CrystalAndShrineChoicesWord(item));
      d.Tags3.clear();
      break;
    case 28301:
      ChoiceSend(head + CrystalAndShrineChoicesByte(3) + CrystalAndShrineChoicesByte(0) + CrystalAndShrineChoicesWord(item));
      break;
    case 28302:
    case 28303:
    case 28304:
    case 28305:
      if (kind == 1 || kind == 3)
        ChoiceSend(head + CrystalAndShrineChoicesByte(kind) + CrystalAndShrineChoicesByte(0) + CrystalAndShrineChoicesWord(item));
      else if (kind == 2)
        ChoiceSend(head + CrystalAndShrineChoicesByte(2) + CrystalAndShrineChoicesByte(level) + CrystalAndShrineChoicesWord(item));
      d.Tags3.clear();
      break;
    default:
      break;
  }
  d.LineData.clear();
  d.Tags1.clear();
  d.Tags2.clear();
}

// --- True-martial effects --------------------------------------------------------------

const char* TrueMartialEffectText(int32_t index) {
  return index >= 0 && index < static_cast<int32_t>(kTrueMartialEffects.size())
             ? kTrueMartialEffects[static_cast<size_t>(index)]
             : "";
}

void TrueMartialEffectHover(int32_t index) {
  constexpr int32_t kNoteX = 333, kNoteY = 320;
  if (!Dru_Form || index < 0 || index >= static_cast<int32_t>(kTrueMartialEffects.size())) return;
  Dru_Form->HoverNote = {true, kNoteX, kNoteY, TrueMartialEffectText(index)};
}
