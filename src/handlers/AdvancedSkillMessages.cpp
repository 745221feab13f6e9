#include "handlers/AdvancedSkillMessages.h"

#include <array>
#include <cstddef>

#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "windows/TDru_Form.h"
#include "windows/family/TDru_TextInputForm.h"
#include "world/Tmek_HighLevelSkill.h"

namespace advanced_skill_messages {

constexpr uint8_t kStarted = 1;
constexpr uint8_t kAuthorise = 1, kRevoke = 2;

// The name question: asked only when no text dialog is open (an open one
// is another question the player has not answered).
void AskName(const char* prompt, void (Tmek_HighLevelSkill::*answer)(bool, const std::string&)) {
  if (Dru_TextInputForm) return;
  CreateGlobalWindow(Dru_TextInputForm, "Dru_TextInputForm", false, TDru_TextInputForm::kHouseNames)
      ->AskText(prompt, [answer](bool ok, const std::string& text) {
        if (mek_HighLevelSkill) (mek_HighLevelSkill->*answer)(ok, text);
      }, mek_HighLevelSkill);
}

void ShowNames(const std::array<std::string, Tmek_HighLevelSkill::kAuthorisedNames>& names) {
  if (!Dru_Form) return;
  TDru_Form& d = *Dru_Form;
  if (d.Shown) d.Close();
  d.SetBounds(300, 200, 194, 195);
  d.BackPicture = "add001";
  d.Title = "授权名单";
  d.TitleColor = 1397;
  d.LargeTitle = true;
  d.TitleTop = 22;
  d.LineColor = 31;
  for (const std::string& name : names) d.AddLine(name);
  d.ShowList(1);
  d.SetLineHeight(26);
  d.SetTextTop(58);
}

}  // namespace advanced_skill_messages

void OnDepotPermitNames(const std::string& fields) {
  using namespace advanced_skill_messages;
  if (!mek_HighLevelSkill) return;
  TPayloadReader r(fields);
  std::array<std::string, Tmek_HighLevelSkill::kAuthorisedNames> names{};
  size_t count = 0;
  while (r.Position() < r.Size()) {
    if (count == names.size()) throw TProtocolError("more than five authorised names");
    const uint8_t length = r.ReadByte();
    names[count++] = r.ReadBytes(length);
  }
  Tmek_HighLevelSkill& skill = *mek_HighLevelSkill;
  skill.AuthorisedNames = names;
  if (skill.ExpressKind == kAuthorise) {
    if (count == names.size()) return Notice("授权人数已达上限");
    AskName("请输入对方姓名(授权)", &Tmek_HighLevelSkill::AuthoriseNameEntered);
  } else if (skill.ExpressKind == kRevoke) {
    AskName("请输入对方姓名(取消授权)", &Tmek_HighLevelSkill::RevokeNameEntered);
  } else {
    ShowNames(skill.AuthorisedNames);
  }
}

void OnToolInUse(const std::string& fields) {
  const uint16_t item = TPayloadReader(fields).Word(0);
  if (mek_HighLevelSkill) mek_HighLevelSkill->SetItemInUse(item);
}

void OnDefencePill(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t boost = r.Byte(0), state = r.Byte(1);
  if (mek_HighLevelSkill) mek_HighLevelSkill->BoostChanged(boost, state == advanced_skill_messages::kStarted);
}

void OnTimedItemEffect(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t entry = r.Byte(0), state = r.Byte(1);
  if (mek_HighLevelSkill) mek_HighLevelSkill->EffectChanged(entry, state == advanced_skill_messages::kStarted);
}
