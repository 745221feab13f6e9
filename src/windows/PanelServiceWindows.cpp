#include "windows/PanelServiceWindows.h"

#include <cstdio>
#include <utility>

#include "core/NetCommon.h"
#include "core/Timers.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TFlashPicManager.h"
#include "scene/TSingleFlashPicDraw.h"

#include "windows/TDru_Form.h"
#include "windows/Tqo_CommandForm.h"
#include "windows/Tqo_OKCancelForm.h"
#include "world/TEffectManager.h"
#include "world/TEffectTBManager.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_Role.h"

TDru_SendInvitation* Dru_SendInvitation = nullptr;
TN_SetBackMusicForm* SetBackMusicForm = nullptr;
Trov_Inquire_QA* Inquire_QA = nullptr;
TItem_Exchange* Item_Exchange = nullptr;
TDay_Login* Day_Login = nullptr;

bool CarriesWeddingInvitationCard() {
  constexpr uint16_t kInvitationCard = 40386;
  if (!Role) return false;
  for (int32_t bag = 1; bag <= Tqo_Role::kBags; ++bag) {
    const auto& b = Role->Bags[static_cast<size_t>(bag)];
    for (int32_t i = 0; i < b.Length && i < Tqo_Role::kBagSlots; ++i)
      if (b.Slots[static_cast<size_t>(i)].ItemId == kInvitationCard) return true;
  }
  return false;
}

int32_t FillTipRows() {
  if (!CommandForm || !Dru_Form) return 0;
  CommandForm->LoadTips();
  for (const Tqo_CommandForm::TTip& tip : CommandForm->Tips) {
    char line[64];
    std::snprintf(line, sizeof line, "%s.%-35s", tip.Number.c_str(), tip.Title.c_str());
    Dru_Form->AddLine(line);
  }
  return static_cast<int32_t>(CommandForm->Tips.size());
}
namespace {

// The own character's flashing picture playing definition `id`; nullptr
// when none does.
const TSingleFlashPicDraw* OwnFlashPicture(int32_t id) {
  const Tqo_Man* own = OwnMan();
  if (!own) return nullptr;
  for (const auto& picture : own->FlashPictures)
    if (picture && picture->Definition() && picture->Definition()->Id == id) return picture.get();
  return nullptr;
}

void ConfirmDeleteLightShadow(bool ok, int32_t id) {
  if (!ok) return;
  TNetCommon_Write w;
  w.WriteByte(0x3A);
  w.WriteByte(0x03);
  w.WriteWord(static_cast<uint16_t>(id));
  if (MsgSender) MsgSender->SendFamily9F(w.GetData());
  if (Dru_Form) Dru_Form->Close();
}

}  // namespace

int32_t FillEffectRows() {
  if (!Dru_Form) return 0;
  TDru_Form& d = *Dru_Form;
  d.ClearLines();
  d.Tags1.clear();
  if (const Tqo_Man* own = OwnMan())
    for (const auto& picture : own->FlashPictures) {
      if (!picture || !picture->Definition()) continue;
      const TSingleFlashPicDef& def = *picture->Definition();
      d.AddLine(def.Name + "  " + picture->RemainingText());
      d.Tags1.push_back(def.Id);
    }
  d.OnLineClick = LightShadowChosen;
  return static_cast<int32_t>(d.Lines.size());
}

void LightShadowChosen(int32_t line) {
  const int32_t* id = Dru_Form ? TDru_Form::LineEntry(Dru_Form->Tags1, line) : nullptr;
  if (!id || *id == 0) return;
  const TSingleFlashPicDraw* picture = OwnFlashPicture(*id);
  if (!picture || !OKCancelForm) return;
  OKCancelForm->AskYesNo(*id, "是否要删除光影[" + picture->Definition()->Name + "]", ConfirmDeleteLightShadow,
                         Dru_Form);
}
namespace {

// One timed row: a name of more than 20 bytes is left out; one shorter
// than 15 bytes is padded with blanks to 16, then the time left follows.
bool AddTimedLine(std::string name, int64_t ms) {
  if (name.size() > 20) return false;
  if (name.size() < 15) name.resize(16, ' ');
  Dru_Form->AddLine(name + LbwTime_New::FormatDuration(ms));
  return true;
}

}  // namespace

int32_t FillMedicineTimerRows() {
  if (!Dru_Form || !Role) return 0;
  int32_t rows = 0;
  const std::pair<const char*, const Tqo_Role::TTimedEffect*> pills[] = {
      {"杀气不减丹", &Role->KillingSpiritPill},
      {"练功丹", &Role->TrainingPillTimer},
      {"内力不减丹", &Role->InnerTrainingPillTimer},
  };
  for (const auto& [name, pill] : pills) {
    if (!pill->Armed) continue;
    const int64_t elapsed = (NowMs64() - pill->StartMs) / 1000;
    if (elapsed < pill->Seconds && AddTimedLine(name, (pill->Seconds - elapsed) * 1000)) ++rows;
  }
  if (EffectManager)
    for (int32_t n = 1; n <= EffectManager->Count(); ++n) {
      const TEffectOperator* slot = EffectManager->SlotAt(n);
      if (!slot || !slot->Active || slot->EffectId == 0 || !slot->Record) continue;
      if (AddTimedLine(slot->Record->EffectName(), slot->Remaining)) ++rows;
    }
  return rows;
}
